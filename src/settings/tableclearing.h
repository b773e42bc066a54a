#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The tools that empty one table of the shop completely.

struct ClearingTool {
    const char* name;           // "A1".."A12"
    const char* caption;
    const char* table;
    QString questionName;       // how the question names the table
    QString successText;        // the whole success message
    QString successTitle;
};

// The twelve tools in their order; only the first lies in the window's
// visible part.
const QList<ClearingTool>& ClearingTools();

QString ClearingQuestion(const ClearingTool& tool);

enum class ClearResult {
    Cleared,       // every row deleted and committed
    MissingTable,  // the database holds no such table: nothing to delete
    Failed,        // refused (a lock, a closed connection): nothing deleted
};

// Deletes every row of the table in one statement and one transaction: all
// rows go or none does.
ClearResult ClearTable(QSqlDatabase database, const QString& table, QString* why = nullptr);
