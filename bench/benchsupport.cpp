/*
 * Prepares databases of generated rows, times fills, paints and bare queries on them, and prints
 * how they compare. A benchmark first points the process's one database setting at its data,
 * through a cached file and a working copy or through a server database made for the run, and then
 * times its work on that connection. RatioReporter keeps the time of each run under its name and
 * argument, and the printing functions look the times up there after the runs. The names used at
 * registration and at printing must therefore agree. Connection, caches and measured memory are
 * shared by the whole process, so benchmarks run one after another and each sets its own database
 * first.
 */
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/regionalsettings.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QImage>
#include <QWidget>
#include "platform/listview.h"

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <cstdio>

namespace {

// The settings have to be in place before ConnectDatabase() is called. Each switch to a local file
// in this code comes through here, and the connection stays on that file until the next switch.
void PointAt(const QString& path)
{
    Globals::DatabaseType = QStringLiteral("access");
    Globals::AccessDatabasePath = path;
    ConnectDatabase();
}

// The INSERT of `count` generated rows into the unit table.
QString InsertStatement(const SqlDialect& dialect, const std::vector<const char*>& columns, int count)
{
    // Two columns and a count of 3 give the tuple (?,?) three times, so six values must be bound,
    // row after row. The three texts are put in by one arg() call, which does not look for place
    // markers inside the texts it has inserted.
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

// Writes into the database the connection points at, which must have the schema already. The
// statement is prepared once; after each exec() the next addBindValue() starts at the first
// placeholder again.
void Fill(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    QSqlDatabase database = DatabaseConnection();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    // One transaction around the whole loop, since SQLite would otherwise commit each row on its
    // own.
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(InsertStatement(dialect, columns, 1));
    for (int i = 0; i < rows; ++i) {
        bind(insert, dialect, i);
        insert.exec();
    }
    database.commit();
}

// Made at the first call and deleted with its content when the process ends. It holds the schema
// database and the working copies, while the cached databases lie outside it and stay.
QTemporaryDir& WorkFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The start-up's schema steps, indexes included: the database the program
// itself would have made.
void MakeSchema()
{
    QSqlDatabase database = DatabaseConnection();
    // The tables come first, as the columns are added to them. The server road passes true here
    // instead of false.
    CreateTables(database, false);
    AddColumns(database);
}

// What the schema steps make, as the engine keeps it.
QByteArray SchemaText()
{
    // Runs once in a process. That first call also leaves the connection on schema.db, while later
    // calls leave it where it was, so callers set the connection themselves afterwards.
    static const QByteArray text = [] {
        const QString path = QDir(WorkFolder().path()).filePath(QStringLiteral("schema.db"));
        // The temporary object creates the file and closes it at once; SQLite takes a file of zero
        // bytes as an empty database.
        QFile(path).open(QIODevice::WriteOnly);
        PointAt(path);
        MakeSchema();
        QSqlQuery query(DatabaseConnection());
        // Sorted, so that the text, and the cache key made from it, does not depend on the order
        // in which the tables and indexes were created.
        query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        QByteArray all;
        while (query.next())
            all += query.value(0).toString().toUtf8() + '|' + query.value(1).toString().toUtf8() + '|'
                   + query.value(2).toString().toUtf8() + '\n';
        return all;
    }();
    return text;
}

} // namespace

// Returns the path of a database filled by `fill`, calling it only if no file for this schema and
// key exists yet. `fill` must write through DatabaseConnection(), which then points at the new
// file. The connection is not left on the returned file: after a generation it is closed,
// otherwise it is wherever it was, so the caller connects next.
QString CachedDatabase(const QByteArray& key, const std::function<void()>& fill)
{
    // In the system's temporary folder rather than in WorkFolder(), so that later runs find the
    // files again.
    const QString cache = QDir(QDir::tempPath()).filePath(QStringLiteral("merapu-bench"));
    QDir().mkpath(cache);
    // The schema is part of the hash, so a changed table or index makes a new file instead of
    // reusing one with the old layout. Sixteen hex digits, 64 bits, are kept for the name.
    const QByteArray hash =
        QCryptographicHash::hash(SchemaText() + '\n' + key, QCryptographicHash::Sha1).toHex().left(16);
    const QString path = QDir(cache).filePath(QString::fromLatin1(hash) + QStringLiteral(".db"));
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "generating %s ...\n", qPrintable(path));
        // Made under a name of its own and renamed whole: a run cut short
        // leaves no half database in the cache.
        const QString part = path + QStringLiteral(".part");
        // An earlier run that was cut short may have left its part behind; the new one starts from
        // an empty file.
        QFile::remove(part);
        QFile(part).open(QIODevice::WriteOnly);
        PointAt(part);
        // Written without waiting for the disk: a generation cut short is
        // made again.
        QSqlQuery(DatabaseConnection()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // The rollback journal stays in memory. A crash could then leave the file broken, but it
        // would still be the part, which the next run removes.
        QSqlQuery(DatabaseConnection()).exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        MakeSchema();
        fill();
        // Closed before the renaming, so that the file is complete and no connection holds it
        // under its old name.
        CloseDatabaseConnections();
        QFile::rename(part, path);
    }
    return path;
}

