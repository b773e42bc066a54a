#pragma once

#include "platform/childactivation.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class ListView;
class PushButton;
class QComboBox;
class QLabel;
class QLineEdit;

// The value-added cost list "VALUE ADDED + SERVICE": the units with their
// spare-part, service and added-value costs, by condition and sale status,
// searchable. A child window of the main window, refilled every time it
// becomes active; a double click opens the cost entry of a unit.
class CcVAS : public Form, public SingleWindow<CcVAS> {
    Q_OBJECT
    friend class SingleWindow<CcVAS>;

public:
    // Loads the window when needed, makes it the active child window of the
    // main window, and refills it.
    static void BringForward();

    QLabel* Label7;
    QLabel* Label2;
    QLabel* Label6;
    QComboBox* TxtKondisiBarang;
    QLabel* Label1;
    QComboBox* TxtStatusTerjual;
    PushButton* CmdRefresh;
    ListView* LV1;
    QLabel* TxtInfo1;
    QLineEdit* TxtCari;
    PushButton* CmdKeluar;

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    void Form_Activate();
    // Opens the cost entry of the selected unit.
    void LV1_DblClick();
    void CmdKeluar_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CcVAS();
    void Form_Load();
    void fill(class ListQuery& query);
    void filterChanged();

    int m_lastCount = 0;
    bool m_filledByTyping = false;
    ChildWindowActivation m_activation{this, [this] { Form_Activate(); }};
};
