#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

// The keyboard commands of a goods window. The window sees every key before
// its controls do: a command runs when its letter comes with Ctrl alone or
// Alt alone and its button is there to press. One key press runs at most one
// command, and none once the window is gone.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    struct Command {
        int key;                       // Qt::Key_K ...
        std::function<bool()> enabled; // whether the command's button may be pressed now
        std::function<void()> run;
    };

    // Watches the keys for the window and its controls; lives as long as the window.
    WindowKeys(QWidget* window, std::vector<Command> commands);

    // The command that the key with these modifiers runs, if any: runs it and
    // says whether it did.
    bool Press(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::vector<Command> m_commands;
};
