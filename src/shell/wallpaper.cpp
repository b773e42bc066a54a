/*
 * Decides which wallpaper file is shown and written, going by whether the program's folder is
 * writable at the time of each call. ReplaceWallpaper tests the chosen picture in memory before it
 * touches the disk.
 */
#include "shell/wallpaper.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool programFolderWritable()
{
    const QFileInfo folder(ProgramFolder());
    return folder.isDir() && folder.isWritable();
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

QString WallpaperFolder()
{
    return programFolderWritable() ? ProgramFolder() : userFolder();
}

QString WallpaperFile()
{
    // A user who cannot write beside the program sees their own copy once they have one, and until
    // then the program's.
    if (!programFolderWritable()) {
        const QString own = QDir(userFolder()).filePath(WallpaperFileName);
        if (QFileInfo::exists(own))
            return own;
    }
    return ProgramFile(WallpaperFileName);
}

WallpaperChange ReplaceWallpaper(const QString& source)
{
    const QFileInfo chosen(source);
    const QFileInfo current(WallpaperFile());
    // A missing file has an empty canonical path, so without the exists checks two missing files
    // would count as the same.
    if (chosen.exists() && current.exists() && chosen.canonicalFilePath() == current.canonicalFilePath())
        return WallpaperChange::SameFile;

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return WallpaperChange::Unreadable;
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return WallpaperChange::Unreadable;
    input.close();
    // Decoding is only a test; the original bytes are written, so nothing is recompressed.
    if (QImage::fromData(bytes).isNull())
        return WallpaperChange::NotAnImage;

    const QString folder = WallpaperFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return WallpaperChange::NotWritten;
    QSaveFile output(QDir(folder).filePath(WallpaperFileName));
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return WallpaperChange::NotWritten;
    return WallpaperChange::Replaced;
}
