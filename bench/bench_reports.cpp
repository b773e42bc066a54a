// The profit-and-loss report and the unsold-units report against SQLite
// stepping the same statement bare, on a generated embedded database
// holding, per size, 10,000 or 100,000 (or, on request, a million) sold units
// (all in the reported period) and as many unsold ones. Every third unit has
// costs; profits, losses and break-evens are mixed. The first fill of a new
// window, a refill and the first fill with its first paint, how each grows
// with the size, and the memory a fill takes against the UTF-8 text it
// holds. With TEST_MYSQL_PORT set, the fills and the bare Qt query run on a
// MariaDB too.
#include "benchdata.h"
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QSqlQuery>

namespace {

const QDate& FirstDay = ReportUnitsFirstDay;
const QDate& LastDay = ReportUnitsLastDay;

// As many sold units as the size, and as many unsold ones.
void UseUnits(int size)
{
    UseGeneratedDatabase(2 * size, ReportUnitColumns(), BindReportUnit);
}

void UseServerUnits(int size)
{
    UseGeneratedServerDatabase(2 * size, ReportUnitColumns(), BindReportUnit);
}

template <class Window>
void ReportFill(benchmark::State& state, void (*use)(int), const char* shortfall)
{
    BenchApplication();
    use(int(state.range(0)));
    Window* window = Window::Instance();
    if (window->HasDateFrame()) {
        window->TxtTanggal1->setDate(FirstDay);
        window->TxtTanggal2->setDate(LastDay);
    }
    TimeListFill(state, window, state.range(0), shortfall);
    Window::Unload();
    DeleteClosedWindows();
}

ListStatement LabaRugiStatement()
{
    return EeLaporanLabaRugi::Statement(SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay,
                                        QStringLiteral("SEMUA"));
}

ListStatement BelumLakuStatement()
{
    return EeLaporanBarangBelumLaku::Statement(SqlDialect::forDatabase(DatabaseConnection()),
                                               QStringLiteral("SEMUA"));
}

// The same statements with the same bound values, bare through Qt.
void BareQuery(benchmark::State& state, void (*use)(int), ListStatement (*statementOf)())
{
    BenchApplication();
    use(int(state.range(0)));
    const ListStatement statement = statementOf();
    TimeBareStatement(state, statement.sql, statement.values);
}

template <class Window>
ListBench Report(const char* name, ListStatement (*statementOf)())
{
    return WindowListBench<Window>(name, UseUnits, statementOf, [](Window* window) {
        if (window->HasDateFrame()) {
            window->TxtTanggal1->setDate(FirstDay);
            window->TxtTanggal2->setDate(LastDay);
        }
    });
}

const std::vector<ListBench>& Lists()
{
    static const std::vector<ListBench> lists{
        Report<EeLaporanLabaRugi>("EeLaporanLabaRugi", LabaRugiStatement),
        Report<EeLaporanBarangBelumLaku>("EeLaporanBarangBelumLaku", BelumLakuStatement)};
    return lists;
}

// The server road, when a server is named.
void EeLaporanLabaRugi_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanLabaRugi>(state, UseServerUnits, "the list does not hold every sold unit");
}
void EeLaporanBarangBelumLaku_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanBarangBelumLaku>(state, UseServerUnits, "the list does not hold every unsold unit");
}
void LabaRugi_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, LabaRugiStatement); }
void BelumLaku_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, BelumLakuStatement); }

} // namespace

int main(int argc, char** argv)
{
    RegisterListBenchmarks(Lists());
    RegisterServerBenchmarks(
        {
            {"EeLaporanLabaRugi_IsiLV1_Mysql", EeLaporanLabaRugi_IsiLV1_Mysql},
            {"LabaRugi_BareQuery_Mysql", LabaRugi_BareQuery_Mysql},
            {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", EeLaporanBarangBelumLaku_IsiLV1_Mysql},
            {"BelumLaku_BareQuery_Mysql", BelumLaku_BareQuery_Mysql}},
        OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintListRatios(reporter, Lists());
        PrintFillRatios(reporter, {{"EeLaporanLabaRugi_IsiLV1_Mysql", "LabaRugi_BareQuery_Mysql"},
                                   {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", "BelumLaku_BareQuery_Mysql"}});
        DropGeneratedServerDatabases();
    });
}
