// Every list and report filled from a MariaDB server, beside a bare loop of
// the server's client library over the same statement with the same bound
// values (prepared, executed, its rows streamed, every column fetched as
// text): the speed of the server and its library themselves. The server is
// the one TEST_MYSQL_PORT names on 127.0.0.1 (as scripts/test starts it);
// without one nothing runs. The databases of 10,000 and
// 100,000 units, goods and contacts are made through the program's schema
// steps with many rows to a statement, and dropped at the end.
#include "benchdata.h"
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/listquery.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "masterdata/aabarang.h"
#include "masterdata/aadokter.h"
#include "masterdata/cataloguerows.h"
#include "masterdata/contactrows.h"
#include "masterdata/frmkatalog.h"
#include "masterdata/goodsrow.h"
#include "platform/listview.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/ccvas.h"
#include "transactions/unitrow.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <mysql.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace {

// References, not copies: the dates belong to the shared report-unit data, so the period asked for
// in the statements and the date fields is the one that data declares.
const QDate& FirstDay = ReportUnitsFirstDay;
const QDate& LastDay = ReportUnitsLastDay;

// The table constants are plain char pointers, and QString::arg needs a QString.
QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// `rows` generated rows into the table, many rows to a statement.
template <class Bind>
void InsertRows(QSqlDatabase database, const QString& table, const QStringList& columns, int rows, Bind bind)
{
    // Units of work: 600 rows become batches of 250, 250 and 100, while 10,000 rows make 40 full
    // batches and never need a second prepare.
    constexpr int RowsPerInsert = 250;
    // One placeholder group per row. Three columns give "(?,?,?)", the first question mark
    // standing alone so that no comma trails.
    const QString tuple = QStringLiteral("(?") + QStringLiteral(",?").repeated(columns.size() - 1)
                          + QLatin1Char(')');
    auto statement = [&](int count) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(table, columns.join(QLatin1Char(',')),
                 QStringList(count, tuple).join(QLatin1Char(',')));
    };
    // One transaction spans all batches, so the server commits once and not after every statement.
    database.transaction();
    QSqlQuery insert(database);
    int i = 0;
    while (i < rows) {
        const int count = std::min(RowsPerInsert, rows - i);
        // A prepared statement has a fixed number of placeholders. It is prepared for the first
        // batch, reused while the batches stay full, and prepared again only for a shorter last
        // one: with 600 rows that happens at i = 0 and i = 500.
        if (i == 0 || count < RowsPerInsert)
            insert.prepare(statement(count));
        // Values are bound by position, so bind must add exactly one value per column, in the
        // order of columns, and the rows must follow one another without a gap. Row r of the batch
        // is generated row i + r, which keeps the numbering continuous across batches.
        for (int r = 0; r < count; ++r)
            bind(insert, i + r);
        if (!insert.exec())
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
        i += count;
    }
    database.commit();
}

// Goods and contacts, as many as the units.
void InsertMasterData(QSqlDatabase database, int rows)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    // BindGoodsRow needs the dialect as well, so a lambda brings it into the two-argument form
    // InsertRows calls. BindContactRow already has that form and is passed directly.
    InsertRows(database, name(Tbl::MASTERBARANG), GoodsRowColumns(), rows,
               [&](QSqlQuery& insert, int i) { BindGoodsRow(insert, dialect, i); });
    InsertRows(database, name(Tbl::MASTERDokter), ContactRowColumns(), rows, BindContactRow);
    QSqlQuery analyze(database);
    // Refreshes the optimizer's statistics after the bulk insert, so that the plans measured later
    // do not rest on figures from nearly empty tables.
    analyze.exec(QStringLiteral("ANALYZE TABLE %1, %2").arg(name(Tbl::MASTERBARANG), name(Tbl::MASTERDokter)));
}

