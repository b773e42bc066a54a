#pragma once

#include "platform/childactivation.h"
#include "platform/form.h"
#include "platform/singleinstance.h"
#include "settings/recordboxes.h"

#include <QList>

class OperatorsPage;
class PushButton;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

// The full settings window "PENGATURAN", a child window of the main window:
// the operators, the receipt header and footer lines, the price-date rule,
// the cash drawer, the database location and the way into the table
// clearing. Every activation reads the stored values afresh.
class FrmPengaturan : public Form, public SingleWindow<FrmPengaturan> {
    Q_OBJECT
    friend class SingleWindow<FrmPengaturan>;

public:
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    QLabel* Label7;
    QGroupBox* Frame2; // "Pengaturan Data Operator"; the operators page fills it
    OperatorsPage* Operators;
    QGroupBox* Frame1;
    QGroupBox* Frame3;
    QLineEdit* TxtHeader1;
    QLineEdit* TxtHeader2;
    QLineEdit* TxtHeader3;
    QGroupBox* Frame5;
    QLineEdit* TxtFooter1;
    QLineEdit* TxtFooter2;
    QLineEdit* TxtFooter3;
    QGroupBox* Frame7;
    QLineEdit* TxtHeader4;
    QGroupBox* Frame6;
    QLineEdit* TxtFooter4;
    PushButton* CmdHeader;
    QGroupBox* Frame8;
    QGroupBox* Frame9;
    QList<QComboBox*> txtRubahTanggalHarga; // 1..6
    QGroupBox* Frame4;
    QLabel* Label16;
    QComboBox* TxtCashDrawerKode;
    QLabel* Label15;
    QComboBox* TxtCashDrawerPort;
    PushButton* CmdCasDrawerTes;
    PushButton* CmdCashDrawer;
    QGroupBox* Frame11;
    PushButton* CmdLokasiDatabase;
    PushButton* CmdDatabaseHapus;
    QLabel* Label2;
    QLabel* TxtLokasiDatabase;
    QLabel* TxtLokasiDatabase2;
    QLabel* TxtLokasiDatabase3;
    PushButton* CmdKeluar;

    // The two entries of each price-date box, in box order.
    static const QList<QStringList>& RubahTanggalHargaChoices();

    void MenampilkanHeaderFooter();
    bool MenyimpanHeaderFooter();
    void MenampilkanRubahTanggalHarga();
    bool MenyimpanRubahTanggalHarga();

    // What the window does each time it becomes active: the cash drawer,
    // the database location, and both records (boxes the operator is still
    // editing keep his text).
    void Form_Activate();

    void CmdKeluar_Click();
    void CmdLokasiDatabase_Click();
    void CmdDatabaseHapus_Click();
    void CmdCasDrawerTes_Click();
    void CmdCashDrawer_Click();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FrmPengaturan();
    void Form_Load();
    void Form_Resize();
    RecordForm headerForm() const;
    RecordForm rubahForm() const;
    bool m_loaded = false;
    ChildWindowActivation m_activation{this, [this] {
        if (m_loaded)
            Form_Activate();
    }};
};
