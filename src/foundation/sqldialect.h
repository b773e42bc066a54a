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

// A lookup key kept under an index: an expression of one column. The embedded
// road indexes the expression itself; the server indexes no expressions, so
// there the expression is kept in a generated column of its own, invisible
// (SELECT * and the column lists leave it out), and that column is indexed.
struct ExpressionKey {
    QString column;     // the column the expression reads
    QString expression; // %1 stands for the quoted column
    QString keyColumn;  // the server's generated column
};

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

    // What a lookup compares with its bound value, so that the key's index
    // serves it: the expression, or on the server its generated column.
    QString keyExpression(const ExpressionKey& key) const;
    // The server's definition of the key's generated column, for an ALTER
    // TABLE ... ADD COLUMN (or MODIFY COLUMN); empty on the embedded road.
    QString keyColumnDefinition(const ExpressionKey& key) const;
    // The server's collation of keys and of the key columns: every character
    // compares by its code, as the embedded road compares them (the server's
    // general collation takes every emoji for one character and "é" for
    // "e"). Where letter case is to be ignored the key compares upper-cased.
    static QString KeyCollation() { return QStringLiteral("utf8mb4_bin"); }
    // The server's collation of every other text, and of its tables.
    static QString TextCollation() { return QStringLiteral("utf8mb4_general_ci"); }
    // The server's type of a key's text, without its null clause.
    static QString KeyTextType() { return QStringLiteral("VARCHAR(250) COLLATE %1").arg(KeyCollation()); }
    // The server's engine and character set of the program's tables, as
    // CREATE TABLE and ALTER TABLE both take them.
    static QString ServerTableForm();

    // The start-up's look at the stored schema, each in one statement: every
    // table's columns as SELECT * returns them (table, column, in stored
    // order), and every index name. Table names compare as the engine
    // compares them.
    QString storedColumnsStatement() const;
    QString storedIndexesStatement() const;
    Qt::CaseSensitivity tableNameCase() const;
    // Whether the database file keeps the schema steps' stamp in its header
    // (the embedded road's user version).
    bool keepsSchemaStamp() const { return !isMySql(); }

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
    // reserved at once, so two terminals never both read before writing, and
    // a terminal that meets another's write waits for it (the busy time-out)
    // instead of being refused at once. why, when given, gets the refusal.
    bool beginWriteTransaction(QSqlDatabase& database, QString* why = nullptr) const;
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
