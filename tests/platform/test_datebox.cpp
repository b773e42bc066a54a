// The date box takes a date typed over the one it shows, part by part, as a
// desktop date picker does.
#include "platform/datebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A date box in the shop's form under a line box that holds the focus.
struct DateBoxWindow {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    DateBox* box = new DateBox(&window);

    explicit DateBoxWindow(const QDate& shown)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        box->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        box->setDate(shown);
        window.show();
        window.activateWindow();
        before->setFocus();
    }
};

} // namespace

TEST(DateBox, TypedDigitsReplaceEachPartAndMoveOnWhenItIsFull)
{
    const struct {
        QDate shown;
        const char* typed;
        QDate taken;
    } cases[] = {
        {QDate(2012, 3, 9), "01012026", QDate(2026, 1, 1)},
        {QDate(2012, 3, 9), "3112", QDate(2012, 12, 31)},  // "1" waits for "2": December
        {QDate(2012, 3, 9), "0572019", QDate(2019, 7, 5)}, // "7" can only be July
        {QDate(2024, 3, 31), "3102", QDate(2024, 2, 29)},  // the day February lacks becomes its last
        {QDate(2012, 3, 9), "01132026", QDate(2026, 3, 1)}, // no 13th month: the "3" alone
        {QDate(2012, 3, 9), "10jan2026", QDate(2026, 1, 10)}, // the month's name still works
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DateBoxWindow w(c.shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        QTest::keyClick(w.before, Qt::Key_Tab);
        DateBox* box = w.box;
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->date(), c.taken) << box->text().toStdString();
    }
}

TEST(DateBox, AClickSelectsThePartUnderTheMouseForTheDigitsTypedAfterIt)
{
    const struct {
        const char* part;
        int letter; // a letter of the part in "09-Mar-2012"
        const char* typed;
        QDate taken;
    } cases[] = {
        {"day", 1, "01012026", QDate(2026, 1, 1)},
        {"month", 4, "122030", QDate(2030, 12, 9)},
        {"year", 9, "2030", QDate(2030, 3, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        DateBoxWindow w(QDate(2012, 3, 9));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        DateBox* box = w.box;
        auto* editor = box->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        const QFontMetrics metrics(editor->font());
        const QString shown = editor->text();
        const int x = editor->contentsRect().left() + 2 + metrics.horizontalAdvance(shown.left(c.letter))
                      + metrics.horizontalAdvance(shown.at(c.letter)) / 2;
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(x, editor->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->date(), c.taken) << box->text().toStdString();
    }
}
