#pragma once

#include "platform/form.h"

class QLabel;
class PushButton;

// The exit confirmation, shown over the disabled main window whenever the
// main window is asked to close.
class FrmUKeluar : public Form {
    Q_OBJECT
public:
    static FrmUKeluar* Instance(); // loads the window when it is not loaded
    static FrmUKeluar* Peek();
    static bool IsLoaded();
    static void Unload();

    QLabel* Label1;
    PushButton* CmdYa;
    PushButton* CmDTidak;

    void CmdYa_Click();
    void CmDTidak_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    FrmUKeluar();
    void Form_Load();
};
