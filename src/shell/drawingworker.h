#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <utility>

class QThreadPool;

// The one thread that draws pictures for the main window while it is being
// put together (its icons, the desktop's picture), so that they are ready by
// its first paint. One thread keeps the fonts it has loaded for the next
// drawing; the program waits for its drawings before it ends.
QThreadPool* DrawingWorker();
void StartOnDrawingWorker(std::function<void()> work);

// One drawing asked of the worker. Whoever begins it first draws it: when
// the worker has not begun it by the time it is wanted (a busy machine), the
// GUI thread draws it itself rather than wait, and the worker skips it.
template <typename T>
class WorkerDrawing {
public:
    WorkerDrawing() = default;
    WorkerDrawing(const WorkerDrawing&) = delete;
    WorkerDrawing& operator=(const WorkerDrawing&) = delete;
    ~WorkerDrawing() { drop(); }

    void start(std::function<T()> draw)
    {
        drop();
        auto state = std::make_shared<State>();
        state->draw = std::move(draw);
        m_state = state;
        StartOnDrawingWorker([state] {
            if (!state->taken.exchange(true))
                state->result.set_value(state->draw());
        });
    }
    bool pending() const { return m_state != nullptr; }
    // The drawing, from the worker when it has begun it, else drawn here.
    T take()
    {
        const std::shared_ptr<State> state = std::move(m_state);
        if (state->taken.exchange(true))
            return state->result.get_future().get();
        return state->draw();
    }
    // Forgets the drawing; the worker skips it unless it has begun it.
    void drop()
    {
        if (m_state)
            m_state->taken.exchange(true);
        m_state.reset();
    }

private:
    struct State {
        std::atomic<bool> taken{false};
        std::function<T()> draw;
        std::promise<T> result;
    };
    std::shared_ptr<State> m_state;
};
