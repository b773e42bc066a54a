/*
 * Builds the shop's settings window and moves its values between the boxes and the store. The
 * constructor places the widgets and wires the buttons; Form_Load then applies the theme colours,
 * connects to the database, fills the boxes and sets m_loaded, which lets event() call
 * Form_Activate from then on. Header and footer texts and the six editing choices are each
 * described by one RecordForm that serves both showing and saving, so the two directions use the
 * same box and column pairs. The cash drawer's port and code go through functions of their own.
 * Form_Activate reads all of these again when the window comes back to the front.
 */
#include "settings/frmpengaturan.h"

#include "foundation/approutes.h"
#include "foundation/cashdrawer.h"
#include "foundation/connection.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "foundation/globals.h"
#include "foundation/settingsrecord.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "settings/cashdrawersettings.h"
#include "settings/frmpengaturandbhapus.h"
#include "settings/operatorspage.h"
#include "settings/settingswidgets.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Without a completer, text typed by hand stays as typed instead of being extended to a similar
// list item. That matters for the cash drawer boxes, where a port or code outside the list may be
// entered. The font is only a starting point: the code box gets a larger one after this call.
QComboBox* choiceBox(const QStringList& items, QWidget* parent)
{
    QComboBox* box = EditableCombo(items, parent);
    box->setCompleter(nullptr);
    box->setFont(SettingsFont());
    return box;
}

// The labels stand at fixed places with no layout to size them, so a longer text, such as a deep
// database path, would be cut off without adjustSize.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

void FrmPengaturan::BringForward()
{
    ShowChild(Instance());
}

