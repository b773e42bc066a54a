#include "platform/form.h"

#include <QPainter>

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

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
}
