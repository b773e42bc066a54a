#include "foundation/schema.h"

#include "foundation/connection.h"
#include "foundation/names.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <optional>
#include <QSqlRecord>
#include <QSqlError>

namespace {

std::vector<ColumnDef> textColumns(const QStringList& names)
{
    std::vector<ColumnDef> columns;
    for (const QString& name : names)
        columns.push_back({name, ColumnKind::Text});
    return columns;
}

TableDef masterUser()
{
    QStringList names{QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telepon"),
                      QStringLiteral("Password")};
    names << QStringLiteral("Barang") << QStringLiteral("BarangA") << QStringLiteral("BarangB")
          << QStringLiteral("BarangC");
    for (const char* right : {"suplier", "pelanggan", "dokter", "etiket", "sales"}) {
        const QString base = QString::fromLatin1(right);
        names << base << base + QLatin1Char('A') << base + QLatin1Char('B') << base + QLatin1Char('C');
    }
    names << QStringLiteral("pembelian") << QStringLiteral("pembelianA") << QStringLiteral("pembelianB")
          << QStringLiteral("pembelianC") << QStringLiteral("pembelianD") << QStringLiteral("pembelianE");
    names << QStringLiteral("penjualan") << QStringLiteral("penjualanA") << QStringLiteral("penjualanB")
          << QStringLiteral("penjualanB1") << QStringLiteral("penjualanB2") << QStringLiteral("penjualanB3")
          << QStringLiteral("penjualanC") << QStringLiteral("penjualanD") << QStringLiteral("penjualanE");
    for (const char* right : {"hutang", "piutang", "kas", "Biaya"}) {
        const QString base = QString::fromLatin1(right);
        names << base << base + QLatin1Char('A') << base + QLatin1Char('B') << base + QLatin1Char('C');
    }
    names << QStringLiteral("laporan");
    for (int i = 1; i <= 39; ++i)
        names << QStringLiteral("laporan%1").arg(i);
    names << QStringLiteral("LainLain") << QStringLiteral("Katalog") << QStringLiteral("backoffice")
          << QStringLiteral("kalkulator") << QStringLiteral("psw") << QStringLiteral("pengaturan");
    return {QString::fromLatin1(Tbl::MASTERUSER), QStringLiteral("Nama"), textColumns(names)};
}

TableDef pengaturan()
{
    QStringList names{QStringLiteral("Kode"), QStringLiteral("Jenis")};
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("Nilai%1").arg(i, 2, 10, QLatin1Char('0'));
    return {QString::fromLatin1(Tbl::Pengaturan), QString(), textColumns(names)};
}

TableDef transaksiJualBeli()
{
    using K = ColumnKind;
    return {QString::fromLatin1(Tbl::TRANSAKSIJUALBELI), QStringLiteral("Kode"),
            {{"Kode", K::Text},           {"NomorSeri", K::Text},        {"NamaBarang", K::Text},
             {"KondisiBarang", K::Text},  {"DeskripsiBarang", K::Memo},  {"HargaBeli", K::Text},
             {"NamaPenjual", K::Text},    {"AlamatPenjual", K::Memo},    {"NomorHPPenjual", K::Text},
             {"TanggalPembelian", K::DateTime},
             {"NamaSparePart", K::Memo},  {"BiayaSparePart", K::Text},   {"TanggalSparePart", K::DateTime},
             {"NamaService", K::Memo},    {"BiayaService", K::Text},     {"TanggalService", K::DateTime},
             {"NamaNilaiTambah", K::Memo}, {"BiayaNilaiTambah", K::Text}, {"TanggalNilaiTambah", K::DateTime},
             {"NamaLainlain", K::Memo},   {"BiayaLainlain", K::Text},    {"TanggalLainlain", K::DateTime},
             {"HargaJual", K::Text},      {"NamaPembeli", K::Text},      {"AlamatPembeli", K::Memo},
             {"NomorHPPembeli", K::Text}, {"TanggalPenjualan", K::DateTime},
             {"StatusTerjual", K::Text},  {"StatusKeuntungan", K::Text}, {"Laba", K::Text},
             {"Keterangan", K::Memo}}};
}

std::vector<TableDef> buildRegistry()
{
    using K = ColumnKind;
    std::vector<TableDef> tables;
    tables.push_back(masterUser());
    tables.push_back(pengaturan());
    tables.push_back(transaksiJualBeli());
    tables.push_back({QString::fromLatin1(Tbl::MASTERBARANG), QStringLiteral("Kode"),
                      {{"Kode", K::Text},        {"Nama", K::Text},        {"Kategori", K::Text},
                       {"satuan", K::Text},      {"HargaBeli", K::Number}, {"HargaJual", K::Number},
                       {"Jumlah", K::Number},    {"SuplierKode", K::Text}, {"SuplierNama", K::Text},
                       {"StokMin", K::Number},   {"Expired", K::DateTime}, {"Lokasi", K::Text},
                       {"DiskonPersen", K::Number}, {"BarangJasa", K::Text}, {"Rak", K::Text}}});
    tables.push_back({QString::fromLatin1(Tbl::KodeAuto), QString(), {{"Jenis", K::Text}, {"Nilai", K::Text}}});
    tables.push_back({QString::fromLatin1(Tbl::MASTERSUPLIER), QStringLiteral("Kode"),
                      {{"Kode", K::Text}, {"Nama", K::Text}}});
    tables.push_back({QString::fromLatin1(Tbl::Kategori), QString(), {{"Kategori", K::Text}}});
    tables.push_back({QString::fromLatin1(Tbl::Satuan), QString(), {{"satuan", K::Text}}});
    tables.push_back({QString::fromLatin1(Tbl::MASTERDokter), QStringLiteral("Kode"),
                      {{"Kode", K::Text},     {"Nama", K::Text},     {"Alamat", K::Memo},
                       {"Telpon", K::Text},   {"Email", K::Text},    {"Kontak", K::Text},
                       {"Rekening", K::Text}, {"SaldoHutang", K::Text}, {"keterangan", K::Memo}}});
    return tables;
}

std::vector<TableDef> buildServerOnly()
{
    // The server road has always carried these tables with one column each.
    struct Stub {
        const char* table;
        const char* column;
    };
    const Stub keyed[] = {{"MASTERPELANGGAN", "kode"}, {"MASTERBiayaGaji", "kode"}};
    const Stub plain[] = {
        {"SatuanBeli", "kode"},       {"SatuanJual", "kode"},       {"KeluarMasuk", "kode"},
        {"Kas", "kode"},              {"PenjualanGlobal", "faktur"}, {"PenjualanDetail", "faktur"},
        {"PembelianGlobal", "faktur"}, {"PembelianDetail", "faktur"}, {"ReturJualGlobal", "faktur"},
        {"ReturJualDetail", "faktur"}, {"ReturBeliGlobal", "faktur"}, {"ReturBeliDetail", "faktur"},
        {"Hutang", "faktur"},         {"Piutang", "faktur"},        {"MASTERETIKET", "kode"},
        {"BayarHutang", "faktur"},    {"BayarPiutang", "faktur"},   {"FakturPembelian", "faktur"},
        {"FakturReturBeli", "faktur"}, {"FakturPenjualan", "faktur"}, {"FakturReturJual", "faktur"},
        {"HistoryProgram", "kode"},   {"RatingBarang", "kode"},     {"RatingBarang_Temp", "kode"},
        {"RatingBeliBarang", "kode"}, {"RatingBeliBarang_Temp", "kode"}, {"KodeOtomatis", "kode"},
        {"uuuuuuuuu", "kode"}};
    std::vector<TableDef> tables;
    for (const Stub& stub : keyed)
        tables.push_back({QString::fromLatin1(stub.table), QString::fromLatin1(stub.column),
                          {{QString::fromLatin1(stub.column), ColumnKind::Text}}});
    for (const Stub& stub : plain)
        tables.push_back({QString::fromLatin1(stub.table), QString(),
                          {{QString::fromLatin1(stub.column), ColumnKind::Text}}});
    return tables;
}

QString columnDefinition(const TableDef& table, const ColumnDef& column, const SqlDialect& dialect,
                         bool inCreate)
{
    const bool key = inCreate && column.name.compare(table.keyColumn, Qt::CaseInsensitive) == 0;
    QString definition = dialect.quoteName(column.name) + QLatin1Char(' ') + dialect.columnType(column.kind, key);
    if (key)
        definition += QStringLiteral(" PRIMARY KEY");
    return definition;
}

bool exec(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

// Every table's stored columns and every index name, read at once: the
// start-up's steps ask after each table, and on an up-to-date database that
// is all they do. Where the engine cannot answer at once, each table is
// asked for on its own.
class StoredSchema {
public:
    StoredSchema(QSqlDatabase& database, const SqlDialect& dialect)
        : m_database(database)
        , m_case(dialect.tableNameCase())
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(dialect.storedColumnsStatement()))
            return;
        while (query.next())
            m_columns[key(query.value(0).toString())] << query.value(1).toString();
        QSqlQuery indexes(database);
        indexes.setForwardOnly(true);
        if (!indexes.exec(dialect.storedIndexesStatement()))
            return;
        while (indexes.next())
            m_indexes.insert(indexes.value(0).toString().toUpper());
        m_read = true;
    }

