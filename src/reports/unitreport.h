#pragma once

#include "foundation/amount.h"
#include "foundation/listquery.h"
#include "reports/unitprofit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class ListView;
class QLabel;
class QWidget;
class SqlDialect;

// What the profit-and-loss report and the unsold-units report share: the
// unit's columns up to its costs, read the same way in both lists, and the
// totals panel beside the list.

// What both reports select first, quoted, in the order of the list's cells
// 1 to 15 before the seller's join: serial, goods, condition, description,
// purchase price, the seller's name, address and telephone, purchase date,
// and the four costs with their names.
QStringList UnitReportLeadingColumns(const SqlDialect& dialect);
inline constexpr int UnitReportLeadingColumnCount = 17;

// The list's number column and the heads of the cells 1 to 15 that
// FillUnitCells fills.
void AddUnitReportLeadingHeads(ListView& list);

// A party as the reports show it: name, address and telephone with a blank
// between each two; a null part adds nothing while both blanks stay.
QString JoinedParty(const QVariant& name, const QVariant& address, const QVariant& phone);

// The amounts of a unit's costs as one row of a report reads them, and the
// total cost as its cell shows it (CostsOfUnit's seluruhBiaya).
struct RowCosts {
    double hargaBeli = 0;
    double biayaSparePart = 0;
    double biayaService = 0;
    double biayaNilaiTambah = 0;
    double biayaLainlain = 0;
    double seluruhBiaya = 0;
};

// The amounts and days of one fill that repeat from row to row: an amount
// that is not a plain whole number read once per distinct stored text, a
// day's text made once. Lives for one fill.
class UnitReportCache {
public:
    // The amount of a stored money text (0 for a null or empty one): `text`
    // is what the engine holds for the field in the query's current row.
    double amountOfText(QByteArrayView text, const ListQuery& query, int field);
    // The stored money text into the cell as it stands, and its amount (0
    // and an empty cell for a null).
    double amount(ListView& list, int row, int column, const ListQuery& query, int field);
    // A stored date-time as the list shows it, "dd-MMM-yyyy".
    void day(ListView& list, int row, int column, const ListQuery& query, int field)
    {
        m_days.set(list, row, column, query, field);
    }
    // The total cost of the five amounts into the cell as CostsOfUnit
    // writes it, and its value.
    double totalCost(ListView& list, int row, int column, double hargaBeli, double biayaSparePart,
                     double biayaService, double biayaNilaiTambah, double biayaLainlain);

private:
    QHash<QByteArray, double> m_amounts;
    ListValueCells m_days = ListDayCells();
};

// A whole number into a cell as QString::number writes it ("-" before a
// negative one), without a text of its own.
void SetWholeNumberCell(ListView& list, int row, int column, qint64 number);

// The party of the fields first..first+2 (name, address, telephone) as
// JoinedParty joins them, into a cell of the list.
void SetPartyCell(ListView& list, int row, int column, const ListQuery& query, int first);
// The same from the three fields' texts read already (a null as an empty
// text).
void SetPartyCellUtf8(ListView& list, int row, int column, const QByteArrayView* parts);

// Fills cells 1 to 15 of a list row from the query's fields 0 to 16 (as
// UnitReportLeadingColumns orders them), and the total cost into the cell
// totalCostColumn; returns the unit's amounts. A null leaves its cell empty.
RowCosts FillUnitCells(ListView& list, int row, const ListQuery& query, UnitReportCache& cache,
                       int totalCostColumn);

// The sums of the units' costs over one fill, each adding the amounts as
// their cells show them.
struct CostTotals : RowCosts {
    void add(const RowCosts& costs);
};

// One line of a totals panel: a blue caption at captionX and the value label
// at valueX, both at y (twips). The value label shows a single blank until
// the first fill.
QLabel* AddTotalLine(QWidget* parent, const QString& caption, int captionX, int valueX, int y,
                     const QString& valueName);
// A blue line from x1 to x2 at y, with its mark (such as "(+)") at the given
// place: it closes the lines of the panel above it.
void AddPanelRule(QWidget* parent, int x1, int x2, int y, const QString& mark, int markX, int markY);
// Lines the panel's amounts up on their right edge, as wide as the longest,
// and moves a mark that they would cover to their right. Run after the
// amounts change.
void FitTotalsPanel(QWidget* parent);

// The six cost lines both totals panels begin with, one every 240 twips from
// top, made into the report's total labels of the same names.
template <class Report>
void AddCostTotalLines(Report* report, int captionX, int valueX, int top)
{
    report->TxtTotalHargaBeli = AddTotalLine(report, QStringLiteral("Total Harga Beli"), captionX, valueX, top,
                                             QStringLiteral("TxtTotalHargaBeli"));
    report->TxtTotalBiayaSparePart = AddTotalLine(report, QStringLiteral("Total Biaya Sparepart"), captionX, valueX,
                                                  top + 240, QStringLiteral("TxtTotalBiayaSparePart"));
    report->TxtTotalBiayaService = AddTotalLine(report, QStringLiteral("TotalBiaya Service"), captionX, valueX,
                                                top + 480, QStringLiteral("TxtTotalBiayaService"));
    report->TxtTotalBiayaNilaiTambah = AddTotalLine(report, QStringLiteral("Total Biaya Nilai Tambah"), captionX,
                                                    valueX, top + 720, QStringLiteral("TxtTotalBiayaNilaiTambah"));
    report->TxtTotalBiayaLainLain = AddTotalLine(report, QStringLiteral("Total Biaya Lain-lain"), captionX, valueX,
                                                 top + 960, QStringLiteral("TxtTotalBiayaLainLain"));
    report->TxtTotalSeluruhBiaya = AddTotalLine(report, QStringLiteral("Total Seluruh Biaya"), captionX, valueX,
                                                top + 1200, QStringLiteral("TxtTotalSeluruhBiaya"));
}

// Shows each cost sum on the report's total label of its name, rounded once
// for the label.
template <class Report>
void ShowCostTotals(Report* report, const CostTotals& totals)
{
    Report::SetCaption(report->TxtTotalHargaBeli, FormatTotal(totals.hargaBeli));
    Report::SetCaption(report->TxtTotalBiayaSparePart, FormatTotal(totals.biayaSparePart));
    Report::SetCaption(report->TxtTotalBiayaService, FormatTotal(totals.biayaService));
    Report::SetCaption(report->TxtTotalBiayaNilaiTambah, FormatTotal(totals.biayaNilaiTambah));
    Report::SetCaption(report->TxtTotalBiayaLainLain, FormatTotal(totals.biayaLainlain));
    Report::SetCaption(report->TxtTotalSeluruhBiaya, FormatTotal(totals.seluruhBiaya));
}
