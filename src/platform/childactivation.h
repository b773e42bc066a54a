#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QMdiSubWindow;
class QWidget;

// Runs a window's activation step each time the child window of the main
// window that holds it becomes the active one (not while it stays active).
// The watch ends with this object: a window keeps it as a member, so that a
// child window frame outliving the window while it closes calls nothing of
// a window that is half gone.
class ChildWindowActivation {
public:
    ChildWindowActivation(QWidget* window, std::function<void()> activated);
    ~ChildWindowActivation();
    ChildWindowActivation(const ChildWindowActivation&) = delete;
    ChildWindowActivation& operator=(const ChildWindowActivation&) = delete;

    // Watches the child window frame the window lies in now, and no other;
    // call it once the window was shown in the main window, or when its
    // parent changed. A window of its own is watched by nothing.
    void follow();
    // The frame watched; nullptr when none.
    QMdiSubWindow* frame() const;

private:
    QWidget* m_window;
    std::function<void()> m_activated;
    QPointer<QMdiSubWindow> m_frame;
    QMetaObject::Connection m_connection;
};
