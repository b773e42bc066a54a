#pragma once

#include "reports/unitlistwindow.h"

// The purchase list between two dates (child window of the main window):
// every unit bought in the period, sold or not.
class CcPembelian : public UnitListWindow {
    Q_OBJECT
public:
    static CcPembelian* Instance(); // loads the window when it is not loaded
    static CcPembelian* Peek();     // nullptr when not loaded
    // Loads the window when needed and makes it the active child window.
    static void BringForward();
    // Closes the window; the next use loads a fresh one.
    static void Unload();

    QLabel* TxtTotalHargaBeli = nullptr; // the total of the list's prices

    // Refills the list, its total and its title from the database.
    using UnitListWindow::IsiLV1;

protected:
    void UnloadWindow() override;

private:
    CcPembelian();
};
