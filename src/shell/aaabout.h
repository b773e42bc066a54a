#pragma once

#include "platform/form.h"

class QLabel;
class PushButton;

// The about box: the product title and the version line.
class AaAbout : public Form {
    Q_OBJECT
public:
    static AaAbout* Instance(); // loads the window when it is not loaded
    static bool IsLoaded();
    static void Unload();

    QLabel* TxtJudul;
    QLabel* TxtVersi;
    PushButton* CmdOK;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AaAbout();
    void Form_Load();
};
