#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

// The purchase entry "Transaksi Pembelian": one unit bought from a seller.
// Shown not modal above the main window, which the opener disables; the
// window enables the main window again however it closes.
class CcPembelianInput : public Form, public SingleWindow<CcPembelianInput> {
    Q_OBJECT
    friend class SingleWindow<CcPembelianInput>;

public:
    // Loads the window and shows it owned by the main window. It leaves the
    // main window's enabled state to the caller.
    static void ShowWindow();

    QLabel* LblNomorSeri;
    QLineEdit* TxtNomorSeri;
    PushButton* CmdAlternatif;
    QLabel* LblNamaBarang;
    QLineEdit* TxtNamaBarang;
    QLabel* LblKondisiBarang;
    QComboBox* TxtKondisiBarang;
    QLabel* LblDeskripsiBarang;
    QPlainTextEdit* TxtDeskripsiBarang;
    QLabel* LblNamaPenjual;
    QLineEdit* TxtNamaPenjual;
    QLabel* LblAlamatPenjual;
    QLineEdit* TxtAlamatPenjual;
    QLabel* LblNomorHPPenjual;
    QLineEdit* TxtNomorHPPenjual;
    QLabel* LblHarga;
    QLineEdit* TxtHargaBeli;
    QLabel* LblHargaBeli; // the price in words
    PushButton* CmdSimpan;
    PushButton* CmdCetak;
    QComboBox* TxtStruk;
    QComboBox* TxtFontSize;
    PushButton* CmdKeluar;
    QTimer* TimerAlternatif;

    void CmdAlternatif_Click();
    void CmdSimpan_Click();
    // Appends the unit row; true when it was stored (the operator was told
    // either way).
    bool SIMPANDATABASE();
    void DisableIsian();
    void CmdCetak_Click();
    void CetakStrukNOTA();
    void CmdKeluar_Click();
    void TxtHargaBeli_Change();
    void TxtStruk_Click();
    void TxtFontSize_Click();
    void TimerAlternatif_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CcPembelianInput();
    void Form_Load();
};
