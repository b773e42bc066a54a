#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class QtMessageBoxService : public MessageBoxService {
public:
    MsgAnswer show(const MessageRequest& request) override
    {
        QMessageBox box(request.parent);
        box.setTextFormat(Qt::PlainText);
        box.setText(request.text);
        box.setWindowTitle(request.shownTitle());
        switch (request.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        const QList<MsgAnswer> answers = answersOf(request.buttons);
        QList<QAbstractButton*> buttons;
        for (MsgAnswer answer : answers) {
            QMessageBox::StandardButton standard = QMessageBox::Ok;
            switch (answer) {
            case MsgAnswer::Ok: standard = QMessageBox::Ok; break;
            case MsgAnswer::Cancel: standard = QMessageBox::Cancel; break;
            case MsgAnswer::Yes: standard = QMessageBox::Yes; break;
            case MsgAnswer::No: standard = QMessageBox::No; break;
            case MsgAnswer::Retry: standard = QMessageBox::Retry; break;
            }
            buttons.append(box.addButton(standard));
        }
        if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons[request.defaultButton]));
        box.exec();
        const int index = buttons.indexOf(box.clickedButton());
        if (index >= 0)
            return answers[index];
        // Closed with Escape or the close box: the cancelling answer.
        return answers.contains(MsgAnswer::Cancel) ? MsgAnswer::Cancel
             : answers.contains(MsgAnswer::No)     ? MsgAnswer::No
                                                   : answers.first();
    }
};

QtMessageBoxService qtService;
MessageBoxService* current = &qtService;

} // namespace

MessageBoxService& messageBoxService()
{
    return *current;
}

void setMessageBoxService(MessageBoxService* service)
{
    current = service ? service : &qtService;
}

MsgAnswer MsgBox(const MessageRequest& request)
{
    return current->show(request);
}

QList<MsgAnswer> answersOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return {MsgAnswer::Ok};
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::RetryCancel: return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    return {MsgAnswer::Ok};
}
