#pragma once

#include "masterdata/goodsrow.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class WindowKeys;

// The goods entry "Input Data Barang": one goods row, new or changed, with
// the automatic code, the live margin, the expiry with its "no expiry" state,
// the supplier's name looked up from the code, and the category and unit
// editors. Opened by the goods list over the disabled main window, which it
// enables again however it closes.
class AaBarangInput : public Form, public SingleWindow<AaBarangInput> {
    Q_OBJECT
    friend class SingleWindow<AaBarangInput>;

public:
    // Shows the window owned by the main window.
    static void ShowWindow();

    QFrame* Frame1;
    QLineEdit* TxtKode;
    PushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QComboBox* TxtKategori;
    PushButton* CmdKategori;
    QComboBox* TxtSatuan;
    PushButton* CmdSatuan;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtJumlah;
    QFrame* Frame2;
    QComboBox* TxtSuplierKode;
    QLineEdit* TxtSuplierNama;
    QLineEdit* TxtStokMin;
    QDateEdit* TxtExpired;
    QLineEdit* LblExpired;
    QCheckBox* Cexpired;
    QLineEdit* TxtLokasi;
    QTimer* TimerExpired;
    QFrame* Frame3;
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtLaba;
    QLabel* LblLaba;
    QTimer* Timer1;
    QFrame* Frame4;
    QLineEdit* TxtDiskonPersen;
    QComboBox* TxtBarangJasa;
    PushButton* CmdSimpan;
    PushButton* CmdSimpanEdit;
    PushButton* CmdKeluar;
    QFrame* Line1;
    QFrame* Line2;

    void IsiKategori();
    void IsiSatuan();
    void IsiSuplier();

    // New goods: the save button for a new row.
    void OpenForNew();
    // The goods of the code the list shows: its boxes filled from the row
    // (a row no longer stored leaves them as loaded), the save-changes button.
    void OpenForEdit(const QString& shownKode, const GoodsRow* row);
    // The code the list showed when the window was opened for a change.
    QString ShownKode() const { return m_shownKode; }

    // The boxes as typed.
    GoodsForm TypedForm() const;

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();
    void CmdKategori_Click();
    void CmdSatuan_Click();
    void Cexpired_Click();
    void Timer1_Timer();
    void TimerExpired_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AaBarangInput();
    void Form_Load();
    void lookUpSupplier();
    // Checks and writes; true when stored (the operator was told either way).
    bool save(bool asNew);
    QWidget* box(GoodsBox which) const;

    WindowKeys* m_keys = nullptr;
    QString m_shownKode;
    // The expiry of the row being changed as stored, and the day the picker
    // was filled with from it.
    QVariant m_storedExpiry;
    QDate m_filledExpiry;
};
