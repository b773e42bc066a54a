#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QWidget;

// The rights of an operator, from one reading of the operator table. Every
// window that shows or hides a command by a right asks this class.
//
// A right is held only when the operator's row is found (the name bound as a
// value, letter case ignored) and its column holds the stored true text;
// a missing row, a missing column, null, the false text or anything else
// refuses it. Without a signed-in operator every right is held, but only while
// the operator table has been read and has no row: a table that cannot be read
// never opens a command.
class OperatorRights {
public:
    // Reads the rights of the named operator ("" = nobody signed in).
    static OperatorRights Read(const QSqlDatabase& database, const QString& operatorName);
    // The signed-in operator on the shared connection. When the operator table
    // cannot be read the operator is told so (once for this reading) and
    // every right is refused.
    static OperatorRights ReadCurrent(QWidget* parent = nullptr);

    // Whether the right of the given column (letter case ignored) is held.
    bool Holds(const QString& column) const;

    // False when the operator table could not be read.
    bool TableReadable() const { return m_readable; }
    // Why the table could not be read.
    QString Error() const { return m_error; }
    // Whether the operator's row was found, and the row as read.
    bool RowFound() const { return m_source == Source::OperatorRow; }
    const QSqlRecord& Row() const { return m_row; }

private:
    enum class Source { Everything, OperatorRow, Nothing };
    Source m_source = Source::Nothing;
    QSqlRecord m_row;
    bool m_readable = false;
    QString m_error;
};

// One right of the signed-in operator, read afresh (the operator is told when
// the operator table cannot be read).
bool HasRight(const QString& column, QWidget* parent = nullptr);

// Whether a stored right value is the held right's text.
bool IsHeldRightValue(const QVariant& value);

// The message shown when the operator table cannot be read for the rights.
QString RightsUnreadableMessage(const QString& error);
