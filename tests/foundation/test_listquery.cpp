// The list query reads the embedded database through SQLite's own statement:
// every value must read as the general query reads it, bound values must
// select what they select there, and a refused statement must say so.
#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/listquery.h"
#include "foundation/listtexts.h"
#include "platform/listview.h"
#include "platform/storedtext.h"
#include "support/databases.h"
#include "support/descriptors.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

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
            EXPECT_STREQ(got.metaType().name(), want.metaType().name());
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

// Every kind of column the server's tables and the lists' expressions give,
// with the values that break a careless reading: nulls, empty texts, emoji,
// quotes, a text longer than any buffer, a binary collation's text and a
// blob with zero bytes, the ends of the whole numbers, tiny and huge reals,
// and the server's zero day.
void MakeServerSamples(QSqlDatabase database)
{
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TABLE Ragam (Urut INT, Teks TEXT, Kunci VARCHAR(250), Biner VARCHAR(50) COLLATE utf8mb4_bin, "
        "Panjang LONGTEXT, Gumpal BLOB, Waktu DATETIME, Hari DATE, Jam TIME, Angka DOUBLE, Desimal DECIMAL(14,2), "
        "Kecil TINYINT, Besar BIGINT, Positif BIGINT UNSIGNED) DEFAULT CHARSET=utf8mb4")))
        << query.lastError().text().toStdString();
    query.prepare(QStringLiteral("INSERT INTO Ragam VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QVariantList rows[] = {
        {1, QStringLiteral("Kopi \"Luwak\" 'asli' \\ ñ € ") + emoji, QStringLiteral("  blanks  "),
         QStringLiteral("Bïnär ü"), QString(70000, QLatin1Char('x')) + emoji, QByteArray("\x00\x01\xff", 3),
         QDateTime(QDate(2012, 3, 5), QTime(10, 15, 7)), QDate(2012, 3, 5), QTime(23, 59, 59), 1500000.5,
         QStringLiteral("12345678.90"), -128, std::numeric_limits<qlonglong>::max(),
         std::numeric_limits<qulonglong>::max()},
        {2, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QByteArray(""),
         QDateTime(QDate(1000, 1, 1), QTime(0, 0)), QDate(9999, 12, 31), QTime(0, 0), -1.2345678901234567e-300,
         QStringLiteral("-0.01"), 127, std::numeric_limits<qlonglong>::min(), 0},
        {3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {4, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString(300, QChar(0x00E9)),
         QByteArray(1000, '\x7f'), QVariant(), QVariant(), QVariant(), 1e300, QStringLiteral("0"), 0, 0, 1},
    };
    for (const QVariantList& row : rows) {
        for (const QVariant& value : row)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    // The server's zero day, as an old table may hold it.
    ASSERT_TRUE(QSqlQuery(database).exec(QStringLiteral(
        "INSERT INTO Ragam (Urut, Waktu, Hari, Jam) VALUES (5, '0000-00-00 00:00:00', '0000-00-00', '-838:59:59')")))
        << query.lastError().text().toStdString();
}

void ExpectServerColumnsAsTheGeneralQuery(QSqlDatabase database)
{
    ExpectSameRows(database, {QStringLiteral("SELECT * FROM Ragam ORDER BY Urut"), {}}, 14);
    // What the lists' statements work out on the server: joined and trimmed
    // texts, sums, counts, days of moments, numbers as text.
    ExpectSameRows(database,
                   {QStringLiteral("SELECT CONCAT(Teks, Kunci), TRIM(Kunci), IFNULL(Teks, ''), DATE(Waktu), "
                                   "CAST(Angka AS CHAR), Angka * 2, Desimal + 1, Urut + 0, NULL, Angka / 3, "
                                   "Angka * 1.1, -Angka / 7, Urut + 0.1 + 0.2, Urut * 1e15 + 0.5 "
                                   "FROM Ragam ORDER BY Urut"),
                    {}},
                   14);
    ExpectSameRows(database,
                   {QStringLiteral("SELECT COUNT(*), SUM(Angka), SUM(Desimal), MAX(Waktu), MIN(Teks) FROM Ragam "
                                   "WHERE Urut >= ? AND Teks <> ? AND Waktu < ?"),
                    {1, QStringLiteral("zzz"), QDateTime(QDate(2013, 1, 1), QTime(0, 0))}},
                   5);
    // Texts come as the server sent them, without the general query's copy.
    ListQuery query(database, {QStringLiteral("SELECT Teks, Urut FROM Ragam WHERE Urut = ?"), {1}});
    ASSERT_TRUE(query.next());
    QByteArrayView text;
    ASSERT_TRUE(query.utf8(0, text));
    EXPECT_EQ(QString::fromUtf8(text), query.value(0).toString());
    EXPECT_FALSE(query.utf8(1, text));
    EXPECT_EQ(query.field(QStringLiteral("urut")), 1);
    EXPECT_FALSE(query.next());
}

// The connection serves the general query after a list's statement however
// the statement ended: read to its end, let go after one row or before any,
// or refused.
void ExpectConnectionServesAfterwards(QSqlDatabase database)
{
    auto serves = [&](const char* after) {
        SCOPED_TRACE(after);
        QSqlQuery check(database);
        EXPECT_TRUE(check.exec(QStringLiteral("SELECT COUNT(*) FROM Ragam"))) << check.lastError().text().toStdString();
        EXPECT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toInt(), 5);
    };
    const ListStatement all{QStringLiteral("SELECT * FROM Ragam ORDER BY Urut"), {}};
    {
        ListQuery query(database, all);
        while (query.next()) {
        }
        EXPECT_TRUE(query.lastError().isEmpty());
    }
    serves("read to the end");
    {
        ListQuery query(database, all);
        ASSERT_TRUE(query.next());
        query.finish();
    }
    serves("let go after one row");
    {
        ListQuery query(database, all);
        EXPECT_TRUE(query.isActive());
    }
    serves("let go before any row");
    {
        ListQuery query(database, {QStringLiteral("SELECT Nothing FROM Ragam"), {}});
        EXPECT_FALSE(query.isActive());
    }
    serves("refused");
    {
        ListQuery query(database, {QStringLiteral("SELECT Urut FROM Ragam WHERE Urut = ?"), {}});
        EXPECT_FALSE(query.isActive() && query.next());
    }
    serves("without its bound value");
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
        MakeServerSamples(database);
        ExpectServerColumnsAsTheGeneralQuery(database);
        ExpectConnectionServesAfterwards(database);

        // A connection the server has let go: the list says it was not read.
        QSqlQuery id(database);
        ASSERT_TRUE(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
        {
            QSqlDatabase root = server.rootConnection(QStringLiteral("t-listquery-kill"));
            QSqlQuery(root).exec(QStringLiteral("KILL %1").arg(id.value(0).toLongLong()));
            root.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("t-listquery-kill"));
        ListQuery lost(database, {QStringLiteral("SELECT Urut FROM Ragam"), {}});
        EXPECT_FALSE(lost.isActive() && lost.next());
        EXPECT_FALSE(lost.lastError().trimmed().isEmpty());
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t-listquery"));
    DropServerDatabase(server, name);
    ResetGlobals();
}

// A stored text need not be well-formed UTF-8 (another program wrote it, a
// text was cut): the list query's values and the list's cells read it as the
// engine's own conversion does, which is what the general query shows. The
// forms of broken UTF-8 one by one, then many mixed byte strings.
TEST(ListQuery, BrokenUtf8ReadsAsTheGeneralQueryReadsIt)
{
    ResetGlobals();
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    QSqlDatabase database = DatabaseConnection();
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Broken (Nomor INTEGER, Teks TEXT)")));
    QList<QByteArray> texts = {
        QByteArray("\x80", 1),                 // a lone continuation byte
        QByteArray("\xc0\x80", 2),             // an overlong form
        QByteArray("\xed\xa0\x80", 3),         // a surrogate
        QByteArray("\xf4\x90\x80\x80", 4),     // above U+10FFFF
        QByteArray("Rp \xe2\x82", 5),          // cut at the end
        QByteArray("\xe2\x82 tengah", 9),      // cut in the middle
        QByteArray("\xef\xbf\xbe", 3),         // a non-character
        QByteArray("\xfc\x80\x80\x80\x80\x80\x80\x80", 8), // too many continuation bytes
        QByteArray("ok \xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb1", 14),
        QByteArray("  blanks \xc3\xa9 \x80  ", 15), // blanks around a text that is not plain
        QByteArray("   "),                                // blanks alone
    };
    // Mixed bytes from a fixed sequence, leaning to the ones that start and
    // continue sequences.
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes;
        const int length = 1 + int(next() % 12);
        for (int b = 0; b < length; ++b) {
            const quint32 pick = next();
            bytes += char(pick % 3 == 0 ? 0x80 + pick % 64 : pick % 3 == 1 ? 0xc0 + pick % 64 : 0x20 + pick % 224);
        }
        texts << bytes;
    }
    database.transaction();
    query.prepare(QStringLiteral("INSERT INTO Broken VALUES (?, CAST(? AS TEXT))"));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        query.addBindValue(int(i));
        query.addBindValue(texts[i]);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    database.commit();
    const ListStatement statement{QStringLiteral("SELECT Teks, Nomor FROM Broken ORDER BY Nomor"), {}};
    ExpectSameRows(database, statement, 2);

    const QList<QVariantList> expected = ByQSqlQuery(database, statement);
    ListView list;
    list.AddColumn(QStringLiteral("Teks"), 2000);
    list.AddColumn(QStringLiteral("Rapi"), 2000);
    list.AddColumn(QStringLiteral("Teks lagi"), 2000);
    list.AddColumn(QStringLiteral("Nomor"), 2000);
    list.AddColumn(QStringLiteral("Rapi lagi"), 2000);
    list.AddColumn(QStringLiteral("Nomor lagi"), 2000);
    list.AddColumn(QStringLiteral("Rapi sendiri"), 2000);
    ListQuery rows(database, statement);
    list.BeginFill();
    while (rows.next()) {
        const int row = list.AddRow(QString());
        SetListCell(list, row, 0, rows, 0);
        SetTrimmedListCell(list, row, 1, rows, 0);
        // A run of a text and a whole number: the number reads only the long way.
        SetListCells(list, row, 2, rows, 0, 2);
        SetTrimmedListCells(list, row, 4, rows, 0, 2);
        SetTrimmedListCells(list, row, 6, rows, 0, 1);
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), expected.size());
    for (int r = 0; r < list.Count(); ++r) {
        SCOPED_TRACE(testing::Message() << "text " << r << ": " << texts[r].toHex(' ').toStdString());
        const QString shown = expected[r][0].toString();
        EXPECT_EQ(list.Cell(r, 0), shown);
        EXPECT_EQ(list.Cell(r, 1), TrimBlanks(shown));
        EXPECT_EQ(list.Cell(r, 2), shown);
        EXPECT_EQ(list.Cell(r, 3), QString::number(r));
        EXPECT_EQ(list.Cell(r, 4), TrimBlanks(shown));
        EXPECT_EQ(list.Cell(r, 5), QString::number(r));
        EXPECT_EQ(list.Cell(r, 6), TrimBlanks(shown));
        EXPECT_EQ(StoredUtf8Text(texts[r]), shown);
    }
    rows.finish();
    ResetGlobals();
}

