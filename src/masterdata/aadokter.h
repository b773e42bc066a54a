#pragma once

#include "platform/childactivation.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class ListView;
class PushButton;
class QLabel;
class QLineEdit;
struct ContactRow;
struct ListStatement;

// The contacts list "DOKTER": every contact in code order, a search over the
// contact's texts, and the commands that add, edit and delete a contact,
// each offered by the operator's right. A child window of the main window,
// refilled every time it becomes the active child window.
class AaDokter : public Form, public SingleWindow<AaDokter> {
    Q_OBJECT
    friend class SingleWindow<AaDokter>;

public:
    // Loads the window when needed and makes it the active child window of
    // the main window.
    static void BringForward();

    QLabel* Label7;
    ListView* LV1;
    PushButton* CmdTambah;
    PushButton* CmdRubah;
    PushButton* CmdHapus;
    QLineEdit* TxtCari;
    PushButton* CmdKeluar;

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void AturKetersediaanTombol();
    // Deletes the contact of the selected row, says so and refills the list.
    void HAPUSDELETETERPILIH();

    void Form_Activate();
    void CmdKeluar_Click();
    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();

    // The code of the selected contact (cell 1 of the selected row); empty
    // when no row is selected.
    QString SelectedKode() const;
    bool HasSelection() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AaDokter();
    void Form_Load();
    void fill(const ListStatement& statement);

    int m_lastCount = 0;
    bool m_closing = false;
    // The main window coming back from the entry or the delete question,
    // with this list still the active child, is no activation of the list.
    ChildWindowActivation m_activation{this, [this] { Form_Activate(); },
                                       ChildWindowActivation::Rule::FromAnotherChild};
};

// The question before a contact is deleted: its code, name and address, and
// "HAPUS" or "BATAL". Shown over the disabled main window, which it enables
// again however it closes.
class AaDokterHapus : public Form, public SingleWindow<AaDokterHapus> {
    Q_OBJECT
    friend class SingleWindow<AaDokterHapus>;

public:
    QLabel* Label1;
    QLabel* TxtKode;
    QLabel* Label2;
    QLabel* TxtNama;
    QLabel* Label4;
    QLabel* TxtAlamat;
    PushButton* CmdHapus;
    PushButton* CmdBatal;

    // Shows the contact's code, name and address ("-" for a value the row
    // does not hold).
    void Isi(const ContactRow& contact);
    void CmdHapus_Click();
    void CmdBatal_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AaDokterHapus();
};
