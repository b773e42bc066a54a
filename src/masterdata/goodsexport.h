#pragma once

#include "masterdata/goodsrow.h"

#include <QSqlDatabase>
#include <QString>

// The goods export: the goods the filter boxes select, written into a new
// workbook for the spreadsheet program. Sheet "Sheet1" from its first cell,
// no header row, one sheet row per goods row in code order, every column of
// the goods table in the table's order; numbers as number cells, the expiry
// as a date cell, texts as stored; each column as wide as its longest text.

struct WorkbookOutcome {
    bool written = false;
    bool read = true; // false: the goods could not be read
    bool library = true; // false: the spreadsheet library could not be loaded (error says which)
    int rows = 0;
    QString error;
};

// A text as a workbook cell holds it: the sheet's own escape "_xHHHH_" stands
// for one character, so the underscore that starts such a pattern in the text
// is written as "_x005F_" and the reader shows the text as stored.
QString SheetText(const QString& text);
// True when the text holds such a pattern.
bool HoldsSheetEscape(const QString& text);

// Runs the statement and writes its rows to a new workbook at the path.
WorkbookOutcome WriteGoodsWorkbook(QSqlDatabase database, const ListStatement& statement, const QString& path);

struct ExportOutcome {
    enum class Kind { Opened, NotRead, NoLibrary, NotWritten, NotOpened };
    Kind kind = Kind::NotWritten;
    QString path; // the workbook's file, once one was named
    QString error;
};

// The file of an export made now: "Barang yyyy-MM-dd HHmmss.xlsx" in the
// folder, " (2)" and on when that name is taken.
QString ExportFileFor(const QString& folder);

// The whole export into the user's documents folder, the workbook then opened
// with the desktop's program.
ExportOutcome ExportGoods(QSqlDatabase database, const GoodsFilters& filters);

// What the operator is told when an export did not reach the spreadsheet
// program; empty when it did.
QString ExportFailureMessage(const ExportOutcome& outcome);
