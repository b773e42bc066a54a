#pragma once

#include <Qt>

class QEvent;
class QKeyEvent;

// The letter of a window command key: Ctrl or Alt alone (nothing else held,
// the keypad aside) with a letter gives that letter in capitals; any other
// key press gives 0. Ctrl+Shift+T is no command.
char CommandLetter(const QKeyEvent* event);
char CommandLetter(int key, Qt::KeyboardModifiers modifiers);

// The window's own command keys come to the window as key presses, before
// any button's mnemonic can take them: true when the event is the shortcut
// check of one of the letters, which it then claims.
bool ClaimCommandKey(QEvent* event, const char* letters);
