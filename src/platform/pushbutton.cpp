/*
 * Paints a push button by hand from a few colours. Enter and leave events keep a hover flag,
 * faceColour() turns it and the pressed state into one colour, and paintEvent() derives the
 * gradient and border from that colour.
 */
#include "platform/pushbutton.h"

#include "platform/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

PushButton::PushButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFont(WinFont(QStringLiteral("Tahoma"), 9));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void PushButton::setColours(const QColor& up, const QColor& hover, const QColor& down,
                            const QColor& bright)
{
    m_up = up;
    m_hover = hover;
    m_down = down;
    m_bright = bright;
    update();
}

void PushButton::setCaptionColour(const QColor& caption)
{
    m_caption = caption;
    update();
}

void PushButton::setBrightColour(const QColor& bright)
{
    m_bright = bright;
    update();
}

QColor PushButton::faceColour() const
{
    // Pressed comes before hover, since the mouse is normally over a button while it is held down.
    if (isDown())
        return m_down;
    // The hover flag can stay set when the button is disabled under the mouse, hence the second
    // test.
    if (m_hovered && isEnabled())
        return m_hover;
    return m_up;
}

void PushButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void PushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel border on pixel centres, so antialiasing does not
    // smear it across two rows.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    const QColor face = isEnabled() ? faceColour() : faceColour().lighter(130);
    gradient.setColorAt(0.0, m_bright);
    gradient.setColorAt(0.45, face);
    gradient.setColorAt(1.0, face.darker(115));
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, 3, 3);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), 2, 2);
    }
    painter.setPen(isEnabled() ? m_caption : QColor(90, 90, 90));
    painter.setFont(font());
    // The caption moves one pixel right and down while pressed, so the button seems to sink.
    const QRect textArea = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
