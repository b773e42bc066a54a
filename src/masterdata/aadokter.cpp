#include "masterdata/aadokter.h"

#include "foundation/listread.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/rights.h"
#include "foundation/sqldialect.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/aadokterwindow.h"
#include "masterdata/contactrows.h"
#include "masterdata/deletequestion.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString Placeholder = QStringLiteral("Cari...");

// The list's cells after the row number: the stored columns from the code
// to the bank account as they stand, then the note (the debt balance is not
// shown).
constexpr int ListedRun = ContactRekening - ContactKode + 1;

PushButton* listButton(const QString& caption, const QString& family, double size, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setFont(WinFont(family, size));
    return button;
}

// The text of a label: the stored value, or "-" when the row holds none.
QString confirmationText(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("-");
}

// A value label's least size and the buttons' top in the confirmation.
constexpr QuestionLayout Layout{5055, 360, 1320};

} // namespace

void AaDokter::BringForward()
{
    AaDokter* window = Instance();
    ShowChild(window);
    window->m_activation.follow();
    // The first showing is an activation too, and so is coming forward from
    // behind another child window (or as a window of its own).
    window->m_activation.broughtForward();
}

AaDokter::AaDokter()
    : Form(nullptr)
{
    setWindowTitle(QStringLiteral("DOKTER"));
    SizeTwips(this, 10065, 3195);

    Label7 = ColouredLabel(QStringLiteral("DOKTER"), WinFont(QStringLiteral("Arial Black"), 26.25, true),
                           QColor(0, 0, 192), this);
    Label7->adjustSize();
    Label7->move(Twips(120), Twips(0));
    LV1 = new ListView(this);
    PlaceTwips(LV1, 120, 840, 9735, 1095);
    const QString sans = QStringLiteral("MS Sans Serif");
    CmdTambah = listButton(QStringLiteral("&Tambah"), sans, 8.25, this);
    PlaceTwips(CmdTambah, 240, 2000, 735, 375);
    CmdRubah = listButton(QStringLiteral("&Edit"), sans, 8.25, this);
    PlaceTwips(CmdRubah, 1080, 2000, 735, 375);
    CmdHapus = listButton(QStringLiteral("&Hapus"), sans, 8.25, this);
    PlaceTwips(CmdHapus, 1920, 2000, 735, 375);
    TxtCari = ListSearchBox(Placeholder, this, 5880, 2000);
    CmdKeluar = listButton(QStringLiteral("Keluar"), QStringLiteral("Tahoma"), 9, this);
    PlaceTwips(CmdKeluar, 8640, 2040, 1095, 375);

    // The window sees every key before its controls do.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(TxtCari, &QLineEdit::returnPressed, this, &AaDokter::LakukanPencarian);
    connect(CmdKeluar, &QPushButton::clicked, this, &AaDokter::CmdKeluar_Click);
    connect(CmdTambah, &QPushButton::clicked, this, &AaDokter::CmdTambah_Click);
    connect(CmdRubah, &QPushButton::clicked, this, &AaDokter::CmdRubah_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &AaDokter::CmdHapus_Click);
    connect(LV1, &ListView::RowDoubleClicked, this, [this](int) {
        if (!CmdRubah->isHidden())
            CmdRubah_Click();
    });
}

void AaDokter::Form_Load()
{
    Header();
    setBackColor(AaaaTheme::Colours().PictureTransaksi);
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
    // The buttons follow the operator's rights at the activation that
    // follows; read here too, a table that cannot be read would be told twice.
}

void AaDokter::Form_Activate()
{
    IsiLV1();
    TxtCari->setText(Placeholder);
    AturKetersediaanTombol();
}

void AaDokter::Header()
{
    LV1->AddColumn(QStringLiteral("NO"), 800);
    LV1->AddColumn(QStringLiteral("Kode"), 2000);
    LV1->AddColumn(QStringLiteral("Nama"), 2500);
    LV1->AddColumn(QStringLiteral("Alamat"), 4000);
    LV1->AddColumn(QStringLiteral("Telpon"), 2000);
    LV1->AddColumn(QStringLiteral("Email"), 2000);
    LV1->AddColumn(QStringLiteral("Kontak"), 2000);
    LV1->AddColumn(QStringLiteral("Rekening"), 2000);
    LV1->AddColumn(QStringLiteral("Keterangan"), 4000);
}