    QStringList columns(const QString& table) const
    {
        return m_read ? m_columns.value(key(table)) : StoredColumns(m_database, table);
    }
    // False also when the indexes could not be read: creating one that is
    // there changes nothing.
    bool hasIndex(const QString& name) const { return m_read && m_indexes.contains(name.toUpper()); }

private:
    QString key(const QString& table) const { return m_case == Qt::CaseInsensitive ? table.toUpper() : table; }

    QSqlDatabase& m_database;
    Qt::CaseSensitivity m_case;
    QHash<QString, QStringList> m_columns;
    QSet<QString> m_indexes;
    bool m_read = false;
};

} // namespace

const std::vector<TableDef>& SchemaTables()
{
    static const std::vector<TableDef> tables = buildRegistry();
    return tables;
}

const std::vector<TableDef>& ServerOnlyTables()
{
    static const std::vector<TableDef> tables = buildServerOnly();
    return tables;
}

const std::vector<IndexDef>& SchemaIndexes()
{
    static const std::vector<IndexDef> indexes = {
        {QString::fromLatin1(Tbl::TRANSAKSIJUALBELI), QStringLiteral("IdxTanggalPembelian"), QString::fromLatin1(Col::TanggalPembelian)},
        {QString::fromLatin1(Tbl::TRANSAKSIJUALBELI), QStringLiteral("IdxTanggalPenjualan"), QString::fromLatin1(Col::TanggalPenjualan)},
        // Serials are looked up trimmed and without regard to case.
        {QString::fromLatin1(Tbl::TRANSAKSIJUALBELI), QStringLiteral("IdxNomorSeri"), QString::fromLatin1(Col::NomorSeri),
         QStringLiteral("UPPER(TRIM(%1))"), QString::fromLatin1(Col::NomorSeriKunci)},
    };
    return indexes;
}