// The order of the pairs is part of the stored data's meaning: pair i fills box i, and rubahForm
// stores that box in NilaiColumn(i + 1). Pairs 0 to 2 are about purchases and 3 to 5 about sales,
// a split that the constructor and rubahForm both repeat as "i < 3". The permitting text comes
// first in each pair, so index 0, set when the boxes are made, means permitted. The list is built
// on the first call, and the reference stays valid afterwards.
const QList<QStringList>& FrmPengaturan::RubahTanggalHargaChoices()
{
    static const QList<QStringList> choices = {
        {QStringLiteral("TANGGAL PEMBELIAN BISA DIRUBAH"), QStringLiteral("TANGGAL PEMBELIAN TIDAK BISA DIRUBAH")},
        {QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH"), QStringLiteral("HARGA PEMBELIAN TIDAK BISA DIRUBAH")},
        {QStringLiteral("DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"),
         QStringLiteral("TIDAK DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR")},
        {QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH"), QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH")},
        {QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"), QStringLiteral("HARGA PENJUALAN TIDAK BISA DIRUBAH")},
        {QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"),
         QStringLiteral("TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR")},
    };
    return choices;
}

// Places every widget by hand in twips; afterwards only Form_Resize adapts the operators frame and
// the exit button to the window. The stored header, footer and editing records are not read here
// but in Form_Load, so until then the boxes show only their starting values.
FrmPengaturan::FrmPengaturan()
    : Form(nullptr)
{
    setObjectName(QStringLiteral("FrmPengaturan"));
    setWindowTitle(QString());
    setBackColor(SettingsBackColor);
    setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Qt holds back the resize event of a widget that is not shown yet. Form_Resize, which uses
    // Frame2, Operators and CmdKeluar, therefore does not run before these have been made further
    // down.
    SizeTwips(this, 15240, 8880);

    auto frame = [](const QString& caption, QWidget* parent, int left, int top, int width, int height) {
        QGroupBox* box = SettingsFrame(caption, parent, SettingsBackColor, FrameCaptionColour);
        PlaceTwips(box, left, top, width, height);
        return box;
    };
    // One text line for a frame 5775 twips wide: 120 on the left plus 5535 of width leaves 120 on
    // the right. The lines are 255 high and their callers step by 240, so neighbours touch.
    auto lineBox = [](QWidget* parent, int top, bool white) {
        auto* box = white ? WhiteBox(parent) : new QLineEdit(parent);
        box->setFrame(false);
        box->setFont(WinFont(QStringLiteral("Verdana"), 8.25));
        PlaceTwips(box, 120, top, 5535, 255);
        return box;
    };
    auto button = [](const QString& caption, QWidget* parent, int left, int top, int width, int height) {
        auto* push = new PushButton(caption, parent);
        PlaceTwips(push, left, top, width, height);
        return push;
    };

    Label7 = new QLabel(QStringLiteral("PENGATURAN"), this);
    Label7->setFont(WinFont(QStringLiteral("Arial Black"), 26.25, true));
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    PlaceTwips(Label7, 120, 0, 5055, 735);

    Frame2 = frame(QStringLiteral("Pengaturan Data Operator"), this, 240, 720, 12375, 2175);
    Frame2->setFont(WinFont(QStringLiteral("Verdana"), 12, true));
    SetFrameBackColor(Frame2, SettingsBackColor);
    // The page lies over the whole frame, caption included, so that its list
    // and buttons keep their places in the frame; it keeps the window's type.
    Operators = new OperatorsPage(Frame2);
    Operators->setFont(font());
    Operators->setGeometry(Frame2->rect());

    Frame1 = frame(QString(), this, 240, 3000, 6015, 2535);
    Frame3 = frame(QStringLiteral("Header"), Frame1, 120, 120, 5775, 1095);
    TxtHeader1 = lineBox(Frame3, 240, true);
    TxtHeader2 = lineBox(Frame3, 480, true);
    TxtHeader3 = lineBox(Frame3, 720, true);
    Frame5 = frame(QStringLiteral("Footer nota"), Frame1, 120, 1200, 5775, 1095);
    TxtFooter1 = lineBox(Frame5, 240, true);
    TxtFooter2 = lineBox(Frame5, 480, true);
    TxtFooter3 = lineBox(Frame5, 720, true);
    // These two lie beyond the edge of their frame and never show; they
    // carry their stored values through a save unchanged.
    Frame7 = frame(QStringLiteral("Promosi di header surat jalan"), Frame1, 6360, 360, 5775, 495);
    TxtHeader4 = lineBox(Frame7, 180, false);
    Frame6 = frame(QStringLiteral("Footer surat jalan"), Frame1, 6360, 840, 5775, 495);
    TxtFooter4 = lineBox(Frame6, 180, false);
    CmdHeader = button(QStringLiteral("Save"), Frame1, 2520, 2280, 615, 255);
    CmdHeader->setFont(WinFont(QStringLiteral("Tahoma"), 8.25));

    Frame8 = frame(QStringLiteral("Ketersediaan Editing Pembelian"), this, 6360, 3000, 4935, 1335);
    Frame9 = frame(QStringLiteral("Ketersediaan Editing Penjualan"), this, 6360, 4440, 4935, 1335);
    // Boxes 0 to 2 go to the purchase frame and 3 to 5 to the sales frame, with i % 3 as the row.
    // Box 4, for example, is row 1 of Frame9, at 240 + 360 * 1 = 600 twips. They are appended in
    // this same order because rubahForm derives the column from the position in the list.
    for (int i = 0; i < 6; ++i) {
        QComboBox* box = choiceBox(RubahTanggalHargaChoices()[i], i < 3 ? Frame8 : Frame9);
        box->setObjectName(QStringLiteral("txtRubahTanggalHarga%1").arg(i + 1));
        box->setCurrentIndex(0);
        PlaceTwips(box, 120, 240 + 360 * (i % 3), 4695, 315);
        // Only the operator's pick stores; the load's own setting does not.
        connect(box, &QComboBox::activated, this, [this] { MenyimpanRubahTanggalHarga(); });
        txtRubahTanggalHarga << box;
    }

    Frame4 = frame(QStringLiteral("Setting CashDrawer"), this, 11400, 3000, 3135, 2655);
    Label16 = new QLabel(QStringLiteral("Escape Code (Kode Buka) - Jika ada di daftar tinggal dipilih, jika tidak ada "
                                        "silakan ketik manual. Escape code ada di manual book cashdrawer anda. Tiap "
                                        "merek bisa sama bisa beda"),
                         Frame4);
    Label16->setFont(SettingsFont());
    Label16->setWordWrap(true);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label16->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    PlaceTwips(Label16, 120, 240, 2925, 1035);
    TxtCashDrawerKode = choiceBox(CashDrawerCodes(), Frame4);
    TxtCashDrawerKode->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    // Stands in the box only until Form_Activate puts the stored code there.
    TxtCashDrawerKode->setEditText(DesignedCashDrawerCode());
    PlaceTwips(TxtCashDrawerKode, 120, 1320, 2775, 360);
    Label15 = TransparentLabel(QStringLiteral("PORT"), Frame4, 120, 1680, EntryCaptionColor);
    TxtCashDrawerPort = choiceBox(CashDrawerPorts(), Frame4);
    TxtCashDrawerPort->setCurrentIndex(0);
    PlaceTwips(TxtCashDrawerPort, 120, 1920, 1695, 315);
    CmdCasDrawerTes = button(QStringLiteral("TES"), Frame4, 240, 2280, 615, 255);
    CmdCashDrawer = button(QStringLiteral("Save"), Frame4, 1080, 2280, 615, 255);
    for (PushButton* push : {CmdCasDrawerTes, CmdCashDrawer})
        push->setFont(WinFont(QStringLiteral("Tahoma"), 8.25));

    Frame11 = frame(QStringLiteral("Pengaturan Database"), this, 240, 5640, 6015, 735);
    CmdLokasiDatabase = button(QStringLiteral("Pilih Lokasi Database"), Frame11, 240, 240, 2895, 375);
    CmdDatabaseHapus = button(QStringLiteral("Manage Database"), Frame11, 3480, 120, 1935, 495);
    CmdDatabaseHapus->setCaptionColour(QColor(0, 0, 255));
    CmdDatabaseHapus->setFont(WinFont(QStringLiteral("Verdana"), 8.25));

    Label2 = TransparentLabel(QStringLiteral("Lokasi Database Saat Ini :"), this, 240, 6480, EntryCaptionColor);
    Label2->setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // A label does not change its size when its font changes, so it is measured again after
    // turning bold.
    Label2->adjustSize();
    TxtLokasiDatabase = TransparentLabel(QStringLiteral("---"), this, 240, 6720, EntryCaptionColor);
    TxtLokasiDatabase2 = TransparentLabel(QStringLiteral("---"), this, 240, 6960, EntryCaptionColor);
    TxtLokasiDatabase3 = TransparentLabel(QStringLiteral("---"), this, 240, 7200, EntryCaptionColor);
    // These two lines are needed only for a MySQL server, which takes three lines to describe;
    // Form_Activate shows or hides them as the database in use requires.
    TxtLokasiDatabase2->hide();
    TxtLokasiDatabase3->hide();

    CmdKeluar = button(QStringLiteral("Keluar"), this, 11760, 7440, 1095, 375);

    // Object names are what findChild and style sheet selectors go by. The six editing boxes are
    // missing here because their loop has already named them.
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {{Label7, "Label7"}, {Frame2, "Frame2"}, {Frame1, "Frame1"}, {Frame3, "Frame3"},
                 {TxtHeader1, "TxtHeader1"}, {TxtHeader2, "TxtHeader2"}, {TxtHeader3, "TxtHeader3"},
                 {Frame5, "Frame5"}, {TxtFooter1, "TxtFooter1"}, {TxtFooter2, "TxtFooter2"},
                 {TxtFooter3, "TxtFooter3"}, {Frame7, "Frame7"}, {TxtHeader4, "TxtHeader4"}, {Frame6, "Frame6"},
                 {TxtFooter4, "TxtFooter4"}, {CmdHeader, "CmdHeader"}, {Frame8, "Frame8"}, {Frame9, "Frame9"},
                 {Frame4, "Frame4"}, {Label16, "Label16"}, {TxtCashDrawerKode, "TxtCashDrawerKode"},
                 {Label15, "Label15"}, {TxtCashDrawerPort, "TxtCashDrawerPort"},
                 {CmdCasDrawerTes, "CmdCasDrawerTes"}, {CmdCashDrawer, "CmdCashDrawer"}, {Frame11, "Frame11"},
                 {CmdLokasiDatabase, "CmdLokasiDatabase"}, {CmdDatabaseHapus, "CmdDatabaseHapus"},
                 {Label2, "Label2"}, {TxtLokasiDatabase, "TxtLokasiDatabase"},
                 {TxtLokasiDatabase2, "TxtLokasiDatabase2"}, {TxtLokasiDatabase3, "TxtLokasiDatabase3"},
                 {CmdKeluar, "CmdKeluar"}};
    for (const auto& named : names)
        named.widget->setObjectName(QLatin1String(named.name));

    connect(CmdHeader, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanHeaderFooter);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPengaturan::CmdKeluar_Click);
    connect(CmdLokasiDatabase, &QPushButton::clicked, this, &FrmPengaturan::CmdLokasiDatabase_Click);
    connect(CmdDatabaseHapus, &QPushButton::clicked, this, &FrmPengaturan::CmdDatabaseHapus_Click);
    connect(CmdCasDrawerTes, &QPushButton::clicked, this, &FrmPengaturan::CmdCasDrawerTes_Click);
    connect(CmdCashDrawer, &QPushButton::clicked, this, &FrmPengaturan::CmdCashDrawer_Click);

    // Has to come last, once each button has its final caption, font and width. The search goes
    // through all levels of children, so it reaches the buttons inside the frames and not just
    // those placed directly on the window.
    for (PushButton* push : findChildren<PushButton*>())
        FitTextToWidth(push);
}

