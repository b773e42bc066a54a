#pragma once

#include "masterdata/pickeditor.h"
#include "platform/singleinstance.h"

// The unit editor "Input Satuan", over the goods entry.
class AaBarangSatuan : public PickListEditor, public SingleWindow<AaBarangSatuan> {
    Q_OBJECT
    friend class SingleWindow<AaBarangSatuan>;

public:
    QLineEdit* TxtSatuan1;

protected:
    void RefreshEntry() override;
    void ForgetWindow() override { Forget(); }

private:
    AaBarangSatuan();
    void Form_Load() { PickListEditor::Form_Load(); }
};