// Points the program at the server's database of that many units, goods and
// contacts, made the first time.
void UseServerData(int rows)
{
    // The sizes whose goods and contacts are already in. Benchmark functions are entered many
    // times for the same size, and without this record each entry would insert the rows again.
    static std::set<int> made;
    // This has to come first: DatabaseConnection() below must already lead to the database of this
    // size.
    UseGeneratedServerDatabase(rows, ReportUnitColumns(), BindReportUnit);
    if (made.insert(rows).second)
        InsertMasterData(DatabaseConnection(), rows);
}

// The client library's own handle under the program's Qt connection, or null when the driver is
// not the MySQL one. The bare loop therefore runs over the very connection the lists use. Qt keeps
// ownership, so callers must not close it.
MYSQL* ServerHandle()
{
    const QVariant handle = DatabaseConnection().driver()->handle();
    // The variant carries a raw pointer whose meaning depends on the driver. Its type name is
    // compared before the cast, because reading another driver's handle as MYSQL* would be
    // undefined.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "st_mysql*") != 0)
        return nullptr;
    // constData() points at the stored pointer, not at the connection, hence the extra level of
    // indirection.
    return *static_cast<MYSQL* const*>(handle.constData());
}

// The statement run bare through the client library: its values bound as
// text (moments in the server's own form), its rows streamed, every column
// fetched as text into a buffer of its own. Returns the rows, -1 on a
// failure.
qint64 BareLoop(MYSQL* handle, const ListStatement& statement)
{
    MYSQL_STMT* stmt = mysql_stmt_init(handle);
    const QByteArray sql = statement.sql.toUtf8();
    if (mysql_stmt_prepare(stmt, sql.constData(), static_cast<unsigned long>(sql.size())) != 0) {
        // The message belongs to the statement, so it is read before the statement is closed.
        std::fprintf(stderr, "prepare: %s\n", mysql_stmt_error(stmt));
        mysql_stmt_close(stmt);
        return -1;
    }
    // The bindings keep only addresses. These texts must stay alive and unchanged until the
    // statement has been executed, which is why all of them are collected before the first address
    // is taken.
    std::vector<QByteArray> texts;
    std::vector<MYSQL_BIND> params(size_t(statement.values.size()));
    for (const QVariant& value : statement.values)
        texts.push_back(value.typeId() == QMetaType::QDateTime
                            ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()
                            : value.toString().toUtf8());
    for (size_t i = 0; i < params.size(); ++i) {
        // Zeroing matters: with no length pointer and no null pointer set, the library takes
        // buffer_length as the size and treats the value as not null.
        std::memset(&params[i], 0, sizeof(MYSQL_BIND));
        params[i].buffer_type = MYSQL_TYPE_STRING;
        params[i].buffer = texts[i].data();
        params[i].buffer_length = static_cast<unsigned long>(texts[i].size());
    }
    if (!params.empty())
        mysql_stmt_bind_param(stmt, params.data());
    if (mysql_stmt_execute(stmt) != 0) {
        std::fprintf(stderr, "execute: %s\n", mysql_stmt_error(stmt));
        mysql_stmt_close(stmt);
        return -1;
    }
    const unsigned int columns = mysql_stmt_field_count(stmt);
    std::vector<MYSQL_BIND> binds(columns);
    // The buffers, lengths and flags are sized once and never grow, since binds holds pointers
    // into them. A text longer than its 257 bytes is cut, and its full length still arrives in
    // lengths.
    std::vector<std::vector<char>> buffers(columns, std::vector<char>(257));
    std::vector<unsigned long> lengths(columns);
    std::vector<my_bool> nulls(columns);
    std::vector<my_bool> errors(columns);
    for (unsigned int i = 0; i < columns; ++i) {
        std::memset(&binds[i], 0, sizeof(MYSQL_BIND));
        binds[i].buffer_type = MYSQL_TYPE_STRING;
        binds[i].buffer = buffers[i].data();
        binds[i].buffer_length = static_cast<unsigned long>(buffers[i].size());
        binds[i].length = &lengths[i];
        binds[i].is_null = &nulls[i];
        binds[i].error = &errors[i];
    }
    mysql_stmt_bind_result(stmt, binds.data());
    qint64 rows = 0;
    int result = 0;
    // A truncated fetch still delivered a row, so it counts like a complete one. Stopping there
    // would end the loop at the first long text. No result is stored beforehand, so each call
    // takes the next row from the connection.
    while ((result = mysql_stmt_fetch(stmt)) == 0 || result == MYSQL_DATA_TRUNCATED) {
        // Keeps the compiler from treating the fetched bytes as unused.
        benchmark::DoNotOptimize(buffers.data());
        ++rows;
    }
    // MYSQL_NO_DATA is the normal end. Any other code means the stream broke off, and the partial
    // count is replaced by -1 so that it cannot pass for a result.
    if (result != MYSQL_NO_DATA) {
        std::fprintf(stderr, "fetch: %s\n", mysql_stmt_error(stmt));
        rows = -1;
    }
    // Closing also releases whatever is left of the result, which leaves the connection free for
    // the next statement.
    mysql_stmt_close(stmt);
    return rows;
}

