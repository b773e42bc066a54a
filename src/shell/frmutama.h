#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

// The main window: a multiple-document frame whose client area holds the
// child windows.
class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    static FrmUtama* Instance(); // loads the window when it is not loaded
    static FrmUtama* Peek();     // nullptr when not loaded
    static bool IsLoaded();
    // Closes the main window; refused while MainCloseGuard is 1.
    static bool Unload();
    // Loads the window and shows it maximised.
    static void ShowWindow();

    QMdiArea* MdiArea;

    // The main window's enabled state. Disabling it disables its own controls
    // and child windows only: the top-level windows it owns stay usable.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    // Shows a top-level window above the main window, owned by it.
    void ShowOwned(QWidget* window);
    // Puts a widget in the client area as a maximised child without caption
    // (once) and activates it.
    QMdiSubWindow* ShowChild(QWidget* widget);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FrmUtama();
    void Form_Load();
    void Form_Activate();
    bool m_enabled = true;
};
