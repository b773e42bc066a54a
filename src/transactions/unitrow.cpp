#include "transactions/unitrow.h"

#include "foundation/amount.h"
#include "foundation/listtexts.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"

#include <QSqlError>
#include <QVariant>

namespace {

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

const QString& table()
{
    static const QString t = name(Tbl::TRANSAKSIJUALBELI);
    return t;
}

// The serial compared the same way on both roads: blanks at both ends dropped
// on either side, letter case ignored; the serial index serves it.
QString serialMatches(const SqlDialect& dialect)
{
    return QStringLiteral("%1 = UPPER(?)").arg(dialect.keyExpression(SerialKey()));
}

const QStringList& unitColumns()
{
    static const QStringList columns{
        name(Col::Kode),          name(Col::NomorSeri),        name(Col::NamaBarang),
        name(Col::KondisiBarang), name(Col::DeskripsiBarang),  name(Col::HargaBeli),
        name(Col::NamaPenjual),   name(Col::AlamatPenjual),    name(Col::NomorHPPenjual),
        name(Col::TanggalPembelian), name(Col::NamaSparePart), name(Col::BiayaSparePart),
        name(Col::NamaService),   name(Col::BiayaService),     name(Col::NamaNilaiTambah),
        name(Col::BiayaNilaiTambah), name(Col::NamaLainlain),  name(Col::BiayaLainlain),
        name(Col::HargaJual),     name(Col::NamaPembeli),      name(Col::StatusTerjual)};
    return columns;
}

std::optional<QString> optionalText(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

UnitRow readUnit(const QSqlQuery& query)
{
    UnitRow row;
    int i = 0;
    row.kode = query.value(i++).toString();
    row.nomorSeri = query.value(i++).toString();
    row.namaBarang = query.value(i++).toString();
    row.kondisiBarang = query.value(i++).toString();
    row.deskripsiBarang = query.value(i++).toString();
    row.hargaBeli = optionalText(query.value(i++));
    row.namaPenjual = query.value(i++).toString();
    row.alamatPenjual = query.value(i++).toString();
    row.nomorHPPenjual = query.value(i++).toString();
    row.tanggalPembelian = ReadDateTime(query.value(i++));
    row.namaSparePart = query.value(i++).toString();
    row.biayaSparePart = optionalText(query.value(i++));
    row.namaService = query.value(i++).toString();
    row.biayaService = optionalText(query.value(i++));
    row.namaNilaiTambah = query.value(i++).toString();
    row.biayaNilaiTambah = optionalText(query.value(i++));
    row.namaLainlain = query.value(i++).toString();
    row.biayaLainlain = optionalText(query.value(i++));
    row.hargaJual = optionalText(query.value(i++));
    row.namaPembeli = query.value(i++).toString();
    row.statusTerjual = query.value(i++).toString();
    return row;
}

QString oneUnitStatement(const QString& condition)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
        .arg(unitColumns().join(QStringLiteral(", ")), table(), condition, name(Col::Kode));
}

UnitLookup findOne(QSqlDatabase database, const QString& statement, const QVariantList& values)
{
    UnitLookup lookup;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        lookup.error = query.lastError().text();
        return lookup;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        lookup.error = query.lastError().text();
        return lookup;
    }
    lookup.ok = true;
    if (query.next())
        lookup.row = readUnit(query);
    return lookup;
}

// The number of rows with the key; -1 when it cannot be counted.
int rowsWithKey(QSqlDatabase database, const QString& kode)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Compared as the key compares, so that a key refused for differing in
    // letter case alone is told as taken.
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                           .arg(table(), KeyMatchesCondition(SqlDialect::forDatabase(database),
                                                             QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)))))
        return -1;
    query.addBindValue(kode);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

WriteOutcome failed(const QSqlQuery& query)
{
    return {WriteResult::Failed, query.lastError().text()};
}

QString amountText(const QString& typed)
{
    return NumberText(LeadingNumber(typed));
}

