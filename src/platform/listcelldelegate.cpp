#include "platform/listcelldelegate.h"

#include <QApplication>
#include <QPainter>
#include <QImage>
#include <QPointer>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <bitset>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Whether the cell is one the style would paint as a background and one line
// of text in the whole cell.
bool IsPlainTextCell(const QStyleOptionViewItem& cell)
{
    constexpr auto Extras = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::WrapText;
    if ((cell.features & Extras) || (cell.state & (QStyle::State_Editing | QStyle::State_HasFocus))
        || cell.direction != Qt::LeftToRight || !cell.showDecorationSelected)
        return false;
    // A line break of any kind, or a text of several lengths to choose from.
    for (const QChar c : cell.text) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t') || unit == 0x85 || unit == 0x9c || unit == QChar::LineSeparator
            || unit == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// What is known of each style a list was painted in: whether it paints a
// plain cell as the delegate does. Kept for the program's run, a style that
// goes dropping out.
struct KnownStyle {
    QPointer<const QStyle> style;
    bool paintsPlainly = false;
};
std::vector<KnownStyle>& KnownStyles()
{
    static std::vector<KnownStyle> styles;
    return styles;
}

// The text as one line in `width`, its glyphs kept for drawing it again.
std::unique_ptr<QTextLayout> LaidOutLine(const QString& text, const QFont& font, const QTextOption& option,
                                         int width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

} // namespace

// A cell's text as drawn: laid out in the cell's width, cut short where it
// does not fit, with the height of the text as it stands in the cell.
struct ListCellDelegate::LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    QSize bounds;
};

class ListCellDelegate::LaidOutTexts {
public:
    struct Key {
        QString text;
        QFont font;
        int width = 0;
        int alignment = 0;
        int elideMode = 0;
        bool operator==(const Key& other) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const noexcept
        {
            return qHashMulti(0, key.text, key.font, key.width, key.alignment, key.elideMode);
        }
    };
    // A list's columns repeat their words (a state, a condition, a date) from
    // row to row; about what a window shows at once is kept, no more.
    static constexpr size_t Most = 1024;
    std::unordered_map<Key, LaidOutText, Hash> texts;

    // Which printable ASCII characters and whether the ellipsis a font's own
    // face draws, without a fallback face (three dots stand in for a missing
    // ellipsis).
    struct Face {
        QFont font;
        std::bitset<128> ascii;
        bool ellipsis = false;
    };
    const Face& face(const QFont& font)
    {
        for (const Face& known : faces)
            if (known.font == font)
                return known;
        if (faces.size() >= 8)
            faces.clear();
        Face made{font, {}, false};
        const QRawFont raw = QRawFont::fromFont(font);
        for (char16_t c = 0x20; c < 0x7f; ++c)
            made.ascii[c] = raw.supportsCharacter(QChar(c));
        made.ellipsis = raw.supportsCharacter(QChar(0x2026));
        faces.push_back(std::move(made));
        return faces.back();
    }
    std::vector<Face> faces;
    // The widths whose last new text was cut short: a column of long
    // serial numbers cuts every one.
    std::unordered_map<int, bool> cutAtWidth;
};

namespace {

// Whether the face draws every character of the text itself, all of them
// printable ASCII (or the ellipsis), so that the text is one run of one
// face whose line is as high as the face.
bool OneFaceAscii(const QString& text, const std::bitset<128>& ascii, bool ellipsis)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0x2026 ? !ellipsis : unit >= 0x80 || !ascii[unit])
            return false;
    }
    return true;
}

} // namespace

ListCellDelegate::ListCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_texts(std::make_unique<LaidOutTexts>())
{
}

ListCellDelegate::~ListCellDelegate() = default;

