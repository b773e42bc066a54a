/*
 * Builds the goods list window, fills its list from the database and hands adding, editing and
 * deleting on to their own windows. The filter boxes and the search box each make their own
 * statement, and both go through the same fill, so a search does not look at the filters and a
 * filter change drops the search result. Loading prepares the columns and filter entries, and each
 * activation then fills the list and sets the buttons by the operator's rights. Edit and delete
 * start from the code in the selected row, and the delete window calls back into this one to do
 * the work.
 */
#include "masterdata/aabarang.h"

#include "foundation/listread.h"
#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/rights.h"
#include "foundation/sqldialect.h"
#include "masterdata/aabarangkeys.h"
#include "masterdata/aabarangtell.h"
#include "masterdata/aabaranghapus.h"
#include "masterdata/aabaranginput.h"
#include "masterdata/goodsexport.h"
#include "platform/choicebox.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "transactions/entrywidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>

namespace {

const QString Placeholder = QStringLiteral("Cari...");
const QString Semua = QStringLiteral("SEMUA");

QLabel* filterLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    label->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    label->adjustSize();
    return label;
}

// The box starts on "SEMUA" both as its first entry and as its text, because Filters reads the
// text and not the index of the entry.
QComboBox* filterBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    ConfigureChoiceBox(box);
    box->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    box->setStyleSheet(QStringLiteral("QComboBox { background: rgb(142,176,218); }"));
    box->addItem(Semua);
    box->setEditText(Semua);
    return box;
}

} // namespace

void AaBarang::BringForward()
{
    AaBarang* window = Instance();
    window->m_activation.bringForward([window] { ShowChild(window); });
}

