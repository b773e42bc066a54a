#pragma once

#include "masterdata/pickeditor.h"
#include "platform/singleinstance.h"

// The category editor "Input Kategori", over the goods entry.
class AaBarangKategori : public PickListEditor, public SingleWindow<AaBarangKategori> {
    Q_OBJECT
    friend class SingleWindow<AaBarangKategori>;

public:
    QLineEdit* TxtKategori1;

protected:
    void RefreshEntry() override;
    void ForgetWindow() override { Forget(); }

private:
    AaBarangKategori();
    void Form_Load() { PickListEditor::Form_Load(); }
};
