#pragma once

// What the contacts windows and the catalogue share in their handling.

#include <Qt>

class QColor;
class QEvent;
class QFont;
class QKeyEvent;
class QLabel;
class QString;
class QWidget;

// The letter of a window command key: Ctrl or Alt alone (nothing else held,
// the keypad aside) with a letter gives that letter in capitals; any other
// key press gives 0. Ctrl+Shift+T is no command.
char CommandLetter(const QKeyEvent* event);
char CommandLetter(int key, Qt::KeyboardModifiers modifiers);

// The window's own command keys come to the window as key presses, before
// any button's mnemonic can take them: true when the event is the shortcut
// check of one of the letters, which it then claims.
bool ClaimCommandKey(QEvent* event, const char* letters);

// Sizes the list to the window, less the margins (twips), at its place; a
// width or height the list cannot take (below nothing) leaves that side as it
// was.
void FitListToWindow(QWidget* list, const QWidget* window, int left, int top, int widthMargin, int heightMargin);

// A label in the font and the colour on the window's own background (or
// picture).
QLabel* ColouredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);
// The label's text colour; its background stays the window's.
void SetTextColour(QLabel* label, const QColor& colour);
