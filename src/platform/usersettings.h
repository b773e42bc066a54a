#pragma once

#include <QString>

// Per-user settings addressed by application name, section and key, as text.
// Each application name has its own INI file in the user's configuration
// folder; a missing value reads as the given default.

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Stores the value and flushes it to disk; false when it could not be stored.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// True when the value is present (stored, possibly empty).
bool HasSetting(const QString& appName, const QString& section, const QString& key);
