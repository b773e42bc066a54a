#include <gtest/gtest.h>

#include "platform/childactivation.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace {

// A window in a main window's area that counts its activations.
struct CountingWindow : QWidget {
    CountingWindow()
        : activation(this, [this] { ++activations; })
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
