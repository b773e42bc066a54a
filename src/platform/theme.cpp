/*
 * Holds the colours of each theme and draws the ribbon's background and the program's icon in
 * code. The loaded palette is state shared by the whole program: Load sets its colours and its
 * ribbon theme number together, and Colours loads it at first use. The ribbon functions take the
 * theme as an argument and do not consult that state.
 */
#include "platform/theme.h"

#include "platform/form.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <map>
#include <optional>
#include <tuple>

ThemeColours ThemeColoursFor(int themeIndex)
{
    switch (themeIndex) {
    case 0:
        return {QColor(130, 130, 130), QColor(130, 130, 130), QColor(180, 180, 180),
                QColor(180, 180, 180)};
    case 2:
        return {QColor(180, 180, 180), QColor(200, 200, 200), QColor(230, 230, 230),
                QColor(220, 220, 220)};
    // Theme 1 and any number without a case of its own get the blue set, so an unexpected number
    // still gives valid colours.
    default:
        return {QColor(140, 170, 210), QColor(200, 226, 255), QColor(200, 226, 255),
                QColor(160, 200, 240)};
    }
}

namespace {
std::optional<ThemeColours> loadedColours;
int loadedRibbonTheme = 1;
} // namespace

void AaaaTheme::Load(int themeIndex)
{
    loadedRibbonTheme = themeIndex;
    loadedColours = ThemeColoursFor(themeIndex);
}

bool AaaaTheme::IsLoaded()
{
    return loadedColours.has_value();
}

// The reference points into the stored palette: a later Load changes the colours seen through it,
// and UnloadForTesting ends its validity. The argument counts only while nothing is loaded.
const ThemeColours& AaaaTheme::Colours(int themeIndexIfNotLoaded)
{
    if (!loadedColours)
        Load(themeIndexIfNotLoaded);
    return *loadedColours;
}

int AaaaTheme::RibbonTheme()
{
    return loadedRibbonTheme;
}

void AaaaTheme::UnloadForTesting()
{
    loadedColours.reset();
    loadedRibbonTheme = 1;
}

QColor RibbonBackColor(int theme)
{
    switch (theme) {
    case 0: return QColor(83, 83, 83);
    case 2: return QColor(208, 212, 221);
    default: return QColor(142, 176, 218);
    }
}

QColor RibbonTextColor(int theme)
{
    switch (theme) {
    case 0: return QColor(255, 255, 255);
    case 2: return QColor(76, 83, 92);
    default: return QColor(21, 66, 139);
    }
}

QImage RibbonLoadBackground(int theme, int width, int height, bool footLine)
{
    // The same few sizes are asked for by every window and every paint of
    // the ribbon: each is drawn once (a picture is shared, never changed).
    static std::map<std::tuple<int, int, int, bool>, QImage> drawn;
    // The key holds the numbers as passed, so two unknown themes that look alike are still drawn
    // and kept separately.
    const auto key = std::make_tuple(theme, width, height, footLine);
    if (const auto known = drawn.find(key); known != drawn.end())
        return known->second;
    // At 16 pictures the whole store is emptied before the next is added; copies already handed
    // out keep their own share of the picture data.
    if (drawn.size() >= 16)
        drawn.clear();
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    const QColor base = RibbonBackColor(theme);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0.0, base.lighter(135));
    gradient.setColorAt(0.55, base.lighter(112));
    gradient.setColorAt(1.0, base);
    painter.fillRect(image.rect(), gradient);
    if (footLine) {
        painter.setPen(base.darker(115));
        painter.drawLine(0, image.height() - 1, image.width(), image.height() - 1);
    }
    // Painting ends before the image is copied into the store, so that the copies can share its
    // data.
    painter.end();
    drawn.emplace(key, image);
    return image;
}

// Needs a running QGuiApplication, as QPixmap does.
QIcon ProgramIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A phone: the shop's goods.
    painter.setBrush(QColor(21, 66, 139));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(16, 4, 32, 56), 6, 6);
    painter.setBrush(QColor(176, 237, 255));
    painter.drawRect(QRectF(20, 10, 24, 38));
    painter.setBrush(QColor(255, 128, 0));
    painter.drawEllipse(QPointF(32, 54), 3, 3);
    return QIcon(pixmap);
}

void SetBackColor(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour by itself.
    widget->setAutoFillBackground(true);
}


void TakeRibbonBackground(Form* window, int theme, bool footLine)
{
    // At least 1024 pixels wide: a 1920-pixel screen gives a picture of 1920 by 116, an 800-pixel
    // one still 1024 by 116.
    int wide = 1024;
    if (const QScreen* screen = window->screen())
        wide = qMax(wide, screen->geometry().width());
    const QImage picture = RibbonLoadBackground(theme, wide, RibbonPictureHeight, footLine);
    if (!picture.isNull())
        window->setPicture(picture);
    const QColor ribbon = RibbonBackColor(theme);
    if (ribbon.isValid())
        window->setBackColor(ribbon);
}
