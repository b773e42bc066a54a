#pragma once

#include <QString>

// Opens a file with the program the desktop has for its type (a workbook with
// the spreadsheet program). Tests install one that records instead.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // False when no program took the file.
    virtual bool open(const QString& path);
};

DesktopOpener& desktopOpener();
// nullptr puts the desktop's own back. The caller keeps ownership.
void setDesktopOpener(DesktopOpener* opener);

// Opens the file through the opener in use.
bool OpenWithDesktop(const QString& path);
