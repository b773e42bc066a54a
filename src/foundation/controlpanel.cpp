#include "foundation/controlpanel.h"

#include "platform/usersettings.h"

#include <QProcess>

bool ProgramStarter::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

namespace {
ProgramStarter realStarter;
ProgramStarter* currentStarter = &realStarter;

bool isApplet(int number)
{
    // 5 and 6 were keyboard shortcuts of another desktop and 20 an add-on
    // offered for download; the program sends no keystrokes and downloads
    // nothing.
    return (number >= 0 && number <= 4) || (number >= 7 && number <= 19);
}
} // namespace

ProgramStarter& programStarter()
{
    return *currentStarter;
}

void setProgramStarter(ProgramStarter* starter)
{
    currentStarter = starter ? starter : &realStarter;
}

bool ShowControlPanelApplet(int number)
{
    if (!isApplet(number))
        return false;
    const QString command = GetSetting(QLatin1String(ControlPanelSettingsApp),
                                       QLatin1String(ControlPanelSettingsSection),
                                       QString::number(number));
    QStringList parts = QProcess::splitCommand(command);
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    const QString program = parts.takeFirst();
    return programStarter().startDetached(program, parts);
}
