// The profit-and-loss report and the unsold-units report fills beside the
// bare query each runs, on a generated embedded database holding, per size,
// 10,000 or 100,000 sold units (all in the reported period) and as many
// unsold ones. Every third unit has costs; profits, losses and break-evens
// are mixed. After the run the ratio of each fill to its bare query is
// printed, and how each grows from 10,000 to 100,000 rows; then each fill
// against SQLite stepping the same statement bare, and the list's memory
// against its text. With TEST_MYSQL_PORT set, the fills and bare queries run
// on a MariaDB too.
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
void ReportFill(benchmark::State& state, void (*use)(int), const char* function, const char* shortfall)
{
    BenchApplication();
    use(int(state.range(0)));
    Window* window = Window::Instance();
    if (window->HasDateFrame()) {
        window->TxtTanggal1->setDate(FirstDay);
        window->TxtTanggal2->setDate(LastDay);
    }
    TimeListFill(state, window, state.range(0), shortfall);
    RecordListMemory(state, function, MeasureListMemory(window));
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

// And stepped by SQLite itself.
void Steps(benchmark::State& state, ListStatement (*statementOf)())
{
    BenchApplication();
    UseUnits(int(state.range(0)));
    const ListStatement statement = statementOf();
    TimeSqliteSteps(state, statement.sql, statement.values);
}

void EeLaporanLabaRugi_IsiLV1(benchmark::State& state)
{
    ReportFill<EeLaporanLabaRugi>(state, UseUnits, "EeLaporanLabaRugi_IsiLV1", "the list does not hold every sold unit");
}
void EeLaporanBarangBelumLaku_IsiLV1(benchmark::State& state)
{
    ReportFill<EeLaporanBarangBelumLaku>(state, UseUnits, "EeLaporanBarangBelumLaku_IsiLV1",
                                         "the list does not hold every unsold unit");
}
void LabaRugi_BareQuery(benchmark::State& state) { BareQuery(state, UseUnits, LabaRugiStatement); }
void BelumLaku_BareQuery(benchmark::State& state) { BareQuery(state, UseUnits, BelumLakuStatement); }
void LabaRugi_SqliteSteps(benchmark::State& state) { Steps(state, LabaRugiStatement); }
void BelumLaku_SqliteSteps(benchmark::State& state) { Steps(state, BelumLakuStatement); }

BENCHMARK(EeLaporanLabaRugi_IsiLV1)->Apply(OverListSizes);
BENCHMARK(LabaRugi_BareQuery)->Apply(OverListSizes);
BENCHMARK(LabaRugi_SqliteSteps)->Apply(OverListSizes);
BENCHMARK(EeLaporanBarangBelumLaku_IsiLV1)->Apply(OverListSizes);
BENCHMARK(BelumLaku_BareQuery)->Apply(OverListSizes);
BENCHMARK(BelumLaku_SqliteSteps)->Apply(OverListSizes);

// The server road, when a server is named.
void EeLaporanLabaRugi_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanLabaRugi>(state, UseServerUnits, "EeLaporanLabaRugi_IsiLV1_Mysql",
                                  "the list does not hold every sold unit");
}
void EeLaporanBarangBelumLaku_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanBarangBelumLaku>(state, UseServerUnits, "EeLaporanBarangBelumLaku_IsiLV1_Mysql",
                                         "the list does not hold every unsold unit");
}
void LabaRugi_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, LabaRugiStatement); }
void BelumLaku_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, BelumLakuStatement); }

} // namespace

int main(int argc, char** argv)
{
    RegisterServerBenchmarks(
        {
            {"EeLaporanLabaRugi_IsiLV1_Mysql", EeLaporanLabaRugi_IsiLV1_Mysql},
            {"LabaRugi_BareQuery_Mysql", LabaRugi_BareQuery_Mysql},
            {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", EeLaporanBarangBelumLaku_IsiLV1_Mysql},
            {"BelumLaku_BareQuery_Mysql", BelumLaku_BareQuery_Mysql}},
        OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintFillRatios(reporter, {{"EeLaporanLabaRugi_IsiLV1", "LabaRugi_BareQuery"},
                                   {"EeLaporanBarangBelumLaku_IsiLV1", "BelumLaku_BareQuery"},
                                   {"EeLaporanLabaRugi_IsiLV1_Mysql", "LabaRugi_BareQuery_Mysql"},
                                   {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", "BelumLaku_BareQuery_Mysql"}});
        PrintEngineRatios(reporter,
                          {{"EeLaporanLabaRugi_IsiLV1", "LabaRugi_SqliteSteps", "LabaRugi_BareQuery"},
                           {"EeLaporanBarangBelumLaku_IsiLV1", "BelumLaku_SqliteSteps", "BelumLaku_BareQuery"}});
        DropGeneratedServerDatabases();
    });
}