void AaDokter::fill(const ListStatement& statement)
{
    ListQuery query(DatabaseConnection(), statement);
    // The list is emptied whatever the statement's outcome: a refused
    // statement leaves it empty.
    LV1->BeginFill();
    LV1->Reserve(m_lastCount);
    int number = 0;
    while (query.next()) {
        const int row = LV1->AddNumberedRow(++number);
        // Stored texts are shown exactly; a null leaves the new cell empty.
        SetListCells(*LV1, row, 1, query, ContactKode, ListedRun);
        SetListCell(*LV1, row, 1 + ListedRun, query, ContactKeterangan);
    }
    LV1->EndFill();
    m_lastCount = LV1->Count();
    // An empty list must not stand for a list that could not be read.
    ListReadCompletely(query, this);
}

void AaDokter::IsiLV1()
{
    fill(ContactListStatement());
}

void AaDokter::LakukanPencarian()
{
    fill(ContactSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), TxtCari->text()));
}

void AaDokter::AturKetersediaanTombol()
{
    // One reading of the operator's row decides all three buttons.
    const OperatorRights rights = OperatorRights::ReadCurrent(this);
    CmdTambah->setVisible(rights.Holds(QStringLiteral("DokterA")));
    CmdRubah->setVisible(rights.Holds(QStringLiteral("DokterB")));
    CmdHapus->setVisible(rights.Holds(QStringLiteral("DokterC")));
}

bool AaDokter::HasSelection() const
{
    return LV1->Count() > 0 && LV1->SelectedRow() >= 0;
}

QString AaDokter::SelectedKode() const
{
    return HasSelection() ? LV1->Cell(LV1->SelectedRow(), 1) : QString();
}

void AaDokter::CmdKeluar_Click()
{
    m_closing = true;
    ShowDesktop();
    close();
}

void AaDokter::CmdTambah_Click()
{
    AaDokterInput::Open(AaDokterInput::Mode::Add, nullptr);
}

void AaDokter::CmdRubah_Click()
{
    if (!HasSelection())
        return;
    // A contact that another terminal removed meanwhile opens with empty
    // boxes; its save then finds no row and says so.
    const std::optional<ContactRow> contact = FindContact(DatabaseConnection(), SelectedKode());
    AaDokterInput::Open(AaDokterInput::Mode::Edit, contact ? &*contact : nullptr);
}

void AaDokter::CmdHapus_Click()
{
    if (!HasSelection())
        return;
    const ContactRow contact = FindContact(DatabaseConnection(), SelectedKode()).value_or(ContactRow{});
    AaDokterHapus* confirmation = AaDokterHapus::Instance();
    confirmation->Isi(contact);
    CentreOnScreen(confirmation);
    ShowOwned(confirmation);
    SetMainWindowEnabled(false);
}

void AaDokter::HAPUSDELETETERPILIH()
{
    const WriteOutcome outcome = DeleteContact(DatabaseConnection(), SelectedKode());
    // A contact that was not there any more was not deleted now: no success.
    QString text = QStringLiteral("Dokter berhasil dihapus ");
    MsgIcon icon = MsgIcon::Information;
    if (outcome.result == WriteResult::NoRow) {
        text = QStringLiteral("Dokter ini sudah tidak ada di database, tidak ada yang dihapus. ");
        icon = MsgIcon::Exclamation;
    } else if (!outcome.stored()) {
        text = QStringLiteral("Dokter tidak terhapus dari database, silakan coba lagi. \n") + outcome.error;
        icon = MsgIcon::Exclamation;
    }
    MsgBox({.text = text, .title = QString(), .icon = icon, .parent = this});
    IsiLV1();
}

bool AaDokter::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        m_activation.follow();
    return Form::event(event);
}

void AaDokter::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    Forget();
    Form::closeEvent(event);
}

