// The start-up: from process start to the main window shown and painted
// once, measured from outside on the program's own start-up (no operators,
// so the main window opens at once; startup_program, which links what the
// program links) on the delivered empty database and on one of 100,000
// units, against a bare window (startup_bare, which links Qt Widgets alone:
// a main window with an MDI area holding one text label). Each iteration
// starts one of the two as a child process that ends right after its first
// paint. Then the start-up's schema steps on an up-to-date database, in
// process.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr int StartupUnits = 100000;

// Program folders with a database.ini naming their database: the delivered
// empty one, and one of 100,000 units made through the start-up's steps.
QTemporaryDir& Folders()
{
    static QTemporaryDir folders;
    return folders;
}

QString DeliveredFolder()
{
    static const QString folder = [] {
        const QString path = QDir(Folders().path()).filePath(QStringLiteral("delivered"));
        QDir().mkpath(path);
        const QString database = QDir(path).filePath(QStringLiteral("Database.db"));
        QFile(database).open(QIODevice::WriteOnly);
        QFile ini(QDir(path).filePath(QStringLiteral("database.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(database.toUtf8() + "\r\n");
        return path;
    }();
    return folder;
}

void BindUnit(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const QString serial = QStringLiteral("35%1").arg(i, 13, 10, QLatin1Char('0'));
    insert.addBindValue(QStringLiteral("20120101-101500-") + serial);
    insert.addBindValue(serial);
    insert.addBindValue(QStringLiteral("Telepon Genggam Model %1").arg(i % 97));
    insert.addBindValue(QString::number(500000 + (i % 1000) * 1500));
    insert.addBindValue(dialect.dateValue(QDate(2011, 1, 1).addDays(i % 1000)));
    insert.addBindValue(QString::fromLatin1(i % 2 ? StatusSudahTerjual : StatusBelumTerjual));
}

void UseUnits()
{
    UseGeneratedDatabase(StartupUnits,
                         {Col::Kode, Col::NomorSeri, Col::NamaBarang, Col::HargaBeli, Col::TanggalPembelian,
                          Col::StatusTerjual},
                         BindUnit);
}

QString UnitsFolder()
{
    static const QString folder = [] {
        UseUnits();
        const QString path = QDir(Folders().path()).filePath(QStringLiteral("units"));
        QDir().mkpath(path);
        QFile ini(QDir(path).filePath(QStringLiteral("database.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(Globals::AccessDatabasePath.toUtf8() + "\r\n");
        CloseDatabaseConnections();
        return path;
    }();
    return folder;
}

// Starts the program and times it to its end after the first paint.
void TimeChildStarts(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess child;
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        child.start(program, arguments);
        const bool ended = child.waitForFinished(60000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the child did not end after its first paint");
            break;
        }
    }
}

// The bare window, a program of its own beside this one.
void Startup_BareMainWindow(benchmark::State& state)
{
    TimeChildStarts(state, QCoreApplication::applicationDirPath() + QStringLiteral("/startup_bare"), {});
}

// The program's own start-up, in startup_program beside this one.
void Startup_Program(benchmark::State& state)
{
    TimeChildStarts(state, QCoreApplication::applicationDirPath() + QStringLiteral("/startup_program"),
                    {state.range(0) == 0 ? DeliveredFolder() : UnitsFolder()});
}

// The schema steps of every start-up, on the database of 100,000 units that
// they made before: nothing is left for them to do.
void Startup_SchemaSteps(benchmark::State& state)
{
    UseUnits();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateAccessTables());
        benchmark::DoNotOptimize(AddMissingColumns());
    }
}

BENCHMARK(Startup_BareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Startup_Program)->Arg(0)->Arg(StartupUnits)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Startup_SchemaSteps)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nstart-up to the first paint / bare window with an MDI area and a label (target <= 1.5):\n");
        const double bare = reporter.time("Startup_BareMainWindow/");
        for (const char* run : {"Startup_Program/0", "Startup_Program/100000"}) {
            const double time = reporter.time(run);
            if (time >= 0 && bare > 0)
                std::printf("  %-24s %7.2f ms vs %7.2f ms bare, ratio %.2f\n", run, time, bare, time / bare);
        }
        const double steps = reporter.time("Startup_SchemaSteps/");
        if (steps >= 0)
            std::printf("schema steps on an up-to-date database of %d units: %.3f ms (target well under 1 ms)\n",
                        StartupUnits, steps / 1000);
    });
}
