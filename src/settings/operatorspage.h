#pragma once

#include <QWidget>

class ListView;
class PushButton;

// The operators page of the settings: the operators with their number, their
// name and a mask in place of the password, and the commands that add, edit
// and delete one. Adding and editing happen in the operator editor, which
// refills this list after it has stored a change.
class OperatorsPage : public QWidget {
    Q_OBJECT
public:
    explicit OperatorsPage(QWidget* parent = nullptr);

    ListView* LV1;
    PushButton* CmdBaru;
    PushButton* CmdEdit;
    PushButton* CmdHapus;

    // The list's 30 columns.
    void Header();
    void IsiLV1();
    void TambahUserBaru();
    void EditingUserYangAda();
    void HapusItemTerpilih();
    void CmdEdit_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_toldUnreadable = false;
};
