#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The operator table's rows as the operator editor, the operators page and
// the password change write them. Every name and value is bound; the right
// columns hold the stored true and false texts that the rights helper reads.

// One right column of an operator row, in the order the editor writes them.
struct RightColumn {
    const char* column;  // the column of MASTERUSER
    const char* box;     // the editor's check box; nullptr: the right has none
    const char* caption; // the box's caption; nullptr: none
    bool shown;          // whether the editor shows the box
};

// The 101 right columns. The eight without a box are always written false.
const std::vector<RightColumn>& RightColumns();
// The index of a box (letter case counting) in RightColumns(); -1 when none.
int RightIndexOfBox(const QString& box);
// The index of the settings right, whose last holder the table never loses.
int SettingsRightIndex();

// A new or changed operator row.
struct OperatorChange {
    QString nama;                        // stored as typed, blanks included
    std::optional<QString> passwordHash; // none: an edit keeps the stored one
    std::vector<bool> rights;            // one per RightColumns(), true = held
};

enum class OperatorWriteResult {
    Stored,
    KeyExists,          // another operator has that name, letter case aside
    NoRow,              // the operator is no longer in the table
    LastSettingsHolder, // the change would leave operators but none with the settings right
    Failed,             // the database refused; nothing was stored
};

struct OperatorWriteOutcome {
    OperatorWriteResult result = OperatorWriteResult::Failed;
    QString error;
    bool stored() const { return result == OperatorWriteResult::Stored; }
};

// Adds the operator in one statement. Right columns missing from
// storedColumns (the table's columns as read; empty: all present) are
// skipped.
OperatorWriteOutcome AddOperator(QSqlDatabase database, const OperatorChange& change,
                                 const QStringList& storedColumns = {});
// Rewrites the row stored under storedName (its exact stored name) in one
// statement and one transaction: name, password when given and every right.
// A failed save leaves the row as it was.
OperatorWriteOutcome UpdateOperator(QSqlDatabase database, const QString& storedName, const OperatorChange& change,
                                    const QStringList& storedColumns = {});
// Deletes the row stored under storedName.
OperatorWriteOutcome DeleteOperator(QSqlDatabase database, const QString& storedName);
// Replaces the stored password of the row stored under storedName.
OperatorWriteOutcome StorePasswordHash(QSqlDatabase database, const QString& storedName, const QString& hash);

// The number of operators; none when the table cannot be read.
std::optional<qint64> CountOperators(QSqlDatabase database);

// The stored name and password of the operator a typed name finds (letter
// case as the database compares it).
struct OperatorLogin {
    QString nama;
    QString password;
};
// No value when the lookup failed; found = false when no row answers.
struct OperatorLookup {
    bool readable = false;
    std::optional<OperatorLogin> row;
};
OperatorLookup FindOperatorLogin(QSqlDatabase database, const QString& typedName);

// What the operator is told when a change would take the settings right from
// its last holder: nobody could reach the settings (and the operators) again.
QString LastSettingsHolderSaveMessage();
QString LastSettingsHolderDeleteMessage();
// What the operator is told when the database refused the change.
QString OperatorNotStoredMessage(const QString& error);
// What the operator is told when the operator is no longer in the table.
QString OperatorGoneMessage();
