#include "foundation/databaseini.h"

#include "platform/programfolder.h"

#include <QStringList>

std::optional<QByteArray> FormatDatabaseIni(const QString& path)
{
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return std::nullopt;
    const bool hasComma = path.contains(QLatin1Char(','));
    // A quote ends a quoted item, and a leading one starts one: such a path
    // could not be read back whole.
    if (path.contains(QLatin1Char('"')) && (hasComma || path.startsWith(QLatin1Char('"'))))
        return std::nullopt;
    const QString line = hasComma ? QLatin1Char('"') + path + QLatin1Char('"') : path;
    return line.toUtf8() + "\r\n";
}

std::optional<QString> ParseDatabaseIni(const QByteArray& content)
{
    const QString text = QString::fromUtf8(content);
    std::optional<QString> last;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isLineEnd = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n) {
        // Blanks before an item are skipped.
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        QString item;
        bool sawItem = true;
        if (text[i] == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) {
                item = text.mid(i + 1);
                i = n;
            } else {
                item = text.mid(i + 1, close - i - 1);
                i = close + 1;
            }
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                ++i;
        } else if (isLineEnd(text[i])) {
            // An empty line is no item.
            sawItem = false;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                ++i;
            item = text.mid(start, i - start);
        }
        if (sawItem)
            last = item.trimmed();
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            // A comma at the very end of a line still ends an (empty) item.
            if (i >= n || isLineEnd(text[i]))
                last = QString();
        } else if (i < n && text[i] == QLatin1Char('\r')) {
            ++i;
            if (i < n && text[i] == QLatin1Char('\n'))
                ++i;
        } else if (i < n && text[i] == QLatin1Char('\n')) {
            ++i;
        }
    }
    return last;
}

QString DatabaseIniPath()
{
    return ProgramFile(QStringLiteral("database.ini"));
}
