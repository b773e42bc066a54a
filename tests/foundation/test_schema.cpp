#include <gtest/gtest.h>

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/operators.h"
#include "foundation/schema.h"
#include "support/databases.h"
#include "support/olderserver.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QStringList registryColumns(const QString& table)
{
    QStringList names;
    for (const ColumnDef& column : FindTable(table)->columns)
        names << column.name;
    return names;
}

// The key column of an SQLite table, from its table information.
QString sqliteKey(QSqlDatabase database, const QString& table)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (query.next())
        if (query.value(5).toInt() > 0)
            return query.value(1).toString();
    return QString();
}

QString schemaText(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT name || ':' || sql FROM sqlite_master ORDER BY name"));
    QStringList lines;
    while (query.next())
        lines << query.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        folder = std::make_unique<TempProgramFolder>();
        folder->makeEmptyDatabase();
    }
    void TearDown() override
    {
        folder.reset();
        ResetGlobals();
    }
    std::unique_ptr<TempProgramFolder> folder;
};

} // namespace

TEST(SchemaRegistry, TablesAndColumnsInTheirOrder)
{
    struct Expected {
        const char* table;
        int columns;
        const char* key;
        const char* first;
        const char* last;
    };
    const Expected tables[] = {
        {"MASTERUSER", 105, "Nama", "Nama", "pengaturan"},
        {"Pengaturan", 22, "", "Kode", "Nilai20"},
        {"TRANSAKSIJUALBELI", 31, "Kode", "Kode", "Keterangan"},
        {"MASTERBARANG", 15, "Kode", "Kode", "Rak"},
        {"KodeAuto", 2, "", "Jenis", "Nilai"},
        {"MASTERSUPLIER", 2, "Kode", "Kode", "Nama"},
        {"Kategori", 1, "", "Kategori", "Kategori"},
        {"Satuan", 1, "", "satuan", "satuan"},
        {"MASTERDokter", 9, "Kode", "Kode", "keterangan"},
    };
    ASSERT_EQ(SchemaTables().size(), std::size(tables));
    for (size_t i = 0; i < std::size(tables); ++i) {
        const TableDef& table = SchemaTables()[i];
        EXPECT_EQ(table.name, QString::fromLatin1(tables[i].table));
        EXPECT_EQ(int(table.columns.size()), tables[i].columns) << tables[i].table;
        EXPECT_EQ(table.keyColumn, QString::fromLatin1(tables[i].key));
        EXPECT_EQ(table.columns.front().name, QString::fromLatin1(tables[i].first));
        EXPECT_EQ(table.columns.back().name, QString::fromLatin1(tables[i].last));
    }
    const QStringList user = registryColumns(QStringLiteral("MASTERUSER"));
    EXPECT_EQ(user.mid(0, 5), (QStringList{"Nama", "Alamat", "Telepon", "Password", "Barang"}));
    EXPECT_EQ(user.indexOf(QStringLiteral("laporan")), 59);
    EXPECT_EQ(user.indexOf(QStringLiteral("laporan39")), 98);
    EXPECT_EQ(user.mid(99), (QStringList{"LainLain", "Katalog", "backoffice", "kalkulator", "psw", "pengaturan"}));
    EXPECT_FALSE(user.contains(QStringLiteral("Vas"), Qt::CaseInsensitive));
    EXPECT_EQ(ServerOnlyTables().size(), 30u);

    // Text, memo and date columns of the unit row as the shop has always kept them.
    int text = 0, memo = 0, dates = 0;
    for (const char* name : {"MASTERUSER", "Pengaturan", "TRANSAKSIJUALBELI"})
        for (const ColumnDef& column : FindTable(QString::fromLatin1(name))->columns) {
            text += column.kind == ColumnKind::Text;
            memo += column.kind == ColumnKind::Memo;
            dates += column.kind == ColumnKind::DateTime;
        }
    EXPECT_EQ(text + memo + dates, 158);
    EXPECT_EQ(text, 144);
    EXPECT_EQ(memo, 8);
    EXPECT_EQ(dates, 6);
}

