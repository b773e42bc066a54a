#pragma once

#include <QSize>

class QLabel;
class QString;
class QWidget;

// A window holds its controls: its inner area is the designed outer size less
// the window's frame, grown just enough that each visible control placed on
// it is whole, and never larger than the screen's available area.

// What a window's border and caption take around its inner area, in twips.
struct WindowFrame {
    int widthTwips;
    int heightTwips;
};
// A fixed single or fixed dialog border with a caption.
inline constexpr WindowFrame FixedFrame{90, 435};
// A fixed tool window: a border and its lower title bar.
inline constexpr WindowFrame ToolFrame{90, 375};
// A sizable border with a caption.
inline constexpr WindowFrame SizableFrame{120, 465};
// No border and no title bar.
inline constexpr WindowFrame NoFrame{0, 0};

enum class WindowSizing { Fixed, Sizable };

// Gives the window the inner area of a window of the designed outer size
// (twips) with the given frame; a fixed window keeps that size. Each time the
// window shows, and at FitWindowToControls, it grows as far as its visible
// controls reach.
void SizeFromOuterTwips(QWidget* window, int outerWidthTwips, int outerHeightTwips, WindowFrame frame = FixedFrame,
                        WindowSizing sizing = WindowSizing::Fixed);

// The same for a window whose inner size itself is designed (twips).
void SizeInnerTwips(QWidget* window, int innerWidthTwips, int innerHeightTwips, WindowFrame frame = FixedFrame,
                    WindowSizing sizing = WindowSizing::Fixed);

// The window's designed inner size (a sizable window's present size) grown
// just enough that every visible control on it is whole, but no larger than
// its screen's available area less its frame; a window that changes size
// keeps its centre and stays on the screen. Call it after the controls move or
// grow while the window shows.
void FitWindowToControls(QWidget* window);

// The largest inner size the window may take on its screen: the screen's
// available area less the window's frame.
QSize LargestInnerSize(const QWidget* window);

// Shows the text on the label when it fits the label; otherwise as much of it
// as fits, each line too wide cut with "…" and the lines below the label's
// foot left off, and the whole text in the label's tool tip.
void SetTextCutToFit(QLabel* label, const QString& text);

// Shows the text on a label that sizes itself to its text, reaching no
// further right than `right` (in its parent's coordinates): a longer text is
// cut there as SetTextCutToFit cuts it. The label keeps the whole text
// (WholeText) for when its room changes.
void SetTextSizedWithin(QLabel* label, const QString& text, int right);
// The text last given to SetTextSizedWithin, otherwise the label's text.
QString WholeText(const QLabel* label);
