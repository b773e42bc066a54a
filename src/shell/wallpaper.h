#pragma once

#include <QString>

// Where the desktop's wallpaper lives. It is kept in the program's folder, as
// the shop expects it beside the program; when the user may not write there
// (an installed program), in the user's own data folder instead.

inline const QString WallpaperFileName = QStringLiteral("wallpaper.jpg");

// The folder a new wallpaper is written to.
QString WallpaperFolder();
// The wallpaper file the desktop shows.
QString WallpaperFile();

enum class WallpaperChange {
    Replaced,   // the chosen picture is now the wallpaper
    SameFile,   // the chosen file is the wallpaper already; nothing written
    Unreadable, // the chosen file could not be read
    NotAnImage, // the chosen file holds no picture
    NotWritten, // the wallpaper could not be written; the old one stays
};

// Makes a copy of the chosen picture the wallpaper. The file is read and
// decoded first, and the new wallpaper replaces the old one only once it is
// written in full, so a failure at any point leaves the old wallpaper whole.
WallpaperChange ReplaceWallpaper(const QString& source);

inline bool WallpaperChanged(WallpaperChange change)
{
    return change == WallpaperChange::Replaced || change == WallpaperChange::SameFile;
}
