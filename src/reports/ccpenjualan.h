#pragma once

#include <QWidget>

// The sale list between two dates (child window of the main window).
class CcPenjualan : public QWidget {
    Q_OBJECT
public:
    static CcPenjualan* Instance(); // loads the window when it is not loaded
    static CcPenjualan* Peek();     // nullptr when not loaded
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    // Refills the list from the database.
    void IsiLV1();

private:
    CcPenjualan();
};