TEST_F(SchemaTest, EmptyFileGetsEveryTableAndASecondRunChangesNothing)
{
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(CreateAccessTables());
    EXPECT_TRUE(AddMissingColumns());
    QSqlDatabase database = DatabaseConnection();
    for (const TableDef& table : SchemaTables()) {
        EXPECT_EQ(StoredColumns(database, table.name), registryColumns(table.name)) << table.name.toStdString();
        EXPECT_EQ(sqliteKey(database, table.name), table.keyColumn) << table.name.toStdString();
        QSqlQuery count(database);
        count.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table.name));
        ASSERT_TRUE(count.next());
        EXPECT_EQ(count.value(0).toInt(), 0);
    }
    // Only the server road keeps the single-column tables.
    EXPECT_TRUE(StoredColumns(database, QStringLiteral("uuuuuuuuu")).isEmpty());

    QSqlQuery indexes(database);
    ASSERT_TRUE(indexes.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'Idx%' ORDER BY name")));
    QStringList names;
    while (indexes.next())
        names << indexes.value(0).toString();
    EXPECT_EQ(names, (QStringList{"IdxNomorSeri", "IdxTanggalPembelian", "IdxTanggalPenjualan"}));

    // The serial lookup of the entry windows finds its rows through the index.
    ASSERT_TRUE(indexes.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT Kode FROM TRANSAKSIJUALBELI "
                                            "WHERE UPPER(TRIM(NomorSeri)) = UPPER('x')")));
    QString plan;
    while (indexes.next())
        plan += indexes.value(3).toString();
    EXPECT_TRUE(plan.contains(QStringLiteral("IdxNomorSeri"))) << plan.toStdString();

    const QString before = schemaText(database);
    EXPECT_TRUE(CreateAccessTables());
    EXPECT_TRUE(AddMissingColumns());
    EXPECT_EQ(schemaText(database), before);
}

// A file the steps found complete is trusted until its tables change: an
// index dropped, or a table dropped, by another tool is made again.
TEST_F(SchemaTest, CompleteFileIsTrustedUntilItsTablesChange)
{
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    ASSERT_TRUE(AddMissingColumns());
    QSqlDatabase database = DatabaseConnection();
    const QString complete = schemaText(database);
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    EXPECT_NE(query.value(0).toInt(), 0); // the stamp
    query.finish();

    ASSERT_TRUE(query.exec(QStringLiteral("DROP INDEX IdxNomorSeri")));
    ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE PENGATURAN")));
    query.finish();
    EXPECT_TRUE(CreateAccessTables());
    EXPECT_TRUE(AddMissingColumns());
    EXPECT_EQ(schemaText(database), complete);
    EXPECT_EQ(StoredColumns(database, QStringLiteral("PENGATURAN")), registryColumns(QStringLiteral("PENGATURAN")));
}

TEST_F(SchemaTest, OlderFileGainsMissingColumnsAndKeepsWhatItHas)
{
    ASSERT_TRUE(ConnectDatabase());
    QSqlDatabase database = DatabaseConnection();
    QSqlQuery query(database);
    // An older operator table without the last two rights, with one operator;
    // a unit table whose price is a number; settings made under another case.
    QStringList userColumns = registryColumns(QStringLiteral("MASTERUSER"));
    userColumns.removeLast();
    userColumns.removeLast();
    QStringList definitions;
    for (const QString& column : userColumns)
        definitions << QStringLiteral("\"%1\" TEXT").arg(column) + (column == QLatin1String("Nama") ? QStringLiteral(" PRIMARY KEY") : QString());
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE MASTERUSER (%1)").arg(definitions.join(QLatin1Char(',')))));
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO MASTERUSER (Nama, pembelian) VALUES ('Ani', 'True')")));
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE TRANSAKSIJUALBELI (Kode TEXT PRIMARY KEY, HargaBeli INTEGER, Tambahan TEXT)")));
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI VALUES ('k1', 1500, 'x')")));
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE PENGATURAN (Jenis TEXT)")));

    EXPECT_TRUE(CreateAccessTables());
    EXPECT_TRUE(AddMissingColumns());

    const QStringList user = StoredColumns(database, QStringLiteral("MASTERUSER"));
    EXPECT_EQ(user, registryColumns(QStringLiteral("MASTERUSER")));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT Nama, pembelian, psw, pengaturan FROM MASTERUSER")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Ani"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("True"));
    EXPECT_TRUE(query.value(2).isNull());
    EXPECT_TRUE(query.value(3).isNull());

    const QStringList units = StoredColumns(database, QStringLiteral("TRANSAKSIJUALBELI"));
    EXPECT_EQ(units.size(), 32);
    EXPECT_EQ(units.mid(0, 3), (QStringList{"Kode", "HargaBeli", "Tambahan"}));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT typeof(HargaBeli), HargaBeli FROM TRANSAKSIJUALBELI")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("integer"));
    EXPECT_EQ(query.value(1).toInt(), 1500);

    // The settings table made as PENGATURAN is the same table.
    const QStringList settings = StoredColumns(database, QStringLiteral("Pengaturan"));
    EXPECT_EQ(settings.size(), 22);
    EXPECT_EQ(settings.first(), QStringLiteral("Jenis"));
}