// The connection is tried before the records are read, and m_loaded is set after everything else.
void FrmPengaturan::Form_Load()
{
    const QColor swatch = AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi;
    setBackColor(swatch);
    // Each frame carries a background of its own, given by the constructor, so recolouring the
    // window does not reach them. A frame added to the window has to be added to this list too, or
    // it keeps the constructor's colour.
    for (QGroupBox* frame : {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8, Frame9, Frame11})
        SetFrameBackColor(frame, swatch);
    TakeRibbonBackground(this, Globals::ThemeIndex);
    // A window that cannot reach the database still opens, with empty boxes.
    ConnectDatabase();
    MenampilkanHeaderFooter();
    MenampilkanRubahTanggalHarga();
    Operators->IsiLV1();
    // Until this is set, event() ignores activation and enabling, so Form_Activate is not run from
    // there on a window whose boxes are still being filled.
    m_loaded = true;
}

// Ties each box to its numbered column: 1 to 4 hold the header lines, 11 to 14 the footer lines. A
// changed number would show and save a text under another line's column. The form is built anew on
// each call and points at the live boxes, so a save takes what they hold at that moment.
// TxtHeader4 and TxtFooter4 must stay listed although they are out of sight, since this is how
// their values are loaded and written back.
RecordForm FrmPengaturan::headerForm() const
{
    return {QLatin1String(JenisHeader),
            {{NilaiColumn(1), TxtHeader1, QStringLiteral("Header baris 1")},
             {NilaiColumn(2), TxtHeader2, QStringLiteral("Header baris 2")},
             {NilaiColumn(3), TxtHeader3, QStringLiteral("Header baris 3")},
             {NilaiColumn(4), TxtHeader4, QStringLiteral("Promosi di header surat jalan")},
             {NilaiColumn(11), TxtFooter1, QStringLiteral("Footer nota baris 1")},
             {NilaiColumn(12), TxtFooter2, QStringLiteral("Footer nota baris 2")},
             {NilaiColumn(13), TxtFooter3, QStringLiteral("Footer nota baris 3")},
             {NilaiColumn(14), TxtFooter4, QStringLiteral("Footer surat jalan")}}};
}

