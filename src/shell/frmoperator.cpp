#include "shell/frmoperator.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "foundation/names.h"
#include "foundation/operators.h"
#include "foundation/password.h"
#include "foundation/rights.h"
#include "foundation/schema.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"
#include "transactions/unitrow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int RowTwips = 250;
constexpr int IndentTwips = 240;

const QColor BoxBackColor = QColor(230, 245, 250);
const QColor SettingsBoxColor = QColor(192, 0, 0);

// Where a box stands in the rights frame: its column and its indent.
struct BoxPlace {
    const char* box;
    int indent;
};

struct BoxColumn {
    int left;
    int width;
    int top;
    std::vector<BoxPlace> boxes;
};

std::vector<BoxPlace> windowGroup(const char* window, std::initializer_list<const char*> commands)
{
    std::vector<BoxPlace> places{{window, 0}};
    for (const char* command : commands)
        places.push_back({command, 1});
    return places;
}

std::vector<BoxColumn> boxColumns()
{
    std::vector<BoxColumn> columns(5);
    columns[0] = {120, 2000, 360, {}};
    for (auto group : {windowGroup("Barang", {"BarangA", "BarangB", "BarangC"}),
                       windowGroup("Pelanggan", {"PelangganA", "PelangganB", "PelangganC"}),
                       windowGroup("Suplier", {"SuplierA", "SuplierB", "SuplierC"}),
                       windowGroup("Sales", {"SalesA", "SalesB", "SalesC"}),
                       windowGroup("Kas", {"KasA", "KasB", "KasC"})})
        columns[0].boxes.insert(columns[0].boxes.end(), group.begin(), group.end());
    columns[1] = {2160, 2760, 360, {}};
    for (auto group : {windowGroup("Pembelian", {"PembelianA", "PembelianB", "PembelianC", "PembelianD"}),
                       std::vector<BoxPlace>{{"Penjualan", 0}, {"PenjualanA", 1}, {"PenjualanB", 1},
                                             {"PenjualanB1", 2}, {"PenjualanB2", 2}, {"PenjualanB3", 2},
                                             {"PenjualanC", 1}, {"PenjualanD", 1}},
                       windowGroup("Dokter", {"DokterA", "DokterB", "DokterC"})})
        columns[1].boxes.insert(columns[1].boxes.end(), group.begin(), group.end());
    columns[2] = {4980, 3100, 760, {}};
    for (int i = 1; i <= 19; ++i)
        if (i != 12)
            columns[2].boxes.push_back({nullptr, 1});
    columns[3] = {8160, 3100, 760, {}};
    for (int i = 20; i <= 32; ++i)
        columns[3].boxes.push_back({nullptr, 1});
    columns[4] = {11340, 2400, 360,
                  windowGroup("Biaya", {"BiayaA", "BiayaB", "BiayaC"})};
    for (const char* box : {"Katalog", "Hutang", "Piutang", "BackOffice", "Password", "Kalkulator", "Pengaturan"})
        columns[4].boxes.push_back({box, 0});
    return columns;
}

// The report boxes are named by number.
QString reportBoxName(int column, int row)
{
    int number = column == 2 ? row + 1 : row + 20;
    if (column == 2 && number >= 12)
        ++number;
    return QStringLiteral("Laporan%1").arg(number);
}

QLabel* dataLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 12));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

QLineEdit* dataBox(QWidget* parent, bool password)
{
    auto* box = new QLineEdit(parent);
    box->setFont(WinFont(QStringLiteral("MS Sans Serif"), 12));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    if (password)
        ShowAsPassword(box);
    return box;
}

