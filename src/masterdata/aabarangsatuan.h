#pragma once

#include "masterdata/pickeditor.h"

// The unit editor "Input Satuan", over the goods entry.
class AaBarangSatuan : public PickEditorWindow<AaBarangSatuan> {
    Q_OBJECT
    friend class SingleWindow<AaBarangSatuan>;

public:
    QLineEdit* TxtSatuan1;

private:
    AaBarangSatuan();
};
