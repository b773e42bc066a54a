#include "support/windowchecks.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <qtestspontaneevent.h>

#include <optional>

bool CloseLikeTheWindowManager(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() keeps the event spontaneous; sendEvent() would not.
    qApp->notify(window, &event);
    if (!event.isAccepted())
        return false;
    // What the window system does with an accepted close.
    window->hide();
    if (window->testAttribute(Qt::WA_DeleteOnClose))
        window->deleteLater();
    return true;
}

namespace {

bool ShowsText(const QLabel* label)
{
    if (label->text().isEmpty())
        return false;
    if (!label->pixmap().isNull())
        return false;
    return true;
}

// The room the label's text needs, laid out in the label's font at the
// label's width when it wraps, as QLabel lays it out.
QSize NeededSize(const QLabel* label)
{
    const QRect contents = label->contentsRect();
    const QMargins margins = label->contentsMargins();
    const int extra = 2 * label->margin();
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (!plain) {
        // Rich text: the label's own measure.
        if (label->wordWrap())
            return QSize(label->width(), label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    const QFontMetrics metrics(label->font());
    int flags = Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->textInteractionFlags() == Qt::NoTextInteraction && label->buddy())
        flags |= Qt::TextShowMnemonic;
    const int width = label->wordWrap() ? std::max(1, contents.width() - extra) : 100000;
    QSize text = metrics.boundingRect(QRect(0, 0, width, 100000), flags, label->text()).size();
    // A word longer than the line still needs its own width.
    return QSize(text.width() + margins.left() + margins.right() + extra,
                 text.height() + margins.top() + margins.bottom() + extra);
}

bool OneLineOfPlainText(const QLabel* label)
{
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    return plain && !label->wordWrap() && !label->text().contains(QLatin1Char('\n'));
}

// Where in its parent the label's text is drawn: for one line of plain text
// the pixels its letters cover, otherwise the box its lines fill.
QRect TextArea(const QLabel* label)
{
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (!OneLineOfPlainText(label)) {
        const QRect box = QStyle::alignedRect(label->layoutDirection(), alignment, NeededSize(label), label->rect());
        return box.translated(label->pos());
    }
    const QFontMetrics metrics(label->font());
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
    const QRect line = QStyle::alignedRect(label->layoutDirection(), alignment,
                                           QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                                           contents);
    const QRect ink = metrics.tightBoundingRect(label->text());
    return ink.translated(line.left(), line.top() + metrics.ascent()).translated(label->pos());
}

// The pixels in its parent that the letters of the label's words cover. For
// one line of plain text each word has its own: a caption that leaves blanks
// between its words for a box to sit in ("Laba               %") has its
// letters beside the box, not under it. Otherwise the box its lines fill.
QList<QRect> WordAreas(const QLabel* label)
{
    if (!OneLineOfPlainText(label))
        return {TextArea(label)};
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QRect whole = TextArea(label);
    // Where the line starts: the whole text's ink less the first letter's
    // bearing.
    const int lineLeft = whole.left() - metrics.tightBoundingRect(text).left();
    QList<QRect> words;
    qsizetype start = 0;
    while (start < text.size()) {
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end > start) {
            const QRect ink = metrics.tightBoundingRect(text.mid(start, end - start));
            const int offset = metrics.horizontalAdvance(text.left(start));
            words << QRect(lineLeft + offset + ink.left(), whole.top(), ink.width(), whole.height());
        }
        start = end;
    }
    return words;
}

// The lines the label's words stand on, each word over the whole height of
// its line from the top of its tallest letter to the foot of its lowest: a
// rule drawn there runs through the letters, whether or not one of them has
// ink in that very row.
QList<QRect> WordLines(const QLabel* label)
{
    if (!OneLineOfPlainText(label))
        return {TextArea(label)};
    const QFontMetrics metrics(label->font());
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
    const QRect line = QStyle::alignedRect(label->layoutDirection(), alignment,
                                           QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                                           contents)
                           .translated(label->pos());
    QList<QRect> words = WordAreas(label);
    for (QRect& word : words) {
        word.setTop(line.top());
        word.setBottom(line.bottom());
    }
    return words;
}

// A line or frame drawn between controls: a frame shaped as a line, or a
// widget one to three pixels thin that paints a rule.
bool IsRule(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget))
        return false;
    if (auto* frame = qobject_cast<const QFrame*>(widget))
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return true;
    return std::min(widget->width(), widget->height()) <= 3;
}

// The lines a framed panel or group box draws along its edges; none for a
// widget without a drawn frame.
QList<QRect> BorderLines(const QWidget* widget)
{
    int thickness = 0;
    if (qobject_cast<const QGroupBox*>(widget))
        thickness = 1;
    else if (auto* frame = qobject_cast<const QFrame*>(widget); frame && !qobject_cast<const QLabel*>(widget)
             && frame->frameShape() != QFrame::NoFrame)
        thickness = std::max(1, frame->frameWidth());
    if (thickness == 0)
        return {};
    const QRect r = widget->geometry();
    return {QRect(r.left(), r.top(), r.width(), thickness), QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness),
            QRect(r.left(), r.top(), thickness, r.height()), QRect(r.right() - thickness + 1, r.top(), thickness, r.height())};
}

