#pragma once

#include "platform/childactivation.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// The password change: any listed operator's password is replaced once that
// operator's current password is typed. A child window of the main window,
// which stays usable; the name list is refilled each time it becomes active.
class FrmPassword : public Form, public SingleWindow<FrmPassword> {
    Q_OBJECT
    friend class SingleWindow<FrmPassword>;

public:
    // Loads the window when needed and makes it the active child window of
    // the main window.
    static void BringForward();

    QLabel* Label7;
    QFrame* FrameNama;
    QLabel* Label4;
    QComboBox* TxtNama;
    QLabel* Label1;
    QLineEdit* TxtPasswordLama;
    QLabel* Label2;
    QLineEdit* TxtPasswordBaru1;
    QLabel* Label3;
    QLineEdit* TxtPasswordBaru2;
    PushButton* CmdRubah;
    PushButton* CmdBatal;
    PushButton* CmdKeluar;

    void Form_Activate();
    void TampilkanUserName();
    void CekPasswordLamaApakahBenar();
    void CmdBatal_Click();
    void CmdKeluar_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FrmPassword();
    void Form_Load();
    void TernyataPasswordLamaBenar(const QString& storedName);
    ChildWindowActivation m_activation{this, [this] { Form_Activate(); }};
};
