/*
 * Runs queued work on a single background thread, created at first use and waited for when the
 * application quits.
 */
#include "shell/drawingworker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

QThreadPool* DrawingWorker()
{
    // Owned by the application, and made anew for a new one.
    static QPointer<QThreadPool> worker;
    // The pointer turns null when the application deletes the pool as its child.
    if (!worker) {
        worker = new QThreadPool(QCoreApplication::instance());
        worker->setMaxThreadCount(1);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, worker,
                         [pool = worker.data()] { pool->waitForDone(); });
    }
    return worker;
}

void StartOnDrawingWorker(std::function<void()> work)
{
    DrawingWorker()->start(std::move(work));
}
