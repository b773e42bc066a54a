/*
 * Builds a small window of fixed layout and ties its text boxes to two stored records. The
 * constructor creates and connects the widgets without loading a record; Form_Load then fills the
 * boxes. headerForm and markupForm each describe one record as rows of column, box and label, and
 * showing and saving both go through that same description, so the two directions cannot drift
 * apart. Each Simpan button saves its own record and leaves the other alone. The remaining buttons
 * lead to other windows or close this one, and closeEvent hands the main window back.
 */
#include "settings/frmpengaturan2.h"

#include "foundation/approutes.h"
#include "foundation/settingsrecord.h"
#include "platform/fonts.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturandbhapus.h"
#include "settings/settingswidgets.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

FrmPengaturan2::FrmPengaturan2()
    : Form(nullptr, EntryWindowFlags())
{
    setObjectName(QStringLiteral("FrmPengaturan2"));
    setWindowTitle(QStringLiteral("Pengaturan"));
    setWindowIcon(ProgramIcon());
    setBackColor(SettingsBackColor);
    setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    SizeFromOuterTwips(this, 11805, 3480);

    auto button = [this](const QString& caption, QWidget* parent, int left, int top, int width, int height) {
        auto* push = new PushButton(caption, parent);
        PlaceTwips(push, left, top, width, height);
        return push;
    };
    // The height of 375 fits the spacing used below: boxes in Frame1 start at 240, 720 and 1200,
    // which leaves 105 twips between them. A taller box needs new tops as well.
    auto box = [](QWidget* parent, int left, int top, int width) {
        QLineEdit* line = WhiteBox(parent);
        PlaceTwips(line, left, top, width, 375);
        return line;
    };

    Frame1 = SettingsFrame(QStringLiteral("Header Struk/Identitas Usaha"), this, SettingsBackColor);
    PlaceTwips(Frame1, 240, 240, 5535, 2055);
    TxtHeader1 = box(Frame1, 120, 240, 5295);
    TxtHeader2 = box(Frame1, 120, 720, 5295);
    TxtHeader3 = box(Frame1, 120, 1200, 5295);
    CmdHeader = button(QStringLiteral("Simpan"), Frame1, 2400, 1680, 735, 255);

    Frame2 = SettingsFrame(QStringLiteral("Prosenstase Keuntungan Untuk Saran Harga Jual"), this, SettingsBackColor);
    // Both frames have the same top and size. The first ends at 240 + 5535 = 5775, so this one,
    // starting at 6000, leaves a gap of 225 twips.
    PlaceTwips(Frame2, 6000, 240, 5535, 2055);
    Label1 = TransparentLabel(QStringLiteral("Saran harga jual akan di markup dari harga pokok sekian persen."), Frame2,
                              240, 240);
    Label2 = TransparentLabel(QStringLiteral("Barang BARU:"), Frame2, 240, 600);
    Label3 = TransparentLabel(QStringLiteral("Barang BEKAS:"), Frame2, 240, 1080);
    Label4 = TransparentLabel(QStringLiteral("Barang REKONDISI:"), Frame2, 240, 1560);
    TxtSaranLaba1 = box(Frame2, 1800, 480, 735);
    TxtSaranLaba2 = box(Frame2, 1800, 960, 735);
    TxtSaranLaba3 = box(Frame2, 1800, 1440, 735);
    CmdSaranLaba = button(QStringLiteral("Simpan"), Frame2, 4440, 1680, 735, 255);

    CmdWallpaper = button(QStringLiteral("Rubah wallpaper"), this, 240, 2520, 1695, 255);
    CmdWallpaper->setCaptionColour(QColor(0, 0, 255));
    CmdClearDatabase = button(QStringLiteral("Masuk ke jendela hapus data"), this, 360, 2880, 2415, 255);
    CmdClearDatabase->setCaptionColour(QColor(0, 0, 255));
    // The full settings window has no command of the main window of its own.
    CmdPengaturanLengkap = button(QStringLiteral("Pengaturan lengkap"), this, 2160, 2520, 1695, 255);
    CmdOK = button(QStringLiteral("OK"), this, 5160, 2760, 1335, 495);

    // Object names are what findChild and style sheet selectors go by. The labels have no row
    // here, so they stay unnamed; a new box or button needs a row of its own.
    const struct {
        QWidget* box;
        const char* name;
    } names[] = {{Frame1, "Frame1"}, {TxtHeader1, "TxtHeader1"}, {TxtHeader2, "TxtHeader2"},
                 {TxtHeader3, "TxtHeader3"}, {CmdHeader, "CmdHeader"}, {Frame2, "Frame2"},
                 {TxtSaranLaba1, "TxtSaranLaba1"}, {TxtSaranLaba2, "TxtSaranLaba2"},
                 {TxtSaranLaba3, "TxtSaranLaba3"}, {CmdSaranLaba, "CmdSaranLaba"}, {CmdWallpaper, "CmdWallpaper"},
                 {CmdClearDatabase, "CmdClearDatabase"}, {CmdPengaturanLengkap, "CmdPengaturanLengkap"},
                 {CmdOK, "CmdOK"}};
    for (const auto& named : names)
        named.box->setObjectName(QLatin1String(named.name));

    // A signal connection discards the bool that the two save methods return; only a direct caller
    // can use it.
    connect(CmdHeader, &QPushButton::clicked, this, &FrmPengaturan2::MenyimpanHeaderFooter);
    connect(CmdSaranLaba, &QPushButton::clicked, this, &FrmPengaturan2::MenyimpanSaranLaba);
    connect(CmdWallpaper, &QPushButton::clicked, this, &FrmPengaturan2::CmdWallpaper_Click);
    connect(CmdClearDatabase, &QPushButton::clicked, this, &FrmPengaturan2::CmdClearDatabase_Click);
    connect(CmdPengaturanLengkap, &QPushButton::clicked, this, &FrmPengaturan2::CmdPengaturanLengkap_Click);
    connect(CmdOK, &QPushButton::clicked, this, &QWidget::close);

    // findChildren searches recursively, so the Simpan buttons inside the frames are fitted too.
    // The loop has to stay below the creation of the last button.
    for (PushButton* push : findChildren<PushButton*>())
        FitTextToWidth(push);
    CentreOnScreen(this);
}

