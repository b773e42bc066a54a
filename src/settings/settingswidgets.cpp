/*
 * Builds the frames, labels and text boxes that the settings windows share, all in the font from
 * SettingsFont, and wraps MsgBox for a yes/no question and a plain message. A frame carries its
 * caption colour as a property, because its whole style sheet is written anew when the back colour
 * changes.
 */
#include "settings/settingswidgets.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <algorithm>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QGroupBox* SettingsFrame(const QString& caption, QWidget* parent, const QColor& back, const QColor& captionColour)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(SettingsFont());
    // Must be stored before SetFrameBackColor runs, which reads the colour back from here.
    frame->setProperty("captionColour", captionColour);
    SetFrameBackColor(frame, back);
    return frame;
}

void SetFrameBackColor(QGroupBox* frame, const QColor& back)
{
    const QColor caption = frame->property("captionColour").value<QColor>();
    // The border runs through the middle of the caption, whatever its size.
    const int captionMiddle = std::max(7, QFontMetrics(frame->font()).height() / 2);
    frame->setStyleSheet(QStringLiteral("QGroupBox { background: %1; border: 1px solid rgb(100,120,150); "
                                        "margin-top: %3px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; "
                                        "color: %2; }")
                             .arg(back.name(), caption.name())
                             .arg(captionMiddle));
}

QLabel* TransparentLabel(const QString& text, QWidget* parent, int left, int top, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(SettingsFont());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->move(Twips(left), Twips(top));
    // Comes after font and style are set, since the label's size follows from both.
    label->adjustSize();
    return label;
}

QLineEdit* WhiteBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFont(SettingsFont());
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    return box;
}

QFont SettingsFont(bool bold)
{
    return WinFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

void FitTextToWidth(QWidget* widget, int margin)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    QFont font = widget->font();
    // Needs the widget's final width: 80 pixels with a margin of 3 leave 74 for the text. From
    // 8.25 points it takes at most nine steps down to 6, where it stops even if the text is still
    // too wide.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > widget->width() - 2 * margin)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, bool noByDefault)
{
    // The default button is counted from 0, so 1 puts it on No.
    return MsgBox({.text = text,
                   .title = title,
                   .buttons = MsgButtons::YesNo,
                   .icon = icon,
                   .defaultButton = noByDefault ? 1 : 0,
                   .parent = parent})
           == MsgAnswer::Yes;
}

void Tell(QWidget* parent, const QString& text, MsgIcon icon)
{
    MsgBox({.text = text, .title = QString(), .icon = icon, .parent = parent});
}
