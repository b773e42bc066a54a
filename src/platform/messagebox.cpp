/*
 * Shows a message as a modal Qt dialog and turns the button the user pressed back into an answer.
 * MsgBox passes the request to whichever service is installed, which is the Qt one unless another
 * has been set. answersOf fixes the order of a button set, and that order serves both to pick the
 * default button and to map the click back to an answer.
 */
#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class QtMessageBoxService : public MessageBoxService {
public:
    MsgAnswer show(const MessageRequest& request) override
    {
        QMessageBox box(request.parent);
        // Without this, Qt guesses the format, and a text that looks like HTML would be rendered
        // as markup instead of shown as written.
        box.setTextFormat(Qt::PlainText);
        box.setText(request.text);
        box.setWindowTitle(WindowTitleFor(request));
        switch (request.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        const QList<MsgAnswer> answers = answersOf(request.buttons);
        // Runs parallel to answers: the button at index i gives the answer at index i.
        QList<QPushButton*> buttons;
        for (MsgAnswer answer : answers) {
            // Buttons of the program's own captions, not standard ones: a
            // box's standard buttons take the style's English captions back
            // whenever the language changes while the box is open.
            QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
            // The role lets the style arrange the buttons by platform habit, so their order on
            // screen may differ from the list order.
            switch (answer) {
            case MsgAnswer::Ok:
            case MsgAnswer::Retry: role = QMessageBox::AcceptRole; break;
            case MsgAnswer::Cancel: role = QMessageBox::RejectRole; break;
            case MsgAnswer::Yes: role = QMessageBox::YesRole; break;
            case MsgAnswer::No: role = QMessageBox::NoRole; break;
            }
            buttons.append(box.addButton(ButtonCaption(answer), role));
        }
        // An index outside the set leaves the choice of default to Qt. With YesNo, 1 selects No
        // and 2 is ignored.
        if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
            box.setDefaultButton(buttons[request.defaultButton]);
        box.exec();
        const int index = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        if (index >= 0)
            return answers[index];
        // Closed with Escape or the close box: the cancelling answer.
        return answers.contains(MsgAnswer::Cancel) ? MsgAnswer::Cancel
             : answers.contains(MsgAnswer::No)     ? MsgAnswer::No
                                                   : answers.first();
    }
};

QtMessageBoxService qtService;
// Never null: it starts at qtService, and the setter replaces null with it.
MessageBoxService* current = &qtService;

} // namespace

MessageBoxService& messageBoxService()
{
    return *current;
}

void setMessageBoxService(MessageBoxService* service)
{
    // Only the pointer is kept, so a service must be replaced here before it is destroyed.
    current = service ? service : &qtService;
}

QString WindowTitleFor(const MessageRequest& request)
{
    const QString title = request.shownTitle();
    // An empty title would be replaced by the program's file name on the
    // title bar; a blank keeps the bar empty.
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

QString ButtonCaption(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QStringLiteral("OK");
    case MsgAnswer::Cancel: return QStringLiteral("Batal");
    case MsgAnswer::Yes: return QStringLiteral("Ya");
    case MsgAnswer::No: return QStringLiteral("Tidak");
    case MsgAnswer::Retry: return QStringLiteral("Coba Lagi");
    }
    return QStringLiteral("OK");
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
    // The list is never empty, which the fallback to answers.first() depends on.
    return {MsgAnswer::Ok};
}
