#include "shell/frmutama.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/regionalsettings.h"
#include "platform/singleinstance.h"
#include "platform/theme.h"
#include "shell/frmlogin.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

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

FrmUtama* FrmUtama::Peek()
{
    return holder().peek();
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

void FrmUtama::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    // Only what the frame itself holds: a disabled Qt window would disable
    // the windows it owns as well.
    if (centralWidget())
        centralWidget()->setEnabled(enabled);
    if (menuWidget())
        menuWidget()->setEnabled(enabled);
}

void FrmUtama::ShowOwned(QWidget* window)
{
    if (!window)
        return;
    window->setParent(nullptr, window->windowFlags() | Qt::Window);
    window->winId();
    if (QWindow* handle = window->windowHandle()) {
        winId();
        handle->setTransientParent(windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QMdiSubWindow* FrmUtama::ShowChild(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* candidate : MdiArea->subWindowList())
        if (candidate->widget() == widget)
            sub = candidate;
    if (!sub) {
        sub = MdiArea->addSubWindow(widget, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The child closing itself takes its frame with it.
        connect(widget, &QObject::destroyed, sub, [sub] { sub->close(); });
    }
    sub->showMaximized();
    widget->show();
    MdiArea->setActiveSubWindow(sub);
    sub->raise();
    return sub;
}
