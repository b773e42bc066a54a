#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// Checks that any window of the program can be put through.

// Sends the window a close request as the window manager does (Alt+F4, the
// close box, a taskbar "Close"): a spontaneous close event, as opposed to
// the program's own close(). True when the window accepted it.
bool CloseLikeTheWindowManager(QWidget* window);

// The visible labels in the window (the window itself included when it is a
// label) whose text needs more room than the label has in the label's own
// font: wider than the label on a line of its own, or, word-wrapped, taller
// than the label at the label's width; or whose letters are covered by
// another widget beside them (another label's letters, a box); or whose line
// of text a rule crosses anywhere from the top of its tallest letters to the
// foot of its lowest (a line frame, a thin drawn rule, a panel's edge, a line
// drawn in the background picture behind it); or
// that run past the edge of the widget they lie on. A box lying in the blanks
// between two words of a one-line caption covers no letter. A label that shows a
// picture, or no text, always fits. Call it on a window as the program shows
// it, after its load and fill, at the screen size it is used on.
QList<QLabel*> LabelsThatDoNotFit(QWidget* window);

// The same labels, each as "<name> \"<text>\": needs WxH, has WxH", for a
// failure message that says which label it is.
QStringList DescribeLabelsThatDoNotFit(QWidget* window);

// The visible editable drop-down boxes in the window (the window itself
// included) whose text does not show from its first letter: its start is
// scrolled out of the box, as a box's editor does with a text longer than the
// box when the cursor stands at its end. Each as "<name> \"<text>\": starts
// N px left of its inner edge". Call it on a window as the program shows it.
QStringList ChoiceBoxesNotShowingTheirStart(QWidget* window);
// The same for every visible line box with a text as well as the drop-down
// boxes: a box filled with a text longer than it shows must show its start.
QStringList BoxesNotShowingTheirStart(QWidget* window);

// The visible controls of the window (boxes, buttons, lists, frames, check
// boxes, combo boxes, labels, panels) that reach outside the inner area of the
// window or frame they lie on, where it cuts them off. What a control is
// made of inside (a list's scroll bars, a combo box's text) is that control's
// own affair and is not looked at. Controls named
// in `beyondOnPurpose` (by object name), and whatever lies on them, are left
// out: those the window puts past an edge on purpose. Each as "<name>
// (<class>) at x,y WxH reaches outside <parent> x,y WxH".
QStringList DescribeControlsThatAreCut(QWidget* window, const QStringList& beyondOnPurpose = {});

// Empty when the window (its frame included) lies wholly within its screen's
// available area, or is a window inside another; otherwise where it stands
// and what the screen has.
QString WindowOffItsScreen(QWidget* window);