AaBarang::AaBarang()
    : Form(nullptr)
{
    setWindowTitle(QStringLiteral("BARANG"));

    Label7 = new QLabel(QStringLiteral("BARANG"), this);
    Label7->setFont(WinFont(QStringLiteral("Arial Black"), 26.25, true));
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->adjustSize();
    Label7->move(Twips(120), Twips(0));

    // Each row holds the address of a member pointer, so the loop both creates the widget and
    // stores it. The gap after "Satuan" is for the export button: that box ends at 6840 + 1575 =
    // 8415 twips, the button runs from 8640 to 9375, and the next box begins at 9600.
    const struct {
        QLabel** label;
        QComboBox** box;
        const char* caption;
        int left;
    } filters[] = {{&Label6, &TxtKategori, "Kategori", 3480},
                   {&Label1, &TxtSuplierKode, "Suplier", 5160},
                   {&Label2, &TxtSatuan, "Satuan", 6840},
                   {&Label3, &TxtBarangJasa, "Barang/Jasa", 9600}};
    for (const auto& filter : filters) {
        *filter.label = filterLabel(QString::fromLatin1(filter.caption), this);
        (*filter.label)->move(Twips(filter.left), Twips(120));
        *filter.box = filterBox(this);
        PlaceTwips(*filter.box, filter.left, 360, 1575, 360);
    }
    // This filter is hidden from the operator but still read by Filters, so its text has to be set
    // to a usable choice here.
    TxtBarangJasa->addItems({QStringLiteral("BARANG"), QStringLiteral("JASA")});
    TxtBarangJasa->setEditText(Semua);
    Label3->hide();
    TxtBarangJasa->hide();

    CmdEksportFilter = new PushButton(QStringLiteral("Eksport"), this);
    PlaceTwips(CmdEksportFilter, 8640, 360, 735, 375);

    LV1 = new ListView(this);
    PlaceTwips(LV1, 120, 840, 11295, 975);

    const struct {
        PushButton** button;
        const char* caption;
        int left;
    } commands[] = {{&CmdTambah, "&Tambah", 240}, {&CmdRubah, "&Edit", 1080}, {&CmdHapus, "&Hapus", 1920}};
    for (const auto& command : commands) {
        *command.button = new PushButton(QString::fromLatin1(command.caption), this);
        (*command.button)->setFont(WinFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
        PlaceTwips(*command.button, command.left, 2000, 735, 375);
    }

    TxtCari = ListSearchBox(Placeholder, this, 5880, 2000);
    CmdKeluar = new PushButton(QStringLiteral("Keluar"), this);
    PlaceTwips(CmdKeluar, 8880, 2160, 1095, 375);

    TxtCari->installEventFilter(this);
    connect(TxtCari, &QLineEdit::returnPressed, this, &AaBarang::LakukanPencarian);
    connect(CmdKeluar, &QPushButton::clicked, this, &AaBarang::CmdKeluar_Click);
    connect(CmdTambah, &QPushButton::clicked, this, &AaBarang::CmdTambah_Click);
    connect(CmdRubah, &QPushButton::clicked, this, &AaBarang::CmdRubah_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &AaBarang::CmdHapus_Click);
    connect(CmdEksportFilter, &QPushButton::clicked, this, &AaBarang::CmdEksportFilter_Click);
    // A double click is the same as the edit button, so it does nothing when the operator's rights
    // have hidden that button. isHidden is asked because isVisible would also be false whenever a
    // parent window is not showing.
    connect(LV1, &ListView::RowDoubleClicked, this, [this](int) {
        if (!CmdRubah->isHidden())
            CmdRubah_Click();
    });
    // Two signals are needed: typing changes only the text, while picking the entry that is
    // already shown reports a pick without changing the text. filterTyped and filterPicked share a
    // flag so that one pick does not run two queries.
    for (QComboBox* filter : {TxtKategori, TxtSuplierKode, TxtSatuan, TxtBarangJasa}) {
        connect(filter, &QComboBox::editTextChanged, this, &AaBarang::filterTyped);
        connect(filter, &QComboBox::activated, this, &AaBarang::filterPicked);
    }

    // Gives back a test instead of a value, because AturKetersediaanTombol shows and hides the
    // buttons long after the keys are set up here.
    auto shown = [](PushButton* button) { return [button] { return !button->isHidden() && button->isEnabled(); }; };
    m_keys = new WindowKeys(this, {{Qt::Key_K, nullptr, [this] { CmdKeluar_Click(); }},
                                   {Qt::Key_T, shown(CmdTambah), [this] { CmdTambah_Click(); }},
                                   {Qt::Key_E, shown(CmdRubah), [this] { CmdRubah_Click(); }},
                                   {Qt::Key_H, shown(CmdHapus), [this] { CmdHapus_Click(); }}});
}

void AaBarang::Form_Load()
{
    // The activation that follows the load fills the list once; the filter
    // boxes set here need no fill of their own.
    m_loading = true;
    Header();
    setBackColor(AaaaTheme::Colours().PictureTransaksi);
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
    // The buttons follow the operator's rights at the activation that
    // follows; read here too, a table that cannot be read would be told twice.
    TampilkanKATEGORI();
    TampilkanSuplier();
    TampilkanSatuan();
    m_loading = false;
}

// Runs at every activation, so coming back to the window replaces a search result with the
// filtered list. The search box is set back to its placeholder to match; setText does not send
// returnPressed, so this starts no search.
void AaBarang::Form_Activate()
{
    IsiLV1();
    TxtCari->setText(Placeholder);
    AturKetersediaanTombol();
}

// The order of these calls fixes the column numbers that fill and SelectedKode use: "NO" is 0,
// "Kode" 1, "Harga Beli" 5, "Expired" 11 and "DiskonPersen" 13. A column put in between shifts the
// later ones, and the numbers in both methods have to follow.
void AaBarang::Header()
{
    LV1->AddColumn(QStringLiteral("NO"), 800);
    LV1->AddColumn(QStringLiteral("Kode"), 1800);
    LV1->AddColumn(QStringLiteral("Nama"), 3500);
    LV1->AddColumn(QStringLiteral("Kategori"), 2000);
    LV1->AddColumn(QStringLiteral("Satuan"), 1500);
    LV1->AddColumn(QStringLiteral("Harga Beli"), 1400);
    LV1->AddColumn(QStringLiteral("Harga Jual"), 2000);
    LV1->AddColumn(QStringLiteral("Jumlah"), 1400);
    LV1->AddColumn(QStringLiteral("SuplierKode"), 1400);
    LV1->AddColumn(QStringLiteral("SuplierNama"), 1400);
    LV1->AddColumn(QStringLiteral("StokMin"), 1400);
    LV1->AddColumn(QStringLiteral("Expired"), 1500);
    LV1->AddColumn(QStringLiteral("Lokasi"), 1400);
    LV1->AddColumn(QStringLiteral("DiskonPersen"), 1400);
}

// The values are matched to the members of GoodsFilters by position alone, so their order here
// must stay that of the struct.
GoodsFilters AaBarang::Filters() const
{
    return {TxtKategori->currentText(), TxtSuplierKode->currentText(), TxtSatuan->currentText(),
            TxtBarangJasa->currentText()};
}

// Runs the statement and replaces every row of the list with its result. Both the filtered list
// and the search come through here, so the two cannot differ in columns or formatting.
void AaBarang::fill(const ListStatement& statement)
{
    ListQuery query(DatabaseConnection(), statement);
    // The list is emptied whatever the statement came to: a refused
    // statement leaves it empty.
    LV1->BeginFill();
    // The row count of the previous fill serves as the guess for this one. It is 0 at the first
    // fill, and a wrong guess changes nothing in the result.
    LV1->Reserve(m_lastCount);
    if (query.isActive()) {
        // The positions of the fields are looked up once, before the loop. A negative position
        // means that the result lacks the column, and the loops below then leave the cell alone.
        const GoodsFields f = GoodsFields::Of(query);
        const struct {
            int column;
            int field;
        } textCells[] = {{1, f.kode},        {2, f.nama},        {3, f.kategori}, {4, f.satuan},
                         {8, f.suplierKode}, {9, f.suplierNama}, {12, f.lokasi}};
        // A price or a count rounded to a whole number, or a number as
        // stored, and the expiry: a shop's values repeat, so each text is
        // made once per fill.
        const ListValueCells::Make whole = [](const QVariant& stored) {
            // A stored value that does not read as a number gives an empty cell, so it cannot be
            // mistaken for a real 0.
            const std::optional<double> number = StoredNumber(stored);
            return number ? WholeNumberText(*number) : QString();
        };
        const ListValueCells::Make plain = [](const QVariant& stored) {
            const std::optional<double> number = StoredNumber(stored);
            return number ? NumberText(*number) : QString();
        };
        // Each column has a ListValueCells of its own, because the text depends on the column's
        // way of formatting: a purchase price goes through whole, a minimum stock through plain.
        // They are local to the fill, so nothing is remembered into the next one.
        struct MadeCell {
            int column;
            int field;
            ListValueCells cells;
        } madeCells[] = {{5, f.hargaBeli, ListValueCells(whole)}, {6, f.hargaJual, ListValueCells(whole)},
                         {7, f.jumlah, ListValueCells(whole)},    {10, f.stokMin, ListValueCells(plain)},
                         {13, f.diskonPersen, ListValueCells(plain)}};
        ListValueCells expired(ExpiredText);
        int number = 0;
        while (query.next()) {
            // The number is raised before it is used, so the first row shows 1.
            const int row = LV1->AddNumberedRow(++number);
            for (const auto& cell : textCells)
                if (cell.field >= 0)
                    SetTrimmedListCell(*LV1, row, cell.column, query, cell.field);
            for (MadeCell& cell : madeCells)
                if (cell.field >= 0)
                    cell.cells.set(*LV1, row, cell.column, query, cell.field);
            // A result without the column reads as no expiry.
            if (f.expired >= 0)
                expired.set(*LV1, row, 11, query, f.expired);
            else
                LV1->SetCell(row, 11, ExpiredText(QVariant()));
        }
    }
    LV1->EndFill();
    m_lastCount = LV1->Count();
    // An empty list must not stand for a list that could not be read.
    ListReadCompletely(query, this);
}

// Also called by the entry window after a save and by the deletion below. The filters apply there
// too, so goods just added are missing from the list when they do not match the boxes.
void AaBarang::IsiLV1()
{
    fill(GoodsListStatement(SqlDialect::forDatabase(DatabaseConnection()), Filters()));
}

// Runs when Enter is pressed in the search box, not at every key as the filters do.
void AaBarang::LakukanPencarian()
{
    fill(GoodsSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), TxtCari->text()));
}

