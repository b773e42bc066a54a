#include "shell/frmutama.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/regionalsettings.h"
#include "foundation/rights.h"
#include "platform/ownedwindow.h"
#include "platform/ribbon.h"
#include "platform/theme.h"
#include "shell/dispatch.h"
#include "shell/drawingworker.h"
#include "shell/frmlogin.h"
#include "shell/frmmuka.h"
#include "shell/frmukeluar.h"
#include "shell/ribbonicons.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThreadPool>
#include <QPainter>

namespace {

// The client area: the ribbon's back colour with its picture at the top left,
// seen where no child window covers it.
class ClientArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    void setLook(const QColor& colour, const QImage& picture)
    {
        m_colour = colour;
        m_picture = picture;
        setBackground(colour);
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        if (m_picture.isNull())
            return;
        QPainter painter(viewport());
        painter.drawImage(0, 0, m_picture);
    }

private:
    QColor m_colour;
    QImage m_picture;
};

} // namespace

void FrmUtama::ShowWindow()
{
    FrmUtama* window = Instance();
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

const QList<FrmUtama::RibbonCommand>& FrmUtama::RibbonCommands()
{
    static const QList<RibbonCommand> commands = {
        {Col::pembelian, "pembelian", "1", QStringLiteral("  PEMBELIAN  "), RibbonIcon::Pembelian},
        // No right column guards the value-added costs: every operator has them.
        {nullptr, "vas", "1", QStringLiteral("         VAS        "), RibbonIcon::Vas},
        {Col::penjualan, "penjualan", "1", QStringLiteral("  PENJUALAN  "), RibbonIcon::Penjualan},
        {Col::laporan, "laporanlabarugi", "2", QStringLiteral("Lap. Laba Rugi"), RibbonIcon::Laporan},
        {Col::laporan, "laporanbarangbelumlaku", "2", QStringLiteral("Lap. Barang Belum laku"), RibbonIcon::Laporan},
        {Col::pengaturan, "pengaturan", "3", QStringLiteral("PENGATURAN"), RibbonIcon::Pengaturan},
        // The windows below have no other way in, so each gets a button, by
        // the right the operator editor already sets for it.
        {Col::Barang, "barang", "3", QStringLiteral("BARANG"), RibbonIcon::Barang},
        {Col::dokter, "dokter", "3", QStringLiteral("DOKTER"), RibbonIcon::Dokter},
        {Col::Katalog, "katalog", "3", QStringLiteral("KATALOG"), RibbonIcon::Katalog},
        {Col::kalkulator, "kalkulator", "3", QStringLiteral("KALKULATOR"), RibbonIcon::Kalkulator},
        {Col::psw, "password", "3", QStringLiteral("PASSWORD"), RibbonIcon::Password},
        {nullptr, "about", "3", QStringLiteral("ABOUT"), RibbonIcon::About},
    };
    return commands;
}

// A drawing the worker is still making for the desktop or the ribbon paints
// with the fonts of the running application: it ends before they go.
FrmUtama::~FrmUtama()
{
    DrawingWorker()->waitForDone();
}

FrmUtama::FrmUtama()
{
    setObjectName(QStringLiteral("FrmUtama"));
    setWindowTitle(QStringLiteral("-"));
    setWindowIcon(ProgramIcon());
    StartDrawingMainRibbonImages();
    RibbonBar = new Ribbon(this);
    RibbonBar->hide();
    setMenuWidget(RibbonBar);
    MdiArea = new ClientArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
    connect(RibbonBar, &Ribbon::ButtonClick, this, &FrmUtama::RibbonBar_ButtonClick);
}

void FrmUtama::Form_Load()
{
    RibbonBar->show();
    Globals::MainCloseGuard = 1;
    ConnectDatabase();
    ForceEnglishRegionalSettings();
    Globals::ThemeIndex = AaaaTheme::RibbonTheme();
    // The ribbon is made in the loaded theme's colours; setting the same
    // theme again would only restyle every part of it once more.
    if (RibbonBar->Theme() != Globals::ThemeIndex)
        RibbonBar->SetTheme(Globals::ThemeIndex);
    static_cast<ClientArea*>(MdiArea)->setLook(RibbonBar->BackColor(), RibbonBar->LoadBackground());
    ImageList1 = MainRibbonImages();
    RibbonBar->SetImageList(ImageList1);
    RibbonBar->SetButtonCenter(false);
    BuildRibbon();
    if (frmLogin::IsLoaded())
        frmLogin::Instance()->hide();
    FrmMuka::SetFocus();
}

void FrmUtama::BuildRibbon()
{
    RibbonBar->AddTab(QStringLiteral("1"), QStringLiteral(" TRANSAKSI "));
    RibbonBar->AddTab(QStringLiteral("2"), QStringLiteral("   LAPORAN  "));
    RibbonBar->AddTab(QStringLiteral("3"), QStringLiteral(" > "));
    RibbonBar->AddCat(QStringLiteral("1"), QStringLiteral("1"), QString(), false);
    RibbonBar->AddCat(QStringLiteral("2"), QStringLiteral("2"), QString(), false);
    RibbonBar->AddCat(QStringLiteral("3"), QStringLiteral("3"), QString(), false);

    // Read once for the whole ribbon: a change of rights shows at the next start.
    const OperatorRights rights = OperatorRights::ReadCurrent(this);
    for (const RibbonCommand& command : RibbonCommands())
        if (!command.right || rights.Holds(QLatin1String(command.right)))
            RibbonBar->AddButton(QLatin1String(command.key), QLatin1String(command.group), command.caption,
                                 command.picture);
    RibbonBar->Refresh();
}

void FrmUtama::RibbonBar_ButtonClick(const QString& id, const QString&)
{
    DispatchCommand(id);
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
    if (Globals::MainCloseGuard == 1 && !m_enabled) {
        // An owned window (an entry, the confirmation) holds the input: the
        // operator finishes there first, and nothing is asked over it.
        event->ignore();
        BringOwnedWindowForward();
        return;
    }
    MdiArea->closeAllSubWindows();
    if (Globals::MainCloseGuard == 1) {
        event->ignore();
        ShowOwned(FrmUKeluar::Instance());
        SetEnabled(false);
        return;
    }
    // The windows it owns go with it, the confirmation among them.
    m_closing = true;
    for (const QPointer<QWidget>& owned : std::as_const(m_owned))
        if (owned)
            owned->close();
    m_owned.clear();
    event->accept();
}

void FrmUtama::BringOwnedWindowForward()
{
    for (qsizetype i = m_owned.size() - 1; i >= 0; --i) {
        QWidget* owned = m_owned[i];
        if (owned && owned->isVisible()) {
            owned->raise();
            owned->activateWindow();
            return;
        }
    }
}

void FrmUtama::SetEnabled(bool enabled)
{
    if (m_enabled && !enabled)
        m_activeChildWhileDisabled = MdiArea->activeSubWindow();
    m_enabled = enabled;
    // Only what the frame itself holds: a disabled Qt window would disable
    // the windows it owns as well.
    if (centralWidget())
        centralWidget()->setEnabled(enabled);
    if (menuWidget())
        menuWidget()->setEnabled(enabled);
    if (enabled && m_activeChildWhileDisabled) {
        // The window system gives the activation back once the owned window
        // is gone, and the client area then activates the child holding the
        // focus: the focus goes back to where the input was, or the desktop
        // would come up in front of the list.
        QMdiSubWindow* child = m_activeChildWhileDisabled;
        m_activeChildWhileDisabled.clear();
        MdiArea->setActiveSubWindow(child);
        if (QWidget* content = child->widget())
            (content->focusWidget() ? content->focusWidget() : content)->setFocus();
    }
}

void FrmUtama::ShowOwned(QWidget* window)
{
    if (!window)
        return;
    m_owned.removeAll(QPointer<QWidget>());
    if (!m_owned.contains(window))
        m_owned.append(window);
    ShowOwnedWindow(window, this);
}

QMdiSubWindow* FrmUtama::ShowChild(QWidget* widget)
{
    if (!widget || m_closing)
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
