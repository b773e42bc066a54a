#include "foundation/listread.h"

#include "platform/messagebox.h"

#include <QSqlError>
#include <QSqlQuery>

bool ListReadCompletely(const QSqlQuery& query, QWidget* window)
{
    if (query.isActive() && !query.lastError().isValid())
        return true;
    QString text = QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. ");
    const QString why = query.lastError().text();
    if (!why.trimmed().isEmpty())
        text += QLatin1Char('\n') + why;
    MsgBox({.text = text, .title = QString(), .icon = MsgIcon::Exclamation, .parent = window});
    return false;
}
