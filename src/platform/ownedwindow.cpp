#include "platform/ownedwindow.h"

#include <QWidget>
#include <QWindow>

void ShowOwnedWindow(QWidget* window, QWidget* owner)
{
    if (!window)
        return;
    // A Qt child would be disabled with its owner; a transient top-level
    // window is kept above the owner and keeps its own input.
    if (window->parentWidget() || !window->isWindow())
        window->setParent(nullptr, window->windowFlags() | Qt::Window);
    window->winId();
    if (owner) {
        QWidget* ownerWindow = owner->window();
        ownerWindow->winId();
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(ownerWindow->windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}
