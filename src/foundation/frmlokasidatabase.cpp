#include "foundation/filledbox.h"
#include "foundation/frmlokasidatabase.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/startup.h"
#include "platform/filedialog.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/programexit.h"
#include "platform/programfolder.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

FrmLokasiDatabase* FrmLokasiDatabase::ShowWindow(QWidget* owner)
{
    FrmLokasiDatabase* window = Instance();
    if (owner)
        window->setParent(owner, window->windowFlags());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

FrmLokasiDatabase::FrmLokasiDatabase()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Pilih Lokasi Database"));
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, 9435, 3180);
    setBackColor(QColor(142, 176, 218));

    Label1 = new QLabel(QStringLiteral("Lokasi Database"), this);
    Label1->move(Twips(120), Twips(120));
    Label1->adjustSize();

    TxtLokasi = new QLineEdit(this);
    TxtLokasi->setObjectName(QStringLiteral("TxtLokasi"));
    TxtLokasi->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    TxtLokasi->setStyleSheet(QStringLiteral("background: white;"));
    PlaceTwips(TxtLokasi, 120, 360, 8055, 360);

    CmdCari = new PushButton(QStringLiteral("Cari..."), this);
    PlaceTwips(CmdCari, 8280, 360, 975, 345);
    CmdKeluar = new PushButton(QStringLiteral("Batal"), this);
    PlaceTwips(CmdKeluar, 2160, 1200, 1215, 375);
    CmdOK = new PushButton(QStringLiteral("Ok"), this);
    PlaceTwips(CmdOK, 4680, 1200, 1215, 375);

    Label2 = new QLabel(
        QStringLiteral("Software ini menggunakan file SQLite (*.db) sebagai penyimpanan databasenya. Lokasi file "
                       "database bisa anda tentukan sesuai keperluan anda, baik dalam komputer ini sendiri atau "
                       "dalam drive di jaringan. Jika dalam jaringan, maka drive yang digunakan untuk meletakkan "
                       "file database tersebut harus di share secara penuh (centanglah: Share this folder on the "
                       "network dan Allow network users to change my files pada drive yang di share ke jaringan)."),
        this);
    Label2->setWordWrap(true);
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet(QStringLiteral("background: white;"));
    Label2->setFont(WinFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
    PlaceTwips(Label2, 120, 2160, 8055, 855);
    // The explanation keeps its place and width and takes the height its
    // lines need in the delivered font, which runs a little longer than the
    // one it was laid out for.
    Label2->resize(Label2->width(), std::max(Label2->height(), Label2->heightForWidth(Label2->width())));

    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdCari_Click);
    connect(CmdOK, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdOK_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdKeluar_Click);
    // A window left without its answer would leave the program running
    // with no window: the window manager's close is "Batal".
    setWindowManagerClose([this] { CmdKeluar_Click(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void FrmLokasiDatabase::Form_Load()
{
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi);
    // The database is about to change: no window of the running program may
    // stay usable without a new sign-in.
    Globals::MainCloseGuard = 0;
    Run(Shell().UnloadMainWindow);
    Run(Shell().UnloadLogin);
    ReadDatabaseIni();
    FillTextBox(TxtLokasi, Globals::AccessDatabasePath);
}

void FrmLokasiDatabase::CmdCari_Click()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Lokasi File Database");
    request.directory = ProgramFolder();
    request.filters = {QStringLiteral("DB Files (*.db)"), QStringLiteral("All Files (*)")};
    request.selectedFilter = 0;
    request.parent = this;
    const std::optional<QString> chosen = fileDialogService().choose(request);
    if (chosen && !chosen->isEmpty())
        TxtLokasi->setText(*chosen);
}

bool FrmLokasiDatabase::TesKon()
{
    if (ConnectDatabase())
        return true;
    ReportConnectionFailure();
    return false;
}

void FrmLokasiDatabase::CmdOK_Click()
{
    const QString location = TxtLokasi->text().trimmed();
    if (location.isEmpty()) {
        MsgBox({.text = QStringLiteral("   Tentukan dulu lokasi databasenya    "), .title = QString(), .parent = this});
        TxtLokasi->setFocus();
        return;
    }
    Globals::AccessDatabasePath = location;
    if (!TesKon())
        return;
    Run(Shell().UnloadLogin);
    if (!WriteDatabaseIni()) {
        MsgBox({.text = QStringLiteral("Lokasi database tidak bisa disimpan ke database.ini. Database ini dipakai "
                                       "sampai program ditutup; pada start berikutnya lokasi yang lama dipakai lagi."),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
    }
    hide();
    Run(Shell().ShowLogin);
    Unload();
}

void FrmLokasiDatabase::CmdKeluar_Click()
{
    Unload();
    programExit().EndAtOnce();
}
