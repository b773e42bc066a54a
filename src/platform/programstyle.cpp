/*
 * Wraps the platform style so that the icons of four title bar buttons are handed out as
 * placeholders. ProgramStyle chooses which icons are deferred, and DeferredIconEngine asks the
 * base style for the real one when it is first painted, measured or turned into a pixmap, then
 * keeps it.
 */
#include "platform/programstyle.h"

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

namespace {

// Stands for the style's icon and reads it on its first use.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Known not to be null without reading it: the style has these icons.
    bool isNull() override { return m_icon ? m_icon->isNull() : m_style.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override
    {
        // A copy made before the first use reads the icon for itself; a later one shares the icon
        // already read.
        auto* copy = new DeferredIconEngine(m_style, m_which);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    const QIcon& icon()
    {
        // An empty optional means not read yet, so even a null icon is kept and not asked for
        // again.
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    // Turns null when the style is destroyed, so an icon that outlives it gives an empty QIcon.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_TitleBarNormalButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        // QIcon owns the engine. It gets the base style, because asking this proxy would return
        // here and yield another placeholder without end.
        case SP_TitleBarCloseButton: return QIcon(new DeferredIconEngine(baseStyle(), which));
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

} // namespace

QStyle* NewProgramStyle()
{
    return new ProgramStyle;
}
