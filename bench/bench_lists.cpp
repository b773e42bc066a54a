// The purchase and sale list fills beside the bare query they run, on a
// generated embedded database of 10,000 and 100,000 units whose every row
// lies in the listed period. After the run the ratio of each fill to its bare
// query is printed, and how each grows from 10,000 to 100,000 rows; then
// each fill against SQLite stepping the same statement bare, and the list's
// memory against the text it holds. With TEST_MYSQL_PORT set, the same fills
// and bare queries run on a MariaDB too.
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

const std::vector<const char*>& UnitColumns()
{
    static const std::vector<const char*> columns{
        Col::Kode, Col::NomorSeri, Col::NamaBarang, Col::KondisiBarang, Col::DeskripsiBarang, Col::HargaBeli,
        Col::NamaPenjual, Col::AlamatPenjual, Col::NomorHPPenjual, Col::TanggalPembelian, Col::HargaJual,
        Col::NamaPembeli, Col::AlamatPembeli, Col::NomorHPPembeli, Col::TanggalPenjualan, Col::StatusTerjual};
    return columns;
}

void UseUnits(int rows)
{
    UseGeneratedDatabase(rows, UnitColumns(), BindUnit);
}

void UseServerUnits(int rows)
{
    UseGeneratedServerDatabase(rows, UnitColumns(), BindUnit);
}

template <class Window>
void ListFill(benchmark::State& state, void (*use)(int), const char* function)
{
    BenchApplication();
    use(int(state.range(0)));
    Window* window = Window::Instance();
    window->TxtTanggal1->setDate(FirstDay);
    window->TxtTanggal2->setDate(LastDay);
    TimeListFill(state, window, state.range(0), "the list does not hold every row");
    RecordListMemory(state, function, MeasureListMemory(window));
    Window::Unload();
    DeleteClosedWindows();
}

ListStatement StatementOf(const UnitListKind& kind)
{
    return UnitListWindow::Statement(kind, SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay,
                                     QStringLiteral("SEMUA"));
}

// The same statement with the same bound values.
void BareQuery(benchmark::State& state, const UnitListKind& kind, void (*use)(int))
{
    BenchApplication();
    use(int(state.range(0)));
    const ListStatement statement = StatementOf(kind);
    TimeBareStatement(state, statement.sql, statement.values);
}

// The same statement stepped by SQLite itself.
void Steps(benchmark::State& state, const UnitListKind& kind)
{
    BenchApplication();
    UseUnits(int(state.range(0)));
    const ListStatement statement = StatementOf(kind);
    TimeSqliteSteps(state, statement.sql, statement.values);
}

void CcPembelian_IsiLV1(benchmark::State& state) { ListFill<CcPembelian>(state, UseUnits, "CcPembelian_IsiLV1"); }
void CcPenjualan_IsiLV1(benchmark::State& state) { ListFill<CcPenjualan>(state, UseUnits, "CcPenjualan_IsiLV1"); }
void Pembelian_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Purchases(), UseUnits); }
void Penjualan_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Sales(), UseUnits); }
void Pembelian_SqliteSteps(benchmark::State& state) { Steps(state, UnitListKind::Purchases()); }
void Penjualan_SqliteSteps(benchmark::State& state) { Steps(state, UnitListKind::Sales()); }

BENCHMARK(CcPembelian_IsiLV1)->Apply(OverListSizes);
BENCHMARK(Pembelian_BareQuery)->Apply(OverListSizes);
BENCHMARK(Pembelian_SqliteSteps)->Apply(OverListSizes);
BENCHMARK(CcPenjualan_IsiLV1)->Apply(OverListSizes);
BENCHMARK(Penjualan_BareQuery)->Apply(OverListSizes);
BENCHMARK(Penjualan_SqliteSteps)->Apply(OverListSizes);

// The server road, when a server is named.
void CcPembelian_IsiLV1_Mysql(benchmark::State& state)
{
    ListFill<CcPembelian>(state, UseServerUnits, "CcPembelian_IsiLV1_Mysql");
}
void CcPenjualan_IsiLV1_Mysql(benchmark::State& state)
{
    ListFill<CcPenjualan>(state, UseServerUnits, "CcPenjualan_IsiLV1_Mysql");
}
void Pembelian_BareQuery_Mysql(benchmark::State& state)
{
    BareQuery(state, UnitListKind::Purchases(), UseServerUnits);
}
void Penjualan_BareQuery_Mysql(benchmark::State& state)
{
    BareQuery(state, UnitListKind::Sales(), UseServerUnits);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterServerBenchmarks(
        {
            {"CcPembelian_IsiLV1_Mysql", CcPembelian_IsiLV1_Mysql},
            {"Pembelian_BareQuery_Mysql", Pembelian_BareQuery_Mysql},
            {"CcPenjualan_IsiLV1_Mysql", CcPenjualan_IsiLV1_Mysql},
            {"Penjualan_BareQuery_Mysql", Penjualan_BareQuery_Mysql}},
        OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintFillRatios(reporter, {{"CcPembelian_IsiLV1", "Pembelian_BareQuery"},
                                   {"CcPenjualan_IsiLV1", "Penjualan_BareQuery"},
                                   {"CcPembelian_IsiLV1_Mysql", "Pembelian_BareQuery_Mysql"},
                                   {"CcPenjualan_IsiLV1_Mysql", "Penjualan_BareQuery_Mysql"}});
        PrintEngineRatios(reporter, {{"CcPembelian_IsiLV1", "Pembelian_SqliteSteps", "Pembelian_BareQuery"},
                                     {"CcPenjualan_IsiLV1", "Penjualan_SqliteSteps", "Penjualan_BareQuery"}});
        DropGeneratedServerDatabases();
    });
}
