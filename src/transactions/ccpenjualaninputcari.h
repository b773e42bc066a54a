#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class ListView;
class PushButton;
class QLineEdit;

// The unsold-unit picker "Pencarian Barang": lists every unit not sold yet,
// searchable, and hands the chosen serial to the sale entry. It is owned by
// the sale entry, which stays disabled while the picker is open.
class CcPenjualanInputCari : public Form, public SingleWindow<CcPenjualanInputCari> {
    Q_OBJECT
    friend class SingleWindow<CcPenjualanInputCari>;

public:
    // Loads the picker and shows it above its owner; the owner disables itself.
    static void ShowWindow(QWidget* owner);

    ListView* LV1;
    QLineEdit* TxtCari;
    PushButton* CmdCari;
    PushButton* CmdPilih;
    PushButton* CmdClose;

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    // Hands the selected row's serial to the sale entry and closes.
    void Pilih();
    void CmdCari_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CcPenjualanInputCari();
    void Form_Load();
    void fill(class ListQuery& query);

};
