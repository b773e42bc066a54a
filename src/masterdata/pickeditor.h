#pragma once

#include "masterdata/goodsrow.h"
#include "platform/form.h"
#include "platform/singleinstance.h"

class AaBarangInput;
class ListView;
class PushButton;
class QLineEdit;

// What tells the category editor and the unit editor apart.
struct PickEditorDesign {
    QString caption;
    int widthTwips;
    int heightTwips;
    PickList list;
    QString what;          // the entry's kind in messages: "Kategori", "Satuan"
    int boxWidthTwips;
    int addLeftTwips;
    int deleteLeftTwips;
    int listWidthTwips;
    QString columnTitle;
    int columnWidthTwips;
    QString emptyMessage;   // asked for when the box holds nothing
    QString deletedMessage; // after a delete
    // The goods entry's refill of the choice box the list feeds.
    void (AaBarangInput::*refillEntry)();
};

// The small window that keeps one pick list of the goods entry: the entries
// in a list, a box with "+" to add the typed entry and "-" to delete the
// selected one after a question. Shown over the goods entry, which it
// disables; closing it gives the goods entry back its input and its refilled
// choice box.
class PickListEditor : public Form {
    Q_OBJECT
public:
    QLineEdit* EntryBox;
    PushButton* CmdTambah1;
    PushButton* CmdHapus1;
    ListView* LV1;

    const PickEditorDesign& Design() const { return m_design; }

    void IsiLV1();
    void CmdTambah1_Click();
    void CmdHapus1_Click();

    void Form_Load();

protected:
    explicit PickListEditor(const PickEditorDesign& design);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A window that is closing itself: the next use loads a fresh one.
    virtual void ForgetWindow() = 0;

private:
    const PickEditorDesign& m_design;
};

// The editor of one pick list, loaded at most once.
template <class W>
class PickEditorWindow : public PickListEditor, public SingleWindow<W> {
protected:
    using PickListEditor::PickListEditor;
    void ForgetWindow() override { SingleWindow<W>::Forget(); }
};