TEST_F(SchemaTest, DatabaseThatCannotBeOpenedIsLeftAsItWas)
{
    Globals::AccessDatabasePath = folder->file(QStringLiteral("tidak-ada.db"));
    EXPECT_FALSE(CreateAccessTables());
    EXPECT_FALSE(AddMissingColumns());
    EXPECT_FALSE(QFile::exists(Globals::AccessDatabasePath));
}

TEST(SchemaMysql, ServerDatabaseGetsEveryTableOnce)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_foundation_schema");
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateMySqlDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    EXPECT_TRUE(CreateMySqlTables());
    EXPECT_TRUE(AddMissingColumns());
    EXPECT_TRUE(CreateAccessTables());

    QSqlDatabase database = DatabaseConnection();
    for (const TableDef& table : SchemaTables())
        EXPECT_EQ(StoredColumns(database, table.name), registryColumns(table.name)) << table.name.toStdString();
    for (const TableDef& table : ServerOnlyTables())
        EXPECT_EQ(StoredColumns(database, table.name).size(), 1) << table.name.toStdString();
    EXPECT_EQ(StoredColumns(database, QStringLiteral("uuuuuuuuu")), QStringList{QStringLiteral("kode")});
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = DATABASE()")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 39);

    // A key holds without regard to letter case on the server too, and a
    // key typed in another case finds its row.
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('Ani')")));
    EXPECT_FALSE(query.exec(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('ANI')")));
    ASSERT_TRUE(query.prepare(QStringLiteral("SELECT count(*) FROM MASTERUSER WHERE %1")
                                  .arg(KeyMatchesCondition(SqlDialect::mysql(), QStringLiteral("MASTERUSER")))));
    query.addBindValue(QStringLiteral("aNi"));
    ASSERT_TRUE(query.exec());
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);

    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = DATABASE()")));
    ASSERT_TRUE(query.next());
    const int columnsBefore = query.value(0).toInt();
    EXPECT_TRUE(CreateMySqlTables());
    EXPECT_TRUE(AddMissingColumns());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = DATABASE()")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), columnsBefore);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(DISTINCT index_name) FROM information_schema.statistics "
                                          "WHERE table_schema = DATABASE() AND table_name = 'TRANSAKSIJUALBELI'")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 5); // the key, its upper-cased key, the two dates and the serial

    query = QSqlQuery();
    CloseDatabaseConnections();
    DropServerDatabase(server, name);
    ResetGlobals();
}

namespace {

// The stored form of every table on the server: engine and table collation,
// each column's type, collation, null and key, then the indexes.
QStringList serverSchema(QSqlDatabase database)
{
    QStringList lines;
    QSqlQuery query(database);
    const auto read = [&](const QString& columns, const QString& from, const QString& order) {
        query.exec(QStringLiteral("SELECT %1 FROM information_schema.%2 WHERE table_schema = DATABASE() ORDER BY %3")
                       .arg(columns, from, order));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            lines << from + QLatin1Char('|') + values.join(QLatin1Char('|'));
        }
    };
    read(QStringLiteral("table_name, engine, table_collation"), QStringLiteral("tables"), QStringLiteral("1"));
    read(QStringLiteral("table_name, column_name, column_type, collation_name, is_nullable, column_key, extra"),
         QStringLiteral("columns"), QStringLiteral("table_name, ordinal_position"));
    read(QStringLiteral("table_name, index_name, non_unique, seq_in_index, column_name"),
         QStringLiteral("statistics"), QStringLiteral("1, 2, 4"));
    return lines;
}

