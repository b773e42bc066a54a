// The purchase and sale list fills beside the bare query they run, on a
// generated embedded database of 10,000 and 100,000 units whose every row
// lies in the listed period. After the run the ratio of each fill to its bare
// query is printed, and how each grows from 10,000 to 100,000 rows.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const QDate FirstDay(2011, 1, 1);
const QDate LastDay(2013, 12, 31);

// One database file per size, made once for the whole run.
class GeneratedDatabase {
public:
    static void Use(int rows)
    {
        static QTemporaryDir folder;
        static std::map<int, QString> files;
        auto found = files.find(rows);
        if (found == files.end()) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("units-%1.db").arg(rows));
            QFile(path).open(QIODevice::WriteOnly);
            Point(path);
            Fill(rows);
            found = files.emplace(rows, path).first;
        }
        Point(found->second);
    }

private:
    static void Point(const QString& path)
    {
        Globals::DatabaseType = QStringLiteral("access");
        Globals::AccessDatabasePath = path;
        ConnectDatabase();
    }

    static void Fill(int rows)
    {
        QSqlDatabase database = DatabaseConnection();
        CreateTables(database, false);
        const SqlDialect dialect = SqlDialect::forDatabase(database);
        const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO %1 (Kode, NomorSeri, NamaBarang, KondisiBarang, DeskripsiBarang, "
                                      "HargaBeli, NamaPenjual, AlamatPenjual, NomorHPPenjual, TanggalPembelian, "
                                      "HargaJual, NamaPembeli, AlamatPembeli, NomorHPPembeli, TanggalPenjualan, "
                                      "StatusTerjual) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                           .arg(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)));
        const int days = int(FirstDay.daysTo(LastDay)) - 7;
        for (int i = 0; i < rows; ++i) {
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
            insert.exec();
        }
        database.commit();
    }
};

template <class Window>
Window* OpenOverEveryRow()
{
    Window* window = Window::Instance();
    window->TxtTanggal1->setDate(FirstDay);
    window->TxtTanggal2->setDate(LastDay);
    return window;
}

template <class Window>
void ListFill(benchmark::State& state)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    Window* window = OpenOverEveryRow<Window>();
    window->show();
    for (auto _ : state) {
        window->IsiLV1();
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (window->LV1->Count() != state.range(0))
        state.SkipWithError("the list does not hold every row");
    Window::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same statement with the same bound values, every value of every row read.
void BareQuery(benchmark::State& state, const UnitListKind& kind)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    QSqlDatabase database = DatabaseConnection();
    const ListStatement statement = UnitListWindow::Statement(kind, SqlDialect::forDatabase(database), FirstDay,
                                                              LastDay, QStringLiteral("SEMUA"));
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.prepare(statement.sql);
        for (const QVariant& value : statement.values)
            query.addBindValue(value);
        query.exec();
        rows = 0;
        while (query.next()) {
            for (int field = 0; field < 10; ++field)
                benchmark::DoNotOptimize(query.value(field));
            ++rows;
        }
    }
    if (rows != state.range(0))
        state.SkipWithError("the query does not return every row");
}

void CcPembelian_IsiLV1(benchmark::State& state) { ListFill<CcPembelian>(state); }
void CcPenjualan_IsiLV1(benchmark::State& state) { ListFill<CcPenjualan>(state); }
void Pembelian_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Purchases()); }
void Penjualan_BareQuery(benchmark::State& state) { BareQuery(state, UnitListKind::Sales()); }

BENCHMARK(CcPembelian_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Pembelian_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CcPenjualan_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Penjualan_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the time per iteration of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    // The database registry is made before the application object, so that
    // it is still there when the application object goes at exit.
    QSqlDatabase::connectionNames();
    BenchApplication();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nfill / bare query (target <= 1.5 at 100000 rows), growth 10k -> 100k (linear = 10):\n");
    for (const char* list : {"Pembelian", "Penjualan"}) {
        const std::string fill = std::string("Cc") + list + "_IsiLV1/";
        const std::string bare = std::string(list) + "_BareQuery/";
        for (const char* rows : {"10000", "100000"}) {
            const auto f = reporter.seconds.find(fill + rows);
            const auto b = reporter.seconds.find(bare + rows);
            if (f != reporter.seconds.end() && b != reporter.seconds.end())
                std::printf("  Cc%s.IsiLV1 %6s rows: %8.2f ms vs %8.2f ms bare, ratio %.2f\n", list, rows, f->second,
                            b->second, f->second / b->second);
        }
        for (const std::string& name : {fill, bare}) {
            const auto small = reporter.seconds.find(name + "10000");
            const auto large = reporter.seconds.find(name + "100000");
            if (small != reporter.seconds.end() && large != reporter.seconds.end())
                std::printf("  %-22s growth 10k -> 100k: x%.1f\n", name.c_str(), large->second / small->second);
        }
    }
    std::fflush(stdout);
    CloseDatabaseConnections();
    benchmark::Shutdown();
    return 0;
}
