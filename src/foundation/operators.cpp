/*
 * Reads and writes operator rows with their right columns, and guards the settings right when a
 * row is changed or deleted. One fixed list of rights drives it: a right's position there is also
 * its position in OperatorChange::rights, and rightValues turns the two into column names and
 * bound texts. Updates and deletes begin a write transaction, count the other holders, write,
 * check the affected rows, then commit or roll back. Adding a row and storing a password hash are
 * single statements with no transaction begun here. Failures come back as result values.
 */
#include "foundation/schema.h"
#include "foundation/operators.h"

#include "foundation/names.h"
#include "foundation/sqldialect.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The constants are plain ASCII, so reading them as Latin-1 gives exactly the text that goes into
// the SQL.
QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

QString table()
{
    return name(Tbl::MASTERUSER);
}

// The order here is a contract: callers fill OperatorChange::rights by these positions, so a
// column inserted in the middle shifts the meaning of the positions after it. The stored pointers
// refer to string literals, which live as long as the program.
std::vector<RightColumn> buildRightColumns()
{
    std::vector<RightColumn> columns;
    // A window box, then its add / edit / delete boxes.
    const auto group = [&](const char* column, const char* box, const char* caption, bool shown,
                           std::initializer_list<std::pair<const char*, const char*>> commands) {
        // The window's own right goes in first and its commands follow directly, sharing its shown
        // flag. For the first call this gives Barang index 0, BarangA 1, BarangB 2 and BarangC 3.
        columns.push_back({column, box, caption, shown});
        // Captions are handed out by position, so a group must list its add, edit and delete pairs
        // in that order and hold no more than three.
        const char* captions[] = {"Tambah", "Edit", "Hapus"};
        int i = 0;
        for (const auto& [commandColumn, commandBox] : commands)
            columns.push_back({commandColumn, commandBox, captions[i++], shown});
    };
    group("Barang", "Barang", "Jendela Barang", true,
          {{"BarangA", "BarangA"}, {"BarangB", "BarangB"}, {"BarangC", "BarangC"}});
    group("pelanggan", "Pelanggan", "Jendela Pelanggan", true,
          {{"pelangganA", "PelangganA"}, {"pelangganB", "PelangganB"}, {"pelangganC", "PelangganC"}});
    group("suplier", "Suplier", "Jendela Suplier", true,
          {{"suplierA", "SuplierA"}, {"suplierB", "SuplierB"}, {"suplierC", "SuplierC"}});
    // The contacts list is reachable, so its rights are offered.
    group("dokter", "Dokter", "Jendela Dokter", true,
          {{"dokterA", "DokterA"}, {"dokterB", "DokterB"}, {"dokterC", "DokterC"}});
    // These boxes are hidden but still exist, so a value given for them in the change is written
    // as it stands instead of being forced to false.
    group("etiket", "Etiket", "Jendela Etiket", false,
          {{"etiketA", "EtiketA"}, {"etiketB", "EtiketB"}, {"etiketC", "EtiketC"}});
    group("sales", "Sales", "Jendela Sales", true, {{"salesA", "SalesA"}, {"salesB", "SalesB"}, {"salesC", "SalesC"}});
    // Written out one by one because these captions do not follow the add, edit, delete pattern
    // that group supplies.
    columns.push_back({"pembelian", "Pembelian", "Jendela Pembelian", true});
    columns.push_back({"pembelianA", "PembelianA", "Transaksi Pembelian", true});
    columns.push_back({"pembelianB", "PembelianB", "Tabel Pembelian", true});
    columns.push_back({"pembelianC", "PembelianC", "Transaksi Retur Pembelian", true});
    columns.push_back({"pembelianD", "PembelianD", "Tabel Retur Pembelian", true});
    // Without a box, RightIndexOfBox cannot find this right and rightValues writes it as false
    // whatever the change holds.
    columns.push_back({"pembelianE", nullptr, nullptr, false});
    columns.push_back({"penjualan", "Penjualan", "Jendela Penjualan", true});
    columns.push_back({"penjualanA", "PenjualanA", "Transaksi Penjualan", true});
    columns.push_back({"penjualanB", "PenjualanB", "Tabel Penjualan", true});
    columns.push_back({"penjualanB1", "PenjualanB1", "Lihat Ulang Di kasir", true});
    columns.push_back({"penjualanB2", "PenjualanB2", "Lihat Detail", true});
    columns.push_back({"penjualanB3", "PenjualanB3", "Hapus", true});
    columns.push_back({"penjualanC", "PenjualanC", "Transaksi Retur Penjualan", true});
    columns.push_back({"penjualanD", "PenjualanD", "Tabel Retur Penjualan", true});
    columns.push_back({"penjualanE", nullptr, nullptr, false});
    columns.push_back({"hutang", "Hutang", "Hutang", true});
    columns.push_back({"hutangA", nullptr, nullptr, false});
    columns.push_back({"hutangB", nullptr, nullptr, false});
    columns.push_back({"hutangC", nullptr, nullptr, false});
    columns.push_back({"piutang", "Piutang", "Piutang", true});
    columns.push_back({"piutangA", nullptr, nullptr, false});
    columns.push_back({"piutangB", nullptr, nullptr, false});
    columns.push_back({"piutangC", nullptr, nullptr, false});
    group("kas", "Kas", "Jendela KAS", true, {{"kasA", "KasA"}, {"kasB", "KasB"}, {"kasC", "KasC"}});
    group("Biaya", "Biaya", "Jendela Biaya", true, {{"BiayaA", "BiayaA"}, {"BiayaB", "BiayaB"}, {"BiayaC", "BiayaC"}});
    columns.push_back({"laporan", "Laporan", "Laporan", true});
    static const char* const reports[39][3] = {
        {"laporan1", "Laporan1", "Laporan Kas (Cash Flow)"},
        {"laporan2", "Laporan2", "Laporan Kas Masuk"},
        {"laporan3", "Laporan3", "Laporan Kas Keluar"},
        {"laporan4", "Laporan4", "Laporan Pembelian"},
        {"laporan5", "Laporan5", "Laporan Pembelian TUNAI"},
        {"laporan6", "Laporan6", "Laporan Pembelian KREDIT"},
        {"laporan7", "Laporan7", "Laporan Penjualan"},
        {"laporan8", "Laporan8", "Laporan Penjualan TUNAI"},
        {"laporan9", "Laporan9", "Laporan Penjualan KREDIT"},
        {"laporan10", "Laporan10", "Laporan Bayar Hutang"},
        {"laporan11", "Laporan11", "Laporan Bayar Piutang"},
        {"laporan12", "Laporan12", nullptr},
        {"laporan13", "Laporan13", "Laporan Hutang"},
        {"laporan14", "Laporan14", "Laporan Hutang LUNAS"},
        {"laporan15", "Laporan15", "Lap Hutang BELUM LUNAS"},
        {"laporan16", "Laporan16", "Laporan Piutang"},
        {"laporan17", "Laporan17", "Laporan Piutang LUNAS"},
        {"laporan18", "Laporan18", "Piutang BELUM LUNAS"},
        {"laporan19", "Laporan19", "Lap Barang Keluar - Masuk"},
        {"laporan20", "Laporan20", "Laporan Barang Masuk"},
        {"laporan21", "Laporan21", "Laporan Barang Keluar"},
        {"laporan22", "Laporan22", "Grafik Omzet Penjualan"},
        {"laporan23", "Laporan23", "Grafik Laba Penjualan"},
        {"laporan24", "Laporan24", "Grafik Jumlah Transaksi Jual"},
        {"laporan25", "Laporan25", "Laporan Data BARANG"},
        {"laporan26", "Laporan26", "Laporan Rating Barang"},
        {"laporan27", "Laporan27", "Penjualan Per-Pelanggan"},
        {"laporan28", "Laporan28", "Laporan Laba Rugi"},
        {"laporan29", "Laporan29", "Laporan Barang Ekspired"},
        {"laporan30", "Laporan30", "Laporan Barang Stok Limit"},
        {"laporan31", "Laporan31", "Laporan Perubahan Harga"},
        {"laporan32", "Laporan32", "Laporan Penjualan Detail"},
        {"laporan33", "Laporan33", nullptr},
        {"laporan34", "Laporan34", nullptr},
        {"laporan35", "Laporan35", nullptr},
        {"laporan36", "Laporan36", nullptr},
        {"laporan37", "Laporan37", nullptr},
        {"laporan38", "Laporan38", nullptr},
        {"laporan39", "Laporan39", nullptr},
    };
    // A report without a caption is hidden but keeps its box and its place. Since laporan sits at
    // index 55, laporan1 lands at 56 and laporan39 at 94.
    for (const auto& report : reports)
        columns.push_back({report[0], report[1], report[2], report[2] != nullptr});
    columns.push_back({"LainLain", "LainLain", "Jendela Lain-lain", false});
    // Column and box names differ here: the box is Password, while the column is psw. A lookup
    // through RightIndexOfBox must use the box name.
    columns.push_back({"psw", "Password", "Rubah Password", true});
    columns.push_back({"Katalog", "Katalog", "Katalog", true});
    columns.push_back({"kalkulator", "Kalkulator", "Kalkulator", true});
    columns.push_back({"backoffice", "BackOffice", "BackOffice", true});
    // SettingsRightIndex finds this entry by its box text, so the two spellings must stay equal.
    // Otherwise the index becomes -1 and the settings checks have no column to read.
    columns.push_back({"pengaturan", "Pengaturan", "Jendela Pengaturan", true});
    return columns;
}