// Columns run from 1 to 6, while the numbers in the descriptions start again at 1 for sales. Index
// 4, for example, is column 5 and is called "penjualan 2", from 4 - 2.
RecordForm FrmPengaturan::rubahForm() const
{
    RecordForm form{QLatin1String(JenisRubahTanggalHarga), {}, true};
    for (int i = 0; i < txtRubahTanggalHarga.size(); ++i)
        form.boxes.append({NilaiColumn(i + 1), txtRubahTanggalHarga[i],
                           i < 3 ? QStringLiteral("Ketersediaan editing pembelian %1").arg(i + 1)
                                 : QStringLiteral("Ketersediaan editing penjualan %1").arg(i - 2)});
    return form;
}

void FrmPengaturan::MenampilkanHeaderFooter()
{
    ShowRecord(headerForm());
}

bool FrmPengaturan::MenyimpanHeaderFooter()
{
    return SaveRecord(this, headerForm(),
                      QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    "));
}

void FrmPengaturan::MenampilkanRubahTanggalHarga()
{
    ShowRecord(rubahForm());
}

// Runs on each pick and saves all six boxes, not just the one that changed. The focus then moves
// to the exit button whether or not the save succeeded; left in the box, an arrow key would pick
// the next item and store again.
bool FrmPengaturan::MenyimpanRubahTanggalHarga()
{
    const bool stored =
        SaveRecord(this, rubahForm(), QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     "));
    CmdKeluar->setFocus();
    return stored;
}

// Brings up to date what may have changed while another window was in front: the drawer settings,
// the description of the database in use, and the stored records.
void FrmPengaturan::Form_Activate()
{
    const CashDrawerSettings drawer = ReadCashDrawerSettings();
    TxtCashDrawerPort->setEditText(drawer.port);
    TxtCashDrawerKode->setEditText(drawer.kode);

    const bool server = IsMySqlRoad();
    if (server) {
        setCaption(TxtLokasiDatabase, QStringLiteral("Server MySQL: ") + Globals::MySqlServer);
        setCaption(TxtLokasiDatabase2, QStringLiteral("Port MySQL: ") + Globals::MySqlPort);
        setCaption(TxtLokasiDatabase3, QStringLiteral("User MySQL: ") + Globals::MySqlUser);
    } else {
        setCaption(TxtLokasiDatabase, Globals::AccessDatabasePath);
    }
    // Set on both roads, so that after a change from the server to a database file the old port
    // and user lines disappear. Their texts are left in place but are not seen.
    TxtLokasiDatabase2->setVisible(server);
    TxtLokasiDatabase3->setVisible(server);

    // Another window (the short settings window, another terminal) may have
    // stored the records meanwhile: a save from here must not put back what
    // this window read earlier.
    ShowRecord(headerForm(), true);
    MenampilkanRubahTanggalHarga();
}

// Finds the moments at which Form_Activate is due, for a window standing alone as well as for one
// inside the main window. Qt sends ActivationChange and EnabledChange for both directions of the
// change, so each case asks for the present state and lets only the gain through. The event goes
// on to Form::event in every case.
bool FrmPengaturan::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        m_activation.follow();
        break;
    case QEvent::ActivationChange:
        // Shown as a window of its own rather than inside the main window.
        if (m_loaded && isWindow() && isActiveWindow())
            Form_Activate();
        break;
    case QEvent::EnabledChange:
        // The main window taking input again after a window shown over it.
        if (m_loaded && isEnabled() && isVisible()) {
            // The cast gives null when the parent is no MDI subwindow, and the refresh then goes
            // ahead. Inside an MDI area only the active subwindow refreshes, so the enabling of
            // the main window does not make this one read the database from behind another.
            auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
            if (!sub || (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub))
                Form_Activate();
        }
        break;
    default:
        break;
    }
    return Form::event(event);
}

