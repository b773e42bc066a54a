#include <gtest/gtest.h>

#include "shell/drawingworker.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>

namespace {

// What a drawing was drawn on, and how often.
struct Drawings {
    std::atomic<int> count{0};
    std::atomic<QThread*> thread{nullptr};
    std::function<int()> draw()
    {
        return [this] {
            ++count;
            thread = QThread::currentThread();
            return 7;
        };
    }
};

// Holds the worker busy until let go.
std::promise<void> HoldWorker()
{
    std::promise<void> release;
    StartOnDrawingWorker([held = release.get_future().share()] { held.wait(); });
    return release;
}

} // namespace

// A busy worker never keeps the GUI thread waiting: what it has not begun is
// drawn where it is wanted, once, and the worker skips it.
TEST(DrawingWorkerTest, WhatTheWorkerHasNotBegunIsDrawnWhereItIsWantedOnce)
{
    Drawings drawings;
    std::promise<void> release = HoldWorker();
    WorkerDrawing<int> drawing;
    drawing.start(drawings.draw());
    EXPECT_EQ(drawing.take(), 7);
    EXPECT_EQ(drawings.thread.load(), QThread::currentThread());
    release.set_value();
    DrawingWorker()->waitForDone();
    EXPECT_EQ(drawings.count.load(), 1);
    EXPECT_FALSE(drawing.pending());
}

TEST(DrawingWorkerTest, WhatTheWorkerDrewIsTakenAndADroppedDrawingIsSkipped)
{
    Drawings drawn;
    WorkerDrawing<int> drawing;
    drawing.start(drawn.draw());
    DrawingWorker()->waitForDone();
    EXPECT_EQ(drawing.take(), 7);
    EXPECT_NE(drawn.thread.load(), QThread::currentThread());
    EXPECT_EQ(drawn.count.load(), 1);

    Drawings dropped;
    std::promise<void> release = HoldWorker();
    drawing.start(dropped.draw());
    drawing.drop();
    release.set_value();
    DrawingWorker()->waitForDone();
    EXPECT_EQ(dropped.count.load(), 0);
    EXPECT_FALSE(drawing.pending());
}
