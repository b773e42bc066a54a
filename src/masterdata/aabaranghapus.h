#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

struct GoodsRow;
class PushButton;
class QLabel;

// The question before a goods row is deleted: its code, name and category,
// "HAPUS" and "BATAL". Shown over the disabled main window; it enables the
// main window again however it closes.
class AaBarangHapus : public Form, public SingleWindow<AaBarangHapus> {
    Q_OBJECT
    friend class SingleWindow<AaBarangHapus>;

public:
    QLabel* Label1;
    QLabel* TxtKode;
    QLabel* Label2;
    QLabel* TxtNama;
    QLabel* Label4;
    QLabel* TxtKategori;
    PushButton* CmdHapus;
    PushButton* CmdBatal;

    // Shows the goods row as stored; the window widens for a long value.
    void Isi(const GoodsRow& row);
    void CmdHapus_Click();
    void CmdBatal_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AaBarangHapus();
};
