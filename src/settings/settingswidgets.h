#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/messagebox.h"
#include "transactions/entrywidgets.h"

class QGroupBox;

// What the settings windows share in their looks, besides the entry
// windows' (the captions' dark blue, the centring, the window flags).

inline const QColor SettingsBackColor = QColor(142, 176, 218);
inline const QColor FrameCaptionColour = QColor(0, 0, 255);

// A frame with a caption over its upper edge, on its own back colour.
QGroupBox* SettingsFrame(const QString& caption, QWidget* parent, const QColor& back,
                         const QColor& captionColour = QColor(Qt::black));
void SetFrameBackColor(QGroupBox* frame, const QColor& back);

// A label without background at a place in twips that sizes itself to its
// text.
QLabel* TransparentLabel(const QString& text, QWidget* parent, int left, int top,
                         const QColor& colour = QColor(Qt::black));

// The font the settings windows' labels and boxes are written in.
QFont SettingsFont(bool bold = false);

// Makes the widget's font smaller, in quarter points, until its text fits
// its width (less a margin of the given pixels on each side); the stand-ins
// of the shop's fonts run wider than the fonts the windows were laid out in.
void FitTextToWidth(QWidget* widget, int margin = 3);

// A one-line text box with a white background.
QLineEdit* WhiteBox(QWidget* parent);

// A question with Yes and No; true only for Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, bool noByDefault);
// A message with an OK button and an empty title.
void Tell(QWidget* parent, const QString& text, MsgIcon icon);

