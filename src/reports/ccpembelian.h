#pragma once

#include "platform/singleinstance.h"
#include "reports/unitlistwindow.h"

// The purchase list between two dates (child window of the main window):
// every unit bought in the period, sold or not.
class CcPembelian : public UnitListWindow, public SingleWindow<CcPembelian> {
    Q_OBJECT
    friend class SingleWindow<CcPembelian>;

public:
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    QLabel* TxtTotalHargaBeli = nullptr; // the total of the list's prices

    // Refills the list, its total and its title from the database.
    using UnitListWindow::IsiLV1;

protected:
    void UnloadWindow() override;

private:
    CcPembelian();
};