const ExpressionKey& SerialKey()
{
    static const ExpressionKey key = SchemaIndexes().back().key();
    return key;
}

namespace {

// Every key of the registry compares on the embedded road under NOCASE:
// letter case aside, every other character exactly. On the server the key
// column compares exactly (SqlDialect::KeyCollation()), and a unique
// generated column of the upper-cased key keeps apart two keys that differ in
// letter case alone, as the embedded road does; typed keys are looked up by it.
ExpressionKey caseBlindKey(const TableDef& table)
{
    return {table.keyColumn, QStringLiteral("UPPER(%1)"), table.keyColumn + QStringLiteral("Kunci")};
}

QString caseBlindIndexName(const TableDef& table)
{
    return QStringLiteral("Kunci") + table.name;
}

} // namespace

QString KeyMatchesCondition(const SqlDialect& dialect, const QString& table)
{
    const TableDef* def = FindTable(table);
    if (!def || def->keyColumn.isEmpty())
        return QString();
    if (!dialect.isMySql())
        return dialect.quoteName(def->keyColumn) + QStringLiteral(" = ?");
    return dialect.keyExpression(caseBlindKey(*def)) + QStringLiteral(" = UPPER(?)");
}

const TableDef* FindTable(const QString& name)
{
    for (const TableDef& table : SchemaTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    for (const TableDef& table : ServerOnlyTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

QString CreateTableStatement(const TableDef& table, const SqlDialect& dialect)
{
    QStringList definitions;
    for (const ColumnDef& column : table.columns)
        definitions << columnDefinition(table, column, dialect, true);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)%3")
        .arg(dialect.quoteName(table.name), definitions.join(QStringLiteral(", ")), dialect.tableOptions());
}

QString AddColumnStatement(const TableDef& table, const ColumnDef& column, const SqlDialect& dialect)
{
    // A key cannot be given to a table that already holds rows; a table that
    // lacks its key column gains it as a plain column and keeps what it has
    // (the server's key step then makes it the key where the rows allow).
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(dialect.quoteName(table.name), columnDefinition(table, column, dialect, false));
}

QStringList StoredColumns(QSqlDatabase database, const QString& table)
{
    QStringList names;
    if (!database.isOpen())
        return names;
    // The columns that SELECT * returns: the server's invisible key columns
    // are the index's business, not the table's.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(SqlDialect::forDatabase(database).quoteName(table))))
        return names;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

namespace {

// The server's generated column of an expression index, visible or not.
bool keyColumnExists(QSqlDatabase& database, const IndexDef& index)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT count(*) FROM information_schema.columns "
                                 "WHERE table_schema = DATABASE() AND table_name = ? AND column_name = ?"));
    query.addBindValue(index.table);
    query.addBindValue(index.keyColumn);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

// The server's generated column of an expression index, added when it is
// missing; true when it is there.
bool addKeyColumn(QSqlDatabase& database, const SqlDialect& dialect, const IndexDef& index)
{
    return keyColumnExists(database, index)
           || exec(database, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                 .arg(dialect.quoteName(index.table), dialect.keyColumnDefinition(index.key())));
}

// What the server holds of its database's tables, read at once.
struct ServerColumn {
    QString name;
    QString type;      // as the server writes it: "varchar(50)", "text"
    QString charset;   // empty: not a text
    QString collation;
    QVariant defaultValue;
    bool nullable = false;
    bool primary = false;
    bool generated = false;

    // A text of another character set; a generated column follows the
    // columns it is made of and is left as it is.
    bool needsServerCharset() const
    {
        return !charset.isEmpty() && charset != QLatin1String("utf8mb4") && !generated;
    }
};

struct ServerTable {
    QString engine;
    QString collation;
    std::vector<ServerColumn> columns;

    const ServerColumn* column(const QString& name) const
    {
        for (const ServerColumn& column : columns)
            if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                return &column;
        return nullptr;
    }
    std::vector<const ServerColumn*> primaryKey() const
    {
        std::vector<const ServerColumn*> key;
        for (const ServerColumn& column : columns)
            if (column.primary)
                key.push_back(&column);
        return key;
    }
    bool inServerForm() const
    {
        if (engine.compare(QLatin1String("InnoDB"), Qt::CaseInsensitive) != 0
            || !collation.startsWith(QLatin1String("utf8mb4")))
            return false;
        for (const ServerColumn& column : columns)
            if (column.needsServerCharset())
                return false;
        return true;
    }
};

// The tables by their stored names (the server compares them with case).
using ServerTables = QHash<QString, ServerTable>;

std::optional<ServerTables> readServerTables(QSqlDatabase& database)
{
    // Two statements, not a join: the server's own tables compare names
    // without regard to case, and "MASTERDOKTER" is not "MASTERDokter".
    ServerTables tables;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT table_name, engine, table_collation FROM information_schema.tables "
                                   "WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'")))
        return std::nullopt;
    while (query.next())
        tables.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString(), {}});
    if (!query.exec(QStringLiteral("SELECT table_name, column_name, column_type, character_set_name, collation_name, "
                                   "column_default, is_nullable, column_key, generation_expression "
                                   "FROM information_schema.columns WHERE table_schema = DATABASE() "
                                   "ORDER BY table_name, ordinal_position")))
        return std::nullopt;
    while (query.next()) {
        const auto table = tables.find(query.value(0).toString());
        if (table == tables.end())
            continue; // a view
        table->columns.push_back({query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                  query.value(4).toString(), query.value(5),
                                  query.value(6).toString() == QLatin1String("YES"),
                                  query.value(7).toString() == QLatin1String("PRI"),
                                  !query.value(8).toString().isEmpty()});
    }
    return tables;
}

