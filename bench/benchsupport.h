#pragma once

// What the benchmarks share: a headless application made before the first
// benchmark runs, generated embedded databases of unit rows, the timing of a
// list fill and of its bare query, and the ratios printed after the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ListView;
class QSqlQuery;
class QWidget;
class SqlDialect;
struct ListStatement;

QApplication& BenchApplication();

// The sizes every list benchmark runs at, and the range and time unit of
// such a run: BENCHMARK(x)->Apply(OverListSizes). 10,000 and 100,000, and
// 1,000,000 as well when MERAPU_BENCH_MILLION is set to 1 (on request only:
// the first run generates files of a few hundred megabytes).
inline constexpr int SmallListRows = 10000;
inline constexpr int LargeListRows = 100000;
inline constexpr int MillionListRows = 1000000;
std::vector<int> ListSizes();
void OverListSizes(benchmark::internal::Benchmark* benchmark);

// Generated databases are kept between runs in merapu-bench under the
// system's temporary folder, named by a hash of the schema the program's
// steps make and of `key` (what the generator makes). Gives the cached file,
// made by `fill` (on the connection, pointed at the new file with its
// schema made) the first time.
QString CachedDatabase(const QByteArray& key, const std::function<void()>& fill);
// A copy of a cached file of this run's own, made once per run, so that a
// benchmark that writes leaves the cache as it was.
QString WorkingCopy(const QString& cached, const QString& name);
// Points the program at the embedded database file.
void UseDatabaseFile(const QString& path);

// Binds the values of generated row i to the insert, one for each column in
// the order the columns were given.
using BindGeneratedRow = void (*)(QSqlQuery& insert, const SqlDialect& dialect, int i);

// Points the program at an embedded database whose unit table holds `rows`
// generated rows (a working copy of the cached file, which is made the first
// time it is asked for).
void UseGeneratedDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind);

// Times one fill of the window's list per iteration; the run is marked as
// failed when the list does not then hold the rows expected.
template <class Window>
void TimeListFill(benchmark::State& state, Window* window, qint64 expectedRows, const char* shortfall)
{
    window->show();
    for (auto _ : state) {
        window->IsiLV1();
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (window->LV1->Count() != expectedRows)
        state.SkipWithError(shortfall);
}

// Deletes the windows that were closed, before the next benchmark.
void DeleteClosedWindows();

// Times the statement with its bound values run bare, every value of every
// row read; the run is marked as failed when it does not return every row of
// the size.
void TimeBareStatement(benchmark::State& state, const QString& sql, const QVariantList& values);

// Keeps the time per iteration of every run (with repetitions, the median),
// to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The time of a run by its name, "function/args"; negative when missing.
    double time(const std::string& run) const;
    // The ratio of two runs; negative when either is missing.
    double ratio(const std::string& a, const std::string& b) const;

private:
    std::map<std::string, double> m_times;
};

// A list fill and the bare query it runs, by their benchmark names.
struct FillAndBare {
    const char* fill;
    const char* bare;
};

// Each fill against its bare query at both sizes, and how each grows from the
// small size to the large.
void PrintFillRatios(const RatioReporter& reporter, const std::vector<FillAndBare>& lists);

// The benchmark program: runs the benchmarks asked for, then prints the
// summary from what the reporter kept.
int RunBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& summary);

// ---- The engine's own speed, memory, and the server road.

// Times the statement stepped bare through SQLite's own interface on the
// connection's handle, every column of every row read as text: the speed of
// the engine itself. The run is marked as failed when it does not return
// every row of the size (or when the connection is not an SQLite one).
void TimeSqliteSteps(benchmark::State& state, const QString& sql, const QVariantList& values,
                     qint64 expectedRows = -1);

// The heap in use (small blocks and mapped ones), in bytes.
double HeapInUse();

