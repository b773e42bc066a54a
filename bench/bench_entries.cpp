// The cost list and the unsold-unit picker against SQLite stepping the same
// statement bare, on a generated embedded database of 10,000 and 100,000
// units (a million on request) that they list in full: the first fill of a
// new window, a refill and the first fill with its first paint, how each
// grows with the size, and the memory a fill takes against its UTF-8 text;
// and one purchase save and one sale save beside a bare INSERT and UPDATE
// transaction. After the run the ratios are printed.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/ccvas.h"
#include "transactions/unitrow.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Wraps a Latin-1 constant, such as a status text or a right's text, as the QString that
// addBindValue needs.
QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// The key of generated row `row`.
QString Key(int row)
{
    // The number is zero-padded to 15 digits, so row 4242 gives 20120101-000000-000000000004242.
    // The row number alone makes each key unique, and the benchmarks rebuild a key from it to
    // reach a known unit.
    return QStringLiteral("20120101-000000-%1").arg(row, 15, 10, QLatin1Char('0'));
}

// Every tenth unit is sold; every third has costs.
void BindUnit(QSqlQuery& insert, const SqlDialect& dialect, int row)
{
    // The values are bound by position, so their order must be that of UnitColumns, 17 of each.
    // Everything derives from the row number, so the same size yields the same data. Row 4242, for
    // instance, is BARU, has costs, is priced 742000 and is unsold.
    const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
    // A null variant of string type is stored as SQL NULL, so units without costs have empty cost
    // columns rather than empty texts.
    const QVariant null(QMetaType::fromType<QString>());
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
    // The remainder keeps the purchase dates within 1,000 days, from 2011-01-01 to 2013-09-26.
    insert.addBindValue(dialect.dateValue(QDate(2011, 1, 1).addDays(row % 1000)));
    insert.addBindValue(costs ? QVariant(QStringLiteral("LCD")) : null);
    insert.addBindValue(costs ? QVariant(QStringLiteral("150000")) : null);
    insert.addBindValue(costs ? QVariant(QStringLiteral("Servis mesin")) : null);
    insert.addBindValue(costs ? QVariant(QStringLiteral("50000")) : null);
    insert.addBindValue(costs ? QVariant(QStringLiteral("Casing")) : null);
    insert.addBindValue(costs ? QVariant(QStringLiteral("25000")) : null);
    // Rows 9, 19, 29 and so on are the sold ones. UnsoldRows counts on this rule, and the
    // benchmarks that need an unsold unit pick rows with another last digit.
    insert.addBindValue(name(row % 10 == 9 ? StatusSudahTerjual : StatusBelumTerjual));
}

// The order here is the order in which BindUnit binds its values. A column added, removed or moved
// in one must be changed in the other as well.
const std::vector<const char*>& UnitColumns()
{
    static const std::vector<const char*> columns{
        Col::Kode, Col::NomorSeri, Col::NamaBarang, Col::KondisiBarang, Col::DeskripsiBarang, Col::HargaBeli,
        Col::NamaPenjual, Col::AlamatPenjual, Col::NomorHPPenjual, Col::TanggalPembelian, Col::NamaSparePart,
        Col::BiayaSparePart, Col::NamaService, Col::BiayaService, Col::NamaNilaiTambah, Col::BiayaNilaiTambah,
        Col::StatusTerjual};
    return columns;
}

void UseUnits(int rows)
{
    UseGeneratedDatabase(rows, UnitColumns(), BindUnit);
}

int UnsoldRows(int rows)
{
    // The integer division gives the exact number of sold rows, because each full ten holds one
    // row ending in 9. For 10,000 rows that leaves 9,000, and for 25 rows it leaves 23, since only
    // 9 and 19 are sold.
    return rows - rows / 10;
}

ListBench CostList()
{
    // With both filters on "SEMUA": every row is listed.
    return WindowListBench<CcVAS>(
        "CcVAS", UseUnits, [] { return CostListStatement(QStringLiteral("SEMUA"), QStringLiteral("SEMUA")); },
        [](CcVAS* window) {
            // The window's filters must agree with the two arguments of CostListStatement above.
            // Otherwise the window and the bare statement would be compared over different rows.
            window->TxtKondisiBarang->setEditText(QStringLiteral("SEMUA"));
            window->TxtStatusTerjual->setEditText(QStringLiteral("SEMUA"));
            window->resize(1200, 800);
        });
}

