/*
 * Turns one reading of the operator table into an outcome that later questions are answered from
 * without another query. Read settles on everything held, nothing held, or a kept row; Holds
 * consults only that outcome. ReadCurrent supplies the shared connection and current name and
 * reports a failed reading, and HasRight joins both for a single question.
 */
#include "foundation/rights.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "platform/messagebox.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

OperatorRights OperatorRights::Read(const QSqlDatabase& database, const QString& operatorName)
{
    // Starts as unreadable with Source::Nothing, so every early return below refuses all rights.
    OperatorRights rights;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (operatorName.isEmpty()) {
        // A program run without sign-in is the shop that has no operator yet;
        // once one exists, nobody is let in unnamed.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tbl::MASTERUSER)))
            || !query.next()) {
            rights.m_error = query.lastError().text();
            return rights;
        }
        // Set before the count is judged: with 3 operators stored and no name given, the table
        // counts as readable, no message appears, and every right is still refused.
        rights.m_readable = true;
        if (query.value(0).toLongLong() == 0)
            rights.m_source = Source::Everything;
        return rights;
    }

    // The condition differs by database but holds one placeholder in either form, so a single
    // bound name fits both.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2")
                      .arg(QLatin1String(Tbl::MASTERUSER),
                           KeyMatchesCondition(SqlDialect::forDatabase(database), QString::fromLatin1(Tbl::MASTERUSER))));
    query.addBindValue(operatorName);
    if (!query.exec()) {
        rights.m_error = query.lastError().text();
        return rights;
    }
    rights.m_readable = true;
    // The key compares without regard to case, so at most one row answers;
    // the exact spelling is checked again in case a database compares with case.
    while (query.next()) {
        const QSqlRecord row = query.record();
        if (row.value(QLatin1String(Col::Nama)).toString().compare(operatorName, Qt::CaseInsensitive) == 0) {
            rights.m_row = row;
            rights.m_source = Source::OperatorRow;
            break;
        }
    }
    return rights;
}

OperatorRights OperatorRights::ReadCurrent(QWidget* parent)
{
    OperatorRights rights = Read(DatabaseConnection(), Globals::CurrentOperatorName);
    // An unknown operator name is not a failed reading: it brings no message, only refusals.
    if (!rights.TableReadable())
        MsgBox({.text = RightsUnreadableMessage(rights.Error()),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = parent});
    return rights;
}

bool OperatorRights::Holds(const QString& column) const
{
    switch (m_source) {
    case Source::Everything:
        return true;
    case Source::Nothing:
        return false;
    case Source::OperatorRow:
        break;
    }
    for (int i = 0; i < m_row.count(); ++i)
        if (m_row.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return IsHeldRightValue(m_row.value(i));
    return false;
}

// Each call queries again and may show the message again; for several rights, keep one ReadCurrent
// result and ask its Holds.
bool HasRight(const QString& column, QWidget* parent)
{
    return OperatorRights::ReadCurrent(parent).Holds(column);
}

// The text must match exactly, letter case included.
bool IsHeldRightValue(const QVariant& value)
{
    return !value.isNull() && value.toString() == QLatin1String(RightTrueText);
}

QString RightsUnreadableMessage(const QString& error)
{
    QString text = QStringLiteral("Hak akses operator tidak bisa dibaca dari database, "
                                  "perintah yang memerlukan hak akses tidak ditampilkan.");
    // A blank error adds no empty second line.
    if (!error.trimmed().isEmpty())
        text += QLatin1Char('\n') + error;
    return text;
}
