#pragma once

#include <QString>

// The folder of the program file, where database.ini and wallpaper.jpg live.
QString ProgramFolder();
// The full path of a file in the program's folder.
QString ProgramFile(const QString& name);
void setProgramFolderForTesting(const QString& folder); // empty: the real folder
