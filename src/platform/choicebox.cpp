#include "platform/choicebox.h"

#include <QComboBox>
#include <QLineEdit>

void ConfigureChoiceBox(QComboBox* box)
{
    if (!box)
        return;
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box's own editor reports Enter and the end of editing to the box,
    // which then looks the text up in the list and reports it as picked:
    // "9" typed in the size box would be stored as a chosen size.
    if (QLineEdit* editor = box->lineEdit()) {
        QObject::disconnect(editor, &QLineEdit::editingFinished, box, nullptr);
        QObject::disconnect(editor, &QLineEdit::returnPressed, box, nullptr);
    }
}