// Each timed pass covers prepare, execute and the fetch of all rows; choosing the database and
// building the statement stay outside. The statement comes as a function because its dialect is
// read from the connection, which is right only after UseServerData.
void TimeBareLoop(benchmark::State& state, ListStatement (*statementOf)())
{
    BenchApplication();
    UseServerData(int(state.range(0)));
    MYSQL* handle = ServerHandle();
    if (!handle) {
        state.SkipWithError("not a server connection");
        return;
    }
    const ListStatement statement = statementOf();
    qint64 rows = 0;
    for (auto _ : state)
        rows = BareLoop(handle, statement);
    // Catches both a failure (-1) and an empty result (0), as a time for either would make the
    // ratio meaningless.
    if (rows <= 0)
        state.SkipWithError("the bare loop returned no rows");
}

// Times the fill; the run fails when the list does not hold the rows the
// bare loop returns (times `perRow` list rows each).
template <class Window, class Setup, class Fill>
void TimeFill(benchmark::State& state, ListStatement (*statementOf)(), Setup setup, Fill fill, int perRow = 1)
{
    BenchApplication();
    UseServerData(int(state.range(0)));
    MYSQL* handle = ServerHandle();
    // Counted by running the statement itself, not taken from the size, because a list may show
    // only part of the generated rows. If the catalogue statement returns 10,000 records, perRow =
    // 5 makes 50,000 list rows expected. A missing handle or a failed loop gives a negative
    // number, which is rejected below.
    const qint64 expected = handle ? BareLoop(handle, statementOf()) * perRow : -1;
    Window* window = Window::Instance();
    // The filters are set before the window is shown and before the clock runs, so only fill
    // itself is timed. Later passes refill the same window.
    setup(window);
    window->show();
    for (auto _ : state) {
        fill(window);
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (expected <= 0 || window->LV1->Count() != expected)
        state.SkipWithError("the list does not hold every row of the statement");
    // The window is a shared instance. It is unloaded and deleted here so that the next run starts
    // with a new one and not with a filled list.
    Window::Unload();
    DeleteClosedWindows();
}

// The unit lists and the reports: the whole period, every condition.
template <class Window>
void TimeReportFill(benchmark::State& state, ListStatement (*statementOf)())
{
    TimeFill<Window>(
        state, statementOf,
        [](Window* window) {
            // A report without a date frame has no period to set; its statement takes no dates
            // either.
            if (window->HasDateFrame()) {
                window->TxtTanggal1->setDate(FirstDay);
                window->TxtTanggal2->setDate(LastDay);
            }
        },
        [](Window* window) { window->IsiLV1(); });
}

// Asked anew at each call, since the connection behind it changes with the size being measured.
const SqlDialect Dialect()
{
    return SqlDialect::forDatabase(DatabaseConnection());
}

// The filter word handed to the statements and typed into the cost list's boxes.
const QString Semua = QStringLiteral("SEMUA");

// These functions build the statement each list is held against. Their filters must select the
// same rows as the window does after its setup; otherwise the count check in TimeFill fails the
// run.
ListStatement Purchases()
{
    return UnitListWindow::Statement(UnitListKind::Purchases(), Dialect(), FirstDay, LastDay, Semua);
}
ListStatement Sales() { return UnitListWindow::Statement(UnitListKind::Sales(), Dialect(), FirstDay, LastDay, Semua); }
ListStatement ProfitAndLoss() { return EeLaporanLabaRugi::Statement(Dialect(), FirstDay, LastDay, Semua); }
ListStatement UnsoldReport() { return EeLaporanBarangBelumLaku::Statement(Dialect(), Semua); }
ListStatement CostList() { return CostListStatement(Semua, Semua); }
ListStatement Picker() { return UnsoldUnitsStatement(); }
ListStatement Goods() { return GoodsListStatement(Dialect(), {Semua, Semua, Semua, Semua}); }
ListStatement Contacts() { return ContactListStatement(); }
ListStatement Catalogue() { return CatalogueSearchStatement(Dialect(), QString()); }

void CcPembelian_IsiLV1_Mysql(benchmark::State& state) { TimeReportFill<CcPembelian>(state, Purchases); }
void CcPenjualan_IsiLV1_Mysql(benchmark::State& state) { TimeReportFill<CcPenjualan>(state, Sales); }
void EeLaporanLabaRugi_IsiLV1_Mysql(benchmark::State& state)
{
    TimeReportFill<EeLaporanLabaRugi>(state, ProfitAndLoss);
}
void EeLaporanBarangBelumLaku_IsiLV1_Mysql(benchmark::State& state)
{
    TimeReportFill<EeLaporanBarangBelumLaku>(state, UnsoldReport);
}
void CcVAS_IsiLV1_Mysql(benchmark::State& state)
{
    TimeFill<CcVAS>(
        state, CostList,
        [](CcVAS* window) {
            // Both boxes must carry the words given to CostListStatement, or the window and the
            // bare loop would read different rows.
            window->TxtKondisiBarang->setEditText(Semua);
            window->TxtStatusTerjual->setEditText(Semua);
            window->resize(1200, 800);
        },
        [](CcVAS* window) { window->IsiLV1(); });
}
void Picker_IsiLV1_Mysql(benchmark::State& state)
{
    TimeFill<CcPenjualanInputCari>(
        state, Picker, [](CcPenjualanInputCari*) {}, [](CcPenjualanInputCari* window) { window->IsiLV1(); });
}
void AaBarang_IsiLV1_Mysql(benchmark::State& state)
{
    TimeFill<AaBarang>(
        state, Goods, [](AaBarang*) {}, [](AaBarang* window) { window->IsiLV1(); });
}
void AaDokter_IsiLV1_Mysql(benchmark::State& state)
{
    TimeFill<AaDokter>(
        state, Contacts, [](AaDokter*) {}, [](AaDokter* window) { window->IsiLV1(); });
}
// Five list rows for every goods record.
void FrmKatalog_All_Mysql(benchmark::State& state)
{
    // Filled through the button's handler, unlike the other lists, which call IsiLV1 directly.
    TimeFill<FrmKatalog>(
        state, Catalogue, [](FrmKatalog*) {}, [](FrmKatalog* window) { window->CmdSemua_Click(); }, 5);
}

// The bare halves of the pairs. Each uses the same statement function as its fill, so both sides
// of a ratio run identical SQL with identical values.
void Pembelian_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Purchases); }
void Penjualan_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Sales); }
void LabaRugi_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, ProfitAndLoss); }
void BelumLaku_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, UnsoldReport); }
void CostList_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, CostList); }
void Picker_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Picker); }
void GoodsList_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Goods); }
void Contacts_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Contacts); }
void Catalogue_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Catalogue); }