// The engine closes no connection that still has a statement: closing the
// connections while a list reads must let its statement go, or the file
// stays open, and the query then reads no more rows.
TEST(ListQuery, ClosingTheConnectionsLetsAListStatementGo)
{
    ResetGlobals();
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    const int before = OpenDescriptors();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    QSqlQuery make(DatabaseConnection());
    ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE Angka (Nomor INTEGER)")));
    ASSERT_TRUE(make.exec(QStringLiteral("INSERT INTO Angka VALUES (1), (2), (3)")));
    make = QSqlQuery();
    {
        ListQuery rows(DatabaseConnection(), {QStringLiteral("SELECT Nomor FROM Angka ORDER BY Nomor"), {}});
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toLongLong(), 1);
        CloseDatabaseConnections();
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_FALSE(rows.next());
        EXPECT_FALSE(rows.lastError().isEmpty());
    }
    // Opened again, the file reads as before.
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    ListQuery again(DatabaseConnection(), {QStringLiteral("SELECT count(*) FROM Angka"), {}});
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.value(0).toLongLong(), 3);
    again.finish();
    ResetGlobals();
}

// The tests below read rows of a fresh embedded database into a list.
using ListCellsFromRows = EmptyDatabaseTest;

// A run of fields goes into a row's cells in one step: every kind of value
// must read as SetListCell puts it, a null empty, through a fill long enough
// to grow the store, and outside a fill as well.
TEST_F(ListCellsFromRows, ARunOfFieldsFillsItsCellsAsOneByOne)
{
    QSqlDatabase database = DatabaseConnection();
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Run (Nomor INTEGER, A TEXT, B TEXT, C, D TEXT)")));
    const QVariant values[] = {
        QStringLiteral("Nokia"),                      // short: in its cell
        QStringLiteral("Telepon genggam bekas"),      // long: in the store
        QString(),                                    // null
        QStringLiteral(""),                           // empty
        QStringLiteral("Caf\u00e9 \u20ac"),           // not ASCII
        QByteArray("rusak \xc3 \xff", 9),             // a blob: the long way
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"), // an embedded NUL
        QString(5000, QLatin1Char('x')),              // longer than a page
        1500000.5,                                    // a real: the long way
        qlonglong(-42),                               // a whole number: the long way
    };
    constexpr int Kinds = int(std::size(values));
    constexpr int Rows = 3000;
    database.transaction();
    query.prepare(QStringLiteral("INSERT INTO Run VALUES (?, ?, ?, ?, CAST(? AS TEXT))"));
    for (int r = 0; r < Rows; ++r) {
        query.addBindValue(r);
        for (int c = 0; c < 3; ++c)
            query.addBindValue(values[(r + 3 * c) % Kinds]);
        query.addBindValue(QStringLiteral("Barang %1").arg(r).toUtf8());
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    database.commit();
    const ListStatement statement{QStringLiteral("SELECT A, B, C, D FROM Run ORDER BY Nomor"), {}};
    const auto fill = [&](ListView& list, bool asRun, bool inFill) {
        for (int c = 0; c < 5; ++c)
            list.AddColumn(QString::number(c), 1000);
        ListQuery rows(database, statement);
        if (inFill)
            list.BeginFill();
        while (rows.next()) {
            const int row = list.AddNumberedRow(list.Count() + 1);
            if (asRun) {
                SetListCells(list, row, 1, rows, 0, 4);
            } else {
                for (int f = 0; f < 4; ++f)
                    SetListCell(list, row, f + 1, rows, f);
            }
        }
        if (inFill)
            list.EndFill();
    };
    ListView oneByOne;
    fill(oneByOne, false, true);
    ASSERT_EQ(oneByOne.Count(), Rows);
    EXPECT_EQ(oneByOne.Cell(1, 1), QStringLiteral("Telepon genggam bekas"));
    EXPECT_EQ(oneByOne.Cell(2, 1), QString());
    EXPECT_EQ(oneByOne.Cell(9, 1), QStringLiteral("-42"));
    for (bool inFill : {true, false}) {
        SCOPED_TRACE(inFill ? "in a fill" : "outside a fill");
        ListView run;
        fill(run, true, inFill);
        ASSERT_EQ(run.Count(), Rows);
        for (int r = 0; r < Rows; ++r)
            for (int c = 1; c <= 4; ++c)
                ASSERT_EQ(run.Cell(r, c), oneByOne.Cell(r, c)) << "row " << r << " cell " << c;
    }
}

// A stored day in the shape the program writes reads straight from its
// bytes, and shares the cell of its day whatever time follows it; every
// text must show as ListDateText shows it, whatever its shape.
TEST_F(ListCellsFromRows, DaysShowAsTheLongWayShowsThem)
{
    struct Case {
        QByteArray stored;
        bool straight; // read from its bytes
    };
    const Case cases[] = {
        {"2012-03-05 10:15:00", true},
        {"2012-03-05 10:15:00", true}, // the same again: the previous row's cell
        {"2012-03-05T23:59:59.123", true},
        {"2012-03-05", true},
        {"2012-03-05x", false},          // the same day's bytes, then no time
        {"0001-01-01 00:00:00", true},
        {"9999-12-31 23:59:59", true},
        {"2012-02-29 00:00:00", true},   // a leap day
        {"2011-02-29 00:00:00", false},  // no such day
        {"2000-02-29", true},
        {"1900-02-29", false},
        {"0000-01-01 00:00:00", false},  // no year 0
        {"2012-13-01 00:00:00", false},
        {"2012-00-10 00:00:00", false},
        {"2012-04-31 00:00:00", false},
        {"2012-3-5 10:15:00", false},    // short parts
        {"2012-03-0", false},
        {"12-03-2012", false},
        {" 2012-03-05 10:15:00", false}, // a blank before: the long way trims it
        {"2012/03/05 10:15:00", false},
        {"2012-03-05\xc2\xa0" "10:15", false}, // not ASCII after the day
        {"\xef\xbc\x92\xef\xbc\x90\xef\xbc\x91\xef\xbc\x92-03-05", false}, // full-width digits
        {"2012-03-05 \xff\xfe", true},   // malformed after the day
        {QByteArray("2012-03-05\0 10", 14), false},
        {QByteArray("2012-03-05 \0", 12), true},
        {"", false},
        {"05-Mar-2012", false},
        {"2012-03-05 10:15:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex(' ').toStdString());
        char text[ListDateTextBytes];
        const bool straight = ListDateTextOfUtf8(c.stored, text);
        EXPECT_EQ(straight, c.straight);
        if (straight) {
            EXPECT_EQ(QString::fromLatin1(text, ListDateTextBytes), ListDateText(QVariant(StoredUtf8Text(c.stored))));
        }
    }

    QSqlDatabase database = DatabaseConnection();
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Hari (Nomor INTEGER, Tanggal TEXT, Lain)")));
    query.prepare(QStringLiteral("INSERT INTO Hari VALUES (?, CAST(? AS TEXT), ?)"));
    int number = 0;
    const auto insert = [&](const QVariant& day, const QVariant& other) {
        query.addBindValue(number++);
        query.addBindValue(day);
        query.addBindValue(other);
        return query.exec();
    };
    for (const Case& c : cases)
        ASSERT_TRUE(insert(c.stored, c.stored)) << query.lastError().text().toStdString();
    // A null, and values that are not texts in a column without a type.
    ASSERT_TRUE(insert(QVariant(), QVariant()));
    ASSERT_TRUE(insert(QByteArray("2012-03-05"), 20120305));
    ASSERT_TRUE(insert(QByteArray("2012-03-05"), 41000.5));
    ASSERT_TRUE(insert(QByteArray("2012-03-05"), QByteArray("2012-03-05")));
    const ListStatement statement{QStringLiteral("SELECT Tanggal, Lain FROM Hari ORDER BY Nomor"), {}};
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Tanggal"), 1500);
    list.AddColumn(QStringLiteral("Lain"), 1500);
    QStringList expected[2];
    {
        ListQuery rows(database, statement);
        while (rows.next())
            for (int f = 0; f < 2; ++f)
                expected[f] << ListDateText(rows.value(f));
    }
    ListQuery rows(database, statement);
    ListValueCells days = ListDayCells();
    list.BeginFill();
    while (rows.next()) {
        const int row = list.AddNumberedRow(list.Count() + 1);
        days.set(list, row, 1, rows, 0);
        days.set(list, row, 2, rows, 1);
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), expected[0].size());
    EXPECT_EQ(list.Cell(0, 1), QStringLiteral("05-Mar-2012"));
    EXPECT_EQ(list.Cell(4, 1), ListDateText(QVariant(QStringLiteral("2012-03-05x"))));
    for (int r = 0; r < list.Count(); ++r)
        for (int f = 0; f < 2; ++f)
            EXPECT_EQ(list.Cell(r, f + 1), expected[f][r]) << "row " << r << " field " << f;
}

// A value's cell is shared with the first row that showed it: every cell
// must still show the text made from its own row's value, through values
// that come round in turn, a null and an empty text among them, and texts
// that differ only in their letter case, a number and a text of its digits,
// long texts that differ only at their end.
TEST_F(ListCellsFromRows, AFieldOfFewValuesShowsEachRowsOwnText)
{
    QSqlDatabase database = DatabaseConnection();
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Status (Nomor INTEGER, Teks)")));
    const QVariant values[] = {QStringLiteral("BELUM TERJUAL"), QStringLiteral("sudah terjual"), QVariant(),
                               QStringLiteral("Sudah Terjual"), QStringLiteral("RUSAK"), 7, QStringLiteral(""),
                               QStringLiteral("\u00e9t\u00e9"), QStringLiteral("7"),
                               QString(40, QLatin1Char('x')) + QLatin1Char('a'),
                               QString(40, QLatin1Char('x')) + QLatin1Char('b')};
    constexpr int Kinds = int(std::size(values));
    query.prepare(QStringLiteral("INSERT INTO Status VALUES (?, ?)"));
    database.transaction();
    // First each of a pair right after the other.
    const QVariant pairs[] = {values[5], values[8], values[8], values[5], values[9], values[10], QVariant(), values[10]};
    for (int r = 0; r < int(std::size(pairs)); ++r) {
        query.addBindValue(r - 100);
        query.addBindValue(pairs[r]);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    for (int r = 0; r < 400; ++r) {
        query.addBindValue(r);
        // In turn, and now and then the same twice or one skipped.
        query.addBindValue(values[(r + r / 7 + (r % 5 == 0 ? 3 : 0)) % Kinds]);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    database.commit();
    // A number shows apart from a text of the same digits.
    const auto make = [](const QVariant& value) {
        return value.typeId() == QMetaType::QString ? value.toString().toUpper() : QLatin1Char('#') + value.toString();
    };
    const ListStatement statement{QStringLiteral("SELECT Teks FROM Status ORDER BY Nomor"), {}};
    QStringList expected;
    {
        ListQuery rows(database, statement);
        while (rows.next())
            expected << make(rows.value(0));
    }
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Status"), 1500);
    list.AddColumn(QStringLiteral("Lagi"), 1500);
    ListValueCells texts(make);
    ListQuery rows(database, statement);
    list.BeginFill();
    while (rows.next()) {
        const int row = list.AddNumberedRow(list.Count() + 1);
        texts.set(list, row, 1, rows, 0);
        texts.set(list, row, 2, rows, 0);
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), expected.size());
    for (int r = 0; r < list.Count(); ++r) {
        EXPECT_EQ(list.Cell(r, 1), expected[r]) << r;
        EXPECT_EQ(list.Cell(r, 2), expected[r]) << r;
    }
}
