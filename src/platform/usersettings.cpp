/*
 * Reads and writes text settings in per-user INI files through QSettings. Each call opens its own
 * QSettings for the application name and addresses the value as "section/key", so no state is kept
 * here between calls.
 */
#include "platform/usersettings.h"

#include <QSettings>
#include <QStringList>

namespace {

QSettings openSettings(const QString& appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName);
}

QString keyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings settings = openSettings(appName);
    const QVariant value = settings.value(keyPath(section, key));
    // Only an absent value gives the default; one stored as empty text comes back empty.
    if (!value.isValid())
        return defaultValue;
    // An INI value holding commas without quotes reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings settings = openSettings(appName);
    settings.setValue(keyPath(section, key), value);
    // setValue only changes the copy in memory; sync writes it out, so the status is read
    // afterwards to catch a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool HasSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings settings = openSettings(appName);
    return settings.contains(keyPath(section, key));
}