QGroupBox* themedFrame(const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

bool FrmOperator::ShowForNew(std::function<void()> saved)
{
    if (!Unload())
        return false;
    FrmOperator* editor = Instance();
    editor->showOverMainWindow(false, std::move(saved));
    return true;
}

bool FrmOperator::ShowForEdit(const QString& name, std::function<void()> saved)
{
    if (!Unload())
        return false;
    const OperatorRights row = OperatorRights::Read(DatabaseConnection(), name);
    // A right that cannot be read must not be written back as refused (nor
    // granted): the editor opens only on a row that was read.
    QString refusal;
    if (!row.TableReadable())
        refusal = QStringLiteral("Data operator tidak bisa dibaca dari database, operator tidak bisa diedit. \n")
                  + row.Error();
    else if (name.isEmpty() || !row.RowFound())
        refusal = QStringLiteral("Operator ini sudah tidak ada di database. ");
    if (!refusal.isEmpty()) {
        MsgBox({.text = refusal, .title = QString(), .icon = MsgIcon::Exclamation, .parent = MainWindow()});
        return false;
    }
    FrmOperator* editor = Instance();
    editor->m_storedName = row.Row().value(QLatin1String(Col::Nama)).toString();
    FillTextBox(editor->TxtNama, editor->m_storedName);
    const std::vector<RightColumn>& rights = RightColumns();
    for (QCheckBox* box : editor->m_boxes) {
        const int index = RightIndexOfBox(box->objectName());
        box->setChecked(row.Holds(QString::fromLatin1(rights[size_t(index)].column)));
    }
    editor->showOverMainWindow(true, std::move(saved));
    return true;
}

void FrmOperator::showOverMainWindow(bool existing, std::function<void()> saved)
{
    m_saved = std::move(saved);
    CmdSimpan->setVisible(!existing);
    CmdSimpanEdit->setVisible(existing);
    CentreOnScreen(this);
    ShowOwned(this);
    SetMainWindowEnabled(false);
}

FrmOperator::FrmOperator()
    : Form(nullptr, EntryWindowFlags() | Qt::Tool)
{
    setWindowTitle(QString());
    SizeFromOuterTwips(this, 14205, 8520, ToolFrame);

    FrameDataOperator = themedFrame(QStringLiteral("Data Operator"), this);
    PlaceTwips(FrameDataOperator, 120, 120, 6975, 1815);
    // One label and its box per line.
    const auto line = [this](QLabel*& label, QLineEdit*& box, const QString& caption, const char* name, int top,
                             bool password) {
        label = dataLabel(caption, FrameDataOperator);
        PlaceTwips(label, 240, top, 1320, 375);
        box = dataBox(FrameDataOperator, password);
        box->setObjectName(QString::fromLatin1(name));
        PlaceTwips(box, 1680, top, 5055, 375);
    };
    line(Label1, TxtNama, QStringLiteral("Nama"), "TxtNama", 360, false);
    line(Label2, TxtPassword1, QStringLiteral("Password"), "TxtPassword1", 840, true);
    line(Label3, TxtPassword2, QStringLiteral("Password"), "TxtPassword2", 1320, true);

    FrameWewenang = themedFrame(QStringLiteral("Wewenang"), this);
    PlaceTwips(FrameWewenang, 120, 2040, 13875, 5400);

    // Every right box, in the order the rights are written; the hidden ones
    // keep the value they were opened with.
    const QFont boxFont = WinFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (const RightColumn& right : RightColumns()) {
        if (!right.box)
            continue;
        auto* box = new QCheckBox(right.caption ? QString::fromUtf8(right.caption) : QString(), FrameWewenang);
        box->setObjectName(QString::fromLatin1(right.box));
        box->setFont(boxFont);
        box->setStyleSheet(QStringLiteral("QCheckBox { background: %1; }").arg(BoxBackColor.name()));
        box->setVisible(right.shown);
        m_boxes << box;
    }
    const std::vector<BoxColumn> columns = boxColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const BoxColumn& column = columns[c];
        for (size_t r = 0; r < column.boxes.size(); ++r) {
            const BoxPlace& place = column.boxes[r];
            const QString name = place.box ? QString::fromLatin1(place.box) : reportBoxName(int(c), int(r));
            QCheckBox* box = Box(name);
            const int indent = place.indent * IndentTwips;
            PlaceTwips(box, column.left + indent, column.top + int(r) * RowTwips, column.width - indent, RowTwips - 15);
        }
    }
    QCheckBox* laporan = Box(QStringLiteral("Laporan"));
    laporan->setFont(WinFont(QStringLiteral("MS Sans Serif"), 12));
    PlaceTwips(laporan, 4980, 330, 6280, 375);
    QCheckBox* settings = Box(QStringLiteral("Pengaturan"));
    QFont bold = boxFont;
    bold.setBold(true);
    settings->setFont(bold);
    settings->setStyleSheet(QStringLiteral("QCheckBox { background: %1; color: %2; }")
                                .arg(BoxBackColor.name(), SettingsBoxColor.name()));

    for (QFrame** line : {&Line1, &Line2}) {
        *line = new QFrame(this);
        (*line)->setFrameShape(QFrame::NoFrame);
        (*line)->setAutoFillBackground(true);
        SetBackColor(*line, QColor(255, 0, 0));
    }
    Line1->setGeometry(Twips(120), Twips(7485), Twips(13875), 2);
    Line2->setGeometry(Twips(120), Twips(8010), Twips(13875), 2);

    CmdSimpan = new PushButton(QStringLiteral("Simpan"), this);
    PlaceTwips(CmdSimpan, 120, 7560, 1215, 375);
    CmdSimpanEdit = new PushButton(QStringLiteral("Simpan"), this);
    PlaceTwips(CmdSimpanEdit, 120, 7560, 1215, 375);
    CmdKeluar = new PushButton(QStringLiteral("Keluar"), this);
    PlaceTwips(CmdKeluar, 12780, 7560, 1215, 375);

    setTabOrder(TxtNama, TxtPassword1);
    setTabOrder(TxtPassword1, TxtPassword2);

    connect(CmdSimpan, &QPushButton::clicked, this, &FrmOperator::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &FrmOperator::SimpanUserEdit);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmOperator::CmdKeluar_Click);
}

