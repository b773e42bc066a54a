#include "masterdata/aadokterkeys.h"

#include <QKeyEvent>

#include <cstring>

char CommandLetter(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held != Qt::ControlModifier && held != Qt::AltModifier)
        return 0;
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return 0;
    return char('A' + (key - Qt::Key_A));
}

char CommandLetter(const QKeyEvent* event)
{
    return event ? CommandLetter(event->key(), event->modifiers()) : 0;
}

bool ClaimCommandKey(QEvent* event, const char* letters)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const char letter = CommandLetter(static_cast<QKeyEvent*>(event));
    if (letter == 0 || !std::strchr(letters, letter))
        return false;
    event->accept();
    return true;
}
