#pragma once

#include "foundation/sqldialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The program's tables, in one registry that both database roads render.

struct ColumnDef {
    QString name;
    ColumnKind kind;
};

struct TableDef {
    QString name;
    QString keyColumn; // empty: no key
    std::vector<ColumnDef> columns;
};

// The tables every database of the program holds, their columns in order:
// MASTERUSER, PENGATURAN, TRANSAKSIJUALBELI, then the master-data tables.
const std::vector<TableDef>& SchemaTables();
// The single-column tables the server road also keeps.
const std::vector<TableDef>& ServerOnlyTables();
const TableDef* FindTable(const QString& name);

// An index that keeps the period lists, the reports and the serial lookups
// quick on large shops.
struct IndexDef {
    QString table;
    QString name;
    QString column;
    // An expression of the column to index instead of the column itself (%1
    // stands for the quoted column); the server road indexes it through the
    // generated column keyColumn (see ExpressionKey).
    QString expression;
    QString keyColumn;

    ExpressionKey key() const { return {column, expression, keyColumn}; }
};
const std::vector<IndexDef>& SchemaIndexes();

// The serial as every serial lookup compares it: blanks at both ends dropped,
// upper case. Compare SqlDialect::keyExpression(SerialKey()) with UPPER(?).
const ExpressionKey& SerialKey();

// The condition that finds a row of a keyed table of the registry by its
// key as typed (bind the key): letter case aside, as the embedded road's
// NOCASE key compares, and every other character exactly. On the server it
// compares the table's generated column of the upper-cased key.
QString KeyMatchesCondition(const SqlDialect& dialect, const QString& table);

// The statement that creates a table with all of its columns.
QString CreateTableStatement(const TableDef& table, const SqlDialect& dialect);
// The statement that appends one column to an existing table.
QString AddColumnStatement(const TableDef& table, const ColumnDef& column, const SqlDialect& dialect);

// Creates the missing tables of the registry on the shared connection.
// Every step runs alone; a refused step is skipped. True when all steps passed.
bool CreateAccessTables();
// Appends every column a table of the registry lacks, in registry order.
bool AddMissingColumns();
// The server road's table set: the registry's tables and the single-column ones.
bool CreateMySqlTables();

// The same steps on a given connection (tests and tools).
bool CreateTables(QSqlDatabase database, bool withServerOnlyTables);
bool AddColumns(QSqlDatabase database);
// The column names a table holds, in stored order (empty when it is missing).
QStringList StoredColumns(QSqlDatabase database, const QString& table);
