#include "shell/frmutama.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/regionalsettings.h"
#include "platform/singleinstance.h"
#include "platform/theme.h"
#include "shell/frmlogin.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace {
SingleInstance<FrmUtama>& holder()
{
    static SingleInstance<FrmUtama> instance;
    return instance;
}
} // namespace

FrmUtama* FrmUtama::Instance()
{
    auto [window, created] = holder().load([] { return new FrmUtama(); });
    if (created)
        window->Form_Load();
    return window;
}

bool FrmUtama::IsLoaded()
{
    return holder().isLoaded();
}

bool FrmUtama::Unload()
{
    return holder().unload();
}

void FrmUtama::ShowWindow()
{
    FrmUtama* window = Instance();
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

FrmUtama::FrmUtama()
{
    setWindowTitle(QStringLiteral("-"));
    setWindowIcon(ProgramIcon());
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
}

void FrmUtama::Form_Load()
{
    Globals::MainCloseGuard = 1;
    ConnectDatabase();
    ForceEnglishRegionalSettings();
    Globals::ThemeIndex = AaaaTheme::RibbonTheme();
    MdiArea->setBackground(RibbonBackColor(Globals::ThemeIndex));
    if (frmLogin::IsLoaded())
        frmLogin::Instance()->hide();
}

void FrmUtama::Form_Activate()
{
    if (frmLogin::IsLoaded())
        frmLogin::Unload();
    setWindowTitle(Globals::ProductTitle);
}

void FrmUtama::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QMainWindow::changeEvent(event);
}

void FrmUtama::closeEvent(QCloseEvent* event)
{
    MdiArea->closeAllSubWindows();
    if (Globals::MainCloseGuard == 1) {
        event->ignore();
        return;
    }
    event->accept();
}