// Must be called before the query object is used again, because it reads the error the query last
// recorded.
OperatorWriteOutcome failed(const QSqlQuery& query)
{
    return {OperatorWriteResult::Failed, query.lastError().text()};
}

// The outcome is built by the caller before this runs, so the error text of a failed statement is
// already copied when the rollback takes place.
OperatorWriteOutcome failedAndRolledBack(QSqlDatabase& database, OperatorWriteOutcome outcome)
{
    database.rollback();
    return outcome;
}

OperatorWriteOutcome commit(QSqlDatabase& database)
{
    if (!database.commit()) {
        // Taken before the rollback, which may replace the connection's last error with its own.
        const QString error = database.lastError().text();
        database.rollback();
        return {OperatorWriteResult::Failed, error};
    }
    return {OperatorWriteResult::Stored, QString()};
}

// An operator's name as the key compares it: letter case aside.
QString nameMatches(const QSqlDatabase& database)
{
    return KeyMatchesCondition(SqlDialect::forDatabase(database), QString::fromLatin1(Tbl::MASTERUSER));
}

// The stored names that the name finds (the database's own comparison);
// none when the lookup failed.
std::optional<QStringList> namesMatching(QSqlDatabase database, const QString& nama)
{
    // An empty list means that the lookup worked and found nobody, while no value means that it
    // could not be made. Callers depend on the difference to tell a missing row from a failed
    // read.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(name(Col::Nama), table(), nameMatches(database))))
        return std::nullopt;
    // The condition from nameMatches carries the one placeholder that this value fills.
    query.addBindValue(nama);
    if (!query.exec())
        return std::nullopt;
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Whether, besides the operator stored under storedName, the table holds
// another operator (others) and another holder of the settings right.
struct OtherOperators {
    qint64 others = 0;
    qint64 otherHolders = 0;
    bool holds = false; // the operator itself holds the settings right
};

// Goes through the whole table once and sorts the rows into the operator itself and the others.
// With A holding the right and B not, asking for A gives others = 1, otherHolders = 0 and holds =
// true. It has to run inside the caller's write transaction, or the rows it counted could change
// before the write.
std::optional<OtherOperators> otherOperators(QSqlDatabase database, const QString& storedName)
{
    const QString settings = QString::fromLatin1(RightColumns()[size_t(SettingsRightIndex())].column);
    // Every row counted stays locked until the write is committed (on the
    // server the whole table's range, so no row is added meanwhile either):
    // two terminals cannot together take the right from its last holders.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // Run without binding, since the text is built only from constants and the dialect's locking
    // clause.
    if (!query.exec(QStringLiteral("SELECT %1, %2 FROM %3%4")
                        .arg(name(Col::Nama), settings, table(),
                             SqlDialect::forDatabase(database).lockingRead())))
        return std::nullopt;
    OtherOperators result;
    while (query.next()) {
        // Only the exact text True counts as held; a null, an empty text or another letter case
        // counts as not held.
        const bool holder = query.value(1).toString() == QLatin1String(RightTrueText);
        // Compared exactly, letter case included, so storedName must be the spelling read from the
        // table. If no row has it, holds stays false and the later write finds out whether the row
        // is there.
        if (query.value(0).toString() == storedName) {
            result.holds = holder;
        } else {
            ++result.others;
            if (holder)
                ++result.otherHolders;
        }
    }
    return result;
}

// The rights and their values that a statement writes: the columns the
// table holds, in the editor's order.
struct RightValues {
    QStringList columns;
    QVariantList values;
};

// Builds two parallel lists: the value at a position belongs to the column at the same position.
// AddOperator and UpdateOperator write their placeholders from the first list and bind from the
// second, so neither may be reordered alone.
RightValues rightValues(const OperatorChange& change, const QStringList& storedColumns)
{
    // Names are folded to lower case on both sides, so a table that spells a column PelangganA
    // still matches pelangganA.
    QSet<QString> stored;
    for (const QString& column : storedColumns)
        stored.insert(column.toLower());
    RightValues result;
    const std::vector<RightColumn>& rights = RightColumns();
    for (size_t i = 0; i < rights.size(); ++i) {
        const QString column = QString::fromLatin1(rights[i].column);
        if (!stored.isEmpty() && !stored.contains(column.toLower()))
            continue;
        // A change with fewer entries than the list is allowed: the rights past its end are
        // written as false. With three entries, BarangC at index 3 and all later rights become
        // False.
        const bool held = rights[i].box && i < change.rights.size() && change.rights[i];
        result.columns << column;
        result.values << QString::fromLatin1(held ? RightTrueText : RightFalseText);
    }
    return result;
}

} // namespace

