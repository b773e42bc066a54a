#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// Base of the program's windows and picture boxes: a back colour and an
// optional picture drawn unscaled at the top-left corner behind the controls.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setBackColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor = QColor(240, 240, 240);
    QImage m_picture;
};