// Gives one copy for each cached file and process. A second call for the same file returns the
// first copy, whatever name it passes and with whatever was written to it since.
QString WorkingCopy(const QString& cached, const QString& name)
{
    static std::map<QString, QString> copies;
    auto found = copies.find(cached);
    if (found == copies.end()) {
        const QString path = QDir(WorkFolder().path()).filePath(name);
        // QFile::copy() does not overwrite: it fails if the target exists.
        QFile::remove(path);
        QFile::copy(cached, path);
        // The copy takes over the permissions of its source, so a write-protected cached file
        // would give a copy that cannot be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        found = copies.emplace(cached, path).first;
    }
    return found->second;
}

// Makes no copy: what a benchmark writes goes into the given file itself.
void UseDatabaseFile(const QString& path)
{
    PointAt(path);
}

// Creates the application at the first call and returns the same one afterwards, so a benchmark
// can call it without knowing whether another did.
QApplication& BenchApplication()
{
    // Static, because QApplication keeps a reference to argc and uses argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // Must come before the application is constructed, which is when the platform is chosen. A
    // platform named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // On Unix the constructor sets the C library's locale from the environment, so the number form
    // can only be put back after it.
    static QApplication application(argc, argv);
    // As the program runs: the C library's numbers in the C form.
    UseCNumberFormInCLibrary();
    return application;
}

// The order matters: PrintListRatios() compares each size with the one before it. The million rows
// are added only if the variable is exactly 1.
std::vector<int> ListSizes()
{
    std::vector<int> sizes{SmallListRows, LargeListRows};
    if (qEnvironmentVariableIntValue("MERAPU_BENCH_MILLION") == 1)
        sizes.push_back(MillionListRows);
    return sizes;
}

// Meant for Apply(): adds a run for each size. The unit set here is also the one in which the
// reporter keeps the times.
void OverListSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int size : ListSizes())
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// Leaves the connection on a working copy that holds the generated rows. The generator runs in
// full only if the cache has no file for the key; otherwise just the sample rows below are made.
void UseGeneratedDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    // The key: the columns, the number of rows and the values of a few
    // generated rows, so that a changed generator makes a new file.
    QByteArray key = "units|" + QByteArray::number(rows);
    for (const char* column : columns)
        key += '|' + QByteArray(column);
    {
        const QString probe = QDir(WorkFolder().path()).filePath(QStringLiteral("schema.db"));
        // Called for its effect: it makes sure that schema.db exists, with the table the INSERT is
        // prepared against. It connects only on its first run, hence the PointAt() after it.
        SchemaText();
        PointAt(probe);
        const SqlDialect dialect = SqlDialect::forDatabase(DatabaseConnection());
        // Twelve rows in a row show the short cycles of a generator, and the last one its largest
        // row number. The statements are prepared and bound but not executed, so schema.db stays
        // empty.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, rows - 1}) {
            QSqlQuery insert(DatabaseConnection());
            insert.prepare(InsertStatement(dialect, columns, 1));
            bind(insert, dialect, i);
            for (const QVariant& value : insert.boundValues())
                key += '|' + value.toString().toUtf8();
        }
    }
    const QString cached = CachedDatabase(key, [&] { Fill(rows, columns, bind); });
    // A benchmark that writes (a save, a clearing) works on a copy of its own.
    PointAt(WorkingCopy(cached, QStringLiteral("units-%1-%2.db").arg(rows).arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(8)))));
}