// The text as typed anywhere in the joined columns, bound as the road's
// pattern value: % and _ stay wildcards, a backslash is a backslash.
QVariant searchPattern(const SqlDialect& dialect, const QString& text)
{
    return dialect.likeValue(QLatin1Char('%') + text + QLatin1Char('%'));
}

QString joinedPurchaseColumns(const SqlDialect& dialect)
{
    return dialect.concat({name(Col::Kode), name(Col::NomorSeri), name(Col::NamaBarang),
                           name(Col::KondisiBarang), name(Col::DeskripsiBarang), name(Col::HargaBeli),
                           name(Col::NamaPenjual), name(Col::AlamatPenjual), name(Col::NomorHPPenjual)});
}

QSqlQuery runList(QSqlDatabase database, const ListStatement& statement)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        return query;
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    query.exec();
    return query;
}

} // namespace

QString MakeUnitKey(const QDateTime& moment, const QString& serial)
{
    return moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-') + TrimBlanks(serial);
}

double UnitCost(const UnitRow& row)
{
    double cost = 0;
    for (const std::optional<QString>* amount :
         {&row.hargaBeli, &row.biayaSparePart, &row.biayaService, &row.biayaNilaiTambah, &row.biayaLainlain})
        if (*amount)
            cost += LeadingNumber(**amount);
    return cost;
}

WriteOutcome AddPurchase(QSqlDatabase database, const PurchaseEntry& entry, const QDateTime& moment)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString kode = MakeUnitKey(moment, entry.nomorSeri);
    QSqlQuery query(database);
    const QStringList columns{name(Col::Kode),          name(Col::NomorSeri),     name(Col::NamaBarang),
                              name(Col::DeskripsiBarang), name(Col::KondisiBarang), name(Col::HargaBeli),
                              name(Col::NamaPenjual),   name(Col::AlamatPenjual), name(Col::NomorHPPenjual),
                              name(Col::TanggalPembelian), name(Col::StatusTerjual)};
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table(), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        return failed(query);
    query.addBindValue(kode);
    query.addBindValue(entry.nomorSeri);
    query.addBindValue(entry.namaBarang);
    query.addBindValue(entry.deskripsiBarang);
    query.addBindValue(entry.kondisiBarang);
    query.addBindValue(amountText(entry.hargaBeli));
    query.addBindValue(entry.namaPenjual);
    query.addBindValue(entry.alamatPenjual);
    query.addBindValue(entry.nomorHPPenjual);
    query.addBindValue(dialect.dateValue(moment.date()));
    query.addBindValue(name(StatusBelumTerjual));
    if (query.exec())
        return {WriteResult::Stored, QString()};
    const QString error = query.lastError().text();
    // The drivers word a key violation each their own way; the row itself says it.
    if (rowsWithKey(database, kode) > 0)
        return {WriteResult::KeyExists, error};
    return {WriteResult::Failed, error};
}

QString EarlierPurchasesStatement(const SqlDialect& dialect)
{
    return QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 ORDER BY %6")
        .arg(name(Col::TanggalPembelian), name(Col::NamaBarang), name(Col::NamaPenjual), table(),
             serialMatches(dialect), name(Col::Kode));
}

std::optional<std::vector<EarlierPurchase>> EarlierPurchases(QSqlDatabase database, const QString& serial)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(EarlierPurchasesStatement(SqlDialect::forDatabase(database))))
        return std::nullopt;
    query.addBindValue(TrimBlanks(serial));
    if (!query.exec())
        return std::nullopt;
    std::vector<EarlierPurchase> rows;
    while (query.next())
        rows.push_back({ReadDateTime(query.value(0)), query.value(1).toString(), query.value(2).toString()});
    return rows;
}

