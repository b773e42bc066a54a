#pragma once

#include <QWidget>

// The purchase list between two dates (child window of the main window).
class CcPembelian : public QWidget {
    Q_OBJECT
public:
    static CcPembelian* Instance(); // loads the window when it is not loaded
    static CcPembelian* Peek();     // nullptr when not loaded
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    // Refills the list from the database.
    void IsiLV1();

private:
    CcPembelian();
};
