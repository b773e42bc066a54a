#pragma once

#include "platform/singleinstance.h"
#include "reports/unitlistwindow.h"

// The sale list between two dates (child window of the main window): every
// unit sold in the period.
class CcPenjualan : public UnitListWindow, public SingleWindow<CcPenjualan> {
    Q_OBJECT
    friend class SingleWindow<CcPenjualan>;

public:
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    QLabel* TxtTotalHargaJual = nullptr; // the total of the list's prices

    // Refills the list, its total and its title from the database.
    using UnitListWindow::IsiLV1;

protected:
    void UnloadWindow() override;

private:
    CcPenjualan();
};
