#include "reports/ccpenjualan.h"

#include "foundation/approutes.h"
#include "platform/singleinstance.h"

namespace {
SingleInstance<CcPenjualan>& holder()
{
    static SingleInstance<CcPenjualan> instance;
    return instance;
}
} // namespace

CcPenjualan* CcPenjualan::Instance()
{
    return LoadReportWindow(holder(), [] { return new CcPenjualan(); });
}

CcPenjualan* CcPenjualan::Peek()
{
    return holder().peek();
}

void CcPenjualan::BringForward()
{
    ShowChild(Instance());
}

void CcPenjualan::Unload()
{
    holder().unload();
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
