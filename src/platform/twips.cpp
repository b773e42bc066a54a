/*
 * Converts twips to rounded pixels and applies them to a widget: 1000 twips become 67 pixels.
 */
#include "platform/twips.h"

#include <QWidget>

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SizeTwips(QWidget* widget, int width, int height)
{
    widget->resize(Twips(width), Twips(height));
}
