#include "reports/ccpembelian.h"

#include "foundation/approutes.h"
#include "platform/singleinstance.h"

namespace {
SingleInstance<CcPembelian>& holder()
{
    static SingleInstance<CcPembelian> instance;
    return instance;
}
} // namespace

CcPembelian* CcPembelian::Instance()
{
    return LoadReportWindow(holder(), [] { return new CcPembelian(); });
}

CcPembelian* CcPembelian::Peek()
{
    return holder().peek();
}

void CcPembelian::BringForward()
{
    ShowChild(Instance());
}

void CcPembelian::Unload()
{
    holder().unload();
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
