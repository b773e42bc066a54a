/*
 * Sets up the shared unit list window for purchases and names its total label.
 */
#include "reports/ccpembelian.h"

#include "foundation/approutes.h"

void CcPembelian::BringForward()
{
    ShowChild(Instance());
}

CcPembelian::CcPembelian()
    : UnitListWindow(UnitListKind::Purchases())
{
    TxtTotalHargaBeli = TotalLabel;
}

void CcPembelian::UnloadWindow()
{
    Unload();
}
