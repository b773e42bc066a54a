#include "settings/settingswidgets.h"

#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QGroupBox* SettingsFrame(const QString& caption, QWidget* parent, const QColor& back, const QColor& captionColour)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setProperty("captionColour", captionColour);
    SetFrameBackColor(frame, back);
    return frame;
}

void SetFrameBackColor(QGroupBox* frame, const QColor& back)
{
    const QColor caption = frame->property("captionColour").value<QColor>();
    frame->setStyleSheet(QStringLiteral("QGroupBox { background: %1; border: 1px solid rgb(100,120,150); "
                                        "margin-top: 7px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; "
                                        "color: %2; }")
                             .arg(back.name(), caption.name()));
}

QLabel* TransparentLabel(const QString& text, QWidget* parent, int left, int top, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

QLineEdit* WhiteBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    return box;
}
