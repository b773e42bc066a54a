#include "reports/eelaporanbarangbelumlaku.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/listread.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/reportrules.h"
#include "reports/unitreport.h"

#include <QLabel>

namespace {

const ConditionTitles Titles{
    QStringLiteral("LAPORAN BARANG BELUM LAKU"),
    QStringLiteral("LAPORAN BARANG BELUM LAKU (BARU)"),
    QStringLiteral("LAPORAN BARANG BELUM LAKU (BEKAS)"),
    QStringLiteral("LAPORAN BARANG BELUM LAKU (REKONDISI)"),
};

} // namespace

void EeLaporanBarangBelumLaku::BringForward()
{
    ShowChild(Instance());
}

void EeLaporanBarangBelumLaku::UnloadWindow()
{
    Unload();
}

EeLaporanBarangBelumLaku::EeLaporanBarangBelumLaku()
    : ReportFrame(Design{QStringLiteral("LAPORAN BARANG BELUM LAKU"), false, 120})
{
    constexpr int captionX = 8640;
    constexpr int valueX = 12000;
    AddCostTotalLines(this, captionX, valueX, 120);
    AddPanelRule(this, captionX, 12120, 1320, QStringLiteral("(+)"), 12120, 1200);
}

void EeLaporanBarangBelumLaku::Header()
{
    AddUnitReportLeadingHeads(*LV1);
    for (const char* head : {"StatusTerjual", "Seluruh Biaya"})
        LV1->AddColumn(QString::fromLatin1(head), 1500);
}

ListStatement EeLaporanBarangBelumLaku::Statement(const SqlDialect& dialect, const QString& conditionText)
{
    // In the order of the list's cells 1 to 16, the seller's three columns
    // before their join.
    QStringList columns = UnitReportLeadingColumns(dialect);
    columns << dialect.quoteName(QString::fromLatin1(Col::StatusTerjual));

    ListStatement statement;
    // Both roads compare text without regard to case, so the stored
    // "BELUM TERJUAL" is found in whatever case it was written.
    QString where = dialect.quoteName(QString::fromLatin1(Col::StatusTerjual)) + QStringLiteral(" = ?");
    statement.values << QString::fromLatin1(StatusBelumTerjual);
    // The title names the condition without the blanks around it, and so
    // does the filter: a list titled BARU shows the units stored as BARU.
    const QString condition = ConditionFilterSql(dialect.quoteName(QString::fromLatin1(Col::KondisiBarang)),
                                                 conditionText.trimmed(), statement.values);
    if (!condition.isEmpty())
        where += QStringLiteral(" AND ") + condition;
    // An unsold unit has no sale day to order by: the stock comes in the
    // order it was bought, the key keeping the units of one day in order.
    statement.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, %5")
                        .arg(columns.join(QStringLiteral(", ")),
                             dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)), where,
                             dialect.quoteName(QString::fromLatin1(Col::TanggalPembelian)),
                             dialect.quoteName(QString::fromLatin1(Col::Kode)));
    return statement;
}

void EeLaporanBarangBelumLaku::IsiLV1()
{
    QSqlDatabase database = DatabaseConnection();
    const ListStatement statement = Statement(SqlDialect::forDatabase(database), ConditionText());
    // The rows of the last fill go before the query runs: the memory they
    // free is what the new rows are made of.
    LV1->BeginFill();
    ListQuery query(database, statement);
    const bool ran = query.isActive();

    // Every total adds the amounts as their cells show them and is rounded
    // once, for its label, so that it equals the sum of the column the
    // operator reads.
    CostTotals totals;
    UnitReportCache cache;
    if (ran) {
        int number = 0;
        while (query.next()) {
            const int row = LV1->AddNumberedRow(++number);
            const RowCosts costs = FillUnitCells(*LV1, row, query, cache, 17);
            SetListCell(*LV1, row, 16, query, 17);
            totals.add(costs);
        }
    }
    LV1->EndFill();
    ListReadCompletely(query, this);
    query.finish();
    FocusPrintButton();

    ShowCostTotals(this, totals);
    FitTotalsPanel(this);
    SetTitle(TitleForCondition(ConditionText(), Titles));
}

PrintedBelumLakuData EeLaporanBarangBelumLaku::PrintedReport() const
{
    PrintedBelumLakuData data;
    data.title = TxtHeader->text();
    data.totals = {TxtTotalHargaBeli->text(),        TxtTotalBiayaSparePart->text(), TxtTotalBiayaService->text(),
                   TxtTotalBiayaNilaiTambah->text(), TxtTotalBiayaLainLain->text(),  TxtTotalSeluruhBiaya->text()};
    data.rows = PrintedBelumLakuRowsFrom(*LV1);
    return data;
}

void EeLaporanBarangBelumLaku::CetakLAPORAN2()
{
    CetakBelumLakuKePrinter(PrintedReport());
}
