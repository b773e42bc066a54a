/*
 * Keeps dates and numbers in one fixed form whatever the desktop uses, and warns the user when
 * English month names cannot be read.
 */
#include "foundation/regionalsettings.h"

#include "foundation/controlpanel.h"
#include "platform/messagebox.h"

#include <clocale>

namespace {

QDate programDateText(const QString& text)
{
    return ProgramLocale().toDate(text, QStringLiteral("dd MMMM yyyy"));
}

DateTextParser& dateTextParser()
{
    // Empty until a test sets a parser; CheckRegionalSettings then falls back to programDateText.
    static DateTextParser parser;
    return parser;
}

const char* const MonthTexts[] = {
    "01 January 2010", "01 February 2010", "01 March 2010",     "01 April 2010",
    "01 May 2010",     "01 June 2010",     "01 July 2010",      "01 August 2010",
    "01 September 2010", "01 October 2010", "01 November 2010", "01 December 2010",
};

} // namespace

QLocale ProgramLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

void setDateTextParserForTesting(DateTextParser parser)
{
    dateTextParser() = std::move(parser);
}

void CheckRegionalSettings()
{
    // The user's desktop settings are never read nor changed: the month names
    // are read in the program's own locale, whatever LANG says.
    const DateTextParser& parse = dateTextParser();
    // Covers all twelve months, since some names are spelled alike in several languages. The first
    // unreadable one ends the check, so the user sees one message at most.
    for (const char* text : MonthTexts) {
        const QString monthText = QLatin1String(text);
        const QDate date = parse ? parse(monthText) : programDateText(monthText);
        if (date.isValid())
            continue;
        MsgBox({.text = QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan "
                                       "Windows - English (United States). Demi kelancaran, ubahlah "
                                       "settingan Regional Setting ke English (United States)"),
                .title = QStringLiteral("Pengaturan Regional Setting"),
                .buttons = MsgButtons::Ok,
                .icon = MsgIcon::Information});
        ShowControlPanelApplet(16);
        return;
    }
}

void ForceEnglishRegionalSettings()
{
    // Affects only QLocale objects default-constructed afterwards.
    QLocale::setDefault(ProgramLocale());
}

void UseCNumberFormInCLibrary()
{
    // Makes strtod and printf use a decimal point; under a comma locale, "1.5" would be read as 1.
    // On Unix, QCoreApplication's constructor sets the locale from the environment, so this must
    // come after it.
    std::setlocale(LC_NUMERIC, "C");
}