// A stored column restated for a MODIFY COLUMN: its type and default as they
// are, four-byte utf8 in the collation given for a text.
QString storedColumnDefinition(const SqlDialect& dialect, const ServerColumn& column, const QString& collation,
                               bool nullable)
{
    QString definition = dialect.quoteName(column.name) + QLatin1Char(' ') + column.type;
    if (!column.charset.isEmpty())
        definition += QStringLiteral(" CHARACTER SET utf8mb4 COLLATE ") + collation;
    definition += nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    // The server writes a column without a default as a null, and a
    // nullable column's default of null as the word NULL.
    const QString stored = column.defaultValue.toString();
    if (!column.defaultValue.isNull() && stored != QLatin1String("NULL"))
        definition += QStringLiteral(" DEFAULT ") + stored;
    else if (nullable)
        definition += QStringLiteral(" DEFAULT NULL");
    return definition;
}

// A table of the program that an earlier road made in another engine or
// character set (MyISAM and three-byte utf8: no transaction, no locking
// read, no emoji) is rebuilt in the program's own form in one statement;
// every column keeps its type, null and default, a key column takes the
// keys' collation, and every row stays. True when every table that needed it
// was rebuilt; changed tells whether any was.
bool serverForm(QSqlDatabase& database, const SqlDialect& dialect, const ServerTables& tables, bool& changed)
{
    bool allPassed = true;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        if (!FindTable(table.key()) || table->inServerForm())
            continue;
        QStringList changes{SqlDialect::ServerTableForm()};
        for (const ServerColumn& column : table->columns)
            if (column.needsServerCharset())
                changes << QStringLiteral("MODIFY COLUMN ")
                               + storedColumnDefinition(dialect, column,
                                                        column.primary ? SqlDialect::KeyCollation()
                                                                       : SqlDialect::TextCollation(),
                                                        column.nullable);
        changed = true;
        if (!exec(database, QStringLiteral("ALTER TABLE %1 %2")
                                .arg(dialect.quoteName(table.key()), changes.join(QStringLiteral(", ")))))
            allPassed = false;
    }
    return allPassed;
}