void FrmPengaturan::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

// Keeps the operators frame stretched and the exit button near the lower right corner. At the
// designed 15240 by 8880 twips the frame becomes 14640 wide, which from its left edge at 240
// leaves 360 free on the right, and the button goes to 13640, 7880. At a width of 500 the frame
// would get -100, so it is skipped, while the button is still moved.
void FrmPengaturan::Form_Resize()
{
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());
    // Too narrow a window leaves the operators frame as it was.
    if (w - 600 >= 0) {
        Frame2->resize(Twips(w - 600), Frame2->height());
        // No layout ties the page to its frame, so it has to be given the new size by hand to go
        // on covering it.
        Operators->resize(Frame2->size());
    }
    CmdKeluar->move(Twips(w - 1600), Twips(h - 1000));
}

void FrmPengaturan::CmdKeluar_Click()
{
    ShowDesktop();
    close();
}

// Closing is accepted without a question and without a save. Header, footer and drawer entries are
// stored only by their own Save buttons, while the editing choices have been stored at each pick.
void FrmPengaturan::closeEvent(QCloseEvent* event)
{
    Forget();
    event->accept();
}

// With a database file this only opens the window for choosing it. With a MySQL server it first
// takes down the main and sign-in windows, so the question above all stands before a step that
// ends the operator's session.
void FrmPengaturan::CmdLokasiDatabase_Click()
{
    if (!AskYesNo(this, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "),
                  QStringLiteral("Konfirmasi"), MsgIcon::Question, false))
        return;
    if (!IsMySqlRoad()) {
        FrmLokasiDatabase::ShowWindow();
        return;
    }
    // Another server means a new sign-in there, as another database file
    // does: the running windows go, and saving the server settings takes
    // the server road again.
    Globals::MainCloseGuard = 0;
    // This window may itself sit inside the main window, so code added after this step should not
    // rely on its fields or boxes still being there.
    Run(Shell().UnloadMainWindow);
    Run(Shell().UnloadLogin);
    FrmServerMySQL::ShowWindow();
}

