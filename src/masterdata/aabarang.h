#pragma once

#include "masterdata/goodsrow.h"
#include "platform/childactivation.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class ListView;
class PushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class WindowKeys;

// The goods list "BARANG": the goods and services of the shop, narrowed by
// category, supplier and unit, searchable by text, with the add, edit and
// delete commands the operator's rights allow and the export to a workbook.
// A child window of the main window, refilled every time it becomes active.
class AaBarang : public Form, public SingleWindow<AaBarang> {
    Q_OBJECT
    friend class SingleWindow<AaBarang>;

public:
    // Loads the window when needed, makes it the active child window of the
    // main window, and refills it.
    static void BringForward();
    ~AaBarang() override;

    QLabel* Label7;
    QLabel* Label6;
    QComboBox* TxtKategori;
    QLabel* Label1;
    QComboBox* TxtSuplierKode;
    QLabel* Label2;
    QComboBox* TxtSatuan;
    PushButton* CmdEksportFilter;
    QLabel* Label3;
    QComboBox* TxtBarangJasa;
    ListView* LV1;
    PushButton* CmdTambah;
    PushButton* CmdRubah;
    PushButton* CmdHapus;
    QLineEdit* TxtCari;
    PushButton* CmdKeluar;

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void TampilkanKATEGORI();
    void TampilkanSuplier();
    void TampilkanSatuan();
    void AturKetersediaanTombol();
    // Deletes the goods of the selected row, tells the operator, refills.
    void HAPUSDELETETERPILIH();
    void Form_Activate();

    void CmdKeluar_Click();
    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdEksportFilter_Click();

    // The filter boxes as they stand.
    GoodsFilters Filters() const;
    // The code in the selected row; empty when no row is selected.
    QString SelectedKode() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AaBarang();
    void Form_Load();
    void fill(const ListStatement& statement);
    void fillFilterBox(QComboBox* box, const std::optional<QStringList>& entries);
    void filterTyped();
    void filterPicked();

    WindowKeys* m_keys = nullptr;
    int m_lastCount = 0;
    bool m_loading = false;
    bool m_filledByTyping = false;
    ChildWindowActivation m_activation{this, [this] { Form_Activate(); }};
};
