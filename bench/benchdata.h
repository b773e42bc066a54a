#pragma once

// Generated rows more than one benchmark program uses: units sold and
// unsold by turns for the reports and the server's lists, and goods and
// contacts for the master-data windows.
#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include <vector>

class SqlDialect;

// Sold and unsold units by turns, every third with costs, in the columns
// ReportUnitColumns() names; each bought and sold within these days.
inline const QDate ReportUnitsFirstDay{2011, 1, 1};
inline const QDate ReportUnitsLastDay{2013, 12, 31};
void BindReportUnit(QSqlQuery& insert, const SqlDialect& dialect, int i);
const std::vector<const char*>& ReportUnitColumns();

// Goods as the goods entry writes them (every column filled), in the
// columns GoodsRowColumns() names.
void BindGoodsRow(QSqlQuery& insert, const SqlDialect& dialect, int i);
const QStringList& GoodsRowColumns();

// Contacts, in the columns ContactRowColumns() names.
void BindContactRow(QSqlQuery& insert, int i);
QStringList ContactRowColumns();
