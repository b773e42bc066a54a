#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class QLabel;
class PushButton;

// The exit confirmation, shown over the disabled main window whenever the
// main window is asked to close.
class FrmUKeluar : public Form, public SingleWindow<FrmUKeluar> {
    Q_OBJECT
    friend class SingleWindow<FrmUKeluar>;

public:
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
