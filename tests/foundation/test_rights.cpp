/*
 * Builds a MASTERUSER table, puts operator rows in it with addOperator, reads one operator's
 * rights with OperatorRights and compares what Holds and TableReadable answer. The table has to
 * exist before a row goes in, and the row before the rights are read. RuleTable runs the rules
 * case by case on the fixture's database, the next two tests look at separate columns and at the
 * message for an unreadable table, and the last repeats the text and name rules on a MySQL server.
 */
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/rights.h"
#include "foundation/schema.h"
#include "support/databases.h"
#include "support/scripted.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

// A right value to store: a text, or null.
using Stored = std::optional<QString>;

// The column name is put into the statement's text, because a placeholder can stand for a value
// but not for a column; the name and the value are bound. A failed ASSERT here leaves only this
// helper: the calling test records the failure and goes on.
void addOperator(QSqlDatabase database, const QString& name, const QString& column, const Stored& value)
{
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                       .arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(Col::Nama), column));
    insert.addBindValue(name);
    // A typed null variant is bound as SQL NULL. It differs from QString(""), which is stored as
    // an empty text, so the "null" and "other text: empty" cases test two different stored values.
    insert.addBindValue(value ? QVariant(*value) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(insert.exec());
}

using RightsTest = EmptyDatabaseTest;

// With storedName null no row is added, so storedColumn and stored play no part in that case.
struct RightCase {
    const char* what;
    bool withTable;
    const char* storedName;   // nullptr: no operator row
    const char* storedColumn; // the column the row's value goes into
    Stored stored;
    const char* signedIn;     // CurrentOperatorName
    const char* asked;        // the right column asked for
    bool held;
    // Tells two refusals apart: a right can be refused on a readable table, or because the table
    // could not be read at all.
    bool readable;
};

// T and F stand above rightCases because the variables of one source file are initialised from top
// to bottom, and the table copies them.
const QString T = QString::fromLatin1(RightTrueText);
const QString F = QString::fromLatin1(RightFalseText);

// With nobody signed in, a readable table without operators grants the right; the same question
// with "admin" stored is refused. The name x' OR '1'='1 would match the admin row if it were
// pasted into the query, so its refusal shows it is compared as a plain text.
const RightCase rightCases[] = {
    {"nobody signed in, readable empty table", true, nullptr, "pembelian", T, "", "pembelian", true, true},
    {"nobody signed in, table has an operator", true, "admin", "pembelian", T, "", "pembelian", false, true},
    {"nobody signed in, table unreadable", false, nullptr, "pembelian", T, "", "pembelian", false, false},
    {"true text", true, "admin", "pembelian", T, "admin", "pembelian", true, true},
    {"false text", true, "admin", "pembelian", F, "admin", "pembelian", false, true},
    {"null", true, "admin", "pembelian", std::nullopt, "admin", "pembelian", false, true},
    {"other text: lower-case true", true, "admin", "pembelian", QStringLiteral("true"), "admin", "pembelian", false, true},
    {"other text: -1", true, "admin", "pembelian", QStringLiteral("-1"), "admin", "pembelian", false, true},
    {"other text: empty", true, "admin", "pembelian", QString(""), "admin", "pembelian", false, true},
    {"no row for the name", true, "admin", "pembelian", T, "kasir", "pembelian", false, true},
    {"missing column", true, "admin", "pembelian", T, "admin", "Vas", false, true},
    {"column named in another case", true, "admin", "pembelian", T, "admin", "PEMBELIAN", true, true},
    {"name with a quote", true, "o'neil", "laporan", T, "o'neil", "laporan", true, true},
    {"quote that would end the text", true, "admin", "laporan", T, "x' OR '1'='1", "laporan", false, true},
    {"name in another case", true, "Admin", "pengaturan", T, "ADMIN", "pengaturan", true, true},
    {"signed in, table unreadable", false, nullptr, "pembelian", T, "admin", "pembelian", false, false},
};

