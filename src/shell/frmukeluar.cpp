#include "shell/frmukeluar.h"

#include "foundation/approutes.h"
#include "foundation/globals.h"
#include "platform/fonts.h"
#include "platform/programexit.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

FrmUKeluar::FrmUKeluar()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmUKeluar"));
    setWindowTitle(QString());
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, 5655, 1455);

    Label1 = new QLabel(QStringLiteral("Keluar dari program ini ?"), this);
    Label1->setFont(WinFont(QStringLiteral("MS Sans Serif"), 18));
    Label1->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: transparent;"));
    Label1->adjustSize();
    Label1->move(Twips(480), Twips(120));

    CmdYa = new PushButton(QStringLiteral("Ya"), this);
    CmdYa->setObjectName(QStringLiteral("CmdYa"));
    PlaceTwips(CmdYa, 480, 840, 1815, 495);
    CmDTidak = new PushButton(QStringLiteral("Tidak"), this);
    CmDTidak->setObjectName(QStringLiteral("CmDTidak"));
    PlaceTwips(CmDTidak, 3360, 840, 1815, 495);
    setTabOrder(CmdYa, CmDTidak);

    connect(CmdYa, &QPushButton::clicked, this, &FrmUKeluar::CmdYa_Click);
    connect(CmDTidak, &QPushButton::clicked, this, &FrmUKeluar::CmDTidak_Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmUKeluar::Form_Load()
{
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureKonfirmasi);
}

void FrmUKeluar::CmdYa_Click()
{
    programExit().EndAtOnce();
}

void FrmUKeluar::CmDTidak_Click()
{
    SetMainWindowEnabled(true);
    close();
}

void FrmUKeluar::closeEvent(QCloseEvent* event)
{
    SetMainWindowEnabled(true);
    ShowDesktop();
    Forget();
    event->accept();
}

void FrmUKeluar::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    CmdYa->setFocus();
}
