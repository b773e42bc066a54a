/*
 * Keeps flat lists of tabs, groups and buttons, and turns them into widgets in Refresh(), which
 * discards the old pages and builds one page for each tab. The tab bar and the page stack share
 * their indexes, so choosing a tab shows the page of the same number. Groups and buttons find
 * their place by id, and a clicked button is reported through ButtonClick. Theme colours reach
 * tabs and buttons by style sheet, while a group panel takes its text colour when it is built,
 * that is, at a Refresh().
 */
#include "platform/ribbon.h"

#include "platform/fonts.h"
#include "platform/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// At 96 dpi a pixel is 15 twips, and 1740 / 15 = 116.
constexpr int BarHeight = 116; // 1740 twips
constexpr int IconSize = 32;

int drawnTheme(int theme)
{
    // m_theme keeps the number as it was given: after SetTheme(7), Theme() returns 7 while the
    // drawing uses 1.
    return theme == 0 || theme == 2 ? theme : 1;
}

QString rgb(const QColor& colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A group: its buttons in a row, its caption underneath, a light frame round both.
class GroupPanel : public QWidget {
public:
    GroupPanel(const QString& caption, bool dialogButton, const QColor& text, QWidget* parent)
        : QWidget(parent), m_caption(caption), m_dialogButton(dialogButton), m_text(text)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath path;
        path.addRoundedRect(frame, 4, 4);
        painter.fillPath(path, QColor(255, 255, 255, 50));
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
        painter.drawPath(path);
        // The caption takes the lowest 17 pixels of the frame, which itself ends 1.5 pixels above
        // the panel's edge. Refresh() leaves a bottom margin of 19 for this: in a panel 100 high
        // the row starts at 81.5 and the buttons end at 81. Change the two numbers together.
        const QRectF captionRow(frame.left(), frame.bottom() - 17, frame.width(), 17);
        painter.fillRect(captionRow.adjusted(1, 0, -1, -1), QColor(m_text.red(), m_text.green(), m_text.blue(), 28));
        painter.setPen(m_text);
        painter.setFont(WinFont(QStringLiteral("Tahoma"), 7.5));
        painter.drawText(captionRow, Qt::AlignCenter, m_caption);
        if (m_dialogButton) {
            const QRectF box(captionRow.right() - 13, captionRow.top() + 4, 9, 9);
            painter.drawRect(box);
            painter.drawLine(box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
        }
    }

private:
    QString m_caption;
    bool m_dialogButton;
    QColor m_text;
};

} // namespace

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RibbonBar"));
    setFixedHeight(BarHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_tabBar = new QTabBar(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_tabBar->setFont(WinFont(QStringLiteral("Tahoma"), 8.25, true));
    m_pages = new QStackedWidget(this);
    m_pages->setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 3);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar, 0, Qt::AlignLeft);
    layout->addWidget(m_pages, 1);

    // This link holds only while tab n and page n belong together, so Refresh() adds them in the
    // same order.
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // Must come after both children are made, as it sets a style sheet on each.
    applyColours();
}

void Ribbon::SetTheme(int theme)
{
    m_theme = theme;
    applyColours();
    update();
}

void Ribbon::SetImageList(const ImageList& images)
{
    m_images = images;
}

void Ribbon::SetButtonCenter(bool centre)
{
    m_buttonCenter = centre;
}

QImage Ribbon::LoadBackground() const
{
    // As wide as the screen, so a window that shows it unscaled at its top
    // left has it from edge to edge.
    int wide = qMax(width(), 1024);
    // The widest of the bar, 1024 and the screen wins: a bar 800 wide on a screen 1920 wide gives
    // a picture 1920 wide.
    if (const QScreen* screen = this->screen())
        wide = qMax(wide, screen->geometry().width());
    return RibbonLoadBackground(drawnTheme(m_theme), wide, BarHeight);
}

QColor Ribbon::BackColor() const
{
    return RibbonBackColor(drawnTheme(m_theme));
}

QColor Ribbon::TextColor() const
{
    return RibbonTextColor(drawnTheme(m_theme));
}

void Ribbon::AddTab(const QString& id, const QString& caption)
{
    m_tabs.append({id, caption});
}