QString DuplicateWarningText(const QString& serial, const std::vector<EarlierPurchase>& rows)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("Barang dengan Nomor Seri : ") + TrimBlanks(serial)
                   + QStringLiteral(" sudah pernah masuk dengan detail sebagai berikut:") + lineBreak;
    for (const EarlierPurchase& row : rows) {
        const QString day = row.tanggalPembelian.isValid() ? ListDateText(row.tanggalPembelian.date()) : QString();
        text += lineBreak + day + QStringLiteral(" : ") + row.namaBarang + QStringLiteral(" - Penjual : ")
                + row.namaPenjual;
    }
    text += lineBreak + lineBreak + QStringLiteral("LANJUTKAN ?");
    return text;
}

QString UnsoldUnitStatement(const SqlDialect& dialect)
{
    return oneUnitStatement(serialMatches(dialect) + QStringLiteral(" AND %1 = ?").arg(name(Col::StatusTerjual)));
}

UnitLookup FindUnsoldUnit(QSqlDatabase database, const QString& serial)
{
    return findOne(database, UnsoldUnitStatement(SqlDialect::forDatabase(database)),
                   {TrimBlanks(serial), name(StatusBelumTerjual)});
}

UnitLookup FindUnit(QSqlDatabase database, const QString& kode)
{
    return findOne(database, oneUnitStatement(QStringLiteral("%1 = ?").arg(name(Col::Kode))), {kode});
}

WriteOutcome SaveSale(QSqlDatabase database, const QString& kode, const SaleEntry& entry, const QDate& day)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    // The status in the condition is what keeps two terminals from selling one
    // unit twice: the second finds no unsold row left.
    const bool inTransaction = database.transaction();
    QSqlQuery query(database);
    const bool prepared = query.prepare(
        QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ?, %7 = ? WHERE %8 = ? AND %3 = ?")
            .arg(table(), name(Col::HargaJual), name(Col::StatusTerjual), name(Col::NamaPembeli),
                 name(Col::AlamatPembeli), name(Col::NomorHPPembeli), name(Col::TanggalPenjualan), name(Col::Kode)));
    if (prepared) {
        query.addBindValue(amountText(entry.hargaJual));
        query.addBindValue(name(StatusSudahTerjual));
        query.addBindValue(entry.namaPembeli);
        query.addBindValue(entry.alamatPembeli);
        query.addBindValue(entry.nomorHPPembeli);
        query.addBindValue(dialect.dateValue(day));
        query.addBindValue(kode);
        query.addBindValue(name(StatusBelumTerjual));
    }
    if (!prepared || !query.exec()) {
        WriteOutcome outcome = failed(query);
        if (inTransaction)
            database.rollback();
        return outcome;
    }
    const int changed = query.numRowsAffected();
    if (changed != 1) {
        if (inTransaction)
            database.rollback();
        return {changed == 0 ? WriteResult::NoRow : WriteResult::Failed, QString()};
    }
    if (inTransaction && !database.commit()) {
        const QString error = database.lastError().text();
        database.rollback();
        return {WriteResult::Failed, error};
    }
    return {WriteResult::Stored, QString()};
}

WriteOutcome SaveCosts(QSqlDatabase database, const QString& kode, const CostEntry& entry)
{
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ?, %7 = ?, %8 = ?, %9 = ? "
                                      "WHERE %10 = ?")
                           .arg(table(), name(Col::NamaSparePart), name(Col::BiayaSparePart), name(Col::NamaService),
                                name(Col::BiayaService), name(Col::NamaNilaiTambah), name(Col::BiayaNilaiTambah),
                                name(Col::NamaLainlain), name(Col::BiayaLainlain))
                           .arg(name(Col::Kode))))
        return failed(query);
    query.addBindValue(entry.namaSparePart);
    auto cost = [](const QString& typed, const std::optional<QVariant>& kept) {
        return kept ? *kept : QVariant(amountText(typed));
    };
    query.addBindValue(cost(entry.biayaSparePart, entry.keptSparePart));
    query.addBindValue(entry.namaService);
    query.addBindValue(cost(entry.biayaService, entry.keptService));
    query.addBindValue(entry.namaNilaiTambah);
    query.addBindValue(cost(entry.biayaNilaiTambah, entry.keptNilaiTambah));
    query.addBindValue(entry.namaLainlain);
    query.addBindValue(cost(entry.biayaLainlain, entry.keptLainlain));
    query.addBindValue(kode);
    if (!query.exec())
        return failed(query);
    if (query.numRowsAffected() > 0)
        return {WriteResult::Stored, QString()};
    // The server counts only rows whose values changed: a save of the same
    // costs again changes nothing and still finds its row.
    const int rows = rowsWithKey(database, kode);
    if (rows > 0)
        return {WriteResult::Stored, QString()};
    return {rows == 0 ? WriteResult::NoRow : WriteResult::Failed, QString()};
}

