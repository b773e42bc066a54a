/*
 * Paints a window's background and can turn a window manager's close request into a callback.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void Form::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

void Form::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void Form::setWindowManagerClose(std::function<void()> cancel)
{
    m_windowManagerClose = std::move(cancel);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Only the window system sends a spontaneous close.
    if (event->spontaneous() && m_windowManagerClose) {
        event->ignore();
        // Runs once control is back in the event loop; with this as context, the call is dropped
        // if the window is destroyed first.
        QTimer::singleShot(0, this, m_windowManagerClose);
        return;
    }
    QWidget::closeEvent(event);
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    // The back colour still shows beyond the picture and through its transparent parts.
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
}