const ListCellDelegate::LaidOutText& ListCellDelegate::laidOut(const QStyleOptionViewItem& cell, int width) const
{
    LaidOutTexts::Key key{cell.text, cell.font, width, int(cell.displayAlignment), int(cell.textElideMode)};
    auto& texts = m_texts->texts;
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    if (texts.size() >= LaidOutTexts::Most)
        texts.clear();
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    LaidOutText text;
    bool& cut = m_texts->cutAtWidth[width];
    // Where the last text of this width was cut short, this one is cut first
    // and only the cut text laid out: the same cut the full line's layout
    // leads to (the fonts' measure of the whole text and the line's natural
    // width agree for a text of one face without tabs or trailing blanks),
    // and as high a line, the ellipsis being the same face's.
    if (cut && cell.text.size() > 1 && !cell.text.endsWith(u' ')) {
        const LaidOutTexts::Face& face = m_texts->face(cell.font);
        if (OneFaceAscii(cell.text, face.ascii, false)) {
            const QString elided = QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width);
            if (elided != cell.text && OneFaceAscii(elided, face.ascii, face.ellipsis)) {
                text.layout = LaidOutLine(elided, cell.font, textOption, width);
                text.bounds = text.layout->boundingRect().size().toSize();
                return texts.emplace(std::move(key), std::move(text)).first->second;
            }
        }
    }
    text.layout = LaidOutLine(cell.text, cell.font, textOption, width);
    // The height the whole text takes places the line, cut short or not.
    text.bounds = text.layout->boundingRect().size().toSize();
    cut = text.layout->lineCount() == 1 && text.layout->lineAt(0).naturalTextWidth() > width;
    if (cut) {
        text.layout = LaidOutLine(QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width),
                                  cell.font, textOption, width);
    }
    return texts.emplace(std::move(key), std::move(text)).first->second;
}

bool ListCellDelegate::paintsPlainly(const QStyleOptionViewItem& cell, const QStyle* style) const
{
    std::vector<KnownStyle>& known = KnownStyles();
    std::erase_if(known, [](const KnownStyle& entry) { return entry.style.isNull(); });
    for (const KnownStyle& entry : known)
        if (entry.style == style)
            return entry.paintsPlainly;
    // A few cells painted both ways, in the list's font and colours:
    // selected or not, under the mouse or not, one cut short and one of a
    // column to the right. A style that paints an item its own way (a hover,
    // a frame, a style sheet's rules) shows it in one of them.
    const int height = std::max(cell.rect.height(), cell.fontMetrics.height() + 4);
    const qreal ratio = cell.widget ? cell.widget->devicePixelRatioF() : 1.0;
    bool same = true;
    for (const QStyle::State state : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_Selected),
                                      QStyle::State(QStyle::State_MouseOver),
                                      QStyle::State_Selected | QStyle::State_MouseOver})
        for (const bool cut : {false, true}) {
            QStyleOptionViewItem probe = cell;
            probe.rect = QRect(0, 0, 12 * height, height);
            probe.state = (cell.state & ~(QStyle::State_Selected | QStyle::State_MouseOver)) | state;
            probe.text = cut ? QStringLiteral("Telepon genggam bekas warna hitam lengkap dengan dus")
                             : QStringLiteral("1.500.000");
            probe.displayAlignment = (cut ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            QImage byStyle(probe.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            byStyle.setDevicePixelRatio(ratio);
            byStyle.fill(cell.palette.color(QPalette::Base));
            QImage byDelegate = byStyle;
            {
                QPainter painter(&byStyle);
                style->drawControl(QStyle::CE_ItemViewItem, &probe, &painter, cell.widget);
            }
            {
                QPainter painter(&byDelegate);
                paintPlainly(&painter, probe, style);
            }
            same = same && byStyle == byDelegate;
        }
    known.push_back({style, same});
    return same;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (IsPlainTextCell(cell) && paintsPlainly(cell, style))
        paintPlainly(painter, cell, style);
    else
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

void ListCellDelegate::paintPlainly(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style) const
{
    const QWidget* widget = cell.widget;
    // As the style paints an item: the background (a style that paints as
    // this does paints none for a cell neither selected nor given a brush), then the text in the
    // cell less the focus frame's margin, centred as one line of the text's
    // height and cut short with an ellipsis where it does not fit.
    const bool background = (cell.state & QStyle::State_Selected) || cell.backgroundBrush.style() != Qt::NoBrush;
    if (!background && cell.text.isEmpty())
        return;
    painter->save();
    if (painter->hasClipping())
        painter->setClipRegion(painter->clipRegion() & cell.rect);
    else
        painter->setClipRect(cell.rect);
    if (background)
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const bool selected = cell.state & QStyle::State_Selected;
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        const LaidOutText& text = laidOut(cell, textRect.width());
        const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, text.bounds,
                                                     textRect);
        text.layout->draw(painter, QPointF(textRect.x(), layoutRect.top()));
    }
    painter->restore();
}