void FrmPengaturan2::Form_Load()
{
    MenampilkanHeaderFooter();
    MenampilkanSaranLaba();
}

// Row n joins column n to header box n. Exchanging two boxes here would show the lines already
// stored in a different order.
RecordForm FrmPengaturan2::headerForm() const
{
    return {QLatin1String(JenisHeader),
            {{NilaiColumn(1), TxtHeader1, QStringLiteral("Header baris 1")},
             {NilaiColumn(2), TxtHeader2, QStringLiteral("Header baris 2")},
             {NilaiColumn(3), TxtHeader3, QStringLiteral("Header baris 3")}}};
}

// The kind of goods is known only by position: column 1 is BARU, 2 is BEKAS, 3 is REKONDISI.
// Unlike the header rows, these also name MarkupCheck as the check for their box.
RecordForm FrmPengaturan2::markupForm() const
{
    return {QLatin1String(JenisSaranLaba),
            {{NilaiColumn(1), TxtSaranLaba1, QStringLiteral("Prosentase Barang BARU"), MarkupCheck},
             {NilaiColumn(2), TxtSaranLaba2, QStringLiteral("Prosentase Barang BEKAS"), MarkupCheck},
             {NilaiColumn(3), TxtSaranLaba3, QStringLiteral("Prosentase Barang REKONDISI"), MarkupCheck}}};
}

void FrmPengaturan2::MenampilkanHeaderFooter()
{
    ShowRecord(headerForm());
}

// The form is built anew at each call and holds pointers to the boxes, not copies of their text,
// so SaveRecord works with what the boxes contain at that moment.
bool FrmPengaturan2::MenyimpanHeaderFooter()
{
    return SaveRecord(this, headerForm(), QStringLiteral("Pengaturan Header berhasil disimpan ke database    "));
}

void FrmPengaturan2::MenampilkanSaranLaba()
{
    ShowRecord(markupForm());
}

bool FrmPengaturan2::MenyimpanSaranLaba()
{
    return SaveRecord(this, markupForm(), QStringLiteral("Pengaturan Saran Laba berhasil disimpan ke database    "));
}

void FrmPengaturan2::CmdWallpaper_Click()
{
    ShowWallpaperChanger(this);
}

// The answer whether the clearing window was opened is not used, since this window stays open
// either way.
void FrmPengaturan2::CmdClearDatabase_Click()
{
    FrmPengaturanDBHapus::OpenAfterQuestions(
        this, QStringLiteral("Masuk ke manage hapus database ? Untuk melanjutkan klik Yes !   "));
}

void FrmPengaturan2::CmdPengaturanLengkap_Click()
{
    // Closing comes first because closeEvent enables the main window, and the full settings window
    // lives inside it. BringForward is static, so nothing after close() uses this object.
    close();
    FrmPengaturan::BringForward();
}

// Close button, OK and the way to the full settings all end here, which makes this the one place
// that undoes the disabling of the main window.
void FrmPengaturan2::closeEvent(QCloseEvent* event)
{
    Forget();
    event->accept();
    SetMainWindowEnabled(true);
}
