#pragma once

#include <QString>
#include <optional>

class QWidget;

// Modal message boxes go through one service, so that every window can be
// driven headless: a test installs a scripted responder that answers and
// records what would have been shown.

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// The title used when a message names none.
inline const QString ApplicationTitle = QStringLiteral("Software Merapu (KRM17)");

struct MessageRequest {
    QString text;                  // shown exactly, blanks included
    std::optional<QString> title;  // empty text: a title bar without text; none: ApplicationTitle
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;         // index into the buttons, 0 = first
    QWidget* parent = nullptr;

    QString shownTitle() const { return title ? *title : ApplicationTitle; }
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// The service in use; the Qt message box unless a test installed another.
MessageBoxService& messageBoxService();
// nullptr puts the Qt message box back. The caller keeps ownership.
void setMessageBoxService(MessageBoxService* service);

// Shows a message through the current service.
MsgAnswer MsgBox(const MessageRequest& request);

// The text the title bar of a shown box carries: the title, or a blank for
// an empty one, which the window system would otherwise fill in itself.
QString WindowTitleFor(const MessageRequest& request);
// The caption of the button that gives the answer.
QString ButtonCaption(MsgAnswer answer);

// The answers that each button set offers, in button order.
QList<MsgAnswer> answersOf(MsgButtons buttons);
