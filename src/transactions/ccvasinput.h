#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

struct UnitRow;
class PushButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The cost entry "Input Sparepart, Service, Value Added": the four costs of
// one unit, each a description and a total. Opened by the cost list, which
// fills it and disables the main window; it enables the main window again
// however it closes.
class CcVASInput : public Form, public SingleWindow<CcVASInput> {
    Q_OBJECT
    friend class SingleWindow<CcVASInput>;

public:
    // Shows the window owned by the main window.
    static void ShowWindow();

    QLineEdit* TxtKode;
    QLineEdit* TxtNomorSeri;
    QLineEdit* TxtNamaBarang;
    QPlainTextEdit* TxtDeskripsiBarang;
    QLineEdit* TxtKondisiBarang;
    QPlainTextEdit* TxtNamaSparepart;
    QLineEdit* TxtBiayaSparepart;
    QLabel* LblBiayaSparepart;
    QPlainTextEdit* TxtNamaService;
    QLineEdit* TxtBiayaService;
    QLabel* LblBiayaService;
    QPlainTextEdit* TxtNamaNilaiTambah;
    QLineEdit* TxtBiayaNilaiTambah;
    QLabel* LblBiayaNilaiTambah;
    QPlainTextEdit* txtNamaLainlain;
    QLineEdit* TxtBiayaLainlain;
    QLabel* LblBiayaLainlain;
    PushButton* CmdSimpan;
    PushButton* CmdKeluar;
    QFrame* Line1;
    QFrame* Line2;

    // Fills the boxes from the unit's row; nullptr (a unit no longer there)
    // leaves them empty.
    void Isi(const UnitRow* row);
    void CmdSimpan_Click();
    // Writes the eight cost columns; true when stored (the operator was told
    // either way).
    bool SIMPANDATABASE();
    void CmdKeluar_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CcVASInput();
};
