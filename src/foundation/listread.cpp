/*
 * Judges a finished read by the query's state and error, so call it after the last next(); both
 * overloads return the shared helper's constant false on failure.
 */
#include "foundation/listread.h"

#include "foundation/listquery.h"
#include "platform/messagebox.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

bool tellListNotFilled(const QString& why, QWidget* window)
{
    QString text = QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. ");
    if (!why.trimmed().isEmpty())
        text += QLatin1Char('\n') + why;
    MsgBox({.text = text, .title = QString(), .icon = MsgIcon::Exclamation, .parent = window});
    return false;
}

} // namespace

bool ListReadCompletely(const QSqlQuery& query, QWidget* window)
{
    if (query.isActive() && !query.lastError().isValid())
        return true;
    return tellListNotFilled(query.lastError().text(), window);
}

bool ListReadCompletely(const ListQuery& query, QWidget* window)
{
    // MysqlRows::next() failing mid-way records an error but leaves its rows active, so isActive()
    // alone would accept a list cut short.
    if (query.isActive() && query.lastError().trimmed().isEmpty())
        return true;
    return tellListNotFilled(query.lastError(), window);
}
