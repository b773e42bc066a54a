#include "shell/frmrubahwallpaper.h"

#include "platform/filedialog.h"
#include "platform/ownedwindow.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "shell/frmmuka.h"
#include "shell/frmutama.h"
#include "shell/wallpaper.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

void FrmRubahWallpaper::ShowOwnedBy(QWidget* owner)
{
    if (!owner)
        owner = FrmUtama::Peek();
    ShowOwnedWindow(Instance(), owner);
}

QString FrmRubahWallpaper::FilterText()
{
    return QStringLiteral("File Gambar JPG (*.jpg)");
}

FrmRubahWallpaper::FrmRubahWallpaper()
    : Form(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmRubahWallpaper"));
    setWindowTitle(QStringLiteral("Rubah Wallpaper"));
    SizeFromOuterTwips(this, 3555, 1125, ToolFrame);
    setBackColor(QColor(200, 226, 255));

    CmdWallpaper = new PushButton(QStringLiteral("Ubah &Walpaper"), this);
    CmdWallpaper->setObjectName(QStringLiteral("CmdWallpaper"));
    PlaceTwips(CmdWallpaper, 120, 360, 2040, 405);
    CmdClose = new PushButton(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    PlaceTwips(CmdClose, 2400, 360, 960, 405);

    connect(CmdWallpaper, &QPushButton::clicked, this, &FrmRubahWallpaper::FungsiRubahWallpaper);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmRubahWallpaper::FungsiRubahWallpaper()
{
    FileDialogRequest request;
    request.filters = {FilterText()};
    request.mustExist = true;
    request.parent = this;
    const std::optional<QString> chosen = fileDialogService().choose(request);
    if (!chosen)
        return;
    if (!WallpaperChanged(ReplaceWallpaper(*chosen)))
        return;
    if (FrmMuka* desktop = FrmMuka::Show())
        desktop->AturBackground();
    close();
}

void FrmRubahWallpaper::closeEvent(QCloseEvent* event)
{
    Forget();
    event->accept();
}