bool holdsNull(QSqlDatabase& database, const SqlDialect& dialect, const QString& table, const QString& column)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // A failed look counts as a null: the key is then not asked for.
    return !query.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1")
                           .arg(dialect.quoteName(table), dialect.quoteName(column)))
           || query.next();
}

// A keyed table whose stored key is another column than the program's: an
// earlier road made the operator table with the key "kode", which the
// program never writes, so that every add was refused. That column keeps its
// values and stays unique (a unique index over it in place of the key), but
// takes a null where nothing is written; a null never meets another row's
// value. The program's key column becomes the table's key where every row
// holds a value (rows without one stay as they are, and it becomes the key
// at a later start when they are gone); in any case it compares exactly, as
// the program's keys do. Each try is one statement, refused whole or made
// whole.
bool takeProgramsKey(QSqlDatabase& database, const SqlDialect& dialect, const TableDef& table,
                     const ServerTable& stored, const ServerColumn& key, bool keyInForm)
{
    QStringList release;
    if (const std::vector<const ServerColumn*> primary = stored.primaryKey(); !primary.empty()) {
        release << QStringLiteral("DROP PRIMARY KEY");
        QStringList columns;
        for (const ServerColumn* column : primary) {
            columns << dialect.quoteName(column->name);
            if (column != &key)
                release << QStringLiteral("MODIFY COLUMN ")
                               + storedColumnDefinition(dialect, *column, SqlDialect::KeyCollation(), true);
        }
        release << QStringLiteral("ADD UNIQUE INDEX (%1)").arg(columns.join(QStringLiteral(", ")));
    }
    const QString keyColumn = dialect.quoteName(key.name);
    const QString keyType = QStringLiteral("MODIFY COLUMN %1 %2").arg(keyColumn, SqlDialect::KeyTextType());
    std::vector<QStringList> tries;
    if (!holdsNull(database, dialect, table.name, key.name))
        tries.push_back(release + QStringList{keyType + QStringLiteral(" NOT NULL"),
                                              QStringLiteral("ADD PRIMARY KEY (%1)").arg(keyColumn)});
    if (!keyInForm)
        tries.push_back(release + QStringList{keyType + QStringLiteral(" NULL")});
    // A stored value the key's type cannot hold keeps the column as it is.
    if (!release.isEmpty())
        tries.push_back(release);
    for (const QStringList& changes : tries)
        if (exec(database, QStringLiteral("ALTER TABLE %1 %2")
                               .arg(dialect.quoteName(table.name), changes.join(QStringLiteral(", ")))))
            return true;
    return tries.empty();
}

