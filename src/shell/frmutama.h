#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document frame whose client area holds the
// child windows.
class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    static FrmUtama* Instance(); // loads the window when it is not loaded
    static bool IsLoaded();
    // Closes the main window; refused while MainCloseGuard is 1.
    static bool Unload();
    // Loads the window and shows it maximised.
    static void ShowWindow();

    QMdiArea* MdiArea;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FrmUtama();
    void Form_Load();
    void Form_Activate();
};