void FrmPengaturan::CmdDatabaseHapus_Click()
{
    FrmPengaturanDBHapus::OpenAfterQuestions(
        this, QStringLiteral("Masuk ke manage database ? Untuk melanjutkan klik Yes !   "));
}

void FrmPengaturan::CmdCasDrawerTes_Click()
{
    if (!AskYesNo(
            this,
            QStringLiteral(
                "Perhatian, ketika anda melakukan klik tes, ketika nomor port yang anda tentukan tidak valid, "
                "kemungkinan aplikasi akan Not Responding. Sebelum melakukan tes pastikan nomor port sudah benar. "
                "Apakah anda akan melanjutkan tes ?"),
            QStringLiteral("KONFIRMASI PORT"), MsgIcon::Question, false))
        return;
    // The closed question is repainted before the port may hold the program.
    QCoreApplication::processEvents();
    // Tries the texts as they stand in the boxes, typed ones included, and stores nothing. Any
    // result other than Sent leads to the same advice to try another port or code.
    if (OpenCashDrawer(TxtCashDrawerPort->currentText(), TxtCashDrawerKode->currentText()) == CashDrawerResult::Sent) {
        Tell(this, QStringLiteral("Tes telah dilaksanan"), MsgIcon::Information);
        return;
    }
    Tell(this, QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain"),
         MsgIcon::Exclamation);
}

void FrmPengaturan::CmdCashDrawer_Click()
{
    if (!AskYesNo(this,
                  QStringLiteral(
                      "Perhatian, ketika anda melakukan klik Save, ketika nomor port yang anda tentukan tidak valid, "
                      "kemungkinan aplikasi akan Not Responding ketika melakukan penyimpanan transaksi penjualan "
                      "(KASIR). Sebelum melakukan save silakan Tes dulu pastikan nomor port sudah benar dan cashdrawer "
                      "berhasil keluar. Apakah anda akan melanjutkan save ?"),
                  QStringLiteral("KONFIRMASI SIMPAN"), MsgIcon::Question, false))
        return;
    // The converted values, not the raw box texts, are both checked and stored, so what passed the
    // check is exactly what is saved.
    const CashDrawerSettings drawer = StoredForm(TxtCashDrawerPort->currentText(), TxtCashDrawerKode->currentText());
    if (const QString problem = CashDrawerProblem(drawer); !problem.isEmpty()) {
        // Points the refusal at the box to correct: a port outside the known list is taken as the
        // cause, and with a listed port the escape code is.
        RefuseEntry(this, problem,
                    CashDrawerPorts().contains(drawer.port) ? TxtCashDrawerKode : TxtCashDrawerPort);
        return;
    }
    if (!StoreCashDrawerSettings(drawer)) {
        Tell(this, QStringLiteral("Pengaturan CashDrawer tidak bisa disimpan, tidak ada yang tersimpan  "),
             MsgIcon::Exclamation);
        return;
    }
    Tell(this, QStringLiteral("Pengaturan CashDrawer berhasil disimpan    "), MsgIcon::Information);
}
