#include "masterdata/aabarangkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

WindowKeys::WindowKeys(QWidget* window, std::vector<Command> commands)
    : QObject(window), m_window(window), m_commands(std::move(commands))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowKeys::Press(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier && held != Qt::AltModifier)
        return false;
    for (const Command& command : m_commands)
        if (command.key == key && (!command.enabled || command.enabled())) {
            command.run();
            return true;
        }
    return false;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_window || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_window && !m_window->isAncestorOf(widget))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return Press(key->key(), key->modifiers());
}
