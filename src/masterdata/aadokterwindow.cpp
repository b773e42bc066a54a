#include "masterdata/aadokterwindow.h"

#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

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

void FitListToWindow(QWidget* list, const QWidget* window, int left, int top, int widthMargin, int heightMargin)
{
    const int width = PixelsToTwips(window->width()) - widthMargin;
    const int height = PixelsToTwips(window->height()) - heightMargin;
    PlaceTwips(list, left, top, width >= 0 ? width : PixelsToTwips(list->width()),
               height >= 0 ? height : PixelsToTwips(list->height()));
}

QLabel* ColouredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}
