/*
 * Builds the choices for the cash drawer's port and opening code, and reads, checks and writes the
 * chosen pair through the settings store. Input goes through StoredForm, then CashDrawerProblem,
 * then StoreCashDrawerSettings, which checks nothing itself. A port must come from the list, while
 * a code outside the offered ones can still pass. No state is kept here between calls.
 */
#include "settings/cashdrawersettings.h"

#include "foundation/cashdrawer.h"
#include "platform/usersettings.h"

#include <QRegularExpression>

QStringList CashDrawerPorts()
{
    QStringList ports{QStringLiteral("NO")};
    // Gives 51 entries with "NO". The range is also spelled out in CashDrawerProblem's message, so
    // change both together.
    for (const char* kind : {"LPT", "COM"})
        for (int i = 1; i <= 25; ++i)
            ports << QLatin1String(kind) + QString::number(i);
    return ports;
}

QStringList CashDrawerCodes()
{
    return {QStringLiteral("NO"),
            QStringLiteral("27,112,0,48,251"),
            QStringLiteral("27,112,0,50,250"),
            QStringLiteral("27,112,1,49,251"),
            QStringLiteral("27,112,1,50,250"),
            QStringLiteral("27,112,48,55,121"),
            QStringLiteral("27,112,0,50,250"),
            QStringLiteral("27,112,0,25,250"),
            QStringLiteral("27,112,32,55,255"),
            QStringLiteral("27,112,32,25"),
            QStringLiteral("27,120,1"),
            QStringLiteral("27,7,11,55,7")};
}

QString DesignedCashDrawerCode()
{
    return QStringLiteral("27,112,0,25,250");
}

CashDrawerSettings ReadCashDrawerSettings()
{
    const QString app = QLatin1String(CashDrawerSettingsApp);
    const QString section = QLatin1String(CashDrawerSection);
    // Only trimmed, not upper-cased: a stored "lpt1" comes back as it is and would fail the
    // case-sensitive port check.
    return {GetSetting(app, section, QLatin1String(CashDrawerPortKey), QStringLiteral("NO")).trimmed(),
            GetSetting(app, section, QLatin1String(CashDrawerKodeKey), QStringLiteral("NO")).trimmed()};
}

CashDrawerSettings StoredForm(const QString& port, const QString& kode)
{
    return {port.toUpper().trimmed(), kode.toUpper().trimmed()};
}

QString CashDrawerProblem(const CashDrawerSettings& settings)
{
    if (!CashDrawerPorts().contains(settings.port))
        return QStringLiteral("Port cashdrawer tidak dikenal, pilih salah satu dari daftar (NO, LPT1 - LPT25, "
                              "COM1 - COM25)  ");
    // The opener reads any text as a number; what is stored must be the
    // byte values themselves, so that the drawer gets what the operator saw.
    bool plainBytes = settings.kode == QLatin1String("NO");
    if (!plainBytes) {
        static const QRegularExpression byte(QStringLiteral("^[0-9]{1,3}$"));
        plainBytes = true;
        // Empty items are kept by the split, so "27,,1" or a trailing comma fails the pattern.
        for (const QString& item : settings.kode.split(QLatin1Char(',')))
            plainBytes = plainBytes && byte.match(item.trimmed()).hasMatch();
    }
    // Three digits still allow 999, so the pattern alone does not limit the range. "NO" skips the
    // pattern but is passed to CashDrawerBytes too.
    if (!plainBytes || !CashDrawerBytes(settings.kode))
        return QStringLiteral("Kode escape harus berupa angka 0 sampai 255 yang dipisah koma, contoh "
                              "27,112,0,25,250  ");
    return QString();
}

bool StoreCashDrawerSettings(const CashDrawerSettings& settings)
{
    const QString app = QLatin1String(CashDrawerSettingsApp);
    const QString section = QLatin1String(CashDrawerSection);
    // The port goes first; if it cannot be written, the code is not attempted.
    return SaveSetting(app, section, QLatin1String(CashDrawerPortKey), settings.port)
           && SaveSetting(app, section, QLatin1String(CashDrawerKodeKey), settings.kode);
}