// The server's keys compared as the embedded road compares them: the key
// columns and the generated key columns in the exact collation (an older
// database made them in the general one and gets it here), and every keyed
// table with its unique upper-cased key.
bool serverKeys(QSqlDatabase& database, const SqlDialect& dialect, const ServerTables& tables,
                const StoredSchema& stored)
{
    const QString exact = SqlDialect::KeyCollation();
    bool allPassed = true;
    for (const TableDef& table : SchemaTables()) {
        if (table.keyColumn.isEmpty())
            continue;
        const auto storedTable = tables.constFind(table.name);
        const ServerColumn* key = storedTable == tables.constEnd() ? nullptr : storedTable->column(table.keyColumn);
        if (!key)
            continue;
        const std::vector<const ServerColumn*> primary = storedTable->primaryKey();
        const bool keyInForm = key->type == QLatin1String("varchar(250)") && key->collation == exact;
        if (primary.size() != 1 || primary.front() != key) {
            if (!takeProgramsKey(database, dialect, table, *storedTable, *key, keyInForm))
                allPassed = false;
        } else if (!keyInForm
                   && !exec(database, QStringLiteral("ALTER TABLE %1 MODIFY COLUMN %2 %3")
                                          .arg(dialect.quoteName(table.name), dialect.quoteName(key->name),
                                               dialect.columnType(ColumnKind::Text, true)))) {
            allPassed = false;
        }
        const ExpressionKey blind = caseBlindKey(table);
        if (!storedTable->column(blind.keyColumn)
            && !exec(database, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                   .arg(dialect.quoteName(table.name), dialect.keyColumnDefinition(blind)))) {
            allPassed = false;
            continue;
        }
        if (!stored.hasIndex(caseBlindIndexName(table))
            && !exec(database, QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                                   .arg(dialect.quoteName(caseBlindIndexName(table)), dialect.quoteName(table.name),
                                        dialect.quoteName(blind.keyColumn))))
            allPassed = false;
    }
    for (const IndexDef& index : SchemaIndexes()) {
        if (index.expression.isEmpty())
            continue;
        const auto storedTable = tables.constFind(index.table);
        const ServerColumn* column =
            storedTable == tables.constEnd() ? nullptr : storedTable->column(index.keyColumn);
        if (column && column->collation != exact
            && !exec(database, QStringLiteral("ALTER TABLE %1 MODIFY COLUMN %2")
                                   .arg(dialect.quoteName(index.table), dialect.keyColumnDefinition(index.key()))))
            allPassed = false;
    }
    return allPassed;
}