const std::vector<RightColumn>& RightColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // indices into it stay valid.
    static const std::vector<RightColumn> columns = buildRightColumns();
    return columns;
}

int RightIndexOfBox(const QString& box)
{
    const std::vector<RightColumn>& rights = RightColumns();
    // Rights without a box are passed over before the comparison, because there is no text to
    // compare with.
    for (size_t i = 0; i < rights.size(); ++i)
        if (rights[i].box && box == QLatin1String(rights[i].box))
            return int(i);
    return -1;
}

int SettingsRightIndex()
{
    static const int index = RightIndexOfBox(QStringLiteral("Pengaturan"));
    return index;
}

// Name and password come first and the rights after them; the values are bound in that same order.
// With all right columns present the statement has 2 + 101 = 103 placeholders.
OperatorWriteOutcome AddOperator(QSqlDatabase database, const OperatorChange& change, const QStringList& storedColumns)
{
    const RightValues rights = rightValues(change, storedColumns);
    QStringList columns{name(Col::Nama), name(Col::Password)};
    columns += rights.columns;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table(), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        return failed(query);
    query.addBindValue(change.nama);
    query.addBindValue(change.passwordHash.value_or(QString()));
    for (const QVariant& value : rights.values)
        query.addBindValue(value);
    if (query.exec())
        return {OperatorWriteResult::Stored, QString()};
    // The driver's error is kept before the lookup that follows. If the name turns out to be taken
    // only the result changes, so the error text stays available to the caller.
    OperatorWriteOutcome outcome = failed(query);
    // The drivers word a key violation each their own way; the table says it.
    if (const auto names = namesMatching(database, change.nama); names && !names->isEmpty())
        outcome.result = OperatorWriteResult::KeyExists;
    return outcome;
}

