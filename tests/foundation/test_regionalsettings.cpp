/*
 * Checks the month-name test and the forced English locale without opening real dialogs or
 * programs. The fixture sets a harmless applet command, while scripted boxes and a recording
 * starter capture what the code under test shows and launches. Tests either set the default locale
 * or replace the date parser, then call the function and read the recorders. Parser, applet
 * command and default locale are process-wide, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "foundation/regionalsettings.h"
#include "recordingstarter.h"
#include "support/scripted.h"

#include <QLocale>

namespace {

class RegionalSettings : public testing::Test {
protected:
    void SetUp() override { ConfigureApplet(16, QStringLiteral("region-tool --dates")); }
    void TearDown() override
    {
        // The parsers set by the tests capture a local list by reference, so they must not outlive
        // the test body.
        setDateTextParserForTesting({});
        ConfigureApplet(16, QString());
        QLocale::setDefault(m_previous);
    }

    ScriptedMessageBox boxes;
    RecordingStarter starter;

private:
    // Copies the default locale while the fixture is constructed, before a test body can change
    // it.
    QLocale m_previous;
};

} // namespace

TEST_F(RegionalSettings, CheckIsSilentUnderAnyLocale)
{
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Indonesian, QLocale::Indonesia), QLocale::c()}) {
        QLocale::setDefault(locale);
        CheckRegionalSettings();
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(starter.starts.isEmpty());
}

TEST_F(RegionalSettings, MonthThatDoesNotReadWarnsThenOpensTheRegionalApplet)
{
    QStringList asked;
    setDateTextParserForTesting([&asked](const QString& text) {
        asked.append(text);
        // May gets an invalid date. Other texts get the month matching their place in the list, so
        // the third, "01 March 2010", gives 2010-03-01.
        return text == QLatin1String("01 May 2010") ? QDate() : QDate(2010, asked.size(), 1);
    });
    // Runs while the box is showing, which proves that the applet starts after the warning and not
    // before it.
    boxes.onShow = [this](const MessageRequest&) { EXPECT_TRUE(starter.starts.isEmpty()); };

    CheckRegionalSettings();

    // The list ends at May: the first unreadable month stops the check, so June is not asked for.
    EXPECT_EQ(asked, QStringList({QStringLiteral("01 January 2010"), QStringLiteral("01 February 2010"),
                                  QStringLiteral("01 March 2010"), QStringLiteral("01 April 2010"),
                                  QStringLiteral("01 May 2010")}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - English "
                             "(United States). Demi kelancaran, ubahlah settingan Regional Setting ke English "
                             "(United States)"));
    EXPECT_EQ(boxes.last().shownTitle(), QStringLiteral("Pengaturan Regional Setting"));
    EXPECT_EQ(boxes.last().buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    ASSERT_EQ(starter.starts.size(), 1);
    // The configured "region-tool --dates" arrives split at the space, into program and argument.
    EXPECT_EQ(starter.starts[0].program, QStringLiteral("region-tool"));
    EXPECT_EQ(starter.starts[0].arguments, QStringList({QStringLiteral("--dates")}));
}

TEST_F(RegionalSettings, CheckAsksForEveryMonthInOrder)
{
    QStringList asked;
    setDateTextParserForTesting([&asked](const QString& text) {
        asked.append(text);
        // Every text reads as 1 January, yet no box appears: a valid date is enough, even with the
        // wrong month.
        return QDate(2010, 1, 1);
    });
    CheckRegionalSettings();
    ASSERT_EQ(asked.size(), 12);
    EXPECT_EQ(asked.first(), QStringLiteral("01 January 2010"));
    EXPECT_EQ(asked.last(), QStringLiteral("01 December 2010"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RegionalSettings, ForcingSetsOnlyTheProgramsOwnLocale)
{
    // German writes this number as 1.234.567,5, so the expectations below fail if the locale stays
    // unchanged.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ForceEnglishRegionalSettings();
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(QLocale().toString(1234567.5, 'f', 1), QStringLiteral("1,234,567.5"));
    EXPECT_EQ(QLocale().toDate(QStringLiteral("01 March 2010"), QStringLiteral("dd MMMM yyyy")),
              QDate(2010, 3, 1));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(starter.starts.isEmpty());
}
