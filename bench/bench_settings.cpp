// The shop's table clearing, database backup and restore on a generated
// embedded database of 100,000 units, each beside the bare work it has to
// do: a bare DELETE in one transaction, and a plain copy of the database file. After
// the run the ratios are printed.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "settings/databasebackup.h"
#include "settings/tableclearing.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// Binds the eight values of unit i in the order of the column list in GeneratedUnits. All values
// derive from i, so each run measures the same data. Unit 1234 is bought 234 days after 1 January
// 2011, on 23 August, with serial 350000000001234, code 20110823-101500-350000000001234, condition
// BEKAS and price 500000 + 234 * 1500 = 851000. Dates repeat every 1000 units, but the padded
// serial keeps the codes distinct.
void BindUnit(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
    const QDate bought = QDate(2011, 1, 1).addDays(i % 1000);
    const QString serial = QStringLiteral("35%1").arg(i, 13, 10, QLatin1Char('0'));
    insert.addBindValue(bought.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-101500-") + serial);
    insert.addBindValue(serial);
    insert.addBindValue(QStringLiteral("Telepon Genggam Model %1").arg(i % 97));
    insert.addBindValue(QString::fromLatin1(conditions[i % 3]));
    insert.addBindValue(QString::number(500000 + (i % 1000) * 1500));
    insert.addBindValue(QStringLiteral("Penjual %1").arg(i % 500));
    insert.addBindValue(dialect.dateValue(bought));
    insert.addBindValue(QString::fromLatin1(StatusBelumTerjual));
}

// The generated database's path.
QString GeneratedUnits()
{
    // The column order here and the bind order in BindUnit must change together, since values are
    // matched by position only.
    UseGeneratedDatabase(LargeListRows,
                         {Col::Kode, Col::NomorSeri, Col::NamaBarang, Col::KondisiBarang, Col::HargaBeli,
                          Col::NamaPenjual, Col::TanggalPembelian, Col::StatusTerjual},
                         BindUnit);
    // Returned by value: UseFreshCopy later points the global at the working copy, and callers
    // still need the path of the untouched original.
    return Globals::AccessDatabasePath;
}

// Created at first use and shared by all benchmarks of the process, so files such as source.db can
// be reused between them. The folder is removed with its contents when the process ends normally.
QTemporaryDir& WorkFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A fresh copy of the generated database, the program pointed at it.
void UseFreshCopy(const QString& generated)
{
    const QString work = QDir(WorkFolder().path()).filePath(QStringLiteral("work.db"));
    // The order counts. Connections are closed before their file is replaced, the old copy is
    // removed because QFile::copy refuses to overwrite, and the path is set before connecting so
    // that the program opens the new copy.
    CloseDatabaseConnections();
    QFile::remove(work);
    QFile::copy(generated, work);
    Globals::AccessDatabasePath = work;
    ConnectDatabase();
}

// Returns -1 when the query yields no row, so a failed count matches neither the 0 nor the full
// number the callers expect.
int UnitCount()
{
    QSqlQuery count(DatabaseConnection());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tbl::TRANSAKSIJUALBELI)));
    return count.next() ? count.value(0).toInt() : -1;
}

// Clearing empties the table, so every pass needs a full copy again. Making it happens while the
// clock is paused, and only clear() is timed. The check afterwards looks at the copy of the last
// pass.
template <class Clear>
void TimeClearing(benchmark::State& state, Clear clear)
{
    BenchApplication();
    const QString generated = GeneratedUnits();
    for (auto _ : state) {
        state.PauseTiming();
        UseFreshCopy(generated);
        state.ResumeTiming();
        clear();
    }
    if (UnitCount() != 0)
        state.SkipWithError("the units were not all deleted");
}

void Clearing_A1(benchmark::State& state)
{
    TimeClearing(state, [] {
        // Any other result ends the whole program, so a clearing that did not happen never gets a
        // time.
        if (ClearTable(DatabaseConnection(), QLatin1String(Tbl::TRANSAKSIJUALBELI)) != ClearResult::Cleared)
            std::abort();
    });
}

void Clearing_BareDelete(benchmark::State& state)
{
    TimeClearing(state, [] {
        QSqlDatabase database = DatabaseConnection();
        // The explicit transaction puts the commit inside the timed part.
        database.transaction();
        QSqlQuery(database).exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(Tbl::TRANSAKSIJUALBELI)));
        database.commit();
    });
}

// Times copy(live, target), which returns whether it succeeded. Backup and plain copy go through
// the same steps and differ only in that call.
template <class Copy>
void TimeCopy(benchmark::State& state, Copy copy)
{
    BenchApplication();
    const QString live = GeneratedUnits();
    const QString target = QDir(WorkFolder().path()).filePath(QStringLiteral("backup.db"));
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy fails on an existing target, so the previous pass's file is removed, outside
        // the timing.
        QFile::remove(target);
        state.ResumeTiming();
        if (!copy(live, target))
            state.SkipWithError("the copy failed");
    }
    // QFileInfo reports size 0 for a missing file, so this covers both no file and an empty one.
    if (QFileInfo(target).size() <= 0)
        state.SkipWithError("no copy was written");
}

void Backup_Database(benchmark::State& state)
{
    TimeCopy(state, [](const QString& live, const QString& target) { return BackupDatabase(live, target).done; });
}

void Backup_PlainCopy(benchmark::State& state)
{
    TimeCopy(state, [](const QString& live, const QString& target) { return QFile::copy(live, target); });
}