const QStringList& PickerColumns()
{
    static const QStringList columns{name(Col::NomorSeri),       name(Col::NamaBarang),
                                     name(Col::KondisiBarang),   name(Col::DeskripsiBarang),
                                     name(Col::NamaNilaiTambah), name(Col::StatusTerjual)};
    return columns;
}

ListStatement UnsoldUnitsStatement()
{
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> ?")
                .arg(PickerColumns().join(QStringLiteral(", ")), table(), name(Col::StatusTerjual)),
            {name(StatusSudahTerjual)}};
}

ListStatement SearchUnsoldUnitsStatement(const SqlDialect& dialect, const QString& text)
{
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> ? AND %4")
                .arg(PickerColumns().join(QStringLiteral(", ")), table(), name(Col::StatusTerjual),
                     dialect.likeCondition(joinedPurchaseColumns(dialect))),
            {name(StatusSudahTerjual), searchPattern(dialect, text)}};
}

QSqlQuery SelectUnsoldUnits(QSqlDatabase database)
{
    return runList(database, UnsoldUnitsStatement());
}

QSqlQuery SearchUnsoldUnits(QSqlDatabase database, const QString& text)
{
    return runList(database, SearchUnsoldUnitsStatement(SqlDialect::forDatabase(database), text));
}

const QStringList& CostListColumns()
{
    static const QStringList columns{
        name(Col::Kode),           name(Col::NomorSeri),        name(Col::NamaBarang),
        name(Col::KondisiBarang),  name(Col::DeskripsiBarang),  name(Col::TanggalPembelian),
        name(Col::NamaSparePart),  name(Col::BiayaSparePart),   name(Col::TanggalSparePart),
        name(Col::NamaService),    name(Col::BiayaService),     name(Col::TanggalService),
        name(Col::NamaNilaiTambah), name(Col::BiayaNilaiTambah), name(Col::TanggalNilaiTambah),
        name(Col::StatusTerjual)};
    return columns;
}

ListStatement CostListStatement(const QString& kondisi, const QString& status)
{
    QString condition = QStringLiteral("%1 <> ''").arg(name(Col::NamaBarang));
    QVariantList values;
    if (!ConditionMeansAll(kondisi)) {
        condition += QStringLiteral(" AND %1 = ?").arg(name(Col::KondisiBarang));
        values << kondisi;
    }
    if (!ConditionMeansAll(status)) {
        condition += QStringLiteral(" AND %1 = ?").arg(name(Col::StatusTerjual));
        values << status;
    }
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                .arg(CostListColumns().join(QStringLiteral(", ")), table(), condition, name(Col::Kode)),
            values};
}

ListStatement SearchCostListStatement(const SqlDialect& dialect, const QString& text)
{
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(CostListColumns().join(QStringLiteral(", ")), table(),
                     dialect.likeCondition(joinedPurchaseColumns(dialect))),
            {searchPattern(dialect, text)}};
}

QSqlQuery SelectCostList(QSqlDatabase database, const QString& kondisi, const QString& status)
{
    return runList(database, CostListStatement(kondisi, status));
}

QSqlQuery SearchCostList(QSqlDatabase database, const QString& text)
{
    return runList(database, SearchCostListStatement(SqlDialect::forDatabase(database), text));
}