// The server's steps after the tables and columns: the program's form, then
// its keys.
bool serverTablesAndKeys(QSqlDatabase& database, const SqlDialect& dialect)
{
    std::optional<ServerTables> tables = readServerTables(database);
    if (!tables)
        return false;
    bool changed = false;
    bool allPassed = serverForm(database, dialect, *tables, changed);
    if (changed && !(tables = readServerTables(database)))
        return false;
    return serverKeys(database, dialect, *tables, StoredSchema(database, dialect)) && allPassed;
}

// Indexes on columns the table holds; a table that lacks the column (an
// older file that could not gain it) simply goes without.
bool createIndexes(QSqlDatabase& database, const SqlDialect& dialect, const StoredSchema& stored)
{
    bool allPassed = true;
    for (const IndexDef& index : SchemaIndexes()) {
        if (!stored.columns(index.table).contains(index.column, Qt::CaseInsensitive))
            continue;
        QString indexed = index.expression.isEmpty() ? dialect.quoteName(index.column)
                                                     : index.expression.arg(dialect.quoteName(index.column));
        if (dialect.isMySql() && !index.expression.isEmpty()) {
            if (!addKeyColumn(database, dialect, index)) {
                allPassed = false;
                continue;
            }
            indexed = dialect.keyExpression(index.key());
        }
        if (stored.hasIndex(index.name))
            continue;
        // The server knows no IF NOT EXISTS for an index: it was asked first.
        if (!exec(database, QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
                                .arg(dialect.isMySql() ? QString() : QStringLiteral("IF NOT EXISTS "),
                                     dialect.quoteName(index.name), dialect.quoteName(index.table), indexed)))
            allPassed = false;
    }
    return allPassed;
}

// The embedded database remembers in its header (the user version) that the
// steps found it complete: a stamp of the registry and of the schema's own
// change counter at that moment. A start-up on a database that nothing has
// changed since then skips the look at every table; any change to its
// tables moves the counter, and a program with other tables has another
// stamp.
quint32 fingerprint(const QByteArray& text)
{
    quint32 hash = 2166136261u; // FNV-1a: the same in every run of the program
    for (const char c : text) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

const QByteArray& registryText()
{
    static const QByteArray text = [] {
        QString described;
        for (const TableDef& table : SchemaTables()) {
            described += table.name + QLatin1Char('|') + table.keyColumn;
            for (const ColumnDef& column : table.columns)
                described += QLatin1Char('|') + column.name + QLatin1Char(':') + QString::number(int(column.kind));
            described += QLatin1Char('\n');
        }
        for (const IndexDef& index : SchemaIndexes())
            described += index.table + QLatin1Char('|') + index.name + QLatin1Char('|') + index.column
                         + QLatin1Char('|') + index.expression + QLatin1Char('\n');
        return described.toUtf8();
    }();
    return text;
}

std::optional<qint32> pragmaValue(QSqlDatabase& database, const char* pragma)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma))) || !query.next())
        return std::nullopt;
    return qint32(query.value(0).toLongLong());
}