// What a filled list holds: its heap (measured around one more fill of an
// emptied list) against the text of its cells (two bytes a character).
struct ListMemory {
    double listBytes = 0;
    double textBytes = 0;
};
template <class Window>
ListMemory MeasureListMemory(Window* window)
{
    window->LV1->Clear();
    const double before = HeapInUse();
    window->IsiLV1();
    ListMemory memory;
    memory.listBytes = HeapInUse() - before;
    const int columns = window->LV1->ColumnCount();
    for (int row = 0; row < window->LV1->Count(); ++row)
        for (int column = 0; column < columns; ++column)
            memory.textBytes += 2.0 * double(window->LV1->Cell(row, column).size());
    return memory;
}
// Kept by benchmark name ("function/args") for the summary.
std::map<std::string, ListMemory>& ListMemories();
void RecordListMemory(const benchmark::State& state, const std::string& function, const ListMemory& memory);

// Each fill against the bare step loop and against the bare Qt query, and
// the list's memory against its text.
struct FillStepsAndBare {
    const char* fill;
    const char* steps;
    const char* bare;
};
void PrintEngineRatios(const RatioReporter& reporter, const std::vector<FillStepsAndBare>& lists);

// The server road: when TEST_MYSQL_PORT names a MariaDB on 127.0.0.1 (a
// throw-away one, as scripts/test starts), root without a password.
bool BenchServerNamed();
// Points the program at a database of its own on that server holding `rows`
// generated rows, made through the program's schema steps the first time.
void UseGeneratedServerDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind);
// Drops the databases made on the server.
void DropGeneratedServerDatabases();
// Registers the server road's benchmarks when a server is named, each set up
// by `apply` (OverListSizes, say).
void RegisterServerBenchmarks(const std::vector<std::pair<const char*, void (*)(benchmark::State&)>>& benchmarks,
                              void (*apply)(benchmark::internal::Benchmark*));

// A list's statement on the generated database of the run's size (made by
// `use`), through the bare Qt query with the same bound values or, with
// steps, stepped by SQLite itself.
struct ListStatement;
void TimeStatementBare(benchmark::State& state, void (*use)(int), ListStatement (*statementOf)(), bool steps);

// ---- What the operator waits for, list by list.

// A list window as its benchmarks see it. Its runs, at every list size, are
// name_FirstFill (the first fill of a window just made, memory from the
// system included), name_Refill (the same window filled again),
// name_FirstPaint (the first paint of the list after the first fill of a
// new window, the paint alone; with the first fill, what the operator waits
// for from the click to the painted list) and
// name_Steps (the bare step loop over the same statement, on the same
// connection with the same page cache and memory map); after the first
// fills, the window's memory growth over one fill is kept against the UTF-8
// bytes of the list's text.
struct ListBench {
    std::string name;
    std::function<void(int size)> use;   // points the program at the database of the size
    std::function<QWidget*()> open;      // a new window, shown, set to list every row
    std::function<void(QWidget*)> fill;  // what the operator's click runs
    std::function<ListView*(QWidget*)> list;
    std::function<void()> close;         // the window closed and deleted
    std::function<ListStatement()> statement;
    std::function<qint64(int size)> rows;     // the rows the list holds
    std::function<qint64(int size)> stepRows; // the rows the statement gives
};
// The benchmarks of a single-instance list window: opened by Instance(),
// set up by `setUp` and shown, filled by IsiLV1() where it has one (else set
// `fill`), closed by Unload(); the
// list and the statement give one row a unit of the size.
template <class Window>
ListBench WindowListBench(std::string name, void (*use)(int), std::function<ListStatement()> statement,
                          void (*setUp)(Window*) = nullptr)
{
    ListBench list;
    list.name = std::move(name);
    list.use = use;
    list.open = [setUp] {
        Window* window = Window::Instance();
        if (setUp)
            setUp(window);
        window->show();
        return static_cast<QWidget*>(window);
    };
    if constexpr (requires(Window* window) { window->IsiLV1(); })
        list.fill = [](QWidget* window) { static_cast<Window*>(window)->IsiLV1(); };
    list.list = [](QWidget* window) { return static_cast<Window*>(window)->LV1; };
    list.close = [] { Window::Unload(); };
    list.statement = std::move(statement);
    list.rows = [](int size) { return qint64(size); };
    list.stepRows = list.rows;
    return list;
}
void RegisterListBenchmarks(const std::vector<ListBench>& lists);
// Every fill against the step loop, how each grows over each 10x step of the
// size, and the memory ratios.
void PrintListRatios(const RatioReporter& reporter, const std::vector<ListBench>& lists);