// Works in a fixed order: begin the transaction, check the settings right, update, confirm that a
// row was found, commit. After the transaction has begun, each early return must roll back, or the
// connection would be left inside it.
OperatorWriteOutcome UpdateOperator(QSqlDatabase database, const QString& storedName, const OperatorChange& change,
                                    const QStringList& storedColumns)
{
    QString why;
    if (!SqlDialect::forDatabase(database).beginWriteTransaction(database, &why))
        return {OperatorWriteResult::Failed, why};
    const int settings = SettingsRightIndex();
    // A rights list too short to reach the settings index counts as giving the right up, in line
    // with what rightValues would write.
    const bool keepsSettings = size_t(settings) < change.rights.size() && change.rights[size_t(settings)];
    // Only a change that leaves the operator without the settings right can remove the last
    // holder, so other saves skip reading the table.
    if (!keepsSettings) {
        const auto others = otherOperators(database, storedName);
        if (!others)
            return failedAndRolledBack(database, {OperatorWriteResult::Failed, QString()});
        // The number of other operators plays no part here, unlike in DeleteOperator: a sole
        // operator who holds the right cannot give it up either, since the row itself would remain
        // without it.
        if (others->holds && others->otherHolders == 0)
            return failedAndRolledBack(database, {OperatorWriteResult::LastSettingsHolder, QString()});
    }

    const RightValues rights = rightValues(change, storedColumns);
    // The order of the assignments fixes the order of the binds below: name, password if given,
    // rights, then storedName for the WHERE clause. With a password and all columns that makes 1 +
    // 1 + 101 + 1 = 104 values, without one 103.
    QStringList assignments{name(Col::Nama) + QStringLiteral(" = ?")};
    if (change.passwordHash)
        assignments << name(Col::Password) + QStringLiteral(" = ?");
    for (const QString& column : rights.columns)
        assignments << column + QStringLiteral(" = ?");
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(table(), assignments.join(QStringLiteral(", ")), name(Col::Nama))))
        return failedAndRolledBack(database, failed(query));
    query.addBindValue(change.nama);
    // Must test the same condition as the assignment above; otherwise every later value would move
    // by one placeholder.
    if (change.passwordHash)
        query.addBindValue(*change.passwordHash);
    for (const QVariant& value : rights.values)
        query.addBindValue(value);
    query.addBindValue(storedName);
    if (!query.exec()) {
        // Rolled back first, so the lookup after it sees the table as it stands without this
        // change.
        OperatorWriteOutcome outcome = failedAndRolledBack(database, failed(query));
        const auto names = namesMatching(database, change.nama);
        if (names)
            for (const QString& other : *names)
                if (other != storedName)
                    outcome.result = OperatorWriteResult::KeyExists;
        return outcome;
    }
    if (query.numRowsAffected() == 0) {
        // The server counts only rows whose values changed: a save of the
        // same values still finds its row.
        const auto names = namesMatching(database, storedName);
        // The lookup may ignore letter case, so the exact stored name is searched for in its
        // result. A failed lookup is reported as Failed rather than NoRow.
        if (!names || !names->contains(storedName))
            return failedAndRolledBack(database,
                                       {names ? OperatorWriteResult::NoRow : OperatorWriteResult::Failed, QString()});
    }
    return commit(database);
}

