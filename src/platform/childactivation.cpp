#include "platform/childactivation.h"

#include <QMdiSubWindow>

ChildWindowActivation::ChildWindowActivation(QWidget* window, std::function<void()> activated)
    : m_window(window)
    , m_activated(std::move(activated))
{
}

ChildWindowActivation::~ChildWindowActivation()
{
    QObject::disconnect(m_connection);
}

void ChildWindowActivation::follow()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    if (frame == m_frame)
        return;
    QObject::disconnect(m_connection);
    m_connection = {};
    m_frame = frame;
    if (!frame)
        return;
    m_connection = QObject::connect(frame, &QMdiSubWindow::windowStateChanged, m_window,
                                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                                        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                                            m_activated();
                                    });
}

QMdiSubWindow* ChildWindowActivation::frame() const
{
    return m_frame.data();
}