// A window closed with deleteLater() is deleted when its event is delivered. No event loop runs
// between iterations, so the events are sent here; without this the closed windows would pile up
// and their memory would count in later measurements.
void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Times prepare, bind, execute and the reading of each field as a QVariant. The benchmark must
// have the expected number of rows as its first argument.
void TimeBareStatement(benchmark::State& state, const QString& sql, const QVariantList& values)
{
    QSqlDatabase database = DatabaseConnection();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery query(database);
        // Set before the query is executed, so that Qt need not keep the rows already passed for
        // going back.
        query.setForwardOnly(true);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
        // Counted anew in each iteration, so the check after the loop sees the rows of the last
        // one alone.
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

// Stores each time under function, slash and arguments. A benchmark without arguments thus has a
// key that ends in the slash, as in "Startup_BareMainWindow/". With repetitions the median is
// reported after the single runs and replaces them under the same key. Failed runs are left out,
// and the times are in the unit of their benchmark.
void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        if (!run.error_occurred
            && (run.run_type == Run::RT_Iteration
                || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")))
            m_times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

// Gives -1 for a run that was filtered out or failed; the printing functions test for it and leave
// the line out.
double RatioReporter::time(const std::string& run) const
{
    const auto found = m_times.find(run);
    return found == m_times.end() ? -1 : found->second;
}

// Also -1 if the divisor is zero. Both runs must use the same time unit.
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
    // One width for both names of each pair, so that the ratio lines and the growth lines stand in
    // the same columns.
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
            // Divides the time at the large size by the time at the small one. A fill whose growth
            // is near the linear figure of the heading costs about the same for each row at both
            // sizes.
            const double growth = reporter.ratio(std::string(run) + "/" + large, std::string(run) + "/" + small);
            if (growth >= 0)
                std::printf("  %-*s growth %dk -> %dk: x%.1f\n", width, run, SmallListRows / 1000,
                            LargeListRows / 1000, growth);
        }
    }
}

// The benchmarks must be registered before this is called. The summary runs while the connection
// is still open, so it can also clean up on the server.
int RunBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& summary)
{
    // The database registry is made before the application object, so that
    // it is still there when the application object goes at exit.
    QSqlDatabase::connectionNames();
    BenchApplication();
    // Takes the library's own flags, such as a filter, out of argc and argv.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    std::fflush(stdout);
    // Closed here, while the application object and the database drivers still exist, and not left
    // to the end of the process.
    CloseDatabaseConnections();
    benchmark::Shutdown();
    return 0;
}

// ---- The engine's own speed, memory, and the server road.

namespace {

// Gives the engine's own handle behind a Qt connection, or null if the driver is not SQLite's. The
// driver still owns it, so it must not be closed here. The validity test comes first because an
// invalid variant has no type name to compare.
sqlite3* SqliteHandleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer as its value, so constData() is the address of a pointer and
    // is read through once.
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The databases filled by this process: a later request for one of them only connects, and at the
// end they are the ones to drop.
std::vector<QString>& ServerDatabases()
{
    static std::vector<QString> names;
    return names;
}

} // namespace

// The lower bound the fills are measured against: the same statement run through the engine
// directly, each column read as text and no Qt value made. A negative expectedRows stands for the
// benchmark's first argument; another number is for statements that return more or fewer rows than
// that.
void TimeSqliteSteps(benchmark::State& state, const QString& sql, const QVariantList& values, qint64 expectedRows)
{
    sqlite3* handle = SqliteHandleOf(DatabaseConnection());
    if (!handle) {
        state.SkipWithError("not an SQLite connection");
        return;
    }
    const QByteArray text = sql.toUtf8();
    // Converted before the loop and therefore untimed. The texts must outlive each statement,
    // since SQLITE_STATIC tells the engine to use them in place without copying. Numbers are bound
    // as text too.
    std::vector<QByteArray> bound;
    for (const QVariant& value : values)
        bound.push_back(value.toString().toUtf8());
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr);
        // The engine counts its parameters from 1, the vector from 0.
        for (size_t i = 0; i < bound.size(); ++i)
            sqlite3_bind_text(statement, int(i + 1), bound[i].constData(), int(bound[i].size()), SQLITE_STATIC);
        const int columns = sqlite3_column_count(statement);
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++rows;
        }
        // Part of the timed work, as each iteration prepares a statement of its own.
        sqlite3_finalize(statement);
    }
    if (rows != (expectedRows < 0 ? state.range(0) : expectedRows))
        state.SkipWithError("the step loop does not return every row");
}