void FrmOperator::Form_Load()
{
    const ThemeColours& colours = AaaaTheme::Colours();
    setBackColor(colours.PictureInput);
    for (QGroupBox* frame : {FrameDataOperator, FrameWewenang})
        SetBackColor(frame, colours.PictureRegistrasi);
    // A right column the table lacks is left out of the save.
    m_storedColumns = StoredColumns(DatabaseConnection(), QString::fromLatin1(Tbl::MASTERUSER));
}

QCheckBox* FrmOperator::Box(const QString& name) const
{
    for (QCheckBox* box : m_boxes)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

void FrmOperator::CmdSimpan_Click()
{
    const std::optional<qint64> operators = CountOperators(DatabaseConnection());
    if (!operators) {
        MsgBox({.text = QStringLiteral("Data operator tidak bisa dibaca dari database, data operator tidak disimpan. "),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return;
    }
    QCheckBox* settings = Box(QStringLiteral("Pengaturan"));
    if (*operators == 0 && !settings->isChecked()) {
        MsgBox({.text = QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda "
                                       "buat pertama kali adalah username utama yang berwenang penuh terhadap akses "
                                       "program ini."),
                .parent = this});
        settings->setChecked(true);
        return;
    }
    TambahUserBaruFresh();
}

void FrmOperator::TambahUserBaruFresh()
{
    simpan(true);
}

void FrmOperator::SimpanUserEdit()
{
    simpan(false);
}

std::vector<bool> FrmOperator::tickedRights() const
{
    std::vector<bool> rights(RightColumns().size(), false);
    for (QCheckBox* box : m_boxes)
        rights[size_t(RightIndexOfBox(box->objectName()))] = box->isChecked();
    return rights;
}

bool FrmOperator::simpan(bool isNew)
{
    const QString nama = TxtNama->text();
    if (nama.isEmpty()) {
        RefuseEntry(this,
                    isNew ? QStringLiteral("        Isikan nama operator      ")
                          : QStringLiteral("    Isikan nama operator   "),
                    TxtNama);
        return false;
    }
    if (TxtPassword1->text() != TxtPassword2->text()) {
        RefuseEntry(this,
                    isNew ? QStringLiteral("    Password harus diketik 2 kali yang sama      ")
                          : QStringLiteral("   Password harus diketik 2 kali yang sama      "),
                    nullptr);
        return false;
    }
    // The name is the key: one the column cannot take would be cut or refused.
    if (!FitsTextColumn(nama)) {
        RefuseEntry(this, TooLongMessage(QStringLiteral("Nama operator"), TextColumnLength), TxtNama);
        return false;
    }

    OperatorChange change{.nama = nama, .passwordHash = std::nullopt, .rights = tickedRights()};
    // Only the one-way form of a typed password is stored; an edit whose
    // boxes stay empty keeps the password the operator has.
    if (isNew || !TxtPassword1->text().isEmpty()) {
        const QString hash = HashPassword(TxtPassword1->text());
        if (hash.isEmpty()) {
            MsgBox({.text = OperatorNotStoredMessage(QString()),
                    .title = QString(),
                    .icon = MsgIcon::Exclamation,
                    .parent = this});
            return false;
        }
        change.passwordHash = hash;
    }

    const OperatorWriteOutcome outcome = isNew ? AddOperator(DatabaseConnection(), change, m_storedColumns)
                                               : UpdateOperator(DatabaseConnection(), m_storedName, change,
                                                                m_storedColumns);
    switch (outcome.result) {
    case OperatorWriteResult::Stored:
        break;
    case OperatorWriteResult::KeyExists:
        MsgBox({.text = QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     "),
                .title = QString(),
                .icon = MsgIcon::Critical,
                .parent = this});
        return false;
    case OperatorWriteResult::NoRow:
        MsgBox({.text = OperatorGoneMessage(), .title = QString(), .icon = MsgIcon::Exclamation, .parent = this});
        return false;
    case OperatorWriteResult::LastSettingsHolder:
        MsgBox({.text = LastSettingsHolderSaveMessage(),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    case OperatorWriteResult::Failed:
        MsgBox({.text = OperatorNotStoredMessage(outcome.error),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    m_storedName = nama;
    MsgBox({.text = QStringLiteral("     Data operator berhasil disimpan        "),
            .title = QString(),
            .icon = MsgIcon::Information,
            .parent = this});
    if (m_saved)
        m_saved();
    close();
    return true;
}

void FrmOperator::CmdKeluar_Click()
{
    close();
}

void FrmOperator::closeEvent(QCloseEvent* event)
{
    SetMainWindowEnabled(true);
    event->accept();
    Form::closeEvent(event);
}
