// The goods list, the contacts list and the catalogue when their statement
// fails: the operator is told once that the list could not be filled, on both
// roads, and an operator table that cannot be read is told once as well.
#include "contactsfixture.h"

#include "foundation/rights.h"
#include "masterdata/aabarang.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "support/scripted.h"

#include <QLineEdit>
#include <QTest>

namespace {

const QString NotFilled = QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. ");

class UnreadableLists : public ContactsTest {
protected:
    void TearDown() override
    {
        AaBarang::Unload();
        ContactsTest::TearDown();
    }

    // The texts shown that start with the given one.
    QStringList shown(const QString& start) const
    {
        QStringList found;
        for (const QString& text : boxes.texts())
            if (text.startsWith(start))
                found << text;
        return found;
    }

    void drop(const char* table)
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE %1").arg(SqlDialect::forDatabase(db()).quoteName(Tx(table)))))
            << query.lastError().text().toStdString();
    }

    // Each list opened (and the catalogue searched) once: one message each.
    void checkEachListTellsItCouldNotBeFilled()
    {
        drop(Tbl::MASTERBARANG);
        drop(Tbl::MASTERDokter);
        AaBarang::BringForward();
        settle();
        ASSERT_NE(AaBarang::Peek(), nullptr);
        EXPECT_EQ(AaBarang::Peek()->LV1->Count(), 0);
        EXPECT_EQ(shown(NotFilled).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        AaBarang::Unload();
        settle();

        boxes.clear();
        AaDokter::BringForward();
        settle();
        ASSERT_NE(AaDokter::Peek(), nullptr);
        EXPECT_EQ(AaDokter::Peek()->LV1->Count(), 0);
        EXPECT_EQ(shown(NotFilled).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        AaDokter::Unload();
        settle();

        boxes.clear();
        FrmKatalog::ShowWindow();
        settle();
        FrmKatalog* catalogue = FrmKatalog::Peek();
        ASSERT_NE(catalogue, nullptr);
        QTest::keyClicks(catalogue->TxtCari, QStringLiteral("A"));
        QTest::keyClick(catalogue->TxtCari, Qt::Key_Return);
        EXPECT_EQ(catalogue->LV1->Count(), 0);
        EXPECT_EQ(shown(NotFilled).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
    }

    // An operator table that cannot be read: the goods list and the contacts
    // list each say so once, and show no command that needs a right.
    void checkUnreadableRightsAreToldOnce()
    {
        drop(Tbl::MASTERUSER);
        Globals::CurrentOperatorName = QStringLiteral("kasir");
        const QString rights = RightsUnreadableMessage(QString());
        AaBarang::BringForward();
        settle();
        ASSERT_NE(AaBarang::Peek(), nullptr);
        EXPECT_EQ(shown(rights).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(AaBarang::Peek()->CmdTambah->isHidden());
        AaBarang::Unload();
        settle();

        boxes.clear();
        AaDokter::BringForward();
        settle();
        ASSERT_NE(AaDokter::Peek(), nullptr);
        EXPECT_EQ(shown(rights).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(AaDokter::Peek()->CmdTambah->isHidden());
    }

    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(UnreadableLists, EachListTellsItCouldNotBeFilledOnTheEmbeddedRoad)
{
    openSqlite();
    checkEachListTellsItCouldNotBeFilled();
}

TEST_F(UnreadableLists, EachListTellsItCouldNotBeFilledOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_unreadable_lists"));
    checkEachListTellsItCouldNotBeFilled();
}

TEST_F(UnreadableLists, AnotherTerminalsLockPastTheBusyTimeOutIsTold)
{
    openSqlite();
    ASSERT_TRUE(insertContact(db(), ContactEntry{QStringLiteral("D1"), QStringLiteral("Dokter Satu")}));
    // The busy time-out made short, so that the test need not wait it out.
    QSqlQuery(db()).exec(QStringLiteral("PRAGMA busy_timeout = 100"));
    QSqlQuery lock(other());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    AaDokter::BringForward();
    settle();
    ASSERT_NE(AaDokter::Peek(), nullptr);
    EXPECT_EQ(AaDokter::Peek()->LV1->Count(), 0);
    EXPECT_EQ(shown(NotFilled).size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
    lock.exec(QStringLiteral("ROLLBACK"));
    // Once the other terminal is done, the next activation fills the list.
    boxes.clear();
    AaDokter::Peek()->Form_Activate();
    EXPECT_EQ(AaDokter::Peek()->LV1->Count(), 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(UnreadableLists, UnreadableRightsAreToldOnceOnTheEmbeddedRoad)
{
    openSqlite();
    checkUnreadableRightsAreToldOnce();
}

TEST_F(UnreadableLists, UnreadableRightsAreToldOnceOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_unreadable_lists"));
    checkUnreadableRightsAreToldOnce();
}
