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
    return holder().load([] { return new CcPenjualan(); }).first;
}

CcPenjualan* CcPenjualan::Peek()
{
    return holder().peek();
}

void CcPenjualan::BringForward()
{
    ShowChild(Instance());
}

CcPenjualan::CcPenjualan() = default;

void CcPenjualan::IsiLV1()
{
}