bool Intersects(const QList<QRect>& ours, const QList<QRect>& theirs)
{
    for (const QRect& a : ours)
        for (const QRect& b : theirs)
            if (a.intersects(b))
                return true;
    return false;
}

// Another visible widget beside the label that covers part of its letters: a
// label's letters, a rule, a box. A panel the label lies wholly within is its
// background, not a neighbour.
const QWidget* CoveringNeighbour(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (!parent)
        return nullptr;
    const QList<QRect> text = WordAreas(label);
    const QList<QRect> lines = WordLines(label);
    for (QObject* child : parent->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (!other || other == label || other->isWindow() || !other->isVisibleTo(parent))
            continue;
        if (IsRule(other)) {
            if (Intersects(lines, {other->geometry()}))
                return other;
            continue;
        }
        // A frame's border lines are rules too, also of a frame the label lies in.
        if (Intersects(lines, BorderLines(other)))
            return other;
        if (other->geometry().contains(label->geometry()))
            continue;
        QList<QRect> theirs = {other->geometry()};
        if (auto* otherLabel = qobject_cast<const QLabel*>(other)) {
            if (!ShowsText(otherLabel) || otherLabel->text().trimmed().isEmpty())
                continue;
            theirs = WordAreas(otherLabel);
        }
        if (Intersects(text, theirs))
            return other;
    }
    return nullptr;
}

// How far two colours lie apart: the largest difference of their channels.
int ColourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The thin horizontal lines drawn in a window's background picture: runs of
// pixels of one row that stand out from the row above and from the row below
// (the window's back colour below the picture's foot). A gradient changes by
// a shade or two from row to row; a drawn line by far more.
QList<QRect> LinesOfPicture(const QImage& picture, const QColor& backColour)
{
    static QHash<QString, QList<QRect>> known;
    const QString key = QStringLiteral("%1/%2").arg(picture.cacheKey()).arg(backColour.rgb());
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    constexpr int StandsOut = 10;
    constexpr int ShortestLine = 8;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRect> lines;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* above = y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : nullptr;
        const auto* below = y + 1 < image.height() ? reinterpret_cast<const QRgb*>(image.constScanLine(y + 1)) : nullptr;
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            bool line = false;
            if (x < image.width()) {
                const QRgb under = below ? below[x] : backColour.rgb();
                const QRgb over = above ? above[x] : under;
                line = ColourDistance(row[x], over) >= StandsOut && ColourDistance(row[x], under) >= StandsOut;
            }
            if (line && start < 0)
                start = x;
            if (!line && start >= 0) {
                if (x - start >= ShortestLine)
                    lines << QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    known.insert(key, lines);
    return lines;
}

// The lines of the background picture behind the label, in the coordinates
// of the label's parent: the picture of the nearest window or picture box
// under it, unless a widget in between paints a background of its own.
QList<QRect> PictureLinesBehind(const QLabel* label)
{
    QPoint offset;
    for (const QWidget* under = label->parentWidget(); under; under = under->parentWidget()) {
        if (auto* form = dynamic_cast<const Form*>(under)) {
            if (form->picture().isNull())
                return {};
            QList<QRect> lines = LinesOfPicture(form->picture(), form->backColor());
            for (QRect& line : lines)
                line.translate(-offset);
            return lines;
        }
        if (under->autoFillBackground() || under->isWindow())
            return {};
        offset += under->pos();
    }
    return {};
}

// The first line of the background that runs through the label's letters.
std::optional<QRect> PictureLineThrough(const QLabel* label)
{
    const QList<QRect> lines = WordLines(label);
    for (const QRect& line : PictureLinesBehind(label))
        if (Intersects(lines, {line}))
            return line;
    return std::nullopt;
}

bool Fits(const QLabel* label)
{
    const QSize needed = NeededSize(label);
    return needed.width() <= label->width() && needed.height() <= label->height();
}

QList<QLabel*> Labels(QWidget* window)
{
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(window))
        labels.prepend(self);
    QList<QLabel*> shown;
    for (QLabel* label : labels)
        if ((label == window || label->isVisibleTo(window)) && ShowsText(label))
            shown << label;
    return shown;
}

QString Name(const QWidget* widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

} // namespace

// True when the label's text runs past the edge of the widget it lies on,
// where it is cut off.
bool BeyondItsParent(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    return parent && !label->isWindow() && !parent->rect().contains(TextArea(label));
}

