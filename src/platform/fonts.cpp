/*
 * Picks a substitute family for a Windows font name and builds a QFont from it.
 */
#include "platform/fonts.h"

QString FontFamilyFor(const QString& windowsFamily)
{
    // The names compared below must be lowercase, as " Courier New " arrives there as "courier
    // new".
    const QString name = windowsFamily.trimmed().toLower();
    if (name == QLatin1String("courier new") || name == QLatin1String("courier")
        || name == QLatin1String("lucida console") || name == QLatin1String("fixedsys"))
        return QStringLiteral("Liberation Mono");
    if (name == QLatin1String("times new roman") || name == QLatin1String("times"))
        return QStringLiteral("Liberation Serif");
    if (name == QLatin1String("arial") || name == QLatin1String("ms sans serif")
        || name == QLatin1String("microsoft sans serif"))
        return QStringLiteral("Liberation Sans");
    if (name == QLatin1String("tahoma") || name == QLatin1String("verdana")
        || name == QLatin1String("segoe ui"))
        return QStringLiteral("DejaVu Sans");
    // Unlisted and empty names end here, so a family always comes back.
    return QStringLiteral("DejaVu Sans");
}

QFont WinFont(const QString& windowsFamily, double pointSize, bool bold)
{
    QFont font(FontFamilyFor(windowsFamily));
    // Qt rejects a size of zero or less with a warning and keeps the default size.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
