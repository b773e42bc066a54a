#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// database.ini beside the program names the database file. It is read as a
// list of items separated by commas and line ends; an item in double quotes
// may hold commas; each item is trimmed and the last one wins.

// The path the file's text names, or nothing when it holds no item.
std::optional<QString> ParseDatabaseIni(const QByteArray& content);
// The text written for a path: one line, quoted when the path holds a comma
// so that it reads back whole. Nothing when the path cannot be written so
// that it reads back (a path holding both a comma and a double quote).
std::optional<QByteArray> FormatDatabaseIni(const QString& path);

QString DatabaseIniPath();