double HeapInUse()
{
    // Large blocks are mapped on their own and not counted in uordblks, so hblkhd is added. The
    // older mallinfo() has int fields that overflow beyond 2 GB.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Filled during the runs and read by PrintEngineRatios() after them.
std::map<std::string, ListMemory>& ListMemories()
{
    static std::map<std::string, ListMemory> memories;
    return memories;
}

void RecordListMemory(const benchmark::State& state, const std::string& function, const ListMemory& memory)
{
    // The key has the form of the reporter's keys. A later measurement of the same function and
    // size replaces the earlier one.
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
            // The bare Qt time may be missing without losing the line; its ratio is then printed
            // as -1.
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
    // An unset variable, a text that is no number, zero and negative numbers all give false.
    return qEnvironmentVariableIntValue("TEST_MYSQL_PORT", &ok) > 0 && ok;
}

// The server's counterpart of UseGeneratedDatabase(), without a file cache: the database is made
// once in each process and reused by later calls, with no fresh copy for benchmarks that write.
void UseGeneratedServerDatabase(int rows, const std::vector<const char*>& columns, BindGeneratedRow bind)
{
    // Only the number of rows and of columns tell the databases apart, as in bench_units_5000_24.
    // Two generators that agree in both numbers would share the rows of the one that came first.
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
        // A database left by an earlier run would still hold its rows, so it is dropped before the
        // new one is created.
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
    // Holds the placeholders of 250 rows at once: 6000 with 24 columns. MySQL accepts at most
    // 65535 in one prepared statement, which limits how far the number of rows can be raised.
    QSqlQuery insert(database);
    insert.prepare(InsertStatement(dialect, columns, RowsPerInsert));
    int i = 0;
    // Full statements only. With 1100 rows this runs for i = 0, 250, 500 and 750 and ends with i
    // at 1000; the last 100 rows go into the shorter statement below.
    for (; i + RowsPerInsert <= rows; i += RowsPerInsert) {
        for (int r = 0; r < RowsPerInsert; ++r)
            bind(insert, dialect, i + r);
        if (!insert.exec())
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
    }
    // Not entered if the number of rows is a multiple of 250, as an INSERT without a tuple would
    // be no valid statement.
    if (i < rows) {
        QSqlQuery rest(database);
        rest.prepare(InsertStatement(dialect, columns, rows - i));
        for (; i < rows; ++i)
            bind(rest, dialect, i);
        rest.exec();
    }
    database.commit();
    // Renews the table's index statistics after the bulk insert, so that the server plans its
    // queries for the rows now there.
    QSqlQuery(database).exec(QStringLiteral("ANALYZE TABLE %1").arg(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)));
    // Entered only at the end, so that a later call finds the name only once the filling has been
    // gone through.
    ServerDatabases().push_back(name);
}

// Drops through the current connection, which must still be on the server: call it before the
// connections are closed or turned to a local file.
void DropGeneratedServerDatabases()
{
    if (ServerDatabases().empty())
        return;
    QSqlQuery drop(DatabaseConnection());
    for (const QString& name : ServerDatabases())
        drop.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    ServerDatabases().clear();
}

// Without a server port in the environment nothing is registered, so such a run simply lacks these
// benchmarks and does not report them as failed.
void RegisterServerBenchmarks(const std::vector<std::pair<const char*, void (*)(benchmark::State&)>>& benchmarks,
                              void (*apply)(benchmark::internal::Benchmark*))
{
    if (!BenchServerNamed())
        return;
    for (const auto& [name, function] : benchmarks)
        apply(benchmark::RegisterBenchmark(name, function));
}

// Sets up the data before it asks for the statement, so that the statement is built with the
// connection already on the database it will run on. The statement must return as many rows as the
// benchmark's first argument says.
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

// ---- What the operator waits for, list by list.

namespace {

// The process's anonymous resident memory (heap, mapped stores), in bytes.
double AnonymousResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "RssAnon:  1234 kB" loses its first eight characters, the label, and then
    // gives 1234 as its first word; times 1024 that is 1263616 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toDouble() * 1024.0;
    return 0;
}

// What one fill of a new window took, in bytes: the growth of the process's memory, and the size
// of the cell texts as UTF-8 to compare it with.
struct FillMemory {
    double grown = 0;
    double utf8 = 0;
};

std::map<std::string, FillMemory>& FillMemories()
{
    static std::map<std::string, FillMemory> memories;
    return memories;
}

// The one place that forms the key for a list's run, as in "Sales_Refill/5000". It must match the
// names given in RegisterListBenchmarks() and the way RatioReporter builds its keys.
std::string RunName(const std::string& name, const char* kind, int size)
{
    return name + "_" + kind + "/" + std::to_string(size);
}

