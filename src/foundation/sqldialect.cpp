#include "foundation/sqldialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

SqlDialect SqlDialect::forDatabase(const QSqlDatabase& database)
{
    return SqlDialect(database.driverName() == QLatin1String("QMYSQL") ? Engine::MySql
                                                                        : Engine::SQLite);
}

QString SqlDialect::quoteName(const QString& name) const
{
    if (isMySql())
        return QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QStringLiteral("``"))
               + QLatin1Char('`');
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

QString SqlDialect::columnType(ColumnKind kind, bool key) const
{
    if (isMySql()) {
        switch (kind) {
        case ColumnKind::Text:
            return key ? KeyTextType() + QStringLiteral(" NOT NULL") : QStringLiteral("TEXT");
        case ColumnKind::Memo: return QStringLiteral("TEXT");
        case ColumnKind::DateTime: return QStringLiteral("DATETIME");
        case ColumnKind::Number: return QStringLiteral("DOUBLE");
        }
    } else {
        // Text compares without regard to case, as the shop has always had it.
        switch (kind) {
        case ColumnKind::Text:
            return key ? QStringLiteral("TEXT COLLATE NOCASE NOT NULL") : QStringLiteral("TEXT COLLATE NOCASE");
        case ColumnKind::Memo: return QStringLiteral("TEXT COLLATE NOCASE");
        case ColumnKind::DateTime: return QStringLiteral("TEXT");
        case ColumnKind::Number: return QStringLiteral("REAL");
        }
    }
    return QStringLiteral("TEXT");
}

QString SqlDialect::keyExpression(const ExpressionKey& key) const
{
    if (isMySql())
        return quoteName(key.keyColumn);
    return key.expression.arg(quoteName(key.column));
}

QString SqlDialect::keyColumnDefinition(const ExpressionKey& key) const
{
    if (!isMySql())
        return QString();
    // VIRTUAL: computed, not stored, yet its index holds every row's value.
    return QStringLiteral("%1 VARCHAR(250) COLLATE %2 AS (%3) VIRTUAL INVISIBLE")
        .arg(quoteName(key.keyColumn), KeyCollation(), key.expression.arg(quoteName(key.column)));
}

QString SqlDialect::storedColumnsStatement() const
{
    if (isMySql())
        return QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                              "WHERE table_schema = DATABASE() AND extra NOT LIKE '%INVISIBLE%' "
                              "ORDER BY table_name, ordinal_position");
    return QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                          "WHERE m.type = 'table' ORDER BY m.name, p.cid");
}

QString SqlDialect::storedIndexesStatement() const
{
    if (isMySql())
        return QStringLiteral("SELECT DISTINCT index_name FROM information_schema.statistics "
                              "WHERE table_schema = DATABASE()");
    return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'");
}

Qt::CaseSensitivity SqlDialect::tableNameCase() const
{
    // The server keeps table names as files: their case counts on this system.
    return isMySql() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

QString SqlDialect::ServerTableForm()
{
    // InnoDB: transactions and locking reads hold, which the last-holder
    // guard and every save that reads first rely on. utf8mb4: every
    // character, an emoji too, is stored.
    return QStringLiteral("ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=%1").arg(TextCollation());
}

QString SqlDialect::tableOptions() const
{
    if (isMySql())
        return QLatin1Char(' ') + ServerTableForm();
    return QString();
}

QString SqlDialect::concat(const QStringList& expressions) const
{
    QStringList parts;
    for (const QString& expression : expressions)
        parts << QStringLiteral("COALESCE(%1,'')").arg(expression);
    if (isMySql())
        return QStringLiteral("CONCAT(%1)").arg(parts.join(QLatin1Char(',')));
    return QLatin1Char('(') + parts.join(QStringLiteral(" || ")) + QLatin1Char(')');
}

QString SqlDialect::likeCondition(const QString& expression) const
{
    // The embedded road's LIKE ignores letter case and compares every other
    // character exactly; the server's does the same on upper-cased texts in
    // the exact collation (its general one would take "é" for "e").
    if (isMySql())
        return QStringLiteral("UPPER(%1) COLLATE %2 LIKE UPPER(?)").arg(expression, KeyCollation());
    return expression + QStringLiteral(" LIKE ?");
}

QVariant SqlDialect::likeValue(const QString& pattern) const
{
    // The server reads a backslash in a LIKE pattern as its escape
    // character; doubled, it stands for itself as it does on SQLite.
    if (isMySql()) {
        QString literal = pattern;
        literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        return literal;
    }
    return pattern;
}

QVariant SqlDialect::dateTimeValue(const QDateTime& moment) const
{
    if (!moment.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (isMySql())
        return moment;
    return moment.toString(StoredDateTimeFormat);
}

QVariant SqlDialect::dateValue(const QDate& day) const
{
    return dateTimeValue(QDateTime(day, QTime(0, 0)));
}

QString SqlDialect::dayRangeCondition(const QString& column) const
{
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
}

QVariantList SqlDialect::DayRangeValues(const QDate& from, const QDate& to)
{
    // Plain day texts compare right against both stored forms: the text
    // "yyyy-MM-dd HH:mm:ss" and a DATETIME.
    // The calendar's last day has no day after it that a date text can
    // name: its rows end before the last instant of that day, which sorts
    // after every stored time of it in both forms.
    const QDate after = to.addDays(1);
    const QString end = after.year() <= 9999 ? after.toString(Qt::ISODate)
                                             : to.toString(Qt::ISODate) + QStringLiteral(" 23:59:59.999999");
    return {from.toString(Qt::ISODate), end};
}

QString SqlDialect::firstRowSelect(const QString& columns, const QString& table, const QString& condition) const
{
    if (isMySql())
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1").arg(columns, table, condition);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1").arg(columns, table, condition);
}

QString SqlDialect::firstRowUpdate(const QString& table, const QString& assignments, const QString& condition) const
{
    if (isMySql())
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3 LIMIT 1").arg(table, assignments, condition);
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE %3 ORDER BY rowid LIMIT 1)")
        .arg(table, assignments, condition);
}

QString SqlDialect::lockingRead() const
{
    return isMySql() ? QStringLiteral(" FOR UPDATE") : QString();
}

bool SqlDialect::beginWriteTransaction(QSqlDatabase& database, QString* why) const
{
    if (isMySql()) {
        if (database.transaction())
            return true;
        if (why)
            *why = database.lastError().text();
        return false;
    }
    QSqlQuery begin(database);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    if (why)
        *why = begin.lastError().text();
    return false;
}

QString SqlDialect::deleteFirstRowStatement(const QString& quotedTable, const QString& condition) const
{
    if (isMySql())
        return QStringLiteral("DELETE FROM %1 WHERE %2 LIMIT 1").arg(quotedTable, condition);
    return QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1)")
        .arg(quotedTable, condition);
}

QDateTime ReadDateTime(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QDateTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    QDateTime moment = QDateTime::fromString(text, StoredDateTimeFormat);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid()) {
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (day.isValid())
            moment = QDateTime(day, QTime(0, 0));
    }
    return moment;
}