QList<QLabel*> LabelsThatDoNotFit(QWidget* window)
{
    QList<QLabel*> out;
    for (QLabel* label : Labels(window))
        if (!Fits(label) || CoveringNeighbour(label) || PictureLineThrough(label) || BeyondItsParent(label))
            out << label;
    return out;
}

QStringList DescribeLabelsThatDoNotFit(QWidget* window)
{
    QStringList out;
    for (QLabel* label : LabelsThatDoNotFit(window)) {
        const QSize needed = NeededSize(label);
        QString line = QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(Name(label), label->text())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->width())
                           .arg(label->height());
        if (const QWidget* other = CoveringNeighbour(label)) {
            line += QStringLiteral(", covered by ") + Name(other);
            if (auto* otherLabel = qobject_cast<const QLabel*>(other))
                line += QStringLiteral(" \"%1\"").arg(otherLabel->text());
        }
        if (const std::optional<QRect> through = PictureLineThrough(label))
            line += QStringLiteral(", crossed by a line of the background at y %1").arg(through->y());
        if (BeyondItsParent(label))
            line += QStringLiteral(", past the edge of ") + Name(label->parentWidget());
        out << line;
    }
    return out;
}

namespace {

// How many pixels of the box's text are scrolled out of it on the left: 0
// when the text shows from its first letter.
int ScrolledPastItsStart(QLineEdit* editor)
{
    // The editor settles how far its text is scrolled when it paints.
    editor->grab();
    const QRect cursor = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QString before = editor->displayText().left(editor->cursorPosition());
    const int start = cursor.center().x() - QFontMetrics(editor->font()).horizontalAdvance(before);
    const int innerLeft = editor->contentsRect().left() + editor->textMargins().left();
    // A pixel or two is the cursor's own rounding; a letter is more.
    return start < innerLeft - 2 ? innerLeft - start : 0;
}

QString NotShowingItsStart(const QWidget* box, const QLineEdit* editor, int scrolled)
{
    return QStringLiteral("%1 \"%2\": starts %3 px left of its inner edge").arg(Name(box), editor->text()).arg(scrolled);
}

} // namespace

QStringList ChoiceBoxesNotShowingTheirStart(QWidget* window)
{
    QStringList out;
    QList<QComboBox*> boxes = window->findChildren<QComboBox*>();
    if (auto* self = qobject_cast<QComboBox*>(window))
        boxes.prepend(self);
    for (QComboBox* box : boxes) {
        QLineEdit* editor = box->lineEdit();
        if (!box->isVisible() || !editor || editor->text().isEmpty())
            continue;
        if (const int scrolled = ScrolledPastItsStart(editor))
            out << NotShowingItsStart(box, editor, scrolled);
    }
    return out;
}

QStringList BoxesNotShowingTheirStart(QWidget* window)
{
    QStringList out = ChoiceBoxesNotShowingTheirStart(window);
    QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    if (auto* self = qobject_cast<QLineEdit*>(window))
        boxes.prepend(self);
    for (QLineEdit* box : boxes) {
        // A drop-down box's editor and a date box's are their box's affair.
        if (!box->isVisible() || box->text().isEmpty() || qobject_cast<QComboBox*>(box->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            continue;
        if (const int scrolled = ScrolledPastItsStart(box))
            out << NotShowingItsStart(box, box, scrolled);
    }
    return out;
}

namespace {

// A control whose inner parts are its own: the walk does not look inside.
bool MadeOfItsOwnParts(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTabBar*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLabel*>(widget);
}

// The area of the parent its controls may fill: inside a frame's border.
QRect InnerArea(const QWidget* parent)
{
    if (auto* frame = qobject_cast<const QFrame*>(parent))
        return frame->contentsRect();
    return parent->rect();
}

QString Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void CutControls(const QWidget* parent, const QWidget* window, const QStringList& beyondOnPurpose, QStringList& out)
{
    const QRect inner = InnerArea(parent);
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || !control->isVisibleTo(window))
            continue;
        if (beyondOnPurpose.contains(control->objectName()))
            continue;
        if (!inner.contains(control->geometry()))
            out << QStringLiteral("%1 (%2) at %3 reaches outside %4 %5")
                       .arg(Name(control), QString::fromLatin1(control->metaObject()->className()),
                            Place(control->geometry()), Name(parent), Place(inner));
        if (!MadeOfItsOwnParts(control))
            CutControls(control, window, beyondOnPurpose, out);
    }
}

} // namespace

QStringList DescribeControlsThatAreCut(QWidget* window, const QStringList& beyondOnPurpose)
{
    QStringList out;
    CutControls(window, window, beyondOnPurpose, out);
    return out;
}

QString WindowOffItsScreen(QWidget* window)
{
    // A window inside the main window is held by the main window.
    if (!window->isWindow())
        return {};
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (available.contains(frame))
        return {};
    return QStringLiteral("%1 stands at %2, outside the screen's %3").arg(Name(window), Place(frame), Place(available));
}