// Follows the same order as UpdateOperator, but always counts the others, because a delete always
// takes the row's rights with it.
OperatorWriteOutcome DeleteOperator(QSqlDatabase database, const QString& storedName)
{
    QString why;
    if (!SqlDialect::forDatabase(database).beginWriteTransaction(database, &why))
        return {OperatorWriteResult::Failed, why};
    const auto others = otherOperators(database, storedName);
    if (!others)
        return failedAndRolledBack(database, {OperatorWriteResult::Failed, QString()});
    // The last holder may go only when nobody else remains. With others = 1 and otherHolders = 0
    // the delete is refused; with others = 0 it goes through and leaves an empty table.
    if (others->holds && others->others > 0 && others->otherHolders == 0)
        return failedAndRolledBack(database, {OperatorWriteResult::LastSettingsHolder, QString()});
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(), name(Col::Nama))))
        return failedAndRolledBack(database, failed(query));
    query.addBindValue(storedName);
    if (!query.exec())
        return failedAndRolledBack(database, failed(query));
    // Checked before the commit, so a delete that hit more than one row, or whose count the driver
    // cannot give (-1), is undone and reported as Failed.
    if (query.numRowsAffected() != 1)
        return failedAndRolledBack(database,
                                   {query.numRowsAffected() == 0 ? OperatorWriteResult::NoRow
                                                                 : OperatorWriteResult::Failed,
                                    QString()});
    return commit(database);
}

