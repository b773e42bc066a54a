#include "masterdata/aabarangkategori.h"

#include "masterdata/aabaranginput.h"

namespace {

const PickEditorDesign KategoriDesign{
    QStringLiteral("Input Kategori"),  3510, 6135, KategoriList, QStringLiteral("Kategori"), 2295, 2520, 3000,
    3255, QStringLiteral("Kategori"), 3000, QStringLiteral("Masukkan kategori"),
    QStringLiteral("Kategori berhasil dihapus ")};

} // namespace

AaBarangKategori::AaBarangKategori()
    : PickListEditor(KategoriDesign), TxtKategori1(EntryBox)
{
}

void AaBarangKategori::RefreshEntry()
{
    if (AaBarangInput* entry = AaBarangInput::Peek()) {
        entry->setEnabled(true);
        entry->IsiKategori();
    }
}