// A fill and the bare loop it is divided by, each with the name it is registered under. The names
// serve again as lookup keys when the ratios are printed.
struct ServerList {
    const char* fill;
    void (*fillRun)(benchmark::State&);
    const char* bare;
    void (*bareRun)(benchmark::State&);
};

// The one table behind both registration and printing: a list added here is run and reported
// without further changes.
const std::vector<ServerList>& ServerLists()
{
    static const std::vector<ServerList> lists{
        {"CcPembelian_IsiLV1_Mysql", CcPembelian_IsiLV1_Mysql, "Pembelian_BareLoop_Mysql", Pembelian_BareLoop_Mysql},
        {"CcPenjualan_IsiLV1_Mysql", CcPenjualan_IsiLV1_Mysql, "Penjualan_BareLoop_Mysql", Penjualan_BareLoop_Mysql},
        {"CcVAS_IsiLV1_Mysql", CcVAS_IsiLV1_Mysql, "CostList_BareLoop_Mysql", CostList_BareLoop_Mysql},
        {"Picker_IsiLV1_Mysql", Picker_IsiLV1_Mysql, "Picker_BareLoop_Mysql", Picker_BareLoop_Mysql},
        {"EeLaporanLabaRugi_IsiLV1_Mysql", EeLaporanLabaRugi_IsiLV1_Mysql, "LabaRugi_BareLoop_Mysql",
         LabaRugi_BareLoop_Mysql},
        {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", EeLaporanBarangBelumLaku_IsiLV1_Mysql, "BelumLaku_BareLoop_Mysql",
         BelumLaku_BareLoop_Mysql},
        {"AaBarang_IsiLV1_Mysql", AaBarang_IsiLV1_Mysql, "GoodsList_BareLoop_Mysql", GoodsList_BareLoop_Mysql},
        {"AaDokter_IsiLV1_Mysql", AaDokter_IsiLV1_Mysql, "Contacts_BareLoop_Mysql", Contacts_BareLoop_Mysql},
        {"FrmKatalog_All_Mysql", FrmKatalog_All_Mysql, "Catalogue_BareLoop_Mysql", Catalogue_BareLoop_Mysql},
    };
    return lists;
}

} // namespace