// A restore of a copy of the generated database into a fresh copy of it,
// beside a plain copy of the same file.
QString RestoreSource(const QString& generated)
{
    const QString source = QDir(WorkFolder().path()).filePath(QStringLiteral("source.db"));
    // Made once and then kept, as the restores and the plain copies only read it.
    if (!QFileInfo::exists(source))
        QFile::copy(generated, source);
    return source;
}

// Restores source over a fresh working copy in each pass. The source must be ready before the
// call, so that preparing it is never timed.
void TimeRestore(benchmark::State& state, const QString& source)
{
    const QString generated = GeneratedUnits();
    // A fixed moment makes the file name below predictable: 10 March 2012, 10:15:30 becomes
    // 20120310-101530. The two must be changed together.
    const QDateTime moment(QDate(2012, 3, 10), QTime(10, 15, 30));
    const QString kept = QDir(WorkFolder().path()).filePath(QStringLiteral("work.before-restore-20120310-101530.db"));
    for (auto _ : state) {
        state.PauseTiming();
        UseFreshCopy(generated);
        // Removed before every pass because the moment, and with it the name, is the same each
        // time.
        QFile::remove(kept);
        state.ResumeTiming();
        if (!RestoreDatabase(Globals::AccessDatabasePath, source, moment).done)
            state.SkipWithError("the restore failed");
    }
    // The count must equal the generated number of units; a failed count of -1 is rejected too.
    if (UnitCount() != LargeListRows)
        state.SkipWithError("the restored units are not all there");
}

// A complete file, read where it is.
void Restore_Database(benchmark::State& state)
{
    BenchApplication();
    TimeRestore(state, RestoreSource(GeneratedUnits()));
}

// A file that lacks one of the program's indexes: completed on a private
// copy first.
void Restore_DatabaseFromCopy(benchmark::State& state)
{
    BenchApplication();
    const QString source = QDir(WorkFolder().path()).filePath(QStringLiteral("source-older.db"));
    // Prepared once per process, before TimeRestore starts its clock.
    if (!QFileInfo::exists(source)) {
        QFile::copy(RestoreSource(GeneratedUnits()), source);
        // A named connection of its own leaves the program's default connection alone.
        QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        older.setDatabaseName(source);
        if (older.open()) {
            // Sets the version number SQLite keeps in the file to 0, so the file does not claim a
            // finished schema while an index is missing.
            QSqlQuery(older).exec(QStringLiteral("PRAGMA user_version = 0"));
            QSqlQuery(older).exec(QStringLiteral("DROP INDEX %1").arg(SchemaIndexes().front().name));
        }
        older.close();
        // Qt wants no handle left on a connection when it is removed, so the variable is emptied
        // first.
        older = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
    }
    TimeRestore(state, source);
}

// A plain copy of the restore's source, made by the given copy.
template <class Copy>
void TimePlainCopy(benchmark::State& state, Copy copy)
{
    BenchApplication();
    const QString source = RestoreSource(GeneratedUnits());
    const QString target = QDir(WorkFolder().path()).filePath(QStringLiteral("plain.db"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        // The copy is judged by its return value alone; nothing is counted afterwards.
        if (!copy(source, target))
            state.SkipWithError("the copy failed");
    }
}

void Restore_PlainCopy(benchmark::State& state)
{
    TimePlainCopy(state, [](const QString& source, const QString& target) { return QFile::copy(source, target); });
}

// The same plain copy, synced to the disk as a restore must be: a reference
// for what the disk itself costs, not the measure of the restore (QFile::copy
// may sync its copy already; the sync here makes it so whatever Qt does).
void Restore_PlainCopySynced(benchmark::State& state)
{
    TimePlainCopy(state, [](const QString& source, const QString& target) {
        QFile copy(target);
        // The steps run left to right and stop at the first failure. ReadWrite opens the finished
        // copy without emptying it, which WriteOnly alone would do, and fsync returns 0 once the
        // data has been handed to the disk.
        return QFile::copy(source, target) && copy.open(QIODevice::ReadWrite) && ::fsync(copy.handle()) == 0;
    });
}

// The number of passes is fixed because each one needs untimed preparation that can cost more than
// the timed work. Left to choose, the library would look at the timed part alone and might repeat
// that preparation many times.
BENCHMARK(Clearing_A1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Clearing_BareDelete)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Backup_Database)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Backup_PlainCopy)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Restore_Database)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Restore_DatabaseFromCopy)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Restore_PlainCopy)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Restore_PlainCopySynced)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nat %d units:\n", LargeListRows);
        // Google Benchmark appends the fixed pass count to the name, as in
        // "Clearing_A1/iterations:5", hence the slash in the keys. It also keeps
        // "Restore_Database/" apart from "Restore_DatabaseFromCopy/". A clearing of 30 ms beside a
        // bare delete of 20 ms would print 1.50.
        std::printf("  clearing / bare DELETE in one transaction (target <= 2): ratio %.2f\n",
                    reporter.ratio("Clearing_A1/", "Clearing_BareDelete/"));
        std::printf("  backup / plain copy of the file (target <= 3): ratio %.2f\n",
                    reporter.ratio("Backup_Database/", "Backup_PlainCopy/"));
        std::printf("  restore / plain copy of the same file (target <= 12): ratio %.2f\n",
                    reporter.ratio("Restore_Database/", "Restore_PlainCopy/"));
        std::printf("  restore of a file completed on a private copy first / plain copy: ratio %.2f\n",
                    reporter.ratio("Restore_DatabaseFromCopy/", "Restore_PlainCopy/"));
        std::printf("  for reference only, restore / (plain copy + fsync of the copy): ratio %.2f\n",
                    reporter.ratio("Restore_Database/", "Restore_PlainCopySynced/"));
    });
}
