#pragma once

#include <QList>
#include <QString>

class QWidget;

// How a settings window shows one settings record in its boxes and stores
// it back: every box stands for one column of the record.

// What a box may hold before its record is stored; the empty text when the
// text is fine, otherwise the check message.
using BoxCheck = QString (*)(const QString& what, const QString& text);

struct RecordBox {
    QString column;     // "Nilai01" ...
    QWidget* box;       // a QLineEdit or an editable QComboBox
    QString what;       // the box as a message names it
    BoxCheck check = nullptr;
};

struct RecordForm {
    QString jenis;
    QList<RecordBox> boxes;
    bool trimmed = false; // values stored and shown without surrounding blanks
};

// The text of a box as it stands, and setting it as the load does (a line
// box then counts as unedited).
QString BoxText(const QWidget* box);
void SetBoxText(QWidget* box, const QString& text);

// Fills the boxes from the record's first row on the shared connection. A
// missing row or a Null leaves a box as it is; an empty line box then keeps
// the Null, which it stores again while left empty. With keepEdits, a line
// box the operator has typed into since it was last filled or stored keeps
// his text.
void ShowRecord(const RecordForm& form, bool keepEdits = false);

// Checks every box, then stores the record (creating its row) and shows the
// success message; a refused check or a database that refuses the write
// tells the operator and stores nothing. True when stored.
bool SaveRecord(QWidget* window, const RecordForm& form, const QString& successMessage);

// A markup percentage is read by the sale entry as the number it starts
// with, so only an empty box or a plain number of 0 or more is stored.
QString MarkupCheck(const QString& what, const QString& text);
