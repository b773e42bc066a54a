/*
 * Tests how settings records are written to and read from the Pengaturan table, where a row holds
 * a Jenis and its numbered Nilai columns. One shared check takes a record from absent, through
 * partial saves and a doubled row, to a refused write, and runs on both the embedded database and
 * the MySQL server. A separate test holds SQLite's write lock from a second connection to see a
 * save refused.
 */
#include "settingsfixture.h"

#include "foundation/shopheader.h"
#include "transactions/suggestedprice.h"

namespace {

// Builds an expected row: an unset Kode, the Jenis, then twenty Nilai columns, so that Nilai i
// sits at index i + 1. Numbers missing from the map become unset values: with only 1 given,
// nineteen unset ones follow it.
QVariantList Row(const QString& jenis, const QMap<int, QString>& values)
{
    QVariantList row{QVariant(), jenis};
    for (int i = 1; i <= 20; ++i)
        row << (values.contains(i) ? QVariant(values[i]) : QVariant());
    return row;
}

SettingsValues Values(const QMap<int, QString>& values)
{
    SettingsValues list;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        list.append({NilaiColumn(it.key()), it.value()});
    return list;
}

// The records on one road: created by the first save, each save writing its
// own columns only, the first of two rows of a Jenis read and written, and
// the readers of the printed header and the suggested price on that row.
void CheckRecordsOn(QSqlDatabase database)
{
    // The handle is passed by value but shares the caller's connection. The check drops the table
    // near its end, so a caller can't use the records afterwards.
    const QString header = QLatin1String(JenisHeader);
    EXPECT_FALSE(ReadSettingsRecord(database, header, NilaiColumns(1, 3)).found);
    EXPECT_FALSE(ReadShopHeader(database).found);

    // The quotes and the SQL inside must come back as plain text. The null third value is expected
    // back as empty text, not as an unset column.
    const QString quoted = QStringLiteral("Toko 'Maju' \"Jaya\"; DROP TABLE Pengaturan; --");
    const QMap<int, QString> shortSave{{1, quoted}, {2, QStringLiteral("  Jl. Mawar 1  ")}, {3, QString()}};
    ASSERT_TRUE(WriteSettingsRecord(database, header, Values(shortSave)));
    EXPECT_EQ(SettingsRows(database, header), QList<QVariantList>{Row(header, {{1, quoted},
                                                                               {2, "  Jl. Mawar 1  "},
                                                                               {3, ""}})});

    const QMap<int, QString> fullSave{{1, "A"}, {2, "B"}, {3, "C"}, {4, "Promo"}, {11, "F1"}, {12, "F2"},
                                      {13, "F3"}, {14, "SJ"}};
    ASSERT_TRUE(WriteSettingsRecord(database, header, Values(fullSave)));
    // This save names columns 1 to 3 only, so "Promo" in 4 and the values in 11 to 14 must survive
    // it.
    ASSERT_TRUE(WriteSettingsRecord(database, header, Values({{1, "Toko"}, {2, "Jalan"}, {3, "0812"}})));
    EXPECT_EQ(SettingsRows(database, header),
              QList<QVariantList>{Row(header, {{1, "Toko"}, {2, "Jalan"}, {3, "0812"}, {4, "Promo"}, {11, "F1"},
                                               {12, "F2"}, {13, "F3"}, {14, "SJ"}})});
    const ShopHeader printed = ReadShopHeader(database);
    EXPECT_TRUE(printed.found);
    EXPECT_EQ(printed.lines[0], QStringLiteral("Toko"));

    // Two rows of one Jenis: the first is shown, written and read.
    const QString markup = QLatin1String(JenisSaranLaba);
    AddSettingsRow(database, markup, {"10", "20", "30"});
    AddSettingsRow(database, markup, {"50", "60", "70"});
    // text() counts from 0 within the columns asked for, so text(1) is the second column: "20" in
    // the first row.
    EXPECT_EQ(ReadSettingsRecord(database, markup, NilaiColumns(1, 3)).text(1), QStringLiteral("20"));
    ASSERT_TRUE(WriteSettingsRecord(database, markup, Values({{1, "15"}, {2, "25"}, {3, "12.5"}})));
    EXPECT_EQ(SettingsRows(database, markup),
              (QList<QVariantList>{Row(markup, {{1, "15"}, {2, "25"}, {3, "12.5"}}),
                                   Row(markup, {{1, "50"}, {2, "60"}, {3, "70"}})}));
    const MarkupPercentages read = ReadMarkupPercentages(database);
    EXPECT_EQ(read.baru, QStringLiteral("15"));
    EXPECT_EQ(read.rekondisi, QStringLiteral("12.5"));
    // REKONDISI takes the third markup: 1000000 plus 12.5 percent is 1125000.
    EXPECT_EQ(SuggestedPriceText(1000000, QStringLiteral("REKONDISI"), read), QStringLiteral("1125000"));

    // A database that refuses the write: told, and nothing stored.
    QSqlQuery drop(database);
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE %1")
                              .arg(SqlDialect::forDatabase(database).quoteName(QString::fromLatin1(Tbl::Pengaturan)))));
    QString why;
    EXPECT_FALSE(WriteSettingsRecord(database, header, Values({{1, "X"}}), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(ReadSettingsRecord(database, header, NilaiColumns(1, 3)).found);
}

} // namespace

TEST_F(SettingsTest, RecordsOnTheEmbeddedDatabase)
{
    CheckRecordsOn(db());
}

TEST_F(SettingsTest, RecordWriteWaitsForNoOtherWriterAndAddsNoSecondRow)
{
    // Another program holding the write lock: the save is refused whole.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-writer"));
    other.setDatabaseName(Globals::AccessDatabasePath);
    ASSERT_TRUE(other.open());
    {
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QSqlQuery shortWait(db());
        // Keeps the refusal quick: the save gives up after waiting 100 milliseconds for the lock.
        shortWait.exec(QStringLiteral("PRAGMA busy_timeout = 100"));
        EXPECT_FALSE(WriteSettingsRecord(db(), QLatin1String(JenisHeader), {{NilaiColumn(1), "A"}}));
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    other.close();
    // Qt wants no query or handle left in use when a connection is removed: the inner block has
    // ended the queries, and this assignment drops the last handle.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other-writer"));
    EXPECT_TRUE(SettingsRows(db(), QLatin1String(JenisHeader)).isEmpty());
    ASSERT_TRUE(WriteSettingsRecord(db(), QLatin1String(JenisHeader), {{NilaiColumn(1), "A"}}));
    ASSERT_TRUE(WriteSettingsRecord(db(), QLatin1String(JenisHeader), {{NilaiColumn(1), "B"}}));
    EXPECT_EQ(SettingsRows(db(), QLatin1String(JenisHeader)).size(), 1);
}

TEST(SettingsRecordsMysql, RecordsOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_settings_records"))) << LastConnectionError().toStdString();
    CheckRecordsOn(DatabaseConnection());
    ResetGlobals();
    DropServerDatabase(server, QStringLiteral("t_settings_records"));
}
