#pragma once

#include <QFont>
#include <QString>

// Windows font names as the windows and printed documents name them, mapped to
// fonts that every Debian desktop has: Liberation (metric twins of Arial,
// Times New Roman and Courier New) and DejaVu for the rest.
QString FontFamilyFor(const QString& windowsFamily);

// A font by its Windows name and size in points.
QFont WinFont(const QString& windowsFamily, double pointSize, bool bold = false);