// Fills a filter box with "SEMUA" followed by the stored values. When the values could not be
// read, "SEMUA" is the only entry and the list can still be shown.
void AaBarang::fillFilterBox(QComboBox* box, const std::optional<QStringList>& entries)
{
    {
        // Clearing and adding change the edit text along the way. Unblocked, each change would
        // reach filterTyped and could run a query on a half-filled box.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(Semua);
        if (entries)
            box->addItems(*entries);
        box->setCurrentIndex(-1);
    }
    // The blocker has ended, so this change of text is reported. During the load m_loading keeps
    // filterTyped from acting on it.
    box->setEditText(Semua);
}

void AaBarang::TampilkanKATEGORI()
{
    fillFilterBox(TxtKategori, ColumnValues(DatabaseConnection(), Tbl::Kategori, Col::Kategori, false));
}

void AaBarang::TampilkanSuplier()
{
    fillFilterBox(TxtSuplierKode, ColumnValues(DatabaseConnection(), Tbl::MASTERSUPLIER, Col::Kode, false));
}

void AaBarang::TampilkanSatuan()
{
    fillFilterBox(TxtSatuan, ColumnValues(DatabaseConnection(), Tbl::Satuan, Col::satuan, false));
}

// Refills at every change of a filter's text. On a pick from the list the text changes first: the
// flag is set and the list filled, then the report of the pick finds the flag and returns. The
// timer of 0 ms clears the flag only when control is back in the event loop, which is after that
// report.
void AaBarang::filterTyped()
{
    if (m_loading)
        return;
    m_filledByTyping = true;
    IsiLV1();
    // A pick from the list changes the text and then reports the pick; one
    // refill serves both.
    QTimer::singleShot(0, this, [this] { m_filledByTyping = false; });
}

