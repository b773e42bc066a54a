#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

// The colours of the three themes of the program (0 black, 1 blue, 2 silver),
// as every window takes them for its background.
struct ThemeColours {
    QColor PictureTransaksi;  // lists, reports, the desktop, the password window
    QColor PictureInput;      // entry windows and the operator editor
    QColor PictureKonfirmasi; // the exit confirmation
    QColor PictureRegistrasi; // the operator editor's frames
};

ThemeColours ThemeColoursFor(int themeIndex);

// The hidden palette: computed once, when it loads, from the theme number of
// that moment; later changes of the theme number do not change it.
class AaaaTheme {
public:
    static void Load(int themeIndex);
    static bool IsLoaded();
    // Loads the palette with the given theme when it is not loaded yet.
    static const ThemeColours& Colours(int themeIndexIfNotLoaded = 1);
    // The theme of the palette's own ribbon.
    static int RibbonTheme();
    static void UnloadForTesting();
};

// The ribbon's colours and background picture per theme.
QColor RibbonBackColor(int theme);
QColor RibbonTextColor(int theme);
// The picture is a gradient closed by a darker line along its foot, or
// without that line.
inline constexpr int RibbonPictureHeight = 116;
QImage RibbonLoadBackground(int theme, int width = 1024, int height = RibbonPictureHeight, bool footLine = true);

// The program's icon, drawn in code.
QIcon ProgramIcon();

class QWidget;
// Gives a widget a plain back colour.
void SetBackColor(QWidget* widget, const QColor& colour);

class Form;
// The background a child window of the main window takes from the ribbon:
// its picture, as wide as the screen so that it runs from edge to edge of
// the maximised window, and its back colour. A window whose texts reach down
// over the picture's foot takes it without the line there.
void TakeRibbonBackground(Form* window, int theme, bool footLine = true);
