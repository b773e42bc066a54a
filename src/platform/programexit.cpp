/*
 * Ends or restarts the program through one replaceable object, so a caller of programExit() gets
 * whichever instance was set last.
 */
#include "platform/programexit.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

void ProgramExit::EndAtOnce()
{
    // _exit skips the usual flush of stdio buffers, so pending output is written here first.
    std::fflush(nullptr);
    ::_exit(0);
}

bool ProgramExit::StartNewInstance()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, {});
}

namespace {
ProgramExit realExit;
ProgramExit* current = &realExit;
} // namespace

ProgramExit& programExit()
{
    return *current;
}

void setProgramExit(ProgramExit* exit)
{
    current = exit ? exit : &realExit;
}
