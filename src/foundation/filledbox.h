#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QLineEdit;

// An entry box filled from a stored value. A stored number shows as the text
// that reads back to exactly that number, and a box the operator leaves as it
// was filled stores the value it was filled from, unchanged: opening a row and
// saving it without an edit never rounds a stored amount, nor refuses one that
// the checks for typed amounts would not take.

// The plain text of a stored number: the fewest digits that read back to
// exactly the value, a point as the decimal mark, no grouping and never an
// exponent ("12345678901234568", "2.125", "0.0000001"; "-0" for negative
// zero); empty for a value that is no finite number.
QString StoredNumberBoxText(double value);

// Fills the box with the text of a stored value, shown from its first
// letter: a text longer than the box would otherwise show its end, where
// setting a text leaves the cursor.
void FillTextBox(QLineEdit* box, const QString& shown);

// Fills the box with the stored number (a text stored in a number's place is
// read as the number it starts with); a null leaves the box empty. The stored
// value is kept beside the box.
void FillNumberBox(QLineEdit* box, const QVariant& stored);
void FillNumberBox(QLineEdit* box, const std::optional<double>& stored);
// Fills the box with the text shown for a stored value and keeps the value.
void FillKeptBox(QLineEdit* box, const QString& shown, const QVariant& stored);

// The stored value the box was filled from while the box still shows the
// text it was filled with; nullopt once its text differs, or when it was
// never filled from a stored value.
std::optional<QVariant> KeptBoxValue(const QLineEdit* box);
// Forgets the stored value of the box: it now counts as typed.
void ForgetKeptBox(QLineEdit* box);
