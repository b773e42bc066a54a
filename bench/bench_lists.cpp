// The purchase and sale lists against SQLite stepping the same statement
// bare, on a generated embedded database of 10,000 and 100,000 units (and a
// million on request) whose every row lies in the listed period: the first
// fill of a new window, a refill, and the first fill with its first paint;
// how each grows with the size, and the memory a fill takes against the
// UTF-8 text it holds. With TEST_MYSQL_PORT set, the fills and the bare Qt
// query run on a MariaDB too.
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
void ListFill(benchmark::State& state, void (*use)(int))
{
    BenchApplication();
    use(int(state.range(0)));
    Window* window = Window::Instance();
    window->TxtTanggal1->setDate(FirstDay);
    window->TxtTanggal2->setDate(LastDay);
    TimeListFill(state, window, state.range(0), "the list does not hold every row");
    Window::Unload();
    DeleteClosedWindows();
}

ListStatement StatementOf(const UnitListKind& kind)
{
    return UnitListWindow::Statement(kind, SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay,
                                     QStringLiteral("SEMUA"));
}

// The same statement with the same bound values, bare through Qt.
void BareQuery(benchmark::State& state, const UnitListKind& kind, void (*use)(int))
{
    BenchApplication();
    use(int(state.range(0)));
    const ListStatement statement = StatementOf(kind);
    TimeBareStatement(state, statement.sql, statement.values);
}

template <class Window>
ListBench UnitList(const char* name, const UnitListKind& kind)
{
    return WindowListBench<Window>(name, UseUnits, [kind] { return StatementOf(kind); }, [](Window* window) {
        window->TxtTanggal1->setDate(FirstDay);
        window->TxtTanggal2->setDate(LastDay);
    });
}

const std::vector<ListBench>& Lists()
{
    static const std::vector<ListBench> lists{UnitList<CcPembelian>("CcPembelian", UnitListKind::Purchases()),
                                              UnitList<CcPenjualan>("CcPenjualan", UnitListKind::Sales())};
    return lists;
}

// The server road, when a server is named.
void CcPembelian_IsiLV1_Mysql(benchmark::State& state)
{
    ListFill<CcPembelian>(state, UseServerUnits);
}
void CcPenjualan_IsiLV1_Mysql(benchmark::State& state)
{
    ListFill<CcPenjualan>(state, UseServerUnits);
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
    RegisterListBenchmarks(Lists());
    RegisterServerBenchmarks(
        {
            {"CcPembelian_IsiLV1_Mysql", CcPembelian_IsiLV1_Mysql},
            {"Pembelian_BareQuery_Mysql", Pembelian_BareQuery_Mysql},
            {"CcPenjualan_IsiLV1_Mysql", CcPenjualan_IsiLV1_Mysql},
            {"Penjualan_BareQuery_Mysql", Penjualan_BareQuery_Mysql}},
        OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintListRatios(reporter, Lists());
        PrintFillRatios(reporter, {{"CcPembelian_IsiLV1_Mysql", "Pembelian_BareQuery_Mysql"},
                                   {"CcPenjualan_IsiLV1_Mysql", "Penjualan_BareQuery_Mysql"}});
        DropGeneratedServerDatabases();
    });
}
