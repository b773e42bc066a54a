#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

// A window that exists at most once: asking for it loads it when it is not
// loaded; unloading closes it (running its closing steps) and forgets it, so
// that the next request loads a fresh one.
template <class T>
class SingleInstance {
public:
    T* peek() const { return m_window.data(); }
    bool isLoaded() const { return !m_window.isNull(); }

    // The window, made by make() when it is not loaded; second: newly made.
    template <class Make>
    std::pair<T*, bool> load(Make make)
    {
        if (m_window)
            return {m_window.data(), false};
        T* window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_window = window;
        return {window, true};
    }

    // True when the window is gone (or was not loaded); a window whose closing
    // steps refused the close stays loaded.
    bool unload()
    {
        if (!m_window)
            return true;
        QPointer<T> window = m_window;
        if (!window->close())
            return false;
        m_window.clear();
        return true;
    }

    // Forgets the window without closing it (it is closing itself).
    void forget() { m_window.clear(); }

private:
    QPointer<T> m_window;
};

// The shared form of a window class that exists at most once. The class
// derives from it and befriends it, so that its constructor can stay private:
//
//     class AaBarang : public Form, public SingleWindow<AaBarang> {
//         friend class SingleWindow<AaBarang>;
//         ...
//     };
//
// A class with a Form_Load() member has it run once, right after the window
// is made (before it is shown), as its load event.
template <class T>
class SingleWindow {
public:
    // The window, loaded when it is not loaded; nullptr when its own load
    // already closed it (the sign-in that finds no operator, say).
    static T* Instance()
    {
        auto [window, created] = Holder().load([] { return new T(); });
        if constexpr (requires(T& w) { w.Form_Load(); }) {
            if (created) {
                window->Form_Load();
                return Holder().peek();
            }
        }
        return window;
    }
    static T* Peek() { return Holder().peek(); } // nullptr when not loaded
    static bool IsLoaded() { return Holder().isLoaded(); }
    // Closes the window (running its closing steps); false when they refused.
    static bool Unload() { return Holder().unload(); }

protected:
    // For a window that is closing itself: the next use loads a fresh one.
    static void Forget() { Holder().forget(); }
    static SingleInstance<T>& Holder()
    {
        static SingleInstance<T> holder;
        return holder;
    }
};
