// The purchase and sale list fills beside the bare query they run, on a
// generated embedded database of 10,000 and 100,000 units whose every row
// lies in the listed period. After the run the ratio of each fill to its bare
// query is printed, and how each grows from 10,000 to 100,000 rows.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QSqlQuery>

namespace {

const QDate FirstDay(2011, 1, 1);
const QDate LastDay(2013, 12, 31);

// Every unit bought and sold in the period.
void BindUnit(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
    const int days = int(FirstDay.daysTo(LastDay)) - 7;
    const QDate bought = FirstDay.addDays(i % days);
    const QString serial = QStringLiteral("35%1").arg(i, 13, 10, QLatin1Char('0'));
    insert.addBindValue(bought.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-101500-") + serial);
    insert.addBindValue(serial);
    insert.addBindValue(QStringLiteral("Telepon Genggam Model %1").arg(i % 97));
    insert.addBindValue(QString::fromLatin1(conditions[i % 3]));
    insert.addBindValue(QStringLiteral("warna hitam, lengkap dengan dus"));
    insert.addBindValue(QString::number(500000 + (i % 1000) * 1500));
    insert.addBindValue(QStringLiteral("Penjual %1").arg(i % 500));
    insert.addBindValue(QStringLiteral("Jl. Melati No. %1").arg(i % 200));
    insert.addBindValue(QStringLiteral("0812%1").arg(i % 100000, 7, 10, QLatin1Char('0')));
    insert.addBindValue(dialect.dateValue(bought));
    insert.addBindValue(QString::number(650000 + (i % 1000) * 1500));
    insert.addBindValue(QStringLiteral("Pembeli %1").arg(i % 700));
    insert.addBindValue(QStringLiteral("Jl. Kenanga No. %1").arg(i % 300));
    insert.addBindValue(QStringLiteral("0813%1").arg(i % 100000, 7, 10, QLatin1Char('0')));
    insert.addBindValue(dialect.dateValue(bought.addDays(3)));
    insert.addBindValue(QString::fromLatin1(StatusSudahTerjual));
}

void UseUnits(int rows)
{
    UseGeneratedDatabase(rows,
                         {Col::Kode, Col::NomorSeri, Col::NamaBarang, Col::KondisiBarang, Col::DeskripsiBarang,
                          Col::HargaBeli, Col::NamaPenjual, Col::AlamatPenjual, Col::NomorHPPenjual,
                          Col::TanggalPembelian, Col::HargaJual, Col::NamaPembeli, Col::AlamatPembeli,
                          Col::NomorHPPembeli, Col::TanggalPenjualan, Col::StatusTerjual},
                         BindUnit);
}

template <class Window>
void ListFill(benchmark::State& state)
{
    BenchApplication();
    UseUnits(int(state.range(0)));
    Window* window = Window::Instance();
    window->TxtTanggal1->setDate(FirstDay);
    window->TxtTanggal2->setDate(LastDay);
    TimeListFill(state, window, state.range(0), "the list does not hold every row");
    Window::Unload();
    DeleteClosedWindows();
}

// The same statement with the same bound values.
void BareQuery(benchmark::State& state, const UnitListKind& kind)
{
    BenchApplication();
    UseUnits(int(state.range(0)));
    const ListStatement statement = UnitListWindow::Statement(
        kind, SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay, QStringLiteral("SEMUA"));
    TimeBareStatement(state, statement.sql, statement.values);
}

void CcPembelian_IsiLV1(benchmark::State& state) { ListFill<CcPembelian>(state); }
void CcPenjualan_IsiLV1(benchmark::State& state) { ListFill<CcPenjualan>(state); }
void Pembelian_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Purchases()); }
void Penjualan_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Sales()); }

BENCHMARK(CcPembelian_IsiLV1)->Apply(OverListSizes);
BENCHMARK(Pembelian_BareQuery)->Apply(OverListSizes);
BENCHMARK(CcPenjualan_IsiLV1)->Apply(OverListSizes);
BENCHMARK(Penjualan_BareQuery)->Apply(OverListSizes);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintFillRatios(reporter, {{"CcPembelian_IsiLV1", "Pembelian_BareQuery"},
                                   {"CcPenjualan_IsiLV1", "Penjualan_BareQuery"}});
    });
}
