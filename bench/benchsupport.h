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
#include <vector>

class QSqlQuery;
class SqlDialect;

QApplication& BenchApplication();

// The two sizes every list benchmark runs at, and the range and time unit of
// such a run: BENCHMARK(x)->Apply(OverListSizes).
inline constexpr int SmallListRows = 10000;
inline constexpr int LargeListRows = 100000;
void OverListSizes(benchmark::internal::Benchmark* benchmark);

// Binds the values of generated row i to the insert, one for each column in
// the order the columns were given.
using BindGeneratedRow = void (*)(QSqlQuery& insert, const SqlDialect& dialect, int i);

// Points the program at an embedded database whose unit table holds `rows`
// generated rows. The file for a number of rows is made and filled the first
// time it is asked for, and kept for the whole run.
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
