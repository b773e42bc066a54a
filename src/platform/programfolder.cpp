/*
 * Resolves file names against the application's folder, or against a test folder while one is set;
 * QDir::filePath returns an absolute name unchanged.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString testFolder;
}

QString ProgramFolder()
{
    if (!testFolder.isEmpty())
        return testFolder;
    return QCoreApplication::applicationDirPath();
}

QString ProgramFile(const QString& name)
{
    return QDir(ProgramFolder()).filePath(name);
}

void setProgramFolderForTesting(const QString& folder)
{
    testFolder = folder;
}
