#pragma once

class QThreadPool;

// The one thread that draws pictures for the main window while it is being
// put together (its icons, the desktop's picture), so that they are ready by
// its first paint. One thread keeps the fonts it has loaded for the next
// drawing; the program waits for its drawings before it ends.
QThreadPool* DrawingWorker();
