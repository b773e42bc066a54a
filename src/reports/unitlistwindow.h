#pragma once

#include "foundation/listquery.h"
#include "reports/printedtables.h"
#include "reports/reportframe.h"
#include "reports/reportrules.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QLabel;
class QSqlDatabase;

// What sets the purchase list and the sale list apart; everything else of
// the two windows is one design.
struct UnitListKind {
    QString caption;       // the title until the first fill
    QString dateColumn;    // the period filter, the order and the date cell
    QString partyName;     // columns 7 to 9: the seller or the buyer
    QString partyAddress;
    QString partyPhone;
    QString priceColumn;   // column 10
    QString partyNameHead;
    QString partyAddressHead;
    QString partyPhoneHead;
    QString priceHead;
    QString totalCaption;  // the fixed text beside the total
    QString totalName;     // the total label's name
    ConditionTitles titles;
    PrintedTableKind printed;  // the printed table of the list

    static const UnitListKind& Purchases();
    static const UnitListKind& Sales();
};

// The purchase or sale list: the units of the period (both days included) and
// of the chosen condition, with the total of the prices the list shows.
class UnitListWindow : public ReportFrame {
    Q_OBJECT
public:
    QLabel* Label5 = nullptr;     // the total's fixed caption
    QLabel* TotalLabel = nullptr; // the total as the list shows it

    const UnitListKind& Kind() const { return m_kind; }

    void Header() override;
    void IsiLV1() override;
    // Prints the list as the window shows it, at once on the default printer.
    void CetakLAPORAN();
    // What the printed table takes from the window: its rows, title, date
    // texts and total as they stand, and the operator.
    PrintedTableData PrintedTable() const;

    // The query of one fill: every column the list shows, for the rows of
    // the days from..to whose condition the text asks for, by date.
    static ListStatement Statement(const UnitListKind& kind, const SqlDialect& dialect, const QDate& from,
                                   const QDate& to, const QString& conditionText);

    // The whole amount a price cell shows for a stored price text.
    static double ShownAmount(const QString& storedPrice);

protected:
    UnitListWindow(const UnitListKind& kind, QWidget* parent = nullptr);
    void RunPrintRoutine() override { CetakLAPORAN(); }

private:
    const UnitListKind& m_kind;
};
