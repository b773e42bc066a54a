#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class QLabel;
class PushButton;

// The about box: the product title and the version line.
class AaAbout : public Form, public SingleWindow<AaAbout> {
    Q_OBJECT
    friend class SingleWindow<AaAbout>;

public:
    QLabel* TxtJudul;
    QLabel* TxtVersi;
    PushButton* CmdOK;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AaAbout();
    void Form_Load();
};
