#pragma once

#include "foundation/controlpanel.h"

#include <QList>
#include <QStringList>

// Records the programs that would be started instead of starting them.
// Installed for its lifetime.
class RecordingStarter : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    RecordingStarter() { setProgramStarter(this); }
    ~RecordingStarter() override { setProgramStarter(nullptr); }
    RecordingStarter(const RecordingStarter&) = delete;
    RecordingStarter& operator=(const RecordingStarter&) = delete;

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.append({program, arguments});
        return succeeds;
    }

    QList<Start> starts;
    bool succeeds = true;
};

// Gives an applet number a command in the user's settings; an empty command
// takes it away again.
bool ConfigureApplet(int number, const QString& command);
