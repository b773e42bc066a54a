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
    return holder().load([] { return new CcPembelian(); }).first;
}

CcPembelian* CcPembelian::Peek()
{
    return holder().peek();
}

void CcPembelian::BringForward()
{
    ShowChild(Instance());
}

CcPembelian::CcPembelian() = default;

void CcPembelian::IsiLV1()
{
}