// Times either the fill of a newly opened window or, with `paint`, the first painting after an
// untimed fill. Each iteration opens and closes a window of its own, outside the timed part. The
// fill's variant then measures the memory of one more fill.
void FirstFills(benchmark::State& state, const ListBench& list, bool paint)
{
    BenchApplication();
    const int size = int(state.range(0));
    list.use(size);
    // Stays -1 if no iteration ran, so the check below cannot pass by chance.
    qint64 rows = -1;
    // What the list is painted into, as the window's backing store is there
    // (and in memory) before the click: made and touched untimed.
    QImage store;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget* window = list.open();
        // Empty, with no memory of its own: what the fill needs it asks for.
        list.list(window)->Clear();
        // The paint's run times the paint alone, after an untimed fill.
        if (paint) {
            list.fill(window);
            const QSize size = list.list(window)->size();
            // Made anew only if the list's size differs from the last iteration's; otherwise the
            // same memory is painted over.
            if (store.size() != size)
                store = QImage(size, QImage::Format_ARGB32_Premultiplied);
            store.fill(Qt::black);
        }
        state.ResumeTiming();
        if (!paint)
            list.fill(window);
        if (paint) {
            // The list as the fill leaves it to be painted, all of it (the
            // rest of the window was painted when it opened).
            list.list(window)->render(&store);
            benchmark::DoNotOptimize(store.constBits());
        }
        state.PauseTiming();
        // Read before the window is closed, since the list goes with it.
        rows = list.list(window)->Count();
        list.close();
        DeleteClosedWindows();
        // The library expects a running timer when an iteration ends and stops it itself after the
        // last one.
        state.ResumeTiming();
    }
    if (rows != list.rows(size)) {
        state.SkipWithError("the list does not hold every row");
        return;
    }
    if (paint)
        return;
    // The memory one fill of a new window takes: what the heap gave back is
    // returned to the system first, so that all the fill uses shows.
    QWidget* window = list.open();
    ListView* view = list.list(window);
    // Rows that opening the window may have put in are dropped, so that the growth measured is
    // that of the fill.
    view->Clear();
    malloc_trim(0);
    const double before = AnonymousResident();
    list.fill(window);
    FillMemory memory;
    // Taken before the cells are read below, as their texts would add memory of their own.
    memory.grown = AnonymousResident() - before;
    const int columns = view->ColumnCount();
    for (int row = 0; row < view->Count(); ++row)
        for (int column = 0; column < columns; ++column)
            memory.utf8 += double(view->Cell(row, column).toUtf8().size());
    FillMemories()[RunName(list.name, "FirstFill", size)] = memory;
    list.close();
    DeleteClosedWindows();
}

// Times the fill of a list that is full already, in one window kept open throughout. The first
// fill is untimed, so each timed one has the old rows to replace.
void Refills(benchmark::State& state, const ListBench& list)
{
    BenchApplication();
    const int size = int(state.range(0));
    list.use(size);
    QWidget* window = list.open();
    list.fill(window);
    for (auto _ : state) {
        list.fill(window);
        benchmark::DoNotOptimize(list.list(window)->Count());
    }
    if (list.list(window)->Count() != list.rows(size))
        state.SkipWithError("the list does not hold every row");
    list.close();
    DeleteClosedWindows();
}

void Steps(benchmark::State& state, const ListBench& list)
{
    BenchApplication();
    const int size = int(state.range(0));
    list.use(size);
    const ListStatement statement = list.statement();
    // The list says how many rows its statement returns for this size, which need not be the
    // number it shows.
    TimeSqliteSteps(state, statement.sql, statement.values, list.stepRows(size));
}

} // namespace

namespace {

// A run whose iterations each make a window (or fill one untimed) counts
// its iterations, fewer for a larger size: the benchmark's time counts only
// what is timed, so a minimum time would make it repeat the untimed part for
// minutes. One registration a size, as the count is the registration's.
void RegisterCountedRuns(const std::string& name, const std::function<void(benchmark::State&)>& run,
                         int atTenThousand)
{
    // The count falls as the size grows. With 100 at SmallListRows, a list ten times as long gets
    // 10 iterations, and one a hundred times as long would get 1 and is raised to 3. The product
    // is taken in 64 bits so that it cannot overflow.
    for (int size : ListSizes())
        benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& state) { run(state); })
            ->Arg(size)
            ->Iterations(std::max(3, int(qint64(atTenThousand) * SmallListRows / size)))
            ->Unit(benchmark::kMillisecond);
}

} // namespace

