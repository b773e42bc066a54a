#include "platform/choicebox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// The box's editor. A text longer than the box shows from its first letter
// whenever it was not the operator who just changed it: the editor would
// otherwise keep its cursor at the end of a text that the program set or a
// pick put there, with the start scrolled out of sight ("APAT MEMBERI
// DISKON ..."). While the operator types, pastes or drops text, the cursor
// stays where his input put it; leaving the box shows the start again.
class ChoiceEditor : public QLineEdit {
public:
    explicit ChoiceEditor(QWidget* parent)
        : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (m_operatorInput == 0)
                setCursorPosition(0);
        });
        // The same text set again puts the cursor at its end without a change;
        // a selection the program made is left as it is.
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
            if (m_operatorInput == 0 && !hasFocus() && !hasSelectedText() && cursorPosition() != 0)
                setCursorPosition(0);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { byOperator([&] { QLineEdit::keyPressEvent(event); }); }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        byOperator([&] { QLineEdit::inputMethodEvent(event); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override { byOperator([&] { QLineEdit::mouseReleaseEvent(event); }); }
    void dropEvent(QDropEvent* event) override { byOperator([&] { QLineEdit::dropEvent(event); }); }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        byOperator([&] { QLineEdit::contextMenuEvent(event); });
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // A context menu or another window in between keeps the selection,
        // as the editor itself does, so that Copy still has its text.
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            setCursorPosition(0);
    }

private:
    template <class Handling>
    void byOperator(Handling handling)
    {
        ++m_operatorInput;
        handling();
        --m_operatorInput;
    }

    int m_operatorInput = 0;
};

// The open list as wide as its longest item, so that every item reads whole
// however narrow the box is; the box itself keeps its width. The list never
// grows past the screen: the drop-down keeps it within. Items put in are
// measured as they come, so that a list filled item by item is measured
// once; a change or a removal measures the list again.
constexpr char WidestItemProperty[] = "merapuWidestItem";

void FitListToItems(QComboBox* box, int first, int last)
{
    QAbstractItemView* view = box->view();
    int widest = first == 0 && last == box->count() - 1 ? 0 : box->property(WidestItemProperty).toInt();
    for (int row = first; row <= last; ++row)
        widest = std::max(widest, view->sizeHintForIndex(box->model()->index(row, box->modelColumn())).width());
    box->setProperty(WidestItemProperty, widest);
    int needed = widest + 2 * view->frameWidth();
    if (box->count() > box->maxVisibleItems())
        needed += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(needed);
}

void FitListToAllItems(QComboBox* box)
{
    FitListToItems(box, 0, box->count() - 1);
}

} // namespace

void ConfigureChoiceBox(QComboBox* box)
{
    if (!box)
        return;
    box->setEditable(true);
    box->setLineEdit(new ChoiceEditor(box));
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box's own editor reports Enter and the end of editing to the box,
    // which then looks the text up in the list and reports it as picked:
    // "9" typed in the size box would be stored as a chosen size.
    if (QLineEdit* editor = box->lineEdit()) {
        QObject::disconnect(editor, &QLineEdit::editingFinished, box, nullptr);
        QObject::disconnect(editor, &QLineEdit::returnPressed, box, nullptr);
        // A pick by the arrow keys or the wheel shows its entry from the
        // start too, the focus still in the box.
        QObject::connect(box, &QComboBox::currentIndexChanged, editor, [editor] { editor->setCursorPosition(0); });
    }
    // The items come and go after the box is made: the list follows them.
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box,
                     [box](const QModelIndex&, int first, int last) { FitListToItems(box, first, last); });
    const auto again = [box] { FitListToAllItems(box); };
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, again);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, again);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, again);
    FitListToAllItems(box);
}