void Ribbon::AddCat(const QString& id, const QString& tab, const QString& caption, bool dialogButton)
{
    // A group whose tab is not known yet is dropped, so tabs must be added before their groups.
    // Returning at the first match keeps a repeated tab id from adding the group twice.
    for (const Tab& existing : std::as_const(m_tabs))
        if (existing.id == tab) {
            m_groups.append({id, tab, caption, dialogButton});
            return;
        }
}

void Ribbon::AddButton(const QString& id, const QString& group, const QString& caption, int picture)
{
    const Group* owner = findGroup(group);
    if (!owner)
        return;
    // The tab is copied from the group for readers of Buttons(); Refresh() places the button by
    // its group id alone.
    m_buttons.append({id, group, owner->tab, caption, picture});
}

const Ribbon::Group* Ribbon::findGroup(const QString& id) const
{
    // The first group with the id wins. The pointer leads into m_groups, so it must not be kept
    // across an addition to that list.
    for (const Group& group : m_groups)
        if (group.id == id)
            return &group;
    return nullptr;
}

void Ribbon::applyColours()
{
    const QColor text = TextColor();
    // The text colour goes in twice: %1 is a finished rgb() text, while %2 to %4 are its parts,
    // which the disabled state needs inside rgba() with an alpha of its own.
    m_tabBar->setStyleSheet(
        QStringLiteral("QTabBar::tab { color: %1; background: transparent; padding: 3px 10px; margin-right: 2px;"
                       " border: 1px solid transparent; border-bottom: none;"
                       " border-top-left-radius: 3px; border-top-right-radius: 3px; }"
                       "QTabBar::tab:selected { background: rgba(255,255,255,70);"
                       " border-color: rgba(255,255,255,160); }"
                       "QTabBar::tab:hover:!selected { background: rgba(255,255,255,35); }"
                       "QTabBar::tab:disabled { color: rgba(%2,%3,%4,110); }")
            .arg(rgb(text))
            .arg(text.red())
            .arg(text.green())
            .arg(text.blue()));
    const QString buttonStyle =
        QStringLiteral("QToolButton { color: %1; background: transparent; border: 1px solid transparent;"
                       " border-radius: 3px; padding: 1px 2px; }"
                       "QToolButton:hover { background: rgba(255,236,170,170); border-color: rgb(230,190,90); }"
                       "QToolButton:pressed { background: rgba(255,200,120,210); border-color: rgb(200,150,60); }"
                       "QToolButton:disabled { color: rgba(%2,%3,%4,110); }")
            .arg(rgb(text))
            .arg(text.red())
            .arg(text.green())
            .arg(text.blue());
    // Set on the stack rather than on each button, because a style sheet also applies to child
    // widgets, including those a later Refresh() creates.
    m_pages->setStyleSheet(buttonStyle);
}

