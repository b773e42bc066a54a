/*
 * Turns Qt's window state signals into calls of one activation step. follow() ties the watch to
 * the current frame, activated() filters by the rule, and the two bring-forward methods run the
 * step themselves when needed. These paths share m_runs and m_lastActive, which keep one
 * activation from being counted twice.
 */
#include "platform/childactivation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ChildWindowActivation::ChildWindowActivation(QWidget* window, std::function<void()> activated, Rule rule)
    : m_window(window)
    , m_activated(std::move(activated))
    , m_rule(rule)
{
}

ChildWindowActivation::~ChildWindowActivation()
{
    // The handlers capture this, while their context object is m_window, which may live longer.
    QObject::disconnect(m_connection);
    QObject::disconnect(m_areaConnection);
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
                                            activated();
                                    });
    QMdiArea* area = frame->mdiArea();
    if (m_rule != Rule::FromAnotherChild || !area || area == m_area)
        return;
    QObject::disconnect(m_areaConnection);
    m_area = area;
    m_areaConnection = QObject::connect(area, &QMdiArea::subWindowActivated, m_window, [this](QMdiSubWindow* active) {
        // A report of no active child is ignored, so the last one stays remembered.
        if (active && active != m_frame)
            m_lastActive = active;
    });
}

void ChildWindowActivation::activated()
{
    if (m_rule == Rule::FromAnotherChild) {
        if (m_lastActive && m_lastActive == m_frame)
            return;
        m_lastActive = m_frame;
    }
    ++m_runs;
    m_activated();
}

void ChildWindowActivation::bringForward(const std::function<void()>& show)
{
    const int before = m_runs;
    show();
    follow();
    // An unchanged count means that showing caused no activation: 3 before and 3 now runs the
    // step, 4 now skips it.
    if (m_runs == before) {
        ++m_runs;
        m_activated();
    }
}

void ChildWindowActivation::broughtForward()
{
    if (m_rule == Rule::FromAnotherChild && m_frame && m_lastActive == m_frame)
        return;
    m_lastActive = m_frame;
    ++m_runs;
    m_activated();
}

QMdiSubWindow* ChildWindowActivation::frame() const
{
    return m_frame.data();
}
