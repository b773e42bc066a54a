#pragma once

#include "foundation/listquery.h"

#include <memory>

// The server road of a list's statement: the statement prepared with its
// bound values through MariaDB's client library on the connection Qt's
// driver opened, and its rows streamed from the server as they come rather
// than gathered first. Each value reads as QSqlQuery::value() reads it on
// that connection (texts from UTF-8, whole numbers as the column's integer
// type, decimals and reals as double, days and moments as QDate and
// QDateTime, binary texts as QByteArray, a null as a null of the column's
// type). Null when the connection is not a server one, or when the result
// holds a kind of column read here in no other way than the general query
// reads it (bit fields); the caller then reads through QSqlQuery.
std::unique_ptr<ListQuery::Rows> MysqlListRows(const QSqlDatabase& database, const ListStatement& statement);
