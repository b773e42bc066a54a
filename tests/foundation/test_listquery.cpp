// The list query reads the embedded database through SQLite's own statement:
// every value must read as the general query reads it, bound values must
// select what they select there, and a refused statement must say so.
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/listquery.h"
#include "support/databases.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Every value of every row, with its type, as the general query reads it.
QList<QVariantList> ByQSqlQuery(QSqlDatabase database, const ListStatement& statement)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    EXPECT_TRUE(query.prepare(statement.sql)) << query.lastError().text().toStdString();
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

QList<QVariantList> ByListQuery(QSqlDatabase database, const ListStatement& statement, int columns)
{
    ListQuery query(database, statement);
    EXPECT_TRUE(query.isActive()) << query.lastError().toStdString();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

void ExpectSameRows(QSqlDatabase database, const ListStatement& statement, int columns)
{
    const QList<QVariantList> expected = ByQSqlQuery(database, statement);
    const QList<QVariantList> actual = ByListQuery(database, statement, columns);
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            const QVariant& want = expected[r][c];
            const QVariant& got = actual[r][c];
            EXPECT_EQ(got.metaType(), want.metaType());
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got, want);
            EXPECT_EQ(got.toString(), want.toString());
        }
}

// Texts of every kind, whole numbers, reals (whose text differs between
// SQLite's own and Qt's), nulls, a blob, and stored date-times.
void MakeSamples(QSqlDatabase database, const QString& blobType)
{
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Sample (Teks TEXT, Angka DOUBLE, Bulat BIGINT, "
                                          "Biner %1, Tanggal TEXT)")
                               .arg(blobType)))
        << query.lastError().text().toStdString();
    query.prepare(QStringLiteral("INSERT INTO Sample VALUES (?, ?, ?, ?, ?)"));
    const QVariantList rows[] = {
        {QStringLiteral("Nokia N70"), 1500000.0, 7, QByteArray("\x01\x00\xff", 3), QStringLiteral("2012-03-05 10:15:00")},
        {QStringLiteral("Kopi \"Luwak\" 'asli' ñ €"), 0.1, -3, QByteArray(), QStringLiteral("2012-03-05")},
        {QString(), QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("  blanks  "), 1e21, 9000000000LL, QByteArray("x"), QStringLiteral("31-12-2012")},
        {QStringLiteral(""), 5000.5, 0, QByteArray(), QStringLiteral("2012-12-31T23:59:59")},
        {QChar(0xFEFF) + QStringLiteral("mark"), 12.0, 1, QByteArray(), QStringLiteral("2012-06-01")},
    };
    for (const QVariantList& row : rows) {
        for (const QVariant& value : row)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
}

void ExpectSameAsTheGeneralQuery(QSqlDatabase database)
{
    ExpectSameRows(database, {QStringLiteral("SELECT Teks, Angka, Bulat, Biner, Tanggal FROM Sample ORDER BY Bulat"), {}},
                   5);
    // Bound values of each kind select what they select there.
    const ListStatement bound{
        QStringLiteral("SELECT Teks, Bulat FROM Sample WHERE Tanggal >= ? AND Tanggal < ? AND Bulat <> ? "
                       "AND Angka > ? AND Teks <> ? ORDER BY Bulat"),
        {QStringLiteral("2012-03-05"), QStringLiteral("2012-12-32"), 42, 0.05, QStringLiteral("x")}};
    ExpectSameRows(database, bound, 2);
    EXPECT_EQ(ByListQuery(database, bound, 2).size(), 4);
    ExpectSameRows(database,
                   {QStringLiteral("SELECT Teks FROM Sample WHERE Tanggal = ?"), {QDateTime(QDate(2012, 3, 5), QTime(10, 15))}},
                   1);
    // A null bound value equals nothing.
    ExpectSameRows(database, {QStringLiteral("SELECT count(*) FROM Sample WHERE Bulat = ?"), {QVariant()}}, 1);
}

void ExpectRefusedStatementSaysSo(QSqlDatabase database)
{
    ListQuery refused(database, {QStringLiteral("SELECT Nothing FROM Nowhere"), {}});
    EXPECT_FALSE(refused.isActive());
    EXPECT_FALSE(refused.lastError().isEmpty());
    EXPECT_FALSE(refused.next());
    // Too few bound values: the row filter is not guessed.
    ListQuery unbound(database, {QStringLiteral("SELECT Teks FROM Sample WHERE Bulat = ? AND Teks = ?"), {7}});
    EXPECT_FALSE(unbound.isActive() && unbound.next());
}

} // namespace

TEST(ListQuery, EmbeddedRowsReadAsTheGeneralQueryReadsThem)
{
    ResetGlobals();
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    QSqlDatabase database = DatabaseConnection();
    MakeSamples(database, QStringLiteral("BLOB"));
    ExpectSameAsTheGeneralQuery(database);
    ExpectRefusedStatementSaysSo(database);

    ListQuery closedEarly(database, {QStringLiteral("SELECT Teks FROM Sample"), {}});
    ASSERT_TRUE(closedEarly.next());
    closedEarly.finish();
    EXPECT_FALSE(closedEarly.isActive());
    EXPECT_FALSE(closedEarly.next());
    ResetGlobals();
}

TEST(ListQuery, ServerRowsReadAsTheGeneralQueryReadsThemMysql)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_foundation_listquery");
    DropServerDatabase(server, name);
    {
        QSqlDatabase root = server.rootConnection(QStringLiteral("t-listquery-root"));
        QSqlQuery(root).exec(QStringLiteral("CREATE DATABASE %1").arg(name));
        root.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t-listquery-root"));
    {
        QSqlDatabase database = server.rootConnection(QStringLiteral("t-listquery"), name);
        ASSERT_TRUE(database.isOpen()) << database.lastError().text().toStdString();
        MakeSamples(database, QStringLiteral("BLOB"));
        ExpectSameAsTheGeneralQuery(database);
        ExpectRefusedStatementSaysSo(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t-listquery"));
    DropServerDatabase(server, name);
    ResetGlobals();
}
