#pragma once

#include <QColor>
#include <QPushButton>

// The push button every window uses: a flat face whose colour follows the
// mouse (normal, hover, pressed) with a bright band along its top edge.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    // The common colours of the program's buttons.
    static inline const QColor CommonHover = QColor(144, 192, 255);
    static inline const QColor CommonUp = QColor(80, 153, 233);
    static inline const QColor CommonDown = QColor(80, 153, 233);
    static inline const QColor CommonBright = QColor(176, 237, 255);

    explicit PushButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void setColours(const QColor& up, const QColor& hover, const QColor& down, const QColor& bright);
    void setBrightColour(const QColor& bright);
    // The caption's colour while the button is enabled (black unless set).
    void setCaptionColour(const QColor& caption);
    QColor captionColour() const { return m_caption; }

    QColor upColour() const { return m_up; }
    QColor hoverColour() const { return m_hover; }
    QColor downColour() const { return m_down; }
    QColor brightColour() const { return m_bright; }

    // The face colour for the button's present state.
    QColor faceColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_up = CommonUp;
    QColor m_hover = CommonHover;
    QColor m_down = CommonDown;
    QColor m_bright = CommonBright;
    QColor m_caption = Qt::black;
    bool m_hovered = false;
};
