#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct SaleReceiptData;

// The sale entry "Transaksi Penjualan": one unsold unit sold to a buyer, with
// the suggested price. Shown not modal above the main window, which the
// opener disables; the window enables the main window again however it closes.
class CcPenjualanInput : public Form, public SingleWindow<CcPenjualanInput> {
    Q_OBJECT
    friend class SingleWindow<CcPenjualanInput>;

public:
    // Loads the window and shows it owned by the main window. It leaves the
    // main window's enabled state to the caller.
    static void ShowWindow();

    QLabel* LblNomorSeri;
    QLineEdit* TxtNomorSeri;
    PushButton* CmdCari;
    QLabel* LblNamaBarang;
    QLineEdit* TxtNamaBarang;
    QLabel* LblDeskripsiBarang;
    QPlainTextEdit* TxtDeskripsiBarang;
    QLabel* LblKondisiBarang;
    QLineEdit* TxtKondisiBarang;
    QLabel* LblSaran;
    QLineEdit* TxtSaranHargaJual;
    PushButton* CmdSaranHargaJual;
    QLabel* LblSaranHargaJual; // the suggested price in words
    QLabel* LblNamaPembeli;
    QLineEdit* TxtNamaPembeli;
    QLabel* LblAlamatPembeli;
    QLineEdit* TxtAlamatPembeli;
    QLabel* LblNomorHPPembeli;
    QLineEdit* TxtNomorHPPembeli;
    QLabel* LblHarga;
    QLineEdit* TxtHargaJual;
    QLabel* LblHargaJual; // the agreed price in words
    PushButton* CmdSimpan;
    PushButton* CmdCetak;
    QComboBox* TxtStruk;
    PushButton* CmdKeluar;

    // The key of the unit the boxes show; empty when none was found.
    QString KodeTampil() const { return m_kode; }

    void TampilkanDataBarang();
    void CmdCari_Click();
    void CmdSaranHargaJual_Click();
    void CmdSimpan_Click();
    // Marks the unit shown as sold; true when it was stored (the operator was
    // told either way).
    bool SIMPANDATABASE();
    void DisableIsian();
    void CmdCetak_Click();
    void CetakStrukKECIL();
    void CetakStrukSEDANG();
    void CetakStrukBESAR();
    void CmdKeluar_Click();
    void TxtHargaJual_Change();
    void TxtSaranHargaJual_Change();
    void TxtStruk_Click();

    // Whether the suggested price is masked.
    bool SaranHargaJualMasked() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CcPenjualanInput();
    void Form_Load();
    SaleReceiptData receiptData() const;

    QString m_kode;
};