ListBench Picker()
{
    ListBench list = WindowListBench<CcPenjualanInputCari>("CcPenjualanInputCari", UseUnits, UnsoldUnitsStatement);
    // The picker's statement leaves sold units out, so the expected count is UnsoldRows rather
    // than the size of the database. The same function serves for stepRows.
    list.rows = [](int size) { return qint64(UnsoldRows(size)); };
    list.stepRows = list.rows;
    return list;
}

const std::vector<ListBench>& Lists()
{
    // Built on the first call, which comes from the initializer of ListsRegistered before main
    // starts. The same list then serves PrintListRatios at the end, so what is registered and what
    // is reported cannot drift apart.
    static const std::vector<ListBench> lists{CostList(), Picker()};
    return lists;
}

// Handed to RegisterServerBenchmarks in main, so the server lookups get the same unit and minimum
// time as the embedded ones registered by macro.
void MicrosecondRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond)->MinTime(1.0);
}

// The saves run on the database of 10,000 units.
constexpr int SaveDatabaseRows = 10000;

void Purchase_Save(benchmark::State& state)
{
    UseUnits(SaveDatabaseRows);
    // Every run of the benchmark goes on where the last left off: a key is
    // never made twice.
    static QDateTime moment(QDate(2013, 1, 1), QTime(8, 0));
    // Static like the moment above: the library calls this function again with growing iteration
    // counts, and a local counter would start over and repeat serials.
    static int serial = 0;
    for (auto _ : state) {
        // Moves on before the save, so the first purchase is made at 08:00:01 with serial BENCH1,
        // the next at 08:00:02 with BENCH2.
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

// The baseline for Purchase_Save: one row with the same kind of values, written by a plain
// prepared statement in its own transaction.
void Purchase_BareInsert(benchmark::State& state)
{
    UseUnits(SaveDatabaseRows);
    QSqlDatabase database = DatabaseConnection();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    static int serial = 0;
    for (auto _ : state) {
        // Opening the transaction and preparing the statement stay inside the loop, so the
        // baseline pays for both at every row, as a single separate save would.
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO TRANSAKSIJUALBELI (Kode, NomorSeri, NamaBarang, DeskripsiBarang, "
                                      "KondisiBarang, HargaBeli, NamaPenjual, AlamatPenjual, NomorHPPenjual, "
                                      "TanggalPembelian, StatusTerjual) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The counter goes into both the key and the serial. The 2014 prefix and the BARE mark
        // keep these keys apart from the generated ones, which begin with 20120101.
        ++serial;
        insert.addBindValue(QStringLiteral("20140101-080000-BARE%1").arg(serial));
        insert.addBindValue(QStringLiteral("BARE%1").arg(serial));
        insert.addBindValue(QStringLiteral("Telepon genggam"));
        // This statement names DeskripsiBarang before KondisiBarang, the reverse of UnitColumns,
        // and the bindings follow the statement.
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

// The earlier-purchase lookup that the purchase entry runs before a save;
// it searches the serial index.
void Purchase_EarlierLookup(benchmark::State& state)
{
    // The serial looked up below is the one BindUnit gives row 4242, so the search is for a unit
    // that exists in the generated data.
    UseUnits(SaveDatabaseRows);
    for (auto _ : state)
        benchmark::DoNotOptimize(EarlierPurchases(DatabaseConnection(), QStringLiteral("000000000004242")));
}

void UseServerUnits(int rows)
{
    // Same columns and same binder as UseUnits, so a lookup on the server searches the same units
    // as one on the embedded database.
    UseGeneratedServerDatabase(rows, UnitColumns(), BindUnit);
}

// The serial lookups at 100,000 units, typed with blanks around and in
// another case, beside a bare lookup of one row by its key.
constexpr int LookupRows = 100000;
// Without the blanks this is the serial of row 54321. That row lies below LookupRows and does not
// end in 9, so it exists and is unsold, as both lookups require. KeyLookup uses the same row, and
// the two must be changed together.
const QString TypedSerial = QStringLiteral("  000000000054321 ");

// The use argument chooses the embedded or the server database, and unsold chooses which of the
// two lookups is timed. A lookup that finds nothing marks the run as failed, so a fast miss is not
// reported as a good time.
void SerialLookups(benchmark::State& state, void (*use)(int), bool unsold)
{
    use(LookupRows);
    for (auto _ : state) {
        if (unsold) {
            const UnitLookup found = FindUnsoldUnit(DatabaseConnection(), TypedSerial);
            if (!found.row)
                state.SkipWithError("the unsold unit was not found");
        } else {
            const auto earlier = EarlierPurchases(DatabaseConnection(), TypedSerial);
            // Exactly one match is expected, because each generated serial is the padded row
            // number and belongs to one unit.
            if (!earlier || earlier->size() != 1)
                state.SkipWithError("the earlier purchase was not found");
        }
    }
}

// The yardstick for SerialLookups: one row fetched by its exact key, with the preparation of the
// statement and the reading of three columns included in the time.
void KeyLookup(benchmark::State& state, void (*use)(int))
{
    use(LookupRows);
    const QString kode = Key(54321);
    for (auto _ : state) {
        QSqlQuery query(DatabaseConnection());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT TanggalPembelian, NamaBarang, NamaPenjual FROM TRANSAKSIJUALBELI WHERE Kode = ?"));
        query.addBindValue(kode);
        if (!query.exec() || !query.next())
            state.SkipWithError("the bare lookup found nothing");
        for (int i = 0; i < 3; ++i)
            benchmark::DoNotOptimize(query.value(i));
    }
}

// The library takes plain functions of one State argument, so each pairing of lookup and database
// has its own wrapper. Server names are the embedded names plus _Mysql, which PrintLookupRatios
// relies on to find them.
void Serial_EarlierLookup(benchmark::State& state) { SerialLookups(state, UseUnits, false); }
void Serial_UnsoldLookup(benchmark::State& state) { SerialLookups(state, UseUnits, true); }
void Kode_BareLookup(benchmark::State& state) { KeyLookup(state, UseUnits); }
void Serial_EarlierLookup_Mysql(benchmark::State& state) { SerialLookups(state, UseServerUnits, false); }
void Serial_UnsoldLookup_Mysql(benchmark::State& state) { SerialLookups(state, UseServerUnits, true); }
void Kode_BareLookup_Mysql(benchmark::State& state) { KeyLookup(state, UseServerUnits); }

// Puts the unit back unsold, outside the timing.
void Unsell(const QString& kode)
{
    // Only the status is reset. The price and buyer columns keep what the last sale wrote, which
    // does not hinder the next one: Sale_BareUpdate's condition looks at the key and the status
    // alone.
    QSqlQuery reset(DatabaseConnection());
    reset.prepare(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET StatusTerjual = ? WHERE Kode = ?"));
    reset.addBindValue(name(StatusBelumTerjual));
    reset.addBindValue(kode);
    reset.exec();
}

void Sale_Save(benchmark::State& state)
{
    UseUnits(SaveDatabaseRows);
    const QString kode = Key(4242);
    // An earlier run may have left this unit sold, so it is reset before the first iteration too.
    Unsell(kode);
    const SaleEntry entry{.hargaJual = QStringLiteral("1750000"),
                          .namaPembeli = QStringLiteral("Tono"),
                          .alamatPembeli = QStringLiteral("Jl. Mawar"),
                          .nomorHPPembeli = QStringLiteral("0813")};
    for (auto _ : state) {
        if (!SaveSale(DatabaseConnection(), kode, entry, QDate(2013, 1, 1)).stored())
            state.SkipWithError("the sale was not stored");
        // Each iteration sells the same unit, so it has to be put back before the next. The clock
        // is stopped meanwhile, so that the extra UPDATE does not count as part of the save.
        state.PauseTiming();
        Unsell(kode);
        state.ResumeTiming();
    }
}

// The baseline for Sale_Save: same unit, same buyer, price and date, written by one prepared
// UPDATE in its own transaction.
void Sale_BareUpdate(benchmark::State& state)
{
    UseUnits(SaveDatabaseRows);
    QSqlDatabase database = DatabaseConnection();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString kode = Key(4242);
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
        // The WHERE clause matches only while the unit is still unsold, so one affected row proves
        // that a sale was really written. Without the Unsell after each iteration, the second
        // update would touch no row and fail here. The commit is tried only after both checks
        // pass.
        if (!update.exec() || update.numRowsAffected() != 1 || !database.commit())
            state.SkipWithError("the bare update failed");
        state.PauseTiming();
        Unsell(kode);
        state.ResumeTiming();
    }
}

// The lists run first: the saves add rows to the database of 10,000 units.
const bool ListsRegistered = (RegisterListBenchmarks(Lists()), true);
BENCHMARK(Purchase_Save)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Purchase_BareInsert)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Purchase_EarlierLookup)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sale_Save)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Sale_BareUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
// The three lookups must keep the microsecond unit, because PrintLookupRatios divides their times
// by 1000 to print milliseconds.
BENCHMARK(Serial_EarlierLookup)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Serial_UnsoldLookup)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Kode_BareLookup)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void PrintLookupRatios(const RatioReporter& reporter, const char* road)
{
    // An empty road selects the embedded results and _Mysql the server's. The slash after the name
    // separates the two, since "Kode_BareLookup/" does not occur in "Kode_BareLookup_Mysql/...".
    const std::string suffix = road;
    const double bare = reporter.time("Kode_BareLookup" + suffix + "/");
    // Without a time for the bare lookup, for example when a filter left it out, the whole block
    // is dropped, heading included.
    if (bare <= 0)
        return;
    // The lookups' target is their own time, not a ratio to the bare lookup.
    std::printf("serial lookup at %d units%s, beside a bare lookup by Kode:\n", LookupRows, road);
    for (const char* lookup : {"Serial_EarlierLookup", "Serial_UnsoldLookup"}) {
        const double time = reporter.time(lookup + suffix + "/");
        if (time >= 0)
            std::printf("  %-21s %8.3f ms (target <= 1 ms), bare lookup %8.3f ms\n", lookup, time / 1000,
                        bare / 1000);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The constant exists for the registration its initializer performs; naming it here avoids an
    // unused-variable warning.
    Q_UNUSED(ListsRegistered);
    // The server lookups are registered here at run time, unlike the BENCHMARK lines, which
    // register theirs before main begins.
    RegisterServerBenchmarks(
        {
            {"Serial_EarlierLookup_Mysql", Serial_EarlierLookup_Mysql},
            {"Serial_UnsoldLookup_Mysql", Serial_UnsoldLookup_Mysql},
            {"Kode_BareLookup_Mysql", Kode_BareLookup_Mysql}},
        MicrosecondRuns);
    // The callback receives the collected times and prints from them, so it needs no database of
    // its own.
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintLookupRatios(reporter, "");
        PrintLookupRatios(reporter, "_Mysql");
        // Placed in the callback because the server lookups need these databases while they run;
        // the ratios printed afterwards come from the reporter.
        DropGeneratedServerDatabases();
        PrintListRatios(reporter, Lists());
        std::printf("  purchase save / bare INSERT transaction (target <= 2): ratio %.2f\n",
                    reporter.ratio("Purchase_Save/", "Purchase_BareInsert/"));
        std::printf("  sale save / bare UPDATE transaction (target <= 2): ratio %.2f\n",
                    reporter.ratio("Sale_Save/", "Sale_BareUpdate/"));
    });
}

