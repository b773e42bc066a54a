#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Runs a window's activation step each time the child window of the main
// window that holds it becomes the active one (not while it stays active).
// The watch ends with this object: a window keeps it as a member, so that a
// child window frame outliving the window while it closes calls nothing of
// a window that is half gone.
class ChildWindowActivation {
public:
    enum class Rule {
        // Every time the child becomes the active one, the main window
        // coming back to the front with this child active included.
        EveryTime,
        // Only when another child window (or none) was the active one in
        // between: the main window coming back from a window shown over it,
        // with this child still the active one, is no activation.
        FromAnotherChild,
    };

    ChildWindowActivation(QWidget* window, std::function<void()> activated, Rule rule = Rule::EveryTime);
    ~ChildWindowActivation();
    ChildWindowActivation(const ChildWindowActivation&) = delete;
    ChildWindowActivation& operator=(const ChildWindowActivation&) = delete;

    // Watches the child window frame the window lies in now, and no other;
    // call it once the window was shown in the main window, or when its
    // parent changed. A window of its own is watched by nothing.
    void follow();
    // The frame watched; nullptr when none.
    QMdiSubWindow* frame() const;
    // The window was brought forward by the program: the activation step
    // runs, under FromAnotherChild only when the watch did not count this
    // child as the active one already (a window of its own always runs it).
    void broughtForward();
    // Shows the window through `show` and follows its frame; the activation
    // step runs once either way: bringing a window forward counts as an
    // activation even when it already was the active child window.
    void bringForward(const std::function<void()>& show);

private:
    void activated();

    QWidget* m_window;
    std::function<void()> m_activated;
    Rule m_rule;
    QPointer<QMdiSubWindow> m_frame;
    QMetaObject::Connection m_connection;
    // FromAnotherChild: the main window's area watched, and the child window
    // that was the active one last (nullptr before the first activation).
    QPointer<QMdiArea> m_area;
    QMetaObject::Connection m_areaConnection;
    QPointer<QMdiSubWindow> m_lastActive;
    // How often the activation step ran.
    int m_runs = 0;
};
