#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <cstdio>

namespace {

void PointAt(const QString& path)
{
    Globals::DatabaseType = QStringLiteral("access");
    Globals::AccessDatabasePath = path;
    ConnectDatabase();
}

void Fill(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    QSqlDatabase database = DatabaseConnection();
    CreateTables(database, false);
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList names;
    QStringList marks;
    for (const char* column : columns) {
        names << dialect.quoteName(QString::fromLatin1(column));
        marks << QStringLiteral("?");
    }
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)),
                            names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int i = 0; i < rows; ++i) {
        bind(insert, dialect, i);
        insert.exec();
    }
    database.commit();
}

} // namespace

QApplication& BenchApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void OverListSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(SmallListRows)->Arg(LargeListRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

void UseGeneratedDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    static QTemporaryDir folder;
    static std::map<int, QString> files;
    auto found = files.find(rows);
    if (found == files.end()) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("units-%1.db").arg(rows));
        QFile(path).open(QIODevice::WriteOnly);
        PointAt(path);
        Fill(rows, columns, bind);
        found = files.emplace(rows, path).first;
    }
    PointAt(found->second);
}

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TimeBareStatement(benchmark::State& state, const QString& sql, const QVariantList& values)
{
    QSqlDatabase database = DatabaseConnection();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
        rows = 0;
        const int fields = query.record().count();
        while (query.next()) {
            for (int field = 0; field < fields; ++field)
                benchmark::DoNotOptimize(query.value(field));
            ++rows;
        }
    }
    if (rows != state.range(0))
        state.SkipWithError("the query does not return every row");
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        if (!run.error_occurred
            && (run.run_type == Run::RT_Iteration
                || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")))
            m_times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::time(const std::string& run) const
{
    const auto found = m_times.find(run);
    return found == m_times.end() ? -1 : found->second;
}

double RatioReporter::ratio(const std::string& a, const std::string& b) const
{
    const double x = time(a);
    const double y = time(b);
    return x < 0 || y <= 0 ? -1 : x / y;
}

void PrintFillRatios(const RatioReporter& reporter, const std::vector<FillAndBare>& lists)
{
    const std::string small = std::to_string(SmallListRows);
    const std::string large = std::to_string(LargeListRows);
    int width = 0;
    for (const FillAndBare& list : lists)
        width = std::max({width, int(std::strlen(list.fill)), int(std::strlen(list.bare))});

    std::printf("\nfill / bare query (target <= 1.5 at %s rows), growth %dk -> %dk (linear = %d):\n", large.c_str(),
                SmallListRows / 1000, LargeListRows / 1000, LargeListRows / SmallListRows);
    for (const FillAndBare& list : lists) {
        for (const std::string& rows : {small, large}) {
            const double fill = reporter.time(std::string(list.fill) + "/" + rows);
            const double bare = reporter.time(std::string(list.bare) + "/" + rows);
            if (fill >= 0 && bare > 0)
                std::printf("  %-*s %6s rows: %8.2f ms vs %8.2f ms bare, ratio %.2f\n", width, list.fill,
                            rows.c_str(), fill, bare, fill / bare);
        }
        for (const char* run : {list.fill, list.bare}) {
            const double growth = reporter.ratio(std::string(run) + "/" + large, std::string(run) + "/" + small);
            if (growth >= 0)
                std::printf("  %-*s growth %dk -> %dk: x%.1f\n", width, run, SmallListRows / 1000,
                            LargeListRows / 1000, growth);
        }
    }
}

int RunBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& summary)
{
    // The database registry is made before the application object, so that
    // it is still there when the application object goes at exit.
    QSqlDatabase::connectionNames();
    BenchApplication();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    std::fflush(stdout);
    CloseDatabaseConnections();
    benchmark::Shutdown();
    return 0;
}
