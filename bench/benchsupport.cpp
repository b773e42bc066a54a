#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/regionalsettings.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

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

// The INSERT of `count` generated rows into the unit table.
QString InsertStatement(const SqlDialect& dialect, const std::vector<const char*>& columns, int count)
{
    QStringList names;
    QStringList marks;
    for (const char* column : columns) {
        names << dialect.quoteName(QString::fromLatin1(column));
        marks << QStringLiteral("?");
    }
    const QString row = QStringLiteral("(%1)").arg(marks.join(QLatin1Char(',')));
    QStringList tuples;
    for (int i = 0; i < count; ++i)
        tuples << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)), names.join(QLatin1Char(',')),
             tuples.join(QLatin1Char(',')));
}

void Fill(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    QSqlDatabase database = DatabaseConnection();
    // The start-up's schema steps, indexes included: the database the
    // program itself would have made.
    CreateTables(database, false);
    AddColumns(database);
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(InsertStatement(dialect, columns, 1));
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
    // As the program runs: the C library's numbers in the C form.
    UseCNumberFormInCLibrary();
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

// ---- The engine's own speed, memory, and the server road.

namespace {

sqlite3* SqliteHandleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

std::vector<QString>& ServerDatabases()
{
    static std::vector<QString> names;
    return names;
}

} // namespace

void TimeSqliteSteps(benchmark::State& state, const QString& sql, const QVariantList& values, qint64 expectedRows)
{
    sqlite3* handle = SqliteHandleOf(DatabaseConnection());
    if (!handle) {
        state.SkipWithError("not an SQLite connection");
        return;
    }
    const QByteArray text = sql.toUtf8();
    std::vector<QByteArray> bound;
    for (const QVariant& value : values)
        bound.push_back(value.toString().toUtf8());
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr);
        for (size_t i = 0; i < bound.size(); ++i)
            sqlite3_bind_text(statement, int(i + 1), bound[i].constData(), int(bound[i].size()), SQLITE_STATIC);
        const int columns = sqlite3_column_count(statement);
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    if (rows != (expectedRows < 0 ? state.range(0) : expectedRows))
        state.SkipWithError("the step loop does not return every row");
}

double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

std::map<std::string, ListMemory>& ListMemories()
{
    static std::map<std::string, ListMemory> memories;
    return memories;
}

void RecordListMemory(const benchmark::State& state, const std::string& function, const ListMemory& memory)
{
    ListMemories()[function + "/" + std::to_string(state.range(0))] = memory;
}

void PrintEngineRatios(const RatioReporter& reporter, const std::vector<FillStepsAndBare>& lists)
{
    int width = 0;
    for (const FillStepsAndBare& list : lists)
        width = std::max(width, int(std::strlen(list.fill)));
    std::printf("\nfill / sqlite3 step loop (target <= 1.5 at %d rows), fill / bare Qt query:\n", LargeListRows);
    for (const FillStepsAndBare& list : lists)
        for (int rows : {SmallListRows, LargeListRows}) {
            const std::string n = "/" + std::to_string(rows);
            const double fill = reporter.time(list.fill + n);
            const double steps = reporter.time(list.steps + n);
            const double bare = reporter.time(list.bare + n);
            if (fill >= 0 && steps > 0)
                std::printf("  %-*s %6d rows: %8.2f ms vs %8.2f ms steps, ratio %.2f; vs %8.2f ms Qt, ratio %.2f\n",
                            width, list.fill, rows, fill, steps, fill / steps, bare, bare > 0 ? fill / bare : -1.0);
        }
    std::printf("list memory / cell text (target <= 3 at %d rows):\n", LargeListRows);
    for (const auto& [run, memory] : ListMemories())
        if (memory.textBytes > 0)
            std::printf("  %-*s: %7.1f MB held for %6.1f MB of text, ratio %.2f\n", width + 7, run.c_str(),
                        memory.listBytes / 1e6, memory.textBytes / 1e6, memory.listBytes / memory.textBytes);
}

bool BenchServerNamed()
{
    bool ok = false;
    return qEnvironmentVariableIntValue("TEST_MYSQL_PORT", &ok) > 0 && ok;
}

void UseGeneratedServerDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    const QString name = QStringLiteral("bench_units_%1_%2").arg(rows).arg(columns.size());
    Globals::DatabaseType = QStringLiteral("mysql");
    Globals::MySqlServer = QStringLiteral("127.0.0.1");
    Globals::MySqlPort = qEnvironmentVariable("TEST_MYSQL_PORT");
    Globals::MySqlUser = QStringLiteral("root");
    Globals::MySqlPassword.clear();
    Globals::MySqlDatabaseName = name;
    if (std::find(ServerDatabases().begin(), ServerDatabases().end(), name) != ServerDatabases().end()) {
        ConnectDatabase();
        return;
    }
    OpenMySqlServer();
    {
        QSqlQuery drop(DatabaseConnection());
        drop.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    }
    CreateMySqlDatabase();
    ConnectDatabase();
    QSqlDatabase database = DatabaseConnection();
    CreateTables(database, true);
    AddColumns(database);
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    // Many rows a statement: the server answers each statement on its own.
    constexpr int RowsPerInsert = 250;
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(InsertStatement(dialect, columns, RowsPerInsert));
    int i = 0;
    for (; i + RowsPerInsert <= rows; i += RowsPerInsert) {
        for (int r = 0; r < RowsPerInsert; ++r)
            bind(insert, dialect, i + r);
        if (!insert.exec())
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
    }
    if (i < rows) {
        QSqlQuery rest(database);
        rest.prepare(InsertStatement(dialect, columns, rows - i));
        for (; i < rows; ++i)
            bind(rest, dialect, i);
        rest.exec();
    }
    database.commit();
    QSqlQuery(database).exec(QStringLiteral("ANALYZE TABLE %1").arg(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)));
    ServerDatabases().push_back(name);
}

void DropGeneratedServerDatabases()
{
    if (ServerDatabases().empty())
        return;
    QSqlQuery drop(DatabaseConnection());
    for (const QString& name : ServerDatabases())
        drop.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    ServerDatabases().clear();
}

void RegisterServerBenchmarks(const std::vector<std::pair<const char*, void (*)(benchmark::State&)>>& benchmarks,
                              void (*apply)(benchmark::internal::Benchmark*))
{
    if (!BenchServerNamed())
        return;
    for (const auto& [name, function] : benchmarks)
        apply(benchmark::RegisterBenchmark(name, function));
}

void TimeStatementBare(benchmark::State& state, void (*use)(int), ListStatement (*statementOf)(), bool steps)
{
    BenchApplication();
    use(int(state.range(0)));
    const ListStatement statement = statementOf();
    if (steps)
        TimeSqliteSteps(state, statement.sql, statement.values);
    else
        TimeBareStatement(state, statement.sql, statement.values);
}
