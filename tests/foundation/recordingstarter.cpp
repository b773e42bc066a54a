/*
 * Keys each applet's command by its number in decimal and passes on whether saving worked.
 */
#include "recordingstarter.h"

#include "platform/usersettings.h"

bool ConfigureApplet(int number, const QString& command)
{
    return SaveSetting(QLatin1String(ControlPanelSettingsApp), QLatin1String(ControlPanelSettingsSection),
                       QString::number(number), command);
}
