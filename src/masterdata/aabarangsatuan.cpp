#include "masterdata/aabarangsatuan.h"

#include "masterdata/aabaranginput.h"

namespace {

const PickEditorDesign SatuanDesign{
    QStringLiteral("Input Satuan"),  3180, 6150, SatuanList, QStringLiteral("Satuan"), 1935, 2160, 2640,
    2895, QStringLiteral("Satuan "), 2600, QStringLiteral("Masukkan satuan "),
    QStringLiteral("Satuan  berhasil dihapus ")};

} // namespace

AaBarangSatuan::AaBarangSatuan()
    : PickListEditor(SatuanDesign), TxtSatuan1(EntryBox)
{
}

void AaBarangSatuan::RefreshEntry()
{
    if (AaBarangInput* entry = AaBarangInput::Peek()) {
        entry->setEnabled(true);
        entry->IsiSatuan();
    }
}
