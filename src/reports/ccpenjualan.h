#pragma once

#include "reports/unitlistwindow.h"

// The sale list between two dates (child window of the main window): every
// unit sold in the period.
class CcPenjualan : public UnitListWindow {
    Q_OBJECT
public:
    static CcPenjualan* Instance(); // loads the window when it is not loaded
    static CcPenjualan* Peek();     // nullptr when not loaded
    // Loads the window when needed and makes it the active child window.
    static void BringForward();
    // Closes the window; the next use loads a fresh one.
    static void Unload();

    QLabel* TxtTotalHargaJual = nullptr; // the total of the list's prices

    // Refills the list, its total and its title from the database.
    using UnitListWindow::IsiLV1;

protected:
    void UnloadWindow() override;

private:
    CcPenjualan();
};