// The statements that change tables, sent on the connection so far.
qint64 schemaChanges(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("SHOW SESSION STATUS WHERE Variable_name IN "
                              "('Com_alter_table', 'Com_create_index', 'Com_create_table', 'Com_drop_index')"));
    qint64 sum = 0;
    while (query.next())
        sum += query.value(1).toLongLong();
    return sum;
}

// Another start on the database sends no statement that changes a table and
// finds every table as it was.
void expectAnotherStartChangesNothing(QSqlDatabase database)
{
    const QStringList schema = serverSchema(database);
    const qint64 changes = schemaChanges(database);
    EXPECT_TRUE(RunStartupSchemaSteps());
    EXPECT_EQ(schemaChanges(database), changes);
    EXPECT_EQ(serverSchema(database), schema);
}

// Every table's first column, its values in order.
QStringList legacyRows(QSqlDatabase database)
{
    QStringList rows;
    for (const QString& statement : OlderServerStatements()) {
        const QString table = statement.section(QLatin1Char('`'), 1, 1);
        const QString column = statement.section(QLatin1Char('`'), 3, 3);
        QSqlQuery query(database);
        query.exec(QStringLiteral("SELECT `%1` FROM `%2` ORDER BY `%1`").arg(column, table));
        while (query.next())
            rows << table + QLatin1Char(':') + query.value(0).toString();
    }
    return rows;
}

OperatorChange settingsHolder(const QString& nama)
{
    return {nama, QStringLiteral("x"), std::vector<bool>(RightColumns().size(), true)};
}

class OlderServerDatabase : public ::testing::Test {
protected:
    void TearDown() override
    {
        ResetGlobals();
        if (const std::optional<TestServer> server = TestServer::fromEnvironment())
            DropServerDatabase(*server, name);
        ResetGlobals();
    }
    const QString name = QStringLiteral("t_older_server");
};

} // namespace

// The server road's earlier statements made MyISAM tables in three-byte utf8,
// where a transaction or a locking read does nothing and an emoji cannot be
// stored; the operator table's key was a column the program never fills.
// The start-up's steps bring every table to the program's own form and keep
// every row they held.
TEST_F(OlderServerDatabase, MysqlTablesTakeTheProgramsFormAndKeepEveryRow)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseOlderServerDatabase(server, name));
    QSqlDatabase database = DatabaseConnection();
    {
        // A start of the program before this one added its columns to the
        // operator and goods tables, in those tables' character set.
        QSqlQuery query(database);
        for (const char* name : {"MASTERUSER", "MASTERBARANG"}) {
            const TableDef& table = *FindTable(QString::fromLatin1(name));
            const QStringList stored = StoredColumns(database, table.name);
            for (const ColumnDef& column : table.columns)
                if (!stored.contains(column.name, Qt::CaseInsensitive))
                    ASSERT_TRUE(query.exec(AddColumnStatement(table, column, SqlDialect::mysql())));
        }
        int row = 0;
        for (const QString& statement : OlderServerStatements()) {
            const QString table = statement.section(QLatin1Char('`'), 1, 1);
            if (++row == 37) // the goods table, named a second time
                continue;
            query.prepare(QStringLiteral("INSERT INTO `%1` (`%2`) VALUES (?)")
                              .arg(table, statement.section(QLatin1Char('`'), 3, 3)));
            query.addBindValue(QStringLiteral("Kopi café %1").arg(row));
            ASSERT_TRUE(query.exec()) << table.toStdString() << query.lastError().text().toStdString();
            // The tables without a key hold a second row of the same value.
            if (!statement.contains(QLatin1String("PRIMARY KEY"))) {
                query.addBindValue(QStringLiteral("Kopi café %1").arg(row));
                ASSERT_TRUE(query.exec());
            }
        }
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE MASTERBARANG SET Nama = 'Gula aren é', HargaBeli = 1500.5")));
    }
    const QStringList rows = legacyRows(database);
    ASSERT_EQ(rows.size(), 7 + 31 * 2); // the goods table's row twice

    EXPECT_TRUE(RunStartupSchemaSteps());

    QSqlQuery query(database);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT table_name, engine, table_collation FROM information_schema.tables "
                                          "WHERE table_schema = DATABASE() AND (engine <> 'InnoDB' "
                                          "OR table_collation NOT LIKE 'utf8mb4%')")));
    QStringList otherForm;
    while (query.next())
        otherForm << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    EXPECT_EQ(otherForm.join(QLatin1Char(',')).toStdString(), "");
    // Every text column holds four-byte utf8, in the type it had.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT table_name, column_name, column_type, character_set_name "
                                          "FROM information_schema.columns WHERE table_schema = DATABASE() "
                                          "AND (character_set_name <> 'utf8mb4' OR data_type = 'mediumtext')")));
    while (query.next())
        otherForm << query.value(0).toString() + QLatin1Char('.') + query.value(1).toString();
    EXPECT_EQ(otherForm.join(QLatin1Char(',')).toStdString(), "");
    EXPECT_EQ(legacyRows(database), rows);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT Nama, HargaBeli FROM MASTERBARANG")) && query.next());
    EXPECT_EQ(query.value(0).toString().toStdString(), "Gula aren é");
    EXPECT_EQ(query.value(1).toDouble(), 1500.5);

    // The operator table's old key keeps its stored values, each its own;
    // operators are added under the program's key, letter case aside.
    EXPECT_TRUE(AddOperator(database, settingsHolder(QStringLiteral("Ani 😀"))).stored());
    EXPECT_TRUE(AddOperator(database, settingsHolder(QStringLiteral("Budi"))).stored());
    EXPECT_EQ(AddOperator(database, settingsHolder(QStringLiteral("ANI 😀"))).result, OperatorWriteResult::KeyExists);
    EXPECT_FALSE(query.exec(QStringLiteral("INSERT INTO MASTERUSER (kode, Nama) VALUES ('Kopi café 1', 'Cici')")));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT kode, Nama FROM MASTERUSER ORDER BY Nama")));
    QStringList operators;
    while (query.next())
        operators << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    EXPECT_EQ(operators.join(QLatin1Char(',')).toStdString(), "Kopi café 1|,|Ani 😀,|Budi");

    // Goods, with an emoji, under a code longer than the old key column.
    const QString kode = QStringLiteral("📱").repeated(60);
    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES (?, ?)")));
    query.addBindValue(kode);
    query.addBindValue(QStringLiteral("HP 📱 baru"));
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.prepare(QStringLiteral("SELECT Nama FROM MASTERBARANG WHERE Kode = ?")));
    query.addBindValue(kode);
    ASSERT_TRUE(query.exec() && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("HP 📱 baru"));

    // The row without a name keeps the name from being the key; the next
    // start finds nothing else to do.
    expectAnotherStartChangesNothing(database);
}

