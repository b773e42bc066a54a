#include "foundation/frmservermysql.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/startup.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/programexit.h"
#include "platform/pushbutton.h"
#include "platform/secretstore.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/usersettings.h"
#include "platform/windowfit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace {

const QString ServerSection = QStringLiteral("SERVER");

} // namespace

FrmServerMySQL* FrmServerMySQL::ShowWindow(const QString& reason)
{
    FrmServerMySQL* window = Instance();
    QString status = reason;
    const QString notice = PasswordNotice(StoredMySqlPasswordTrouble());
    if (!notice.isEmpty())
        status += (status.isEmpty() ? QString() : QStringLiteral("\n")) + notice;
    window->LblStatus->setText(status);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString FrmServerMySQL::PasswordNotice(SecretReading::Trouble trouble)
{
    switch (trouble) {
    case SecretReading::Trouble::None:
        break;
    case SecretReading::Trouble::KeyringUnreachable:
        return QStringLiteral("Password MySQL yang tersimpan tidak bisa dibaca dari keyring (keyring terkunci atau "
                              "tidak tersedia). Isikan password lagi lalu Simpan.");
    case SecretReading::Trouble::SealUnopened:
        return QStringLiteral("Password MySQL yang tersimpan tidak bisa dibuka dengan kunci pengguna ini. "
                              "Isikan password lagi lalu Simpan.");
    }
    return QString();
}

FrmServerMySQL::FrmServerMySQL()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Pengaturan Server MySQL"));
    setWindowIcon(ProgramIcon());
    SizeInnerTwips(this, 6600, 4260);

    auto label = [this](const QString& text, int top) {
        auto* widget = new QLabel(text, this);
        widget->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        PlaceTwips(widget, 240, top + 30, 1800, 300);
        return widget;
    };
    auto box = [this](int top) {
        auto* widget = new QLineEdit(this);
        widget->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
        widget->setStyleSheet(QStringLiteral("background: white;"));
        PlaceTwips(widget, 2160, top, 4080, 360);
        return widget;
    };
    LblServer = label(QStringLiteral("Server MySQL"), 240);
    TxtServer = box(240);
    LblPort = label(QStringLiteral("Port MySQL"), 720);
    TxtPort = box(720);
    TxtPort->setMaxLength(5);
    LblUser = label(QStringLiteral("User MySQL"), 1200);
    TxtUser = box(1200);
    LblPassword = label(QStringLiteral("Password MySQL"), 1680);
    TxtPassword = box(1680);
    ShowAsPassword(TxtPassword);
    TxtPassword->setPlaceholderText(QStringLiteral("(kosong: password tersimpan tetap dipakai)"));
    // An empty box keeps the stored password, so going back to none needs a
    // choice of its own.
    ChkKosongkanPassword = new QCheckBox(QStringLiteral("Kosongkan password"), this);
    ChkKosongkanPassword->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    PlaceTwips(ChkKosongkanPassword, 2160, 2100, 4080, 300);
    connect(ChkKosongkanPassword, &QCheckBox::toggled, this, [this](bool empty) {
        if (empty)
            TxtPassword->clear();
        TxtPassword->setEnabled(!empty);
    });

    LblStatus = new QLabel(this);
    LblStatus->setWordWrap(true);
    LblStatus->setFont(WinFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
    LblStatus->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
    PlaceTwips(LblStatus, 240, 2460, 6000, 960);

    CmdSimpan = new PushButton(QStringLiteral("Simpan"), this);
    PlaceTwips(CmdSimpan, 3480, 3540, 1215, 375);
    CmdKeluar = new PushButton(QStringLiteral("Batal"), this);
    PlaceTwips(CmdKeluar, 5025, 3540, 1215, 375);
    connect(CmdSimpan, &QPushButton::clicked, this, &FrmServerMySQL::CmdSimpan_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmServerMySQL::CmdKeluar_Click);
    // A window left without its answer would leave the program running
    // with no window: the window manager's close is "Batal".
    setWindowManagerClose([this] { CmdKeluar_Click(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmServerMySQL::Form_Load()
{
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi);
    const QString app = Globals::RegistryAppName;
    TxtServer->setText(GetSetting(app, ServerSection, QStringLiteral("MySQLSERVER"), QStringLiteral("localhost")));
    TxtPort->setText(GetSetting(app, ServerSection, QStringLiteral("MySQLPORT"), QStringLiteral("3306")));
    TxtUser->setText(GetSetting(app, ServerSection, QStringLiteral("MySQLUSER"), QStringLiteral("root")));
    // The stored password is never shown.
    TxtPassword->clear();
}

bool FrmServerMySQL::SimpanPengaturan()
{
    const QString server = TxtServer->text().trimmed();
    const QString port = TxtPort->text().trimmed();
    const QString user = TxtUser->text().trimmed();
    if (server.isEmpty()) {
        MsgBox({.text = QStringLiteral("   Isikan nama atau alamat server MySQL    "), .title = QString(), .parent = this});
        TxtServer->setFocus();
        return false;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch() || port.toInt() < 1 || port.toInt() > 65535) {
        MsgBox({.text = QStringLiteral("   Port MySQL harus berupa angka 1 sampai 65535    "), .title = QString(), .parent = this});
        TxtPort->setFocus();
        return false;
    }
    if (user.isEmpty()) {
        MsgBox({.text = QStringLiteral("   Isikan user MySQL    "), .title = QString(), .parent = this});
        TxtUser->setFocus();
        return false;
    }
    const QString app = Globals::RegistryAppName;
    bool stored = SaveSetting(app, ServerSection, QStringLiteral("MySQLSERVER"), server)
                  && SaveSetting(app, ServerSection, QStringLiteral("MySQLPORT"), port)
                  && SaveSetting(app, ServerSection, QStringLiteral("MySQLUSER"), user);
    if (stored && ChkKosongkanPassword->isChecked())
        stored = SaveEmptySecretSetting(app, ServerSection, QStringLiteral("MySQLPASSWORD"));
    else if (stored && !TxtPassword->text().isEmpty())
        stored = SaveSecretSetting(app, ServerSection, QStringLiteral("MySQLPASSWORD"), TxtPassword->text());
    if (!stored) {
        MsgBox({.text = QStringLiteral("Pengaturan server MySQL tidak bisa disimpan."),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    TxtPassword->clear();
    ChkKosongkanPassword->setChecked(false);
    return true;
}

void FrmServerMySQL::CmdSimpan_Click()
{
    if (!SimpanPengaturan())
        return;
    // Back to the server road with the new settings; it unloads this window
    // on success and shows it again with the reason otherwise.
    hide();
    StartWithMySql();
}

void FrmServerMySQL::CmdKeluar_Click()
{
    Unload();
    programExit().EndAtOnce();
}
