#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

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

    // What a close request of the window manager (Alt+F4, the close box, a
    // taskbar "Close") does instead of closing the window: the window's own
    // cancel button, run as soon as the request has been answered. The
    // program's own close() still closes the window.
    void setWindowManagerClose(std::function<void()> cancel);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Subclasses that override it call it first.
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_windowManagerClose;
    QColor m_backColor = QColor(240, 240, 240);
    QImage m_picture;
};
