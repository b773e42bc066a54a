#pragma once

#include "platform/form.h"
#include "platform/secretstore.h"
#include "platform/singleinstance.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class PushButton;

// The MySQL server settings: server, port, user and password, stored per
// user (the password protected). Shown when the server or its database
// cannot be reached; "Simpan" stores the values and takes the server road
// again.
class FrmServerMySQL : public Form, public SingleWindow<FrmServerMySQL> {
    Q_OBJECT
    friend class SingleWindow<FrmServerMySQL>;

public:
    // Loads the window and shows it, not modal, with the reason it is shown
    // and, when the stored password could not be read at this start, why.
    static FrmServerMySQL* ShowWindow(const QString& reason = QString());
    // What the window says of a stored password it could not read; empty
    // when there is nothing to say.
    static QString PasswordNotice(SecretReading::Trouble trouble);

    QLabel* LblServer;
    QLineEdit* TxtServer;
    QLabel* LblPort;
    QLineEdit* TxtPort;
    QLabel* LblUser;
    QLineEdit* TxtUser;
    QLabel* LblPassword;
    QLineEdit* TxtPassword;
    // Ticked: the save stores an empty password (an empty box keeps the
    // stored one).
    QCheckBox* ChkKosongkanPassword;
    QLabel* LblStatus;
    PushButton* CmdSimpan;
    PushButton* CmdKeluar;

    // Checks and stores the settings; true when they were stored.
    bool SimpanPengaturan();
    void CmdSimpan_Click();
    void CmdKeluar_Click();

private:
    FrmServerMySQL();
    void Form_Load();
};