// Gets as far as the refill only when a pick left the text unchanged, for example when "SEMUA" is
// picked while "SEMUA" is shown.
void AaBarang::filterPicked()
{
    if (m_filledByTyping || m_loading)
        return;
    IsiLV1();
}

// Hiding a button also switches off its key and, for the edit button, the double click, as these
// ask the button's state.
void AaBarang::AturKetersediaanTombol()
{
    const OperatorRights rights = OperatorRights::ReadCurrent(this);
    CmdTambah->setVisible(rights.Holds(QLatin1String(Col::BarangA)));
    CmdRubah->setVisible(rights.Holds(QLatin1String(Col::BarangB)));
    CmdHapus->setVisible(rights.Holds(QLatin1String(Col::BarangC)));
}

// The code is taken from the cell, so it is the trimmed text of the list and not the value as
// stored.
QString AaBarang::SelectedKode() const
{
    if (LV1->Count() == 0)
        return QString();
    const int row = LV1->SelectedRow();
    return row < 0 ? QString() : LV1->Cell(row, 1);
}

void AaBarang::CmdKeluar_Click()
{
    ShowDesktop();
    close();
}

// The entry window gets its mode before it is shown. Disabling the main window makes the entry act
// as a modal window; the entry's closeEvent enables it again.
void AaBarang::CmdTambah_Click()
{
    AaBarangInput* entry = AaBarangInput::Instance();
    entry->OpenForNew();
    AaBarangInput::ShowWindow();
    SetMainWindowEnabled(false);
}

