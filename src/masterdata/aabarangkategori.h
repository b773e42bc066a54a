#pragma once

#include "masterdata/pickeditor.h"

// The category editor "Input Kategori", over the goods entry.
class AaBarangKategori : public PickEditorWindow<AaBarangKategori> {
    Q_OBJECT
    friend class SingleWindow<AaBarangKategori>;

public:
    QLineEdit* TxtKategori1;

private:
    AaBarangKategori();
};
