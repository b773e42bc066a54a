#include "support/scripted.h"

ScriptedMessageBox::ScriptedMessageBox()
{
    setMessageBoxService(this);
}

ScriptedMessageBox::~ScriptedMessageBox()
{
    setMessageBoxService(nullptr);
}

MsgAnswer ScriptedMessageBox::show(const MessageRequest& request)
{
    m_shown.append(request);
    // Runs before the queue is looked at, so the hook can still queue the answer for this very
    // box.
    if (onShow)
        onShow(request);
    if (!m_answers.empty()) {
        const MsgAnswer next = m_answers.front();
        m_answers.pop_front();
        return next;
    }
    const QList<MsgAnswer> answers = answersOf(request.buttons);
    // A default button index outside the list falls back to the first answer.
    return answers.value(request.defaultButton, answers.first());
}

QStringList ScriptedMessageBox::texts() const
{
    QStringList all;
    for (const MessageRequest& request : m_shown)
        all << request.text;
    return all;
}

ScriptedFileDialog::ScriptedFileDialog()
{
    setFileDialogService(this);
}

ScriptedFileDialog::~ScriptedFileDialog()
{
    setFileDialogService(nullptr);
}

std::optional<QString> ScriptedFileDialog::choose(const FileDialogRequest& request)
{
    m_requests.append(request);
    // A queued nullopt cancels as well.
    if (m_answers.empty())
        return std::nullopt;
    std::optional<QString> next = m_answers.front();
    m_answers.pop_front();
    return next;
}

RecordingExit::RecordingExit()
{
    setProgramExit(this);
}

RecordingExit::~RecordingExit()
{
    setProgramExit(nullptr);
}