bool AaDokter::eventFilter(QObject* watched, QEvent* event)
{
    if (ClaimCommandKey(event, "KTEH"))
        return true;
    if (event->type() == QEvent::KeyPress && !m_closing) {
        const char letter = CommandLetter(static_cast<QKeyEvent*>(event));
        const struct {
            char letter;
            PushButton* button;
            void (AaDokter::*click)();
        } commands[] = {{'K', CmdKeluar, &AaDokter::CmdKeluar_Click},
                        {'T', CmdTambah, &AaDokter::CmdTambah_Click},
                        {'E', CmdRubah, &AaDokter::CmdRubah_Click},
                        {'H', CmdHapus, &AaDokter::CmdHapus_Click}};
        for (const auto& command : commands)
            if (letter == command.letter) {
                // A hidden button takes its key with it.
                if (command.button->isHidden() || !command.button->isEnabled())
                    break;
                (this->*command.click)();
                return true;
            }
    }
    if (watched == TxtCari && event->type() == QEvent::FocusIn && TxtCari->text() == Placeholder)
        TxtCari->clear();
    return Form::eventFilter(watched, event);
}

void AaDokter::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());
    FitListToWindow(LV1, this, 120, 840, 500, 2000);
    for (QWidget* control : {static_cast<QWidget*>(CmdTambah), static_cast<QWidget*>(CmdRubah),
                             static_cast<QWidget*>(CmdHapus)})
        control->move(control->x(), Twips(h - 1000));
    TxtCari->move(Twips((w - PixelsToTwips(TxtCari->width())) / 2), Twips(h - 1000));
    CmdKeluar->move(Twips(w - 1600), Twips(h - 1000));
}

AaDokterHapus::AaDokterHapus()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Konfirmasi"));
    setWindowIcon(ProgramIcon());
    setBackColor(QColor(255, 192, 192));
    SizeFromOuterTwips(this, 5925, 1875);

    const QColor blue(0, 0, 255);
    const QString sans = QStringLiteral("MS Sans Serif");
    auto title = [&](const QString& text, int top) {
        QLabel* label = ColouredLabel(text, WinFont(sans, 12), blue, this);
        PlaceTwips(label, 360, top, 1155, 360);
        return label;
    };
    auto value = [&](const QFont& font, int top) {
        QLabel* label = ColouredLabel(QStringLiteral("-"), font, blue, this);
        PlaceTwips(label, 1560, top, Layout.valueWidthTwips, Layout.valueHeightTwips);
        return label;
    };
    Label1 = title(QStringLiteral("Kode"), 120);
    TxtKode = value(WinFont(sans, 13.5), 120);
    Label2 = title(QStringLiteral("Nama"), 480);
    TxtNama = value(WinFont(sans, 12, true), 480);
    Label4 = title(QStringLiteral("Alamat"), 840);
    TxtAlamat = value(WinFont(sans, 12, true), 840);
    CmdHapus = listButton(QStringLiteral("HAPUS"), QStringLiteral("Tahoma"), 9, this);
    CmdHapus->setBrightColour(QColor(255, 192, 192));
    PlaceTwips(CmdHapus, 1560, Layout.buttonsTopTwips, 1335, 495);
    CmdBatal = listButton(QStringLiteral("BATAL"), QStringLiteral("Tahoma"), 9, this);
    PlaceTwips(CmdBatal, 3600, Layout.buttonsTopTwips, 1335, 495);

    connect(CmdHapus, &QPushButton::clicked, this, &AaDokterHapus::CmdHapus_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &AaDokterHapus::CmdBatal_Click);
}

void AaDokterHapus::Isi(const ContactRow& contact)
{
    // A long name or address is shown whole before it is deleted, as far as
    // the screen allows; an address of several lines grows downwards, the
    // buttons moving down below it.
    ShowQuestionValues(this,
                       {{TxtKode, confirmationText(contact[ContactKode])},
                        {TxtNama, confirmationText(contact[ContactNama])},
                        {TxtAlamat, confirmationText(contact[ContactAlamat])}},
                       {CmdHapus, CmdBatal}, Layout);
}

void AaDokterHapus::CmdHapus_Click()
{
    if (AaDokter* list = AaDokter::Peek())
        list->HAPUSDELETETERPILIH();
    close();
}

void AaDokterHapus::CmdBatal_Click()
{
    close();
}

void AaDokterHapus::closeEvent(QCloseEvent* event)
{
    SetMainWindowEnabled(true);
    Forget();
    event->accept();
    Form::closeEvent(event);
}
