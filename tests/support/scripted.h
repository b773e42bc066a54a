#pragma once

#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/programexit.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

// Answers message boxes from a script and records every one shown. Installed
// for its lifetime.
class ScriptedMessageBox : public MessageBoxService {
public:
    ScriptedMessageBox();
    ~ScriptedMessageBox() override;

    MsgAnswer show(const MessageRequest& request) override;

    // The answers to give, in order; when none is left the default button answers.
    void answer(MsgAnswer next) { m_answers.push_back(next); }
    // Runs while a box is "shown" (to look at the screen behind it).
    std::function<void(const MessageRequest&)> onShow;

    const QList<MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const;
    int count() const { return int(m_shown.size()); }
    const MessageRequest& last() const { return m_shown.last(); }
    void clear() { m_shown.clear(); }

private:
    std::deque<MsgAnswer> m_answers;
    QList<MessageRequest> m_shown;
};

// Answers file dialogs from a script; nothing queued means the operator cancelled.
class ScriptedFileDialog : public FileDialogService {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog() override;

    std::optional<QString> choose(const FileDialogRequest& request) override;
    void answer(std::optional<QString> next) { m_answers.push_back(std::move(next)); }
    const QList<FileDialogRequest>& requests() const { return m_requests; }

private:
    std::deque<std::optional<QString>> m_answers;
    QList<FileDialogRequest> m_requests;
};

// Records the program's ends and restarts instead of doing them.
class RecordingExit : public ProgramExit {
public:
    RecordingExit();
    ~RecordingExit() override;
    void EndAtOnce() override { ++ended; }
    bool StartNewInstance() override
    {
        ++restarted;
        return true;
    }
    int ended = 0;
    int restarted = 0;
};
