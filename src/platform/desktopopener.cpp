/*
 * Sends a path to the opener in use, held in one process-wide pointer that falls back to a
 * built-in instance handing QDesktopServices a file URL.
 */
#include "platform/desktopopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
DesktopOpener systemOpener;
DesktopOpener* currentOpener = &systemOpener;
} // namespace

bool DesktopOpener::open(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

DesktopOpener& desktopOpener()
{
    return *currentOpener;
}

void setDesktopOpener(DesktopOpener* opener)
{
    currentOpener = opener ? opener : &systemOpener;
}

bool OpenWithDesktop(const QString& path)
{
    return desktopOpener().open(path);
}
