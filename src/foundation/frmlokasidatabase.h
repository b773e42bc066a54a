#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class QLabel;
class QLineEdit;
class PushButton;

// Lets the operator choose the database file the program works on. Shown at
// start-up when the stored location cannot be opened, and on request from the
// settings. A location that opens is stored in database.ini and the sign-in
// starts afresh on it; one that does not ends in the connection-failure report.
class FrmLokasiDatabase : public Form, public SingleWindow<FrmLokasiDatabase> {
    Q_OBJECT
    friend class SingleWindow<FrmLokasiDatabase>;

public:
    // Loads the window and shows it, not modal.
    static FrmLokasiDatabase* ShowWindow(QWidget* owner = nullptr);

    QLabel* Label1;
    QLineEdit* TxtLokasi;
    PushButton* CmdCari;
    PushButton* CmdKeluar;
    PushButton* CmdOK;
    QLabel* Label2;

    // Tests the location in AccessDatabasePath; reports the failure (which
    // restarts the program) when it cannot be opened. True when it opened.
    bool TesKon();

    void CmdCari_Click();
    void CmdOK_Click();
    void CmdKeluar_Click();

private:
    FrmLokasiDatabase();
    void Form_Load();
};