// Registers four benchmarks for each list, whose suffixes PrintListRatios() looks up again. Each
// lambda holds its own copy of the list's description, so the vector passed in need not live until
// the benchmarks run.
void RegisterListBenchmarks(const std::vector<ListBench>& lists)
{
    for (const ListBench& list : lists) {
        RegisterCountedRuns(list.name + "_FirstFill", [list](benchmark::State& state) { FirstFills(state, list, false); },
                            100);
        benchmark::RegisterBenchmark((list.name + "_Refill").c_str(),
                                     [list](benchmark::State& state) { Refills(state, list); })
            ->Apply(OverListSizes);
        RegisterCountedRuns(list.name + "_FirstPaint", [list](benchmark::State& state) { FirstFills(state, list, true); },
                            50);
        benchmark::RegisterBenchmark((list.name + "_Steps").c_str(),
                                     [list](benchmark::State& state) { Steps(state, list); })
            ->Apply(OverListSizes);
    }
}

// Reads the times by the names RegisterListBenchmarks() gave them. The four kinds are all kept in
// milliseconds, so they can be added and divided as they are. Lines whose runs are missing are
// left out.
void PrintListRatios(const RatioReporter& reporter, const std::vector<ListBench>& lists)
{
    const std::vector<int> sizes = ListSizes();
    const struct {
        const char* kind;
        const char* said;
    } kinds[] = {{"FirstFill", "first fill"}, {"Refill", "refill"}, {"FirstPaint", "first paint after it"}};
    std::printf("\nfill / sqlite3 step loop over the same statement, every column read as text:\n");
    for (const ListBench& list : lists)
        for (int size : sizes) {
            // The divisor for the three kinds below and for their sum; it is -1, and nothing is
            // printed for this size, if the step loop was not run.
            const double steps = reporter.time(RunName(list.name, "Steps", size));
            for (const auto& kind : kinds) {
                const double fill = reporter.time(RunName(list.name, kind.kind, size));
                if (fill >= 0 && steps > 0)
                    std::printf("  %s %s, %d rows: %.2f ms vs %.2f ms steps, ratio %.2f\n", list.name.c_str(),
                                kind.said, size, fill, steps, fill / steps);
            }
            // What the operator waits for from the click to the painted list.
            const double first = reporter.time(RunName(list.name, "FirstFill", size));
            const double paint = reporter.time(RunName(list.name, "FirstPaint", size));
            if (first >= 0 && paint >= 0 && steps > 0)
                std::printf("  %s first fill and paint, %d rows: %.2f ms vs %.2f ms steps, ratio %.2f\n",
                            list.name.c_str(), size, first + paint, steps, (first + paint) / steps);
        }
    std::printf("growth over each 10x step of the size (linear = 10):\n");
    for (const ListBench& list : lists)
        for (size_t i = 1; i < sizes.size(); ++i)
            for (const char* kind : {"FirstFill", "Refill", "FirstPaint", "Steps"}) {
                const double growth = reporter.ratio(RunName(list.name, kind, sizes[i]),
                                                     RunName(list.name, kind, sizes[i - 1]));
                // The step loop's own growth is the engine's, shown beside.
                if (growth >= 0 && std::strcmp(kind, "Steps") == 0)
                    std::printf("  %s_%s %d -> %d rows: x%.2f (the engine itself)\n", list.name.c_str(), kind,
                                sizes[i - 1], sizes[i], growth);
                else if (growth >= 0)
                    std::printf("  %s_%s %d -> %d rows: ratio %.2f (target <= 11)\n", list.name.c_str(), kind,
                                sizes[i - 1], sizes[i], growth);
            }
    std::printf("memory a new window's fill takes / UTF-8 bytes of the list's text:\n");
    for (const ListBench& list : lists)
        for (int size : sizes) {
            // There is an entry only if the first fill was run at this size with the right number
            // of rows. An empty text total is passed over, as it would be the divisor.
            const auto found = FillMemories().find(RunName(list.name, "FirstFill", size));
            if (found != FillMemories().end() && found->second.utf8 > 0)
                std::printf("  %s memory, %d rows: %.1f MB for %.1f MB of text, ratio %.2f (target <= 3)\n",
                            list.name.c_str(), size, found->second.grown / 1e6, found->second.utf8 / 1e6,
                            found->second.grown / found->second.utf8);
        }
}
