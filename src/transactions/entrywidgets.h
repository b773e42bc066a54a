#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// What the purchase, sale and cost entry windows share in their looks.

inline const QColor EntryBackColor = QColor(200, 226, 255);
inline const QColor EntryCaptionColor = QColor(0, 0, 192);
inline const QColor AmountBackColor = QColor(255, 255, 192);
inline const QColor PartyBackColor = QColor(238, 255, 255);

// A top-level window with a fixed border, a title bar with only its close
// box, and no taskbar entry of its own.
Qt::WindowFlags EntryWindowFlags();

// A caption right-aligned in the entry windows' dark blue.
QLabel* EntryCaption(const QString& text, QWidget* parent, bool italic = false);

// A one-line box in Verdana 12 on the colour given.
QLineEdit* EntryLineEdit(QWidget* parent, const QColor& back, bool bold = false);

// Lets a one-line box for a long text (an address) take one character more
// than the long-text column holds: a longer text, typed or pasted, then
// reaches the long-text check and is refused there, where the box's own
// limit would have cut it short without a word.
void TakeLongText(QLineEdit* box);

// A label that shows an amount in words on the amount colour and sizes
// itself to its text.
QLabel* WordsLabel(const QString& initial, QWidget* parent);
void SetWords(QLabel* label, const QString& words);
// Shows in words the amount an amount box's text starts with. A number
// beyond what a money amount holds leaves the words as they were.
void ShowAmountInWords(QLabel* label, const QString& boxText);

// An editable drop-down box with its list: typed text stays as typed, and
// only a pick from the list is reported as a choice (ConfigureChoiceBox).
QComboBox* EditableCombo(const QStringList& items, QWidget* parent);

// The search box of a list window at its place: white, MS Sans Serif 9.75,
// holding its hint text until the operator types; Enter runs the search.
QLineEdit* ListSearchBox(const QString& hint, QWidget* parent, int leftTwips, int topTwips);

// Centres a window on the screen it will be shown on.
void CentreOnScreen(QWidget* window);

