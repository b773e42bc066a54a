#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in window. Its showing brings the schema up to date first; with no
// operator at all it opens the main window at once, without building the
// sign-in. Its load paints it in the theme and lists the operators.
class frmLogin : public Form, public SingleWindow<frmLogin> {
    Q_OBJECT
    friend class SingleWindow<frmLogin>;

public:
    // Loads the window and shows it unless its load already opened the main
    // window.
    static void ShowWindow();

    QFrame* Frame1;
    Form* Picture1;
    Form* Picture2;
    QLabel* Label2;
    QComboBox* TxtNama;
    QLabel* Label3;
    QLineEdit* TxtPassword;
    QPushButton* CmdLogin;
    QPushButton* CmdBatal;

    void AturSKIN();
    // False when the operator table could not be read (the operator was told).
    bool TampilkanUserName();
    void CekNamaDanPassword();
    void CmdBatal_Click();

    // True when the load found no operator and opened the main window.
    bool openedMainWindowAtLoad() const { return m_openedMainWindow; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmLogin();
    void Form_Load();
    bool m_openedMainWindow = false;
    // ShowWindow made the database ready for the load that follows.
    static inline bool s_prepared = false;
};
