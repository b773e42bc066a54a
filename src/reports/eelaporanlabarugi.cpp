#include "reports/eelaporanlabarugi.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/listread.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "reports/reportrules.h"
#include "reports/unitreport.h"

#include <QLabel>
#include <QLineEdit>
#include <QtNumeric>

#include <optional>

namespace {

const ConditionTitles Titles{
    QStringLiteral("LAPORAN LABA/RUGI PENJUALAN"),
    QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BARU"),
    QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG BEKAS"),
    QStringLiteral("LAPORAN LABA/RUGI PENJUALAN BARANG REKONDISI"),
};

// A filled square of the colour legend with its caption in the same colour.
void AddLegend(QWidget* parent, int y, const QColor& colour, const QString& caption)
{
    const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    auto* square = new QWidget(parent);
    square->setAttribute(Qt::WA_StyledBackground);
    square->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(rgb));
    PlaceTwips(square, 14640, y, 135, 135);
    auto* label = new QLabel(caption, parent);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(rgb));
    label->move(Twips(14880), Twips(y));
    label->adjustSize();
}

} // namespace

void EeLaporanLabaRugi::BringForward()
{
    ShowChild(Instance());
}

void EeLaporanLabaRugi::UnloadWindow()
{
    Unload();
}

EeLaporanLabaRugi::EeLaporanLabaRugi()
    // The totals' panel reaches down over the foot of the background
    // picture: the line there would run through "Total Laba" and its figure.
    : ReportFrame(Design{QStringLiteral("LAPORAN LABA/ RUGI"), true, 4560, false})
{
    constexpr int captionX = 9960;
    constexpr int valueX = 13320;
    AddCostTotalLines(this, captionX, valueX, 0);
    TxtTotalHargaJual = AddTotalLine(this, QStringLiteral("Total Harga Jual"), captionX, valueX, 1440,
                                     QStringLiteral("TxtTotalHargaJual"));
    TxtTotalLaba = AddTotalLine(this, QStringLiteral("Total Laba"), captionX, valueX, 1680,
                                QStringLiteral("TxtTotalLaba"));
    AddPanelRule(this, captionX, 13440, 1200, QStringLiteral("(+)"), 13440, 1080);
    AddPanelRule(this, captionX, 13440, 1680, QStringLiteral("(selisih)"), 13440, 1560);

    AddLegend(this, 120, QColor(128, 128, 128), QStringLiteral("="));
    AddLegend(this, 360, ProfitColour, QStringLiteral("Laba"));
    AddLegend(this, 600, LossColour, QStringLiteral("Rugi"));
}

void EeLaporanLabaRugi::Header()
{
    AddUnitReportLeadingHeads(*LV1);
    for (const char* head :
         {"HargaJual", "Pembeli", "TanggalPenjualan", "StatusTerjual", "Seluruh Biaya", "Laba", "Posisi"})
        LV1->AddColumn(QString::fromLatin1(head), 1500);
}

ListStatement EeLaporanLabaRugi::Statement(const SqlDialect& dialect, const QDate& from, const QDate& to,
                                           const QString& conditionText)
{
    // In the order of the list's cells 1 to 19, each party's three columns
    // before their join.
    QStringList columns = UnitReportLeadingColumns(dialect);
    columns << dialect.quoteName(QString::fromLatin1(Col::HargaJual))
            << dialect.quoteName(QString::fromLatin1(Col::NamaPembeli))
            << dialect.quoteName(QString::fromLatin1(Col::AlamatPembeli))
            << dialect.quoteName(QString::fromLatin1(Col::NomorHPPembeli))
            << dialect.quoteName(QString::fromLatin1(Col::TanggalPenjualan))
            << dialect.quoteName(QString::fromLatin1(Col::StatusTerjual));
    const QString saleDay = dialect.quoteName(QString::fromLatin1(Col::TanggalPenjualan));

    ListStatement statement;
    // Both roads compare text without regard to case, so the stored
    // "SUDAH TERJUAL" is found in whatever case it was written.
    QString where = dialect.quoteName(QString::fromLatin1(Col::StatusTerjual)) + QStringLiteral(" = ?");
    statement.values << QString::fromLatin1(StatusSudahTerjual);
    where += QStringLiteral(" AND ") + PeriodConditionSql(dialect, saleDay, from, to, statement.values);
    // The title names the condition without the blanks around it, and so
    // does the filter: a list titled BARU shows the units stored as BARU.
    const QString condition = ConditionFilterSql(dialect.quoteName(QString::fromLatin1(Col::KondisiBarang)),
                                                 conditionText.trimmed(), statement.values);
    if (!condition.isEmpty())
        where += QStringLiteral(" AND ") + condition;
    // The key after the day keeps the units of one day in the same order on
    // both roads and from one print to the next.
    statement.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, %5")
                        .arg(columns.join(QStringLiteral(", ")),
                             dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)), where, saleDay,
                             dialect.quoteName(QString::fromLatin1(Col::Kode)));
    return statement;
}

