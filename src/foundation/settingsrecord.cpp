/*
 * Reads and writes one settings row by its Jenis, with SqlDialect supplying the engine-specific
 * SQL. A read yields one optional text per column in the order asked for, so callers fetch values
 * by position. A write opens a transaction, looks for the row, then updates or inserts it; once
 * the transaction has begun, a refused statement or commit is rolled back before failed() reports
 * it.
 */
#include "foundation/settingsrecord.h"

#include "foundation/names.h"
#include "foundation/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString NilaiColumn(int number)
{
    // Padded to two digits: 3 gives "Nilai03", 12 gives "Nilai12". The range is not checked here.
    return QStringLiteral("Nilai%1").arg(number, 2, 10, QLatin1Char('0'));
}

QStringList NilaiColumns(int first, int last)
{
    QStringList columns;
    // Both ends count; first above last gives an empty list, which ReadSettingsRecord answers with
    // a record not found.
    for (int i = first; i <= last; ++i)
        columns << NilaiColumn(i);
    return columns;
}

QString SettingsRecord::text(int i) const
{
    // A record not found has no values, so the size check covers it too. A caller that must tell
    // Null from empty text has to look at values itself.
    if (i < 0 || i >= values.size() || !values[i])
        return QString();
    return *values[i];
}

namespace {

QString jenisCondition(const SqlDialect& dialect)
{
    return dialect.quoteName(QString::fromLatin1(Col::Jenis)) + QStringLiteral(" = ?");
}

QString settingsTable(const SqlDialect& dialect)
{
    return dialect.quoteName(QString::fromLatin1(Tbl::Pengaturan));
}

QVariant boundValue(const std::optional<QString>& value)
{
    // Qt's drivers bind a null QString as NULL, so a null text is swapped for an empty one that is
    // not null.
    if (!value)
        return QVariant(QMetaType::fromType<QString>());
    return value->isNull() ? QStringLiteral("") : *value;
}

bool failed(QString* why, const QString& text)
{
    // Returns false in every case, so callers can report and leave in one statement.
    if (why)
        *why = text.isEmpty() ? QStringLiteral("database tidak bisa ditulis") : text;
    return false;
}

} // namespace

SettingsRecord ReadSettingsRecord(const QSqlDatabase& database, const QString& jenis, const QStringList& columns)
{
    SettingsRecord record;
    if (columns.isEmpty() || !database.isValid() || !database.isOpen())
        return record;
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList quoted;
    for (const QString& column : columns)
        quoted << dialect.quoteName(column);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(dialect.firstRowSelect(quoted.join(QStringLiteral(", ")), settingsTable(dialect),
                                              jenisCondition(dialect))))
        return record;
    query.addBindValue(jenis);
    if (!query.exec() || !query.next())
        return record;
    // Set only once a row is fetched, so a found record has one entry for each column asked for.
    record.found = true;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant value = query.value(i);
        record.values << (value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
    }
    return record;
}

bool WriteSettingsRecord(QSqlDatabase database, const QString& jenis, const SettingsValues& values, QString* why)
{
    if (!database.isValid() || !database.isOpen())
        return failed(why, QStringLiteral("database belum terhubung"));
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString table = settingsTable(dialect);
    const QString jenisColumn = dialect.quoteName(QString::fromLatin1(Col::Jenis));
    // The write lock is taken before the row is read: a read that later
    // asks to write while another terminal saves would be refused at once.
    QString beginError;
    if (!dialect.beginWriteTransaction(database, &beginError))
        return failed(why, beginError);
    auto rollBack = [&](const QSqlQuery& query) {
        const QString text = query.lastError().text();
        database.rollback();
        return failed(why, text);
    };

    // Whether the row exists is read inside the transaction, so that two
    // saves at once cannot both add it.
    QSqlQuery exists(database);
    exists.setForwardOnly(true);
    if (!exists.prepare(dialect.firstRowSelect(jenisColumn, table, jenisCondition(dialect)) + dialect.lockingRead()))
        return rollBack(exists);
    exists.addBindValue(jenis);
    if (!exists.exec())
        return rollBack(exists);
    const bool found = exists.next();
    // Ends the SELECT before the same connection writes and commits.
    exists.finish();

    QSqlQuery write(database);
    QStringList columns;
    for (const auto& [column, value] : values)
        columns << dialect.quoteName(column);
    bool prepared = false;
    if (found) {
        // An UPDATE needs at least one assignment; without a row, empty values still insert one
        // holding just Jenis.
        if (values.isEmpty()) {
            database.commit();
            return true;
        }
        // The join puts " = ?" between names only, so the last is added: "Nilai01" = ?, "Nilai02"
        // = ?. The condition's mark comes last, hence jenis is bound after the values.
        prepared = write.prepare(dialect.firstRowUpdate(
            table, columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?"), jenisCondition(dialect)));
        for (const auto& [column, value] : values)
            write.addBindValue(boundValue(value));
        write.addBindValue(jenis);
    } else {
        // Jenis leads the columns, so it is bound first; two values make three marks.
        columns.prepend(jenisColumn);
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        prepared = write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        write.addBindValue(jenis);
        for (const auto& [column, value] : values)
            write.addBindValue(boundValue(value));
    }
    if (!prepared || !write.exec())
        return rollBack(write);
    write.finish();
    if (!database.commit()) {
        // Read before the rollback, which could replace the connection's last error if it fails
        // too.
        const QString text = database.lastError().text();
        database.rollback();
        return failed(why, text);
    }
    return true;
}