// The operator editor's save (one statement in one transaction, every right
// column) beside a bare UPDATE transaction of the same row, and the hashing
// of a typed password apart. Their ratio is printed when the program ends.
#include "foundation/operators.h"
#include "foundation/password.h"
#include "foundation/schema.h"

#include <chrono>

namespace {

// Sums the time and iterations of one benchmark over every call the library makes, trial runs
// included. The mean can therefore differ slightly from the library's own figure. Half a second
// over 1,000 iterations gives 0.0005, printed as 500.0 us.
struct TimedRuns {
    const char* label = nullptr;
    double seconds = 0;
    qint64 iterations = 0;
    // Returns -1 when nothing ran, which the summary's tests for a positive value take as a reason
    // to print nothing.
    double perIteration() const { return iterations > 0 ? seconds / double(iterations) : -1; }
};

// The printing sits in the destructor of a static object, so it happens after main has returned
// and its own ratios are out. The benchmarks below only add to the three totals.
struct OperatorSummary {
    TimedRuns save{"operator save"};
    TimedRuns bare{"bare UPDATE"};
    TimedRuns hash{"password hash"};
    ~OperatorSummary()
    {
        // Both sides must have run. A save of 300 us beside an update of 200 us prints a ratio of
        // 1.50.
        if (save.perIteration() > 0 && bare.perIteration() > 0)
            std::printf("  operator save / bare UPDATE (target <= 2): ratio %.2f (%.1f us / %.1f us)\n",
                        save.perIteration() / bare.perIteration(), save.perIteration() * 1e6,
                        bare.perIteration() * 1e6);
        if (hash.perIteration() > 0)
            std::printf("password hash (apart, only when a password is typed): %.1f ms\n", hash.perIteration() * 1e3);
        std::fflush(stdout);
    }
} operatorSummary;

// Times each iteration of the body by hand, for the summary and the report.
template <class Body>
void TimeEach(benchmark::State& state, TimedRuns& runs, Body body)
{
    // The same measured span goes to the library through SetIterationTime and into the totals. The
    // library uses it only for benchmarks registered with UseManualTime, so each caller of this
    // template needs that setting.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        runs.seconds += took.count();
        ++runs.iterations;
    }
}