void EeLaporanLabaRugi::IsiLV1()
{
    QSqlDatabase database = DatabaseConnection();
    const ListStatement statement =
        Statement(SqlDialect::forDatabase(database), PeriodStart(), PeriodEnd(), ConditionText());
    // The rows of the last fill go before the query runs: the memory they
    // free is what the new rows are made of.
    LV1->BeginFill();
    ListQuery query(database, statement);
    const bool ran = query.isActive();

    // Every total adds the amounts as their cells show them and is rounded
    // once, for its label, so that it equals the sum of the column the
    // operator reads. The profits are whole numbers already.
    CostTotals totals;
    double hargaJual = 0;
    // The profits add in 64 bits, exactly as their cells show them; a profit
    // that cannot be shown, or a sum beyond 64 bits, has no total either.
    std::optional<qint64> laba = 0;
    UnitReportCache cache;
    // The position's text and colour of a loss, a break-even and a profit,
    // by the profit's sign.
    struct Position {
        QByteArray text;
        QColor colour;
    };
    const auto position = [](qint64 sign) {
        const UnitProfit profit = PositionOfProfit(sign);
        return Position{profit.posisi.toUtf8(), profit.listColour};
    };
    const Position positions[] = {position(-1), position(0), position(1)};
    if (ran) {
        int number = 0;
        while (query.next()) {
            const int row = LV1->AddNumberedRow(++number);
            const RowCosts costs = FillUnitCells(*LV1, row, query, cache, 20);
            // Fields 17 to 20: the sale price into cell 16 and the buyer's
            // three parts joined into cell 17.
            QByteArrayView sale[4];
            double saleAmount = 0;
            if (query.utf8Texts(17, 4, sale)) {
                LV1->SetCellUtf8(row, 16, sale[0]);
                saleAmount = cache.amountOfText(sale[0], query, 17);
                SetPartyCellUtf8(*LV1, row, 17, sale + 1);
            } else {
                saleAmount = cache.amount(*LV1, row, 16, query, 17);
                SetPartyCell(*LV1, row, 17, query, 18);
            }
            cache.day(*LV1, row, 18, query, 21);
            SetListCell(*LV1, row, 19, query, 22);
            const SaleProfit profit = ProfitOfSale(saleAmount, costs.seluruhBiaya);
            if (profit.laba)
                SetWholeNumberCell(*LV1, row, 21, *profit.laba);
            else
                LV1->SetCell(row, 21, TotalTooLargeText);
            const Position& shown = positions[profit.sign + 1];
            LV1->SetCellUtf8(row, 22, shown.text);
            if (shown.colour.isValid())
                LV1->SetRowColour(row, shown.colour);

            totals.add(costs);
            hargaJual += saleAmount;
            if (laba && (!profit.laba || qAddOverflow(*laba, *profit.laba, &*laba)))
                laba.reset();
        }
    }
    LV1->EndFill();
    ListReadCompletely(query, this);
    query.finish();
    FocusPrintButton();

    ShowCostTotals(this, totals);
    SetCaption(TxtTotalHargaJual, FormatTotal(hargaJual));
    SetCaption(TxtTotalLaba, FormatWholeTotal(laba));
    FitTotalsPanel(this);
    SetTitle(TitleForCondition(ConditionText(), Titles));
}

PrintedLabaRugiData EeLaporanLabaRugi::PrintedReport() const
{
    PrintedLabaRugiData data;
    data.title = TxtHeader->text();
    data.startDate = TxtTgl1->text();
    data.endDate = TxtTgl2->text();
    data.totals = {TxtTotalHargaBeli->text(),     TxtTotalBiayaSparePart->text(), TxtTotalBiayaService->text(),
                   TxtTotalBiayaNilaiTambah->text(), TxtTotalBiayaLainLain->text(), TxtTotalSeluruhBiaya->text(),
                   TxtTotalHargaJual->text(),     TxtTotalLaba->text()};
    data.rows = PrintedLabaRugiRowsFrom(*LV1);
    return data;
}

void EeLaporanLabaRugi::CetakLAPORAN2()
{
    CetakLabaRugiKePrinter(PrintedReport());
}
