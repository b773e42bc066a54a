#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"
#include "settings/recordboxes.h"

class PushButton;
class QGroupBox;
class QLabel;
class QLineEdit;

// The short settings window "Pengaturan": the shop's three header lines and
// the markup percentages from which the sale entry suggests a price, the
// wallpaper, the way into the table clearing and into the full settings.
// Shown over the disabled main window, which it enables again however it
// closes.
class FrmPengaturan2 : public Form, public SingleWindow<FrmPengaturan2> {
    Q_OBJECT
    friend class SingleWindow<FrmPengaturan2>;

public:
    QGroupBox* Frame1;
    QLineEdit* TxtHeader1;
    QLineEdit* TxtHeader2;
    QLineEdit* TxtHeader3;
    PushButton* CmdHeader;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* TxtSaranLaba1;
    QLineEdit* TxtSaranLaba2;
    QLineEdit* TxtSaranLaba3;
    PushButton* CmdSaranLaba;
    PushButton* CmdWallpaper;
    PushButton* CmdClearDatabase;
    PushButton* CmdPengaturanLengkap;
    PushButton* CmdOK;

    void MenampilkanHeaderFooter();
    bool MenyimpanHeaderFooter();
    void MenampilkanSaranLaba();
    bool MenyimpanSaranLaba();

    void CmdWallpaper_Click();
    void CmdClearDatabase_Click();
    // Closes this window and brings the full settings window forward in the
    // main window, which is usable again.
    void CmdPengaturanLengkap_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrmPengaturan2();
    void Form_Load();
    RecordForm headerForm() const;
    RecordForm markupForm() const;
};
