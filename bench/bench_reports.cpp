// The profit-and-loss report and the unsold-units report fills beside the
// bare query each runs, on a generated embedded database holding, per size,
// 10,000 or 100,000 sold units (all in the reported period) and as many
// unsold ones. Every third unit has costs; profits, losses and break-evens
// are mixed. After the run the ratio of each fill to its bare query is
// printed, and how each grows from 10,000 to 100,000 rows.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QDate FirstDay(2011, 1, 1);
const QDate LastDay(2013, 12, 31);

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// One database file per size, made once for the whole run.
class GeneratedDatabase {
public:
    static void Use(int rows)
    {
        static QTemporaryDir folder;
        static std::map<int, QString> files;
        auto found = files.find(rows);
        if (found == files.end()) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("reports-%1.db").arg(rows));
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
        const char* columns[] = {Col::Kode,           Col::NomorSeri,        Col::NamaBarang,
                                 Col::KondisiBarang,  Col::DeskripsiBarang,  Col::HargaBeli,
                                 Col::NamaPenjual,    Col::AlamatPenjual,    Col::NomorHPPenjual,
                                 Col::TanggalPembelian, Col::NamaSparePart,  Col::BiayaSparePart,
                                 Col::NamaService,    Col::BiayaService,     Col::NamaNilaiTambah,
                                 Col::BiayaNilaiTambah, Col::NamaLainlain,   Col::BiayaLainlain,
                                 Col::HargaJual,      Col::NamaPembeli,      Col::AlamatPembeli,
                                 Col::NomorHPPembeli, Col::TanggalPenjualan, Col::StatusTerjual};
        QStringList names;
        QStringList marks;
        for (const char* column : columns) {
            names << dialect.quoteName(name(column));
            marks << QStringLiteral("?");
        }
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(dialect.quoteName(name(Tbl::TRANSAKSIJUALBELI)), names.join(QLatin1Char(',')),
                                marks.join(QLatin1Char(','))));
        const int days = int(FirstDay.daysTo(LastDay)) - 7;
        const QVariant null(QMetaType::fromType<QString>());
        for (int i = 0; i < 2 * rows; ++i) {
            const bool sold = i % 2 == 0;
            const QDate bought = FirstDay.addDays(i / 2 % days);
            const QString serial = QStringLiteral("35%1").arg(i, 13, 10, QLatin1Char('0'));
            const int price = 500000 + (i % 1000) * 1500;
            const bool costs = i % 3 == 0;
            insert.addBindValue(bought.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-101500-") + serial);
            insert.addBindValue(serial);
            insert.addBindValue(QStringLiteral("Telepon Genggam Model %1").arg(i % 97));
            insert.addBindValue(name(conditions[i % 3]));
            insert.addBindValue(QStringLiteral("warna hitam, lengkap dengan dus"));
            insert.addBindValue(QString::number(price));
            insert.addBindValue(QStringLiteral("Penjual %1").arg(i % 500));
            insert.addBindValue(QStringLiteral("Jl. Melati No. %1").arg(i % 200));
            insert.addBindValue(QStringLiteral("0812%1").arg(i % 100000, 7, 10, QLatin1Char('0')));
            insert.addBindValue(dialect.dateValue(bought));
            insert.addBindValue(costs ? QVariant(QStringLiteral("LCD")) : null);
            insert.addBindValue(costs ? QVariant(QString::number(50000 + i % 7 * 2500)) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("ganti baterai")) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("25000")) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("casing")) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("15000.5")) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("ongkos")) : null);
            insert.addBindValue(costs ? QVariant(QStringLiteral("0")) : null);
            // A loss, a break-even or a profit by turns.
            insert.addBindValue(sold ? QVariant(QString::number(price + (i % 5 - 1) * 100000)) : null);
            insert.addBindValue(sold ? QVariant(QStringLiteral("Pembeli %1").arg(i % 700)) : null);
            insert.addBindValue(sold ? QVariant(QStringLiteral("Jl. Kenanga No. %1").arg(i % 300)) : null);
            insert.addBindValue(sold ? QVariant(QStringLiteral("0813%1").arg(i % 100000, 7, 10, QLatin1Char('0')))
                                     : null);
            insert.addBindValue(sold ? dialect.dateValue(bought.addDays(3)) : null);
            insert.addBindValue(name(sold ? StatusSudahTerjual : StatusBelumTerjual));
            insert.exec();
        }
        database.commit();
    }
};

void LabaRugiFill(benchmark::State& state)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    EeLaporanLabaRugi* window = EeLaporanLabaRugi::Instance();
    window->TxtTanggal1->setDate(FirstDay);
    window->TxtTanggal2->setDate(LastDay);
    window->show();
    for (auto _ : state) {
        window->IsiLV1();
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (window->LV1->Count() != state.range(0))
        state.SkipWithError("the list does not hold every sold unit");
    EeLaporanLabaRugi::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BelumLakuFill(benchmark::State& state)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    window->show();
    for (auto _ : state) {
        window->IsiLV1();
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (window->LV1->Count() != state.range(0))
        state.SkipWithError("the list does not hold every unsold unit");
    EeLaporanBarangBelumLaku::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same statement with the same bound values, every value of every row read.
void BareQuery(benchmark::State& state, const ListStatement& statement)
{
    QSqlDatabase database = DatabaseConnection();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.prepare(statement.sql);
        for (const QVariant& value : statement.values)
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

void LabaRugi_BareQuery(benchmark::State& state)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    BareQuery(state, EeLaporanLabaRugi::Statement(SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay,
                                                  QStringLiteral("SEMUA")));
}

void BelumLaku_BareQuery(benchmark::State& state)
{
    BenchApplication();
    GeneratedDatabase::Use(int(state.range(0)));
    BareQuery(state, EeLaporanBarangBelumLaku::Statement(SqlDialect::forDatabase(DatabaseConnection()),
                                                         QStringLiteral("SEMUA")));
}

void EeLaporanLabaRugi_IsiLV1(benchmark::State& state) { LabaRugiFill(state); }
void EeLaporanBarangBelumLaku_IsiLV1(benchmark::State& state) { BelumLakuFill(state); }

BENCHMARK(EeLaporanLabaRugi_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LabaRugi_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(EeLaporanBarangBelumLaku_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BelumLaku_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
    const std::pair<const char*, const char*> reports[] = {
        {"EeLaporanLabaRugi_IsiLV1/", "LabaRugi_BareQuery/"},
        {"EeLaporanBarangBelumLaku_IsiLV1/", "BelumLaku_BareQuery/"},
    };
    for (const auto& [fill, bare] : reports) {
        for (const char* rows : {"10000", "100000"}) {
            const auto f = reporter.seconds.find(std::string(fill) + rows);
            const auto b = reporter.seconds.find(std::string(bare) + rows);
            if (f != reporter.seconds.end() && b != reporter.seconds.end())
                std::printf("  %-33s %6s rows: %8.2f ms vs %8.2f ms bare, ratio %.2f\n", fill, rows, f->second,
                            b->second, f->second / b->second);
        }
        for (const std::string name : {std::string(fill), std::string(bare)}) {
            const auto small = reporter.seconds.find(name + "10000");
            const auto large = reporter.seconds.find(name + "100000");
            if (small != reporter.seconds.end() && large != reporter.seconds.end())
                std::printf("  %-33s growth 10k -> 100k: x%.1f\n", name.c_str(), large->second / small->second);
        }
    }
    std::fflush(stdout);
    CloseDatabaseConnections();
    benchmark::Shutdown();
    return 0;
}
