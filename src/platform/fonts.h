#pragma once

#include <QFont>
#include <QString>

// Windows font names as the windows and printed documents name them, mapped to
// fonts that every Debian desktop has: Liberation (metric twins of Arial,
// Times New Roman and Courier New) and DejaVu for the rest.
QString FontFamilyFor(const QString& windowsFamily);

// A font by its Windows name and size in points.
QFont WinFont(const QString& windowsFamily, double pointSize, bool bold = false);

// Starts reading the system's fonts on a worker thread of the application's
// pool. Reading them takes a few milliseconds; started before the first
// window is built, it runs beside the start-up's database work, and the first
// text laid out on the GUI thread waits for it only if it is not done yet.
// Needs the application object.
void StartReadingSystemFonts();