const QString StaffName = QStringLiteral("kasir");

// The unit database with a shop's operators: the owner with the settings
// right and a cashier, whose row is saved.
void UseOperators()
{
    UseUnits(SaveDatabaseRows);
    QSqlDatabase database = DatabaseConnection();
    // The library calls a benchmark function several times, so operators already present are kept
    // and not added twice. A count that fails is treated as zero.
    if (CountOperators(database).value_or(0) > 0)
        return;
    for (const QString& nama : {QStringLiteral("pemilik"), StaffName}) {
        // The comparison fills the whole vector with one value: the owner gets every right, the
        // cashier none. Each operator's name also serves as the password that is hashed, outside
        // any timed part.
        OperatorChange change{.nama = nama, .passwordHash = HashPassword(nama),
                              .rights = std::vector<bool>(RightColumns().size(), nama != StaffName)};
        AddOperator(database, change);
    }
}

// The cashier's rights: the even ones held on even iterations, so that every
// save changes the row.
OperatorChange StaffChange(qint64 iteration)
{
    std::vector<bool> rights(RightColumns().size());
    // Iteration 0 grants rights 0, 2, 4 and iteration 1 grants 1, 3, 5, and so on in turn. The
    // settings right is left out in both cases, so the cashier never holds it.
    for (size_t i = 0; i < rights.size(); ++i)
        rights[i] = (i + size_t(iteration)) % 2 == 0 && int(i) != SettingsRightIndex();
    // No password hash is given, so the cost of hashing stays out of the save;
    // OperatorEditor_HashPassword measures it alone.
    return {.nama = StaffName, .passwordHash = std::nullopt, .rights = rights};
}

