// The program's side of the start-up benchmark: the program's own start-up
// on the program folder named by the first argument, in a program of its own
// that links what the program links (and no benchmark library), ending after
// its first paint as the bare window does.
#include "firstpaint.h"

#include "platform/programfolder.h"
#include "startup/submain.h"

#include <QApplication>
#include <QString>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    static EndAfterFirstPaint end;
    return SubMain(argc, argv, [&folder](QApplication& application) {
        setProgramFolderForTesting(folder);
        application.installEventFilter(&end);
    });
}