std::optional<qint32> expectedStamp(QSqlDatabase& database)
{
    const std::optional<qint32> counter = pragmaValue(database, "schema_version");
    if (!counter)
        return std::nullopt;
    return qint32(fingerprint(registryText() + QByteArray::number(*counter)));
}

bool stampIsCurrent(QSqlDatabase& database, const SqlDialect& dialect)
{
    if (!dialect.keepsSchemaStamp())
        return false;
    const std::optional<qint32> stamp = pragmaValue(database, "user_version");
    const std::optional<qint32> expected = expectedStamp(database);
    return stamp && expected && *stamp == *expected;
}

void writeStamp(QSqlDatabase& database, const SqlDialect& dialect)
{
    if (!dialect.keepsSchemaStamp())
        return;
    if (const std::optional<qint32> expected = expectedStamp(database))
        exec(database, QStringLiteral("PRAGMA user_version = %1").arg(*expected));
}

} // namespace

bool CreateTables(QSqlDatabase database, bool withServerOnlyTables)
{
    if (!database.isOpen())
        return false;
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    if (stampIsCurrent(database, dialect))
        return true;
    const StoredSchema stored(database, dialect);
    bool allPassed = true;
    bool created = false;
    auto create = [&](const TableDef& table) {
        if (!stored.columns(table.name).isEmpty())
            return;
        created = true;
        if (!exec(database, CreateTableStatement(table, dialect)))
            allPassed = false;
    };
    for (const TableDef& table : SchemaTables())
        create(table);
    if (withServerOnlyTables)
        for (const TableDef& table : ServerOnlyTables())
            create(table);
    // The server's lookups name the key columns of the expression indexes, so
    // a table is not complete without them (their indexes come with the
    // column step).
    if (dialect.isMySql()) {
        const StoredSchema now(database, dialect);
        for (const IndexDef& index : SchemaIndexes())
            if (!index.expression.isEmpty()
                && (created ? now : stored).columns(index.table).contains(index.column, Qt::CaseInsensitive)
                && !addKeyColumn(database, dialect, index))
                allPassed = false;
        if (!serverTablesAndKeys(database, dialect))
            allPassed = false;
    }
    return allPassed;
}

bool AddColumns(QSqlDatabase database)
{
    if (!database.isOpen())
        return false;
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    if (stampIsCurrent(database, dialect))
        return true;
    const StoredSchema stored(database, dialect);
    bool allPassed = true;
    bool added = false;
    for (const TableDef& table : SchemaTables()) {
        const QStringList columns = stored.columns(table.name);
        if (columns.isEmpty())
            continue; // the table is missing; creating it is the other step's work
        for (const ColumnDef& column : table.columns) {
            if (columns.contains(column.name, Qt::CaseInsensitive))
                continue;
            added = true;
            if (!exec(database, AddColumnStatement(table, column, dialect)))
                allPassed = false;
        }
    }
    if (!createIndexes(database, dialect, added ? StoredSchema(database, dialect) : stored))
        allPassed = false;
    if (dialect.isMySql() && !serverTablesAndKeys(database, dialect))
        allPassed = false;
    // Every table of the registry complete: the next start-up may trust it.
    if (allPassed) {
        bool complete = true;
        const StoredSchema now(database, dialect);
        for (const TableDef& table : SchemaTables())
            complete = complete && !now.columns(table.name).isEmpty();
        if (complete)
            writeStamp(database, dialect);
    }
    return allPassed;
}

bool CreateAccessTables()
{
    ConnectDatabase();
    return CreateTables(DatabaseConnection(), false);
}

bool AddMissingColumns()
{
    ConnectDatabase();
    return AddColumns(DatabaseConnection());
}

bool CreateMySqlTables()
{
    return CreateTables(DatabaseConnection(), true);
}