void OperatorEditor_Save(benchmark::State& state)
{
    UseOperators();
    QSqlDatabase database = DatabaseConnection();
    // Read once before the loop and passed to each save, so looking up the table's columns is not
    // part of the measured time.
    const QStringList columns = StoredColumns(database, QString::fromLatin1(Tbl::MASTERUSER));
    qint64 iteration = 0;
    TimeEach(state, operatorSummary.save, [&] {
        if (!UpdateOperator(database, StaffName, StaffChange(iteration++), columns).stored())
            state.SkipWithError("the operator was not stored");
    });
}

void OperatorEditor_BareUpdate(benchmark::State& state)
{
    UseOperators();
    QSqlDatabase database = DatabaseConnection();
    // One placeholder for the name, then one per right in the order of RightColumns. With two
    // rights A and B the text becomes "Nama = ?, A = ?, B = ?". It is built once, outside the
    // timing.
    QStringList assignments{QStringLiteral("Nama = ?")};
    for (const RightColumn& right : RightColumns())
        assignments << QString::fromLatin1(right.column) + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE MASTERUSER SET %1 WHERE Nama = ?").arg(assignments.join(QStringLiteral(", ")));
    qint64 iteration = 0;
    TimeEach(state, operatorSummary.bare, [&] {
        const OperatorChange change = StaffChange(iteration++);
        database.transaction();
        QSqlQuery update(database);
        update.prepare(sql);
        update.addBindValue(StaffName);
        // The bindings follow the placeholders: the new name, the rights, then the name for the
        // WHERE clause. A right whose column has no box is written as the false text whatever the
        // change says.
        for (size_t i = 0; i < change.rights.size(); ++i)
            update.addBindValue(name(change.rights[i] && RightColumns()[i].box ? RightTrueText : RightFalseText));
        update.addBindValue(StaffName);
        if (!update.exec() || update.numRowsAffected() != 1 || !database.commit())
            state.SkipWithError("the bare update failed");
    });
}

void OperatorEditor_HashPassword(benchmark::State& state)
{
    // DoNotOptimize keeps the otherwise unused hash from being optimized away.
    TimeEach(state, operatorSummary.hash, [&] { benchmark::DoNotOptimize(HashPassword(QStringLiteral("Rahasia-123"))); });
}

// These registrations also run before main, although they stand below it in the file, so
// RunBenchmarks includes them.
BENCHMARK(OperatorEditor_Save)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(OperatorEditor_BareUpdate)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);
// Reported in milliseconds, unlike the two above. The closing summary is unaffected, as it works
// from the seconds gathered in TimedRuns.
BENCHMARK(OperatorEditor_HashPassword)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

} // namespace