int main(int argc, char** argv)
{
    if (!BenchServerNamed())
        std::printf("no server: set TEST_MYSQL_PORT (and TEST_MYSQL_SOCKET) to a MariaDB to run these\n");
    std::vector<std::pair<const char*, void (*)(benchmark::State&)>> benchmarks;
    for (const ServerList& list : ServerLists()) {
        // Fill and bare loop are registered side by side, so the two halves of a ratio run close
        // together in time.
        benchmarks.emplace_back(list.fill, list.fillRun);
        benchmarks.emplace_back(list.bare, list.bareRun);
    }
    RegisterServerBenchmarks(benchmarks, OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nserver fill / bare client-library loop over the same statement (target <= 1.5):\n");
        for (const ServerList& list : ServerLists())
            for (int rows : {SmallListRows, LargeListRows}) {
                // The size is part of a benchmark's name, so the key looks like
                // "CcVAS_IsiLV1_Mysql/10000".
                const std::string size = std::to_string(rows);
                const double fill = reporter.time(std::string(list.fill) + '/' + size);
                const double bare = reporter.time(std::string(list.bare) + '/' + size);
                // A pair is printed only when both times are there, and a bare time of zero is
                // never divided by. A fill of 30 ms beside 20 ms bare prints 1.50, just within the
                // target.
                if (fill >= 0 && bare > 0)
                    std::printf("  %-38s %6d rows: %8.2f ms vs %8.2f ms bare, ratio %.2f\n", list.fill, rows, fill,
                                bare, fill / bare);
            }
        // Dropped only here, after the last benchmark, because all of them share these databases.
        DropGeneratedServerDatabases();
    });
}
