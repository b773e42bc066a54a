#pragma once

#include "platform/imagelist.h"
#include "platform/singleinstance.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class Ribbon;

// The main window: a multiple-document frame whose client area holds the
// child windows and whose ribbon carries the commands the operator may use.
class FrmUtama : public QMainWindow, public SingleWindow<FrmUtama> {
    Q_OBJECT
    friend class SingleWindow<FrmUtama>;

public:
    // Unload() closes the main window; it is refused while MainCloseGuard is 1.
    // Loads the window and shows it maximised.
    static void ShowWindow();

    Ribbon* RibbonBar;
    ImageList ImageList1;
    QMdiArea* MdiArea;

    // One ribbon command: shown when the operator holds its right (no right
    // column: shown to everyone).
    struct RibbonCommand {
        const char* right;
        const char* key;
        const char* group;
        QString caption;
        int picture;
    };
    // The ribbon's commands in the order they are added.
    static const QList<RibbonCommand>& RibbonCommands();

    // The main window's enabled state. Disabling it disables its own controls
    // and child windows only: the top-level windows it owns stay usable.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    // Shows a top-level window above the main window, owned by it.
    void ShowOwned(QWidget* window);
    // Puts a widget in the client area as a maximised child without caption
    // (once) and activates it.
    QMdiSubWindow* ShowChild(QWidget* widget);

    // True once a close of the main window has gone ahead.
    bool IsClosing() const { return m_closing; }

    void RibbonBar_ButtonClick(const QString& id, const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FrmUtama();
    ~FrmUtama() override;
    void Form_Load();
    void Form_Activate();
    void BuildRibbon();
    void BringOwnedWindowForward();
    bool m_enabled = true;
    bool m_closing = false;
    // The child window that was active when an owned window took the input;
    // it is the active one again when the main window is enabled again.
    QPointer<QMdiSubWindow> m_activeChildWhileDisabled;
    QList<QPointer<QWidget>> m_owned;
};
