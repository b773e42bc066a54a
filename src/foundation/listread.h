#pragma once

class ListQuery;
class QSqlQuery;
class QWidget;

// A list filled from a query shows the database as it is only when the query
// ran and every row came. One that could not be read must not look like a
// list with no rows: the operator is told instead.

// True when the query ran and was read without an error; otherwise tells the
// operator, over the window, that the list could not be filled.
bool ListReadCompletely(const QSqlQuery& query, QWidget* window);
bool ListReadCompletely(const ListQuery& query, QWidget* window);
