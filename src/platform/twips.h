#pragma once

#include <QRect>

class QWidget;

// Window and control geometry is given in twips (1/1440 inch); at 96 dots per
// inch 15 twips make one pixel.
constexpr int TwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Places a widget inside its parent at a position and size given in twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
// Sizes a window to a client size given in twips.
void SizeTwips(QWidget* widget, int width, int height);
