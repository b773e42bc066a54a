/*
 * Sets up the shared unit list window for sales and names its total label.
 */
#include "reports/ccpenjualan.h"

#include "foundation/approutes.h"

void CcPenjualan::BringForward()
{
    ShowChild(Instance());
}

CcPenjualan::CcPenjualan()
    : UnitListWindow(UnitListKind::Sales())
{
    TxtTotalHargaJual = TotalLabel;
}

void CcPenjualan::UnloadWindow()
{
    Unload();
}
