/*
 * Sizes windows so that their controls are whole, and cuts label texts to the room they have. The
 * sizing functions record the designed size, frame and sizing mode as dynamic properties on the
 * window and attach one event filter; at each show that filter calls FitWindowToControls, which
 * reads the properties back. The label functions work in the same way: the whole text stays in a
 * property while the label shows a cut one.
 */
#include "platform/windowfit.h"

#include "platform/twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace {

const char* const DesignedInnerSize = "windowDesignedInnerSize";
const char* const FrameSize = "windowFrameSize";
const char* const Sizable = "windowSizable";
const char* const FitsOnShow = "windowFitsOnShow";
const char* const LabelWholeText = "labelWholeText";

// Fits the window it watches each time the window shows: by then its
// controls stand where the window put them.
class FitOnShow : public QObject {
public:
    // The window is the parent and so deletes this filter with itself.
    explicit FitOnShow(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            FitWindowToControls(static_cast<QWidget*>(watched));
        // The event is only observed; returning true would keep it from the window.
        return false;
    }
};

// What the frame adds around the inner area, in pixels: what the window
// system reports once the window has a frame, and no less than the designed
// allowance.
QSize FramePixels(const QWidget* window)
{
    // A window that was never sized here has no such property and gets the FixedFrame allowance, 6
    // by 29 pixels.
    QSize frame = window->property(FrameSize).toSize();
    if (!frame.isValid())
        frame = QSize(Twips(FixedFrame.widthTwips), Twips(FixedFrame.heightTwips));
    // Zero until the window has a frame, in which case the designed allowance stands.
    const QSize shown = window->frameGeometry().size() - window->size();
    return frame.expandedTo(shown);
}

const QScreen* ScreenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void SizeFromOuterTwips(QWidget* window, int outerWidthTwips, int outerHeightTwips, WindowFrame frame,
                        WindowSizing sizing)
{
    // With FixedFrame, an outer size of 9000 by 6435 twips leaves 8910 by 6000 inside, which is
    // 594 by 400 pixels.
    SizeInnerTwips(window, outerWidthTwips - frame.widthTwips, outerHeightTwips - frame.heightTwips, frame, sizing);
}

void SizeInnerTwips(QWidget* window, int innerWidthTwips, int innerHeightTwips, WindowFrame frame,
                    WindowSizing sizing)
{
    const QSize inner(Twips(innerWidthTwips), Twips(innerHeightTwips));
    window->setProperty(DesignedInnerSize, inner);
    window->setProperty(FrameSize, QSize(Twips(frame.widthTwips), Twips(frame.heightTwips)));
    window->setProperty(Sizable, sizing == WindowSizing::Sizable);
    if (sizing == WindowSizing::Fixed)
        window->setFixedSize(inner);
    else
        window->resize(inner);
    // Sizing the same window again renews the properties above but must not add a second filter,
    // or each show would fit it twice.
    if (!window->property(FitsOnShow).toBool()) {
        window->setProperty(FitsOnShow, true);
        new FitOnShow(window);
    }
}

QSize LargestInnerSize(const QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    // With no screen to measure, the widget size limit stands in, so the bound has no effect.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() - FramePixels(window);
}

void FitWindowToControls(QWidget* window)
{
    QSize designed = window->property(DesignedInnerSize).toSize();
    if (!designed.isValid())
        designed = window->size();
    // A fixed window starts again from its designed size at each fit, so it shrinks back when a
    // control that had made it grow is hidden.
    const bool sizable = window->property(Sizable).toBool();
    // A sizable window starts from what the operator made of it.
    QSize needed = sizable ? window->size() : designed;
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // isVisibleTo also counts controls that will appear once the window does, so the fit works
        // before the window is on the screen. Child dialogs are windows of their own and take no
        // room here.
        if (!control || control->isWindow() || !control->isVisibleTo(window))
            continue;
        const QRect place = control->geometry();
        // QRect::right() is the last pixel inside: a control at x 10, 100 wide, has right() 109
        // and needs a width of 110.
        needed = needed.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    // The screen limit comes last and wins over both the controls and the designed size. A widget
    // inside another has no such limit.
    if (window->isWindow())
        needed = needed.boundedTo(LargestInnerSize(window));

    // Taken before the resize, because the move below needs the growth: from 400 to 460 pixels
    // wide, the window moves 30 to the left.
    const QSize before = window->size();
    if (sizable)
        window->resize(needed);
    else
        window->setFixedSize(needed);
    if (!window->isWindow())
        return;

    // Grown about its centre, so that a centred window stays centred; and
    // wholly on the screen, its frame too (a window's position is its
    // frame's).
    QPoint topLeft = window->pos() - QPoint((needed.width() - before.width()) / 2,
                                            (needed.height() - before.height()) / 2);
    if (const QScreen* screen = ScreenOf(window)) {
        const QRect available = screen->availableGeometry();
        const QSize outer = needed + FramePixels(window);
        // On a 1920-pixel wide area an 800-pixel window may start at 1120 at most. For a window
        // wider than the area that limit would fall below the left edge, which std::clamp does not
        // allow; std::max then pins the window to the left edge. The height is treated alike.
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() + 1 - outer.height())));
    }
    if (topLeft != window->pos())
        window->move(topLeft);
}

void SetTextCutToFit(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    QStringList lines = text.split(QLatin1Char('\n'));
    bool cut = false;
    // The lines that fit below one another; the last one kept says by its
    // "…" that more follows.
    const int shown = std::max(1, std::min<int>(lines.size(), room.height() / std::max(1, metrics.lineSpacing())));
    if (shown < lines.size()) {
        lines = lines.mid(0, shown);
        lines.last() += QChar(0x2026);
        cut = true;
    }
    for (QString& line : lines) {
        // The letters' ink may reach a little past the line's advance.
        if (metrics.boundingRect(line).width() <= room.width() && metrics.horizontalAdvance(line) <= room.width())
            continue;
        QString shortened = metrics.elidedText(line, Qt::ElideRight, room.width());
        // Each round elides the full line again to one pixel less than the last result's advance,
        // until the ink fits too or nothing is left.
        while (!shortened.isEmpty() && metrics.boundingRect(shortened).width() > room.width())
            shortened = metrics.elidedText(line, Qt::ElideRight, metrics.horizontalAdvance(shortened) - 1);
        line = shortened;
        cut = true;
    }
    label->setText(lines.join(QLatin1Char('\n')));
    // An uncut text clears the tip that an earlier cut left behind.
    label->setToolTip(cut ? text : QString());
}

void SetTextSizedWithin(QLabel* label, const QString& text, int right)
{
    // Kept before any cutting, since the label's own text may end up shortened.
    label->setProperty(LabelWholeText, text);
    label->setText(text);
    label->setToolTip(QString());
    label->adjustSize();
    if (label->geometry().right() + 1 <= right)
        return;
    // A label at x 100 with a limit of 300 becomes 200 wide; one that starts beyond the limit gets
    // width 0, not a negative one.
    label->resize(std::max(0, right - label->x()), label->height());
    SetTextCutToFit(label, text);
}

QString WholeText(const QLabel* label)
{
    const QVariant whole = label->property(LabelWholeText);
    return whole.isValid() ? whole.toString() : label->text();
}