// On the tables exactly as the earlier statements left them, the program's
// key becomes the operator table's key; a second start finds nothing to do
// and changes no table.
TEST_F(OlderServerDatabase, MysqlTablesAreConvertedOnce)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseOlderServerDatabase(server, name));
    QSqlDatabase database = DatabaseConnection();
    EXPECT_TRUE(RunStartupSchemaSteps());
    const QStringList schema = serverSchema(database);
    const auto column = [&](const QString& table, const QString& name) {
        const QString start = QStringLiteral("columns|%1|%2|").arg(table, name);
        for (const QString& line : schema)
            if (line.startsWith(start))
                return line.section(QLatin1Char('|'), 3, 6).toStdString();
        return std::string();
    };
    EXPECT_EQ(column(QStringLiteral("MASTERUSER"), QStringLiteral("Nama")), "varchar(250)|utf8mb4_bin|NO|PRI");
    EXPECT_EQ(column(QStringLiteral("MASTERUSER"), QStringLiteral("kode")), "varchar(50)|utf8mb4_bin|YES|UNI");
    EXPECT_EQ(column(QStringLiteral("MASTERUSER"), QStringLiteral("Password")), "text|utf8mb4_general_ci|YES|");
    EXPECT_EQ(column(QStringLiteral("MASTERBARANG"), QStringLiteral("kode")), "varchar(250)|utf8mb4_bin|NO|PRI");
    EXPECT_EQ(column(QStringLiteral("Kategori"), QStringLiteral("kode")), "varchar(100)|utf8mb4_general_ci|YES|");

    expectAnotherStartChangesNothing(database);
}

// A database the program made itself is never altered by a later start.
TEST_F(OlderServerDatabase, MysqlProgramsOwnTablesAreLeftAsTheyAre)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseFreshServerDatabase(server, name));
    QSqlDatabase database = DatabaseConnection();
    EXPECT_TRUE(RunStartupSchemaSteps());
    expectAnotherStartChangesNothing(database);
}
