// The cost list and the unsold-unit picker fills beside the bare query they
// run, on a generated embedded database of 10,000 and 100,000 units that they
// list in full; and one purchase save and one sale save beside a bare INSERT
// and UPDATE transaction. After the run the ratios are printed, and how each
// fill grows from 10,000 to 100,000 rows.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/ccvas.h"
#include "transactions/unitrow.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// One database file per size, made once for the whole run. Every tenth unit
// is sold; every third has costs.
class GeneratedDatabase {
public:
    static void Use(int rows)
    {
        static QTemporaryDir folder;
        static std::map<int, QString> files;
        auto found = files.find(rows);
        if (found == files.end()) {
            const QString path = QDir(folder.path()).filePath(QStringLiteral("entries-%1.db").arg(rows));
            QFile(path).open(QIODevice::WriteOnly);
            Point(path);
            Fill(rows);
            found = files.emplace(rows, path).first;
        }
        Point(found->second);
    }

    static QString Key(int row) { return QStringLiteral("20120101-000000-%1").arg(row, 15, 10, QLatin1Char('0')); }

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
        insert.prepare(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI (Kode, NomorSeri, NamaBarang, KondisiBarang, "
                                      "DeskripsiBarang, HargaBeli, NamaPenjual, AlamatPenjual, NomorHPPenjual, "
                                      "TanggalPembelian, NamaSparePart, BiayaSparePart, NamaService, BiayaService, "
                                      "NamaNilaiTambah, BiayaNilaiTambah, StatusTerjual) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int row = 0; row < rows; ++row) {
            const bool costs = row % 3 == 0;
            insert.addBindValue(Key(row));
            insert.addBindValue(QStringLiteral("%1").arg(row, 15, 10, QLatin1Char('0')));
            insert.addBindValue(QStringLiteral("Telepon genggam model %1").arg(row % 500));
            insert.addBindValue(QString::fromLatin1(conditions[row % 3]));
            insert.addBindValue(QStringLiteral("Dus lengkap, charger, garansi %1 bulan").arg(row % 12));
            insert.addBindValue(QString::number(500000 + (row % 1000) * 1000));
            insert.addBindValue(QStringLiteral("Penjual %1").arg(row % 300));
            insert.addBindValue(QStringLiteral("Jl. Merdeka No. %1").arg(row % 200));
            insert.addBindValue(QStringLiteral("0812%1").arg(row, 8, 10, QLatin1Char('0')));
            insert.addBindValue(dialect.dateValue(QDate(2011, 1, 1).addDays(row % 1000)));
            insert.addBindValue(costs ? QVariant(QStringLiteral("LCD")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(costs ? QVariant(QStringLiteral("150000")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(costs ? QVariant(QStringLiteral("Servis mesin")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(costs ? QVariant(QStringLiteral("50000")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(costs ? QVariant(QStringLiteral("Casing")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(costs ? QVariant(QStringLiteral("25000")) : QVariant(QMetaType::fromType<QString>()));
            insert.addBindValue(name(row % 10 == 9 ? StatusSudahTerjual : StatusBelumTerjual));
            insert.exec();
        }
        database.commit();
    }
};

int UnsoldRows(int rows)
{
    return rows - rows / 10;
}

// The cost list with both filters on "SEMUA": every row is listed.
CcVAS* CostListWindow()
{
    CcVAS* window = CcVAS::Instance();
    window->TxtKondisiBarang->setEditText(QStringLiteral("SEMUA"));
    window->TxtStatusTerjual->setEditText(QStringLiteral("SEMUA"));
    window->resize(1200, 800);
    window->show();
    return window;
}

void CcVAS_IsiLV1(benchmark::State& state)
{
    GeneratedDatabase::Use(int(state.range(0)));
    CcVAS* window = CostListWindow();
    for (auto _ : state)
        window->IsiLV1();
    if (window->LV1->Count() != state.range(0))
        state.SkipWithError("the list does not hold every row");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CostList_BareQuery(benchmark::State& state)
{
    GeneratedDatabase::Use(int(state.range(0)));
    const int columns = int(CostListColumns().size());
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = SelectCostList(DatabaseConnection(), QStringLiteral("SEMUA"), QStringLiteral("SEMUA"));
        rows = 0;
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(query.value(column).toString());
            ++rows;
        }
    }
    if (rows != state.range(0))
        state.SkipWithError("the query does not return every row");
}

void Picker_IsiLV1(benchmark::State& state)
{
    GeneratedDatabase::Use(int(state.range(0)));
    CcPenjualanInputCari* window = CcPenjualanInputCari::Instance();
    window->show();
    for (auto _ : state)
        window->IsiLV1();
    if (window->LV1->Count() != UnsoldRows(int(state.range(0))))
        state.SkipWithError("the list does not hold every unsold row");
    CcPenjualanInputCari::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Picker_BareQuery(benchmark::State& state)
{
    GeneratedDatabase::Use(int(state.range(0)));
    const int columns = int(PickerColumns().size());
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = SelectUnsoldUnits(DatabaseConnection());
        rows = 0;
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(query.value(column).toString());
            ++rows;
        }
    }
    if (rows != UnsoldRows(int(state.range(0))))
        state.SkipWithError("the query does not return every unsold row");
}

// The saves run on the database of 10,000 units.
constexpr int SaveDatabaseRows = 10000;

void Purchase_Save(benchmark::State& state)
{
    GeneratedDatabase::Use(SaveDatabaseRows);
    // Every run of the benchmark goes on where the last left off: a key is
    // never made twice.
    static QDateTime moment(QDate(2013, 1, 1), QTime(8, 0));
    static int serial = 0;
    for (auto _ : state) {
        moment = moment.addSecs(1);
        const PurchaseEntry entry{.nomorSeri = QStringLiteral("BENCH%1").arg(++serial),
                                  .namaBarang = QStringLiteral("Telepon genggam"),
                                  .kondisiBarang = QStringLiteral("BEKAS"),
                                  .deskripsiBarang = QStringLiteral("Dus lengkap"),
                                  .hargaBeli = QStringLiteral("1500000"),
                                  .namaPenjual = QStringLiteral("Budi"),
                                  .alamatPenjual = QStringLiteral("Jl. Merdeka"),
                                  .nomorHPPenjual = QStringLiteral("0812")};
        if (!AddPurchase(DatabaseConnection(), entry, moment).stored())
            state.SkipWithError("the purchase was not stored");
    }
}

void Purchase_BareInsert(benchmark::State& state)
{
    GeneratedDatabase::Use(SaveDatabaseRows);
    QSqlDatabase database = DatabaseConnection();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    static int serial = 0;
    for (auto _ : state) {
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI (Kode, NomorSeri, NamaBarang, DeskripsiBarang, "
                                      "KondisiBarang, HargaBeli, NamaPenjual, AlamatPenjual, NomorHPPenjual, "
                                      "TanggalPembelian, StatusTerjual) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        ++serial;
        insert.addBindValue(QStringLiteral("20140101-080000-BARE%1").arg(serial));
        insert.addBindValue(QStringLiteral("BARE%1").arg(serial));
        insert.addBindValue(QStringLiteral("Telepon genggam"));
        insert.addBindValue(QStringLiteral("Dus lengkap"));
        insert.addBindValue(QStringLiteral("BEKAS"));
        insert.addBindValue(QStringLiteral("1500000"));
        insert.addBindValue(QStringLiteral("Budi"));
        insert.addBindValue(QStringLiteral("Jl. Merdeka"));
        insert.addBindValue(QStringLiteral("0812"));
        insert.addBindValue(dialect.dateValue(QDate(2014, 1, 1)));
        insert.addBindValue(name(StatusBelumTerjual));
        if (!insert.exec() || !database.commit())
            state.SkipWithError("the bare insert failed");
    }
}

// The earlier-purchase lookup that the purchase entry runs before a save,
// for orientation: it reads the whole table once.
void Purchase_EarlierLookup(benchmark::State& state)
{
    GeneratedDatabase::Use(SaveDatabaseRows);
    for (auto _ : state)
        benchmark::DoNotOptimize(EarlierPurchases(DatabaseConnection(), QStringLiteral("000000000004242")));
}

// Puts the unit back unsold, outside the timing.
void Unsell(const QString& kode)
{
    QSqlQuery reset(DatabaseConnection());
    reset.prepare(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET StatusTerjual = ? WHERE Kode = ?"));
    reset.addBindValue(name(StatusBelumTerjual));
    reset.addBindValue(kode);
    reset.exec();
}

void Sale_Save(benchmark::State& state)
{
    GeneratedDatabase::Use(SaveDatabaseRows);
    const QString kode = GeneratedDatabase::Key(4242);
    Unsell(kode);
    const SaleEntry entry{.hargaJual = QStringLiteral("1750000"),
                          .namaPembeli = QStringLiteral("Tono"),
                          .alamatPembeli = QStringLiteral("Jl. Mawar"),
                          .nomorHPPembeli = QStringLiteral("0813")};
    for (auto _ : state) {
        if (!SaveSale(DatabaseConnection(), kode, entry, QDate(2013, 1, 1)).stored())
            state.SkipWithError("the sale was not stored");
        state.PauseTiming();
        Unsell(kode);
        state.ResumeTiming();
    }
}

void Sale_BareUpdate(benchmark::State& state)
{
    GeneratedDatabase::Use(SaveDatabaseRows);
    QSqlDatabase database = DatabaseConnection();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString kode = GeneratedDatabase::Key(4242);
    Unsell(kode);
    for (auto _ : state) {
        database.transaction();
        QSqlQuery update(database);
        update.prepare(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET HargaJual = ?, StatusTerjual = ?, NamaPembeli = ?, "
                                      "AlamatPembeli = ?, NomorHPPembeli = ?, TanggalPenjualan = ? "
                                      "WHERE Kode = ? AND StatusTerjual = ?"));
        update.addBindValue(QStringLiteral("1750000"));
        update.addBindValue(name(StatusSudahTerjual));
        update.addBindValue(QStringLiteral("Tono"));
        update.addBindValue(QStringLiteral("Jl. Mawar"));
        update.addBindValue(QStringLiteral("0813"));
        update.addBindValue(dialect.dateValue(QDate(2013, 1, 1)));
        update.addBindValue(kode);
        update.addBindValue(name(StatusBelumTerjual));
        if (!update.exec() || update.numRowsAffected() != 1 || !database.commit())
            state.SkipWithError("the bare update failed");
        state.PauseTiming();
        Unsell(kode);
        state.ResumeTiming();
    }
}

BENCHMARK(CcVAS_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CostList_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Picker_IsiLV1)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Picker_BareQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Purchase_Save)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Purchase_BareInsert)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Purchase_EarlierLookup)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sale_Save)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sale_BareUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Keeps the time per iteration of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the run.
        for (const Run& run : runs)
            if (!run.error_occurred
                && (run.run_type == Run::RT_Iteration
                    || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")))
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The ratio of two runs; negative when either is missing.
    double ratio(const std::string& a, const std::string& b) const
    {
        const auto x = times.find(a);
        const auto y = times.find(b);
        return x == times.end() || y == times.end() || y->second <= 0 ? -1 : x->second / y->second;
    }

    std::map<std::string, double> times;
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
    const struct {
        const char* fill;
        const char* bare;
    } lists[] = {{"CcVAS_IsiLV1", "CostList_BareQuery"}, {"Picker_IsiLV1", "Picker_BareQuery"}};
    for (const auto& list : lists) {
        for (const char* rows : {"10000", "100000"})
            std::printf("  %-14s %6s rows: ratio %.2f\n", list.fill, rows,
                        reporter.ratio(std::string(list.fill) + "/" + rows, std::string(list.bare) + "/" + rows));
        for (const char* run : {list.fill, list.bare})
            std::printf("  %-20s growth 10k -> 100k: x%.1f\n", run,
                        reporter.ratio(std::string(run) + "/100000", std::string(run) + "/10000"));
    }
    std::printf("save / bare transaction (target <= 2):\n");
    std::printf("  purchase save / bare INSERT: %.2f\n", reporter.ratio("Purchase_Save/", "Purchase_BareInsert/"));
    std::printf("  sale save     / bare UPDATE: %.2f\n", reporter.ratio("Sale_Save/", "Sale_BareUpdate/"));
    std::fflush(stdout);
    CloseDatabaseConnections();
    benchmark::Shutdown();
    return 0;
}
