#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the two database roads write differently: column types, name quoting,
// text concatenation, dates. Windows ask the dialect instead of testing the
// road themselves.

enum class ColumnKind { Text, Memo, DateTime, Number };

class SqlDialect {
public:
    enum class Engine { SQLite, MySql };

    static SqlDialect forDatabase(const QSqlDatabase& database);
    static SqlDialect sqlite() { return SqlDialect(Engine::SQLite); }
    static SqlDialect mysql() { return SqlDialect(Engine::MySql); }

    Engine engine() const { return m_engine; }
    bool isMySql() const { return m_engine == Engine::MySql; }

    QString quoteName(const QString& name) const;
    // The column's type in a CREATE TABLE or ALTER TABLE statement.
    QString columnType(ColumnKind kind, bool key) const;
    // Table options after the column list of a CREATE TABLE.
    QString tableOptions() const;

    // The expressions joined end to end, a null counting as the empty text.
    QString concat(const QStringList& expressions) const;

    // "expression LIKE ?" for a search: bind likeValue(pattern). In the
    // pattern % and _ keep their meaning as wildcards and every other
    // character, a backslash too, stands for itself on both roads.
    QString likeCondition(const QString& expression) const;
    QVariant likeValue(const QString& pattern) const;

    // A date-time as it is bound for storing.
    QVariant dateTimeValue(const QDateTime& moment) const;
    // A calendar day as it is stored: the day at midnight.
    QVariant dateValue(const QDate& day) const;

    // "column >= ? AND column < ?": the rows of the days from..to, both
    // included, whatever time of day the column holds. Bind DayRangeValues().
    QString dayRangeCondition(const QString& column) const;
    static QVariantList DayRangeValues(const QDate& from, const QDate& to);

    // The first row of a keyless table that meets the condition: the lowest
    // rowid on SQLite, on the server the first one the table holds (a keyless
    // InnoDB table keeps its rows in the order they were added). Both return
    // the same row, so a record read and written back is one row.
    QString firstRowSelect(const QString& columns, const QString& table, const QString& condition) const;
    QString firstRowUpdate(const QString& table, const QString& assignments, const QString& condition) const;
    // Appended to a SELECT inside a write transaction: the rows read stay
    // locked until the commit, so another terminal waits instead of reading
    // the same value (the embedded road locks the whole file at the begin).
    QString lockingRead() const;
    // Begins a transaction that writes: on the embedded road the file is
    // reserved at once, so two terminals never both read before writing.
    bool beginWriteTransaction(QSqlDatabase& database) const;
    // Deletes the first row (in stored order) of a table without a key that
    // meets the condition.
    QString deleteFirstRowStatement(const QString& quotedTable, const QString& condition) const;

private:
    explicit SqlDialect(Engine engine) : m_engine(engine) {}
    Engine m_engine;
};

// A stored date-time read back from either road (text or date-time value);
// an invalid QDateTime for null or unreadable values.
QDateTime ReadDateTime(const QVariant& value);

// The stored-text format of date-times on the embedded database.
inline const QString StoredDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