void Ribbon::Refresh()
{
    // Read before the tabs are removed, since the id is stored in the tab itself.
    const QString current = CurrentTab();
    // These are plain pointers to buttons that are deleted with their pages below, so
    // ButtonWidget() must not find them any more.
    m_buttonWidgets.clear();
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(0);
    // removeWidget() only takes the page out of the stack; deleting the page also frees its panels
    // and buttons. An empty stack returns null and ends the loop.
    while (QWidget* page = m_pages->widget(0)) {
        m_pages->removeWidget(page);
        delete page;
    }

    const QFont buttonFont = WinFont(QStringLiteral("Tahoma"), 8.25, true);
    for (const Tab& tab : std::as_const(m_tabs)) {
        auto* page = new QWidget;
        page->setAttribute(Qt::WA_TranslucentBackground);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (const Group& group : std::as_const(m_groups)) {
            if (group.tab != tab.id)
                continue;
            auto* panel = new GroupPanel(group.caption, group.dialogButton, TextColor(), page);
            auto* inner = new QHBoxLayout(panel);
            inner->setContentsMargins(4, 3, 4, 19);
            inner->setSpacing(2);
            // Together with the stretch added after the buttons this centres them; the later one
            // alone packs them to the left.
            if (m_buttonCenter)
                inner->addStretch(1);
            for (const Button& button : std::as_const(m_buttons)) {
                if (button.group != group.id)
                    continue;
                auto* widget = new QToolButton(panel);
                widget->setObjectName(button.id);
                widget->setText(button.caption);
                widget->setFont(buttonFont);
                widget->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                widget->setIconSize(QSize(IconSize, IconSize));
                widget->setFocusPolicy(Qt::NoFocus);
                widget->setMinimumHeight(60);
                const QPixmap icon = m_images.Image(button.picture);
                // Without a picture the button shows its caption only.
                if (!icon.isNull())
                    widget->setIcon(QIcon(icon));
                // The lambda outlives this loop and m_buttons may change later, so it holds
                // copies.
                const QString id = button.id;
                const QString caption = button.caption;
                connect(widget, &QToolButton::clicked, this, [this, id, caption] { emit ButtonClick(id, caption); });
                inner->addWidget(widget, 0, Qt::AlignTop);
                m_buttonWidgets.append({button.id, widget});
            }
            inner->addStretch(1);
            // When centring, the groups grow along with the stretch at the row's end; otherwise
            // they keep their natural width and that stretch takes the rest.
            row->addWidget(panel, m_buttonCenter ? 1 : 0);
        }
        row->addStretch(1);
        m_tabBar->addTab(tab.caption);
        // CurrentTab() and SelectTab() go by this id, so two tabs may carry the same caption.
        m_tabBar->setTabData(m_tabBar->count() - 1, tab.id);
        m_pages->addWidget(page);
    }
    // Returns to the tab shown before. When its id is gone, the bar keeps the tab it chose for
    // itself while the tabs were added.
    SelectTab(current);
    if (CurrentTab().isEmpty() && m_tabBar->count() > 0)
        m_tabBar->setCurrentIndex(0);
    // Each tab is added before its page, so the bar can announce an index the stack does not have
    // yet and ignores. Both are complete here and are brought into step.
    m_pages->setCurrentIndex(m_tabBar->currentIndex());
    // A tab bar that is not on screen yet lays its new tabs out without
    // telling the bar's layout, which keeps the size it took before them (no
    // height at all when it had none): the layout takes the tabs' size anew.
    m_tabBar->updateGeometry();
    layout()->invalidate();
    update();
}

QStringList Ribbon::TabIds() const
{
    QStringList ids;
    for (const Tab& tab : m_tabs)
        ids << tab.id;
    return ids;
}

QString Ribbon::CurrentTab() const
{
    const int index = m_tabBar->currentIndex();
    return index < 0 ? QString() : m_tabBar->tabData(index).toString();
}

void Ribbon::SelectTab(const QString& id)
{
    // The search does not stop at a match, so of several tabs with one id the last is selected; an
    // unknown id changes nothing.
    for (int i = 0; i < m_tabBar->count(); ++i)
        if (m_tabBar->tabData(i).toString() == id)
            m_tabBar->setCurrentIndex(i);
}

QAbstractButton* Ribbon::ButtonWidget(const QString& id) const
{
    for (const auto& [key, widget] : m_buttonWidgets)
        if (key == id)
            return widget;
    return nullptr;
}

bool Ribbon::Click(const QString& id)
{
    QAbstractButton* widget = ButtonWidget(id);
    // There is no widget before the first Refresh(). A widget also counts as disabled while its
    // parent is, so a disabled bar refuses the click; a button on a tab that is not shown accepts
    // it.
    if (!widget || !widget->isEnabled())
        return false;
    // click() emits its signal directly, so ButtonClick has been emitted by the time this returns.
    widget->click();
    return true;
}

void Ribbon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
    // The windows' picture, as wide as the screen: its gradient runs from top
    // to bottom, so its left part is the bar's own picture.
    const QImage background = LoadBackground();
    // The picture is drawn unscaled, so it must cover the full width and match the height exactly;
    // otherwise one is made to the bar's present size.
    if (background.width() >= width() && background.height() == height())
        painter.drawImage(0, 0, background);
    else
        painter.drawImage(0, 0, RibbonLoadBackground(drawnTheme(m_theme), width(), height()));
}