void AaBarang::CmdRubah_Click()
{
    if (LV1->Count() == 0 || LV1->SelectedRow() < 0)
        return;
    const QString kode = SelectedKode();
    // The goods are read afresh from the database, because the list may be older than the last
    // change and does not show every field.
    const GoodsLookup goods = FindGoods(DatabaseConnection(), kode);
    AaBarangInput* entry = AaBarangInput::Instance();
    // Goods that are gone by now are passed as null, and the window opens without their values.
    // The pointer leads into a local variable, so OpenForEdit may use it only during the call.
    entry->OpenForEdit(kode, goods.row ? &*goods.row : nullptr);
    AaBarangInput::ShowWindow();
    SetMainWindowEnabled(false);
}

void AaBarang::CmdHapus_Click()
{
    if (LV1->Count() == 0 || LV1->SelectedRow() < 0)
        return;
    const GoodsLookup goods = FindGoods(DatabaseConnection(), SelectedKode());
    AaBarangHapus* confirmation = AaBarangHapus::Instance();
    // Without a row the question still appears, with the dashes its labels were built with.
    if (goods.row)
        confirmation->Isi(*goods.row);
    ShowOwned(confirmation);
    SetMainWindowEnabled(false);
}

// Called by the confirmation window when "HAPUS" is pressed. The selected row is read only now; it
// is still the one asked about because the main window is disabled while the question stands.
void AaBarang::HAPUSDELETETERPILIH()
{
    const WriteOutcome outcome = DeleteGoods(DatabaseConnection(), SelectedKode());
    switch (outcome.result) {
    case WriteResult::Stored:
        TellOperator(this, QStringLiteral("Barang berhasil dihapus "), MsgIcon::Information);
        break;
    // No row is told apart from a failure: the database answered, but the goods had already been
    // removed, for instance from another workplace.
    case WriteResult::NoRow:
        TellOperator(this, QStringLiteral("Barang ini sudah tidak ada di database, tidak ada yang dihapus. "),
                     MsgIcon::Exclamation);
        break;
    default:
        TellOperator(this, QStringLiteral("Barang tidak dapat dihapus dari database. \n") + outcome.error,
                     MsgIcon::Exclamation);
    }
    // The list is refilled whatever the outcome, so goods that were already gone leave the list as
    // well.
    IsiLV1();
}

// The export follows the filter boxes and not the rows on screen: after a search the workbook
// still gets the goods the filters choose. The cursor is set back before any message, so the
// operator does not answer it under an hourglass.
void AaBarang::CmdEksportFilter_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExportOutcome outcome = ExportGoods(DatabaseConnection(), Filters());
    QApplication::restoreOverrideCursor();
    const QString failure = ExportFailureMessage(outcome);
    if (!failure.isEmpty())
        TellOperator(this, failure, MsgIcon::Exclamation);
}

// Keeps the commands at the lower edge and gives the list the space above them. In a window 12000
// by 8000 twips the list becomes 11500 by 6000 and ends at 840 + 6000 = 6840, just above the
// buttons at 7000.
void AaBarang::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());
    for (PushButton* button : {CmdTambah, CmdRubah, CmdHapus})
        button->move(button->x(), Twips(h - 1000));
    int listWidth = PixelsToTwips(LV1->width());
    int listHeight = PixelsToTwips(LV1->height());
    // In a window lower than 2000 twips the difference would be negative, so the list keeps the
    // height it had; the width is guarded in the same way at 500.
    if (h - 2000 >= 0)
        listHeight = h - 2000;
    if (w - 500 >= 0)
        listWidth = w - 500;
    PlaceTwips(LV1, 120, 840, listWidth, listHeight);
    CmdKeluar->move(Twips(w - 1600), Twips(h - 1000));
    TxtCari->move(Twips((w - PixelsToTwips(TxtCari->width())) / 2), Twips(h - 1000));
}

AaBarang::~AaBarang() = default;

void AaBarang::closeEvent(QCloseEvent* event)
{
    event->accept();
    Forget();
    Form::closeEvent(event);
}

// Empties the search box on focus only while it holds the placeholder, so a text typed earlier can
// be corrected and searched again. The event is passed on, as the box still has to take the focus.
bool AaBarang::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtCari && event->type() == QEvent::FocusIn && TxtCari->text() == Placeholder)
        TxtCari->clear();
    return Form::eventFilter(watched, event);
}