TEST_F(RightsTest, RuleTable)
{
    for (const RightCase& c : rightCases) {
        SCOPED_TRACE(c.what);
        QSqlDatabase database = DatabaseConnection();
        // The cases share one database, so the table of the case before is dropped first. Where
        // withTable is false it then stays missing, which makes the unreadable case.
        QSqlQuery(database).exec(QStringLiteral("DROP TABLE IF EXISTS MASTERUSER"));
        if (c.withTable) {
            ASSERT_TRUE(CreateTables(database, false));
            if (c.storedName)
                addOperator(database, QString::fromUtf8(c.storedName), QString::fromLatin1(c.storedColumn), c.stored);
        }
        const OperatorRights rights = OperatorRights::Read(database, QString::fromUtf8(c.signedIn));
        EXPECT_EQ(rights.Holds(QString::fromLatin1(c.asked)), c.held);
        EXPECT_EQ(rights.TableReadable(), c.readable);
    }
}

TEST_F(RightsTest, EachRightReadsItsOwnColumn)
{
    QSqlDatabase database = DatabaseConnection();
    ASSERT_TRUE(CreateTables(database, false));
    addOperator(database, QStringLiteral("admin"), QStringLiteral("pembelian"), T);
    // Without a WHERE the one row is changed. It then holds pembelian from the insert, laporan
    // 'False' and psw 'True', while pengaturan was never written.
    QSqlQuery(database).exec(QStringLiteral("UPDATE MASTERUSER SET laporan = 'False', psw = 'True'"));
    const OperatorRights rights = OperatorRights::Read(database, QStringLiteral("admin"));
    EXPECT_TRUE(rights.Holds(QStringLiteral("pembelian")));
    EXPECT_FALSE(rights.Holds(QStringLiteral("laporan")));
    EXPECT_TRUE(rights.Holds(QStringLiteral("psw")));
    EXPECT_FALSE(rights.Holds(QStringLiteral("pengaturan"))); // null
}

TEST_F(RightsTest, UnreadableTableIsToldOnceAndRefuses)
{
    // Stands before the read, so that the message raised there is counted.
    ScriptedMessageBox boxes;
    Globals::CurrentOperatorName.clear();
    const OperatorRights rights = OperatorRights::ReadCurrent();
    EXPECT_FALSE(rights.Holds(QStringLiteral("pengaturan")));
    EXPECT_FALSE(rights.Holds(QStringLiteral("pembelian")));
    // One message after one read and two refused questions: asking Holds again does not tell it
    // again.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(RightsUnreadableMessage(QString()))) << boxes.last().text.toStdString();

    boxes.clear();
    ASSERT_TRUE(CreateTables(DatabaseConnection(), false));
    // The same empty sign-in now meets a readable table without operators, so the right is held
    // and no message comes.
    EXPECT_TRUE(HasRight(QStringLiteral("pengaturan")));
    EXPECT_EQ(boxes.count(), 0);
}

// Both roads store the true text bound as a text and read it back the same.
TEST(RightsMysql, StoredTextAndQuotedNameOnServer)
{
    REQUIRE_TEST_SERVER(server);
    const QString name = QStringLiteral("t_shell_rights");
    DropServerDatabase(server, name);
    {
        QSqlDatabase root = server.rootConnection(QStringLiteral("t-shell-rights-root"));
        ASSERT_TRUE(QSqlQuery(root).exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(name)));
        // The handle goes out of scope before removeDatabase, which Qt requires of a connection
        // that is being removed.
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t-shell-rights-root"));
    {
        QSqlDatabase database = server.rootConnection(QStringLiteral("t-shell-rights"), name);
        ASSERT_TRUE(database.isOpen());
        ASSERT_TRUE(CreateTables(database, true));
        addOperator(database, QStringLiteral("o'neil"), QStringLiteral("pembelian"), T);
        QSqlQuery(database).exec(QStringLiteral("UPDATE MASTERUSER SET penjualan = 'False'"));

        // Stored as o'neil and asked for as O'NEIL: the quote and the letter case are both tried
        // on the server.
        const OperatorRights rights = OperatorRights::Read(database, QStringLiteral("O'NEIL"));
        EXPECT_TRUE(rights.TableReadable());
        EXPECT_TRUE(rights.Holds(QStringLiteral("Pembelian")));
        EXPECT_FALSE(rights.Holds(QStringLiteral("penjualan")));
        EXPECT_FALSE(rights.Holds(QStringLiteral("laporan")));
        EXPECT_FALSE(rights.Holds(QStringLiteral("Vas")));
        // An empty name is refused here because the table already holds an operator.
        EXPECT_FALSE(OperatorRights::Read(database, QString()).Holds(QStringLiteral("pembelian")));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t-shell-rights"));
    DropServerDatabase(server, name);
}

} // namespace