OperatorWriteOutcome StorePasswordHash(QSqlDatabase database, const QString& storedName, const QString& hash)
{
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                           .arg(table(), name(Col::Password), name(Col::Nama))))
        return failed(query);
    query.addBindValue(hash);
    query.addBindValue(storedName);
    if (!query.exec())
        return failed(query);
    // Every hash carries a salt of its own, so a stored row always changes.
    if (query.numRowsAffected() != 1)
        return {query.numRowsAffected() == 0 ? OperatorWriteResult::NoRow : OperatorWriteResult::Failed, QString()};
    return {OperatorWriteResult::Stored, QString()};
}

std::optional<qint64> CountOperators(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // A fresh result stands before its first row, so next() has to succeed before the count can be
    // read.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table())) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

OperatorLookup FindOperatorLogin(QSqlDatabase database, const QString& typedName)
{
    OperatorLookup lookup;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                           .arg(name(Col::Nama), name(Col::Password), table(), nameMatches(database))))
        return lookup;
    query.addBindValue(typedName);
    if (!query.exec())
        return lookup;
    // Set only once the statement has run, so a caller can tell an unreadable table from a name
    // nobody has.
    lookup.readable = true;
    // Hands back the name as stored, not as typed; this is the spelling that the functions taking
    // storedName expect.
    if (query.next())
        lookup.row = OperatorLogin{query.value(0).toString(), query.value(1).toString()};
    return lookup;
}

QString LastSettingsHolderSaveMessage()
{
    return QStringLiteral("Operator ini satu-satunya yang memegang hak Pengaturan. Tanpa hak itu tidak ada operator "
                          "yang bisa membuka Pengaturan lagi, data operator tidak disimpan. ");
}

QString LastSettingsHolderDeleteMessage()
{
    return QStringLiteral("Operator ini satu-satunya yang memegang hak Pengaturan, sedangkan masih ada operator lain. "
                          "Tanpa dia tidak ada operator yang bisa membuka Pengaturan lagi, operator tidak dihapus. ");
}

QString OperatorNotStoredMessage(const QString& error)
{
    QString text = QStringLiteral("Data operator tidak tersimpan ke database, silakan coba lagi. ");
    // The database's own words go on a second line, and only when there are any: several failures
    // above carry an empty error.
    if (!error.trimmed().isEmpty())
        text += QLatin1Char('\n') + error;
    return text;
}

QString OperatorGoneMessage()
{
    return QStringLiteral("Operator ini sudah tidak ada di database, data operator tidak disimpan. ");
}
