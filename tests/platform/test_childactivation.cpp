#include <gtest/gtest.h>

#include "platform/childactivation.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

namespace {

// A window in a main window's area that counts its activations.
struct CountingWindow : QWidget {
    explicit CountingWindow(ChildWindowActivation::Rule rule = ChildWindowActivation::Rule::EveryTime)
        : activation(this, [this] { ++activations; }, rule)
    {
    }
    ChildWindowActivation activation;
    int activations = 0;
};

} // namespace

TEST(ChildWindowActivation, CountsEachTimeTheChildBecomesActiveAndNothingOnceGone)
{
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    auto* window = new CountingWindow;
    QMdiSubWindow* frame = area.addSubWindow(window);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    frame->show();
    other->show();
    EXPECT_EQ(window->activation.frame(), nullptr);

    window->activation.follow();
    window->activation.follow(); // one watch, however often followed
    EXPECT_EQ(window->activation.frame(), frame);
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(frame);
    EXPECT_EQ(window->activations, 1);
    // Staying the active child is no new activation.
    area.setActiveSubWindow(frame);
    EXPECT_EQ(window->activations, 1);
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(frame);
    EXPECT_EQ(window->activations, 2);

    // The window goes first; its frame's last state changes call nothing.
    area.setActiveSubWindow(other);
    delete window;
    area.setActiveSubWindow(frame);
    frame->close();
    QApplication::processEvents();
}

TEST(ChildWindowActivation, FromAnotherChildSkipsTheMainWindowComingBack)
{
    QMdiArea area;
    area.resize(400, 300);
    auto* window = new CountingWindow(ChildWindowActivation::Rule::FromAnotherChild);
    QMdiSubWindow* frame = area.addSubWindow(window);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    frame->show();
    other->show();
    area.setActiveSubWindow(frame);
    window->activation.follow();
    // Brought forward for the first time: one activation.
    window->activation.broughtForward();
    EXPECT_EQ(window->activations, 1);
    // Brought forward while it is the active child: none.
    window->activation.broughtForward();
    EXPECT_EQ(window->activations, 1);

    // A window over the main window comes and goes: this child stayed the
    // active one.
    {
        QWidget over;
        over.show();
        over.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
    }
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    EXPECT_TRUE(frame->windowState() & Qt::WindowActive);
    EXPECT_EQ(window->activations, 1);

    // Another child in between: an activation, once, however it came forward.
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(frame);
    window->activation.broughtForward();
    EXPECT_EQ(window->activations, 2);
}

TEST(ChildWindowActivation, BringingForwardRunsTheStepOnceWhetherOrNotTheShowActivated)
{
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    auto* window = new CountingWindow;
    QMdiSubWindow* frame = area.addSubWindow(window);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    frame->show();
    other->show();
    window->activation.follow();

    // The show makes it the active child: that activation is the one step.
    area.setActiveSubWindow(other);
    window->activation.bringForward([&] { area.setActiveSubWindow(frame); });
    EXPECT_EQ(window->activations, 1);
    // Already the active child: the show changes nothing, the step runs all the same.
    window->activation.bringForward([&] { area.setActiveSubWindow(frame); });
    EXPECT_EQ(window->activations, 2);
}
