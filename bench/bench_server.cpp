// Every list and report filled from a MariaDB server, beside a bare loop of
// the server's client library over the same statement with the same bound
// values (prepared, executed, its rows streamed, every column fetched as
// text): the speed of the server and its library themselves. The server is
// the one TEST_MYSQL_PORT names (and TEST_MYSQL_SOCKET, as scripts/test and
// devdb.sh start it); without one nothing runs. The databases of 10,000 and
// 100,000 units, goods and contacts are made through the program's schema
// steps with many rows to a statement, and dropped at the end.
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

const QDate FirstDay(2011, 1, 1);
const QDate LastDay(2013, 12, 31);

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// Sold and unsold units by turns, every third with costs.
void BindUnit(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
    const int days = int(FirstDay.daysTo(LastDay)) - 7;
    const QVariant null(QMetaType::fromType<QString>());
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
    insert.addBindValue(sold ? QVariant(QString::number(price + (i % 5 - 1) * 100000)) : null);
    insert.addBindValue(sold ? QVariant(QStringLiteral("Pembeli %1").arg(i % 700)) : null);
    insert.addBindValue(sold ? QVariant(QStringLiteral("Jl. Kenanga No. %1").arg(i % 300)) : null);
    insert.addBindValue(sold ? QVariant(QStringLiteral("0813%1").arg(i % 100000, 7, 10, QLatin1Char('0'))) : null);
    insert.addBindValue(sold ? dialect.dateValue(bought.addDays(3)) : null);
    insert.addBindValue(name(sold ? StatusSudahTerjual : StatusBelumTerjual));
}

const std::vector<const char*>& UnitColumns()
{
    static const std::vector<const char*> columns{
        Col::Kode,           Col::NomorSeri,        Col::NamaBarang,     Col::KondisiBarang,
        Col::DeskripsiBarang, Col::HargaBeli,       Col::NamaPenjual,    Col::AlamatPenjual,
        Col::NomorHPPenjual, Col::TanggalPembelian, Col::NamaSparePart,  Col::BiayaSparePart,
        Col::NamaService,    Col::BiayaService,     Col::NamaNilaiTambah, Col::BiayaNilaiTambah,
        Col::NamaLainlain,   Col::BiayaLainlain,    Col::HargaJual,      Col::NamaPembeli,
        Col::AlamatPembeli,  Col::NomorHPPembeli,   Col::TanggalPenjualan, Col::StatusTerjual};
    return columns;
}

// `rows` generated rows into the table, many rows to a statement.
template <class Bind>
void InsertRows(QSqlDatabase database, const QString& table, const QStringList& columns, int rows, Bind bind)
{
    constexpr int RowsPerInsert = 250;
    const QString tuple = QStringLiteral("(?") + QStringLiteral(",?").repeated(columns.size() - 1)
                          + QLatin1Char(')');
    auto statement = [&](int count) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(table, columns.join(QLatin1Char(',')),
                 QStringList(count, tuple).join(QLatin1Char(',')));
    };
    database.transaction();
    QSqlQuery insert(database);
    int i = 0;
    while (i < rows) {
        const int count = std::min(RowsPerInsert, rows - i);
        if (i == 0 || count < RowsPerInsert)
            insert.prepare(statement(count));
        for (int r = 0; r < count; ++r)
            bind(insert, i + r);
        if (!insert.exec())
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
        i += count;
    }
    database.commit();
}

// Goods as the goods entry writes them, and contacts, as many as the units.
void InsertMasterData(QSqlDatabase database, int rows)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QVariant noExpiry = dialect.dateTimeValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    InsertRows(database, name(Tbl::MASTERBARANG),
               {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"), QStringLiteral("satuan"),
                QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Jumlah"),
                QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("StokMin"),
                QStringLiteral("Expired"), QStringLiteral("Lokasi"), QStringLiteral("DiskonPersen"),
                QStringLiteral("BarangJasa"), QStringLiteral("Rak")},
               rows, [&](QSqlQuery& insert, int i) {
                   const char* categories[] = {"AKSESORIS", "CASING", "CHARGER", "KABEL DATA", "MEMORI"};
                   insert.addBindValue(QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0')));
                   insert.addBindValue(QStringLiteral("Casing Telepon Model %1 Warna %2").arg(i % 997).arg(i % 13));
                   insert.addBindValue(name(categories[i % 5]));
                   insert.addBindValue(QStringLiteral("PCS"));
                   insert.addBindValue(double(10000 + (i % 2000) * 400));
                   insert.addBindValue(double(15000 + (i % 2000) * 500) + 0.5);
                   insert.addBindValue(double(i % 50));
                   insert.addBindValue(QStringLiteral("SUP%1").arg(i % 30));
                   insert.addBindValue(QStringLiteral("Grosir Aksesoris %1").arg(i % 30));
                   insert.addBindValue(2.0);
                   insert.addBindValue(noExpiry);
                   insert.addBindValue(QStringLiteral("Etalase %1").arg(i % 8));
                   insert.addBindValue(0.0);
                   insert.addBindValue(QStringLiteral("BARANG"));
                   insert.addBindValue(QStringLiteral("Rak %1").arg(i % 40));
               });
    QStringList contactColumns;
    for (int field = 0; field < ContactFieldCount; ++field)
        contactColumns << ContactColumn(ContactField(field));
    InsertRows(database, name(Tbl::MASTERDokter), contactColumns, rows, [](QSqlQuery& insert, int i) {
        insert.addBindValue(QStringLiteral("DR%1").arg(i, 7, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("dr. Nama Dokter %1").arg(i));
        insert.addBindValue(QStringLiteral("Jl. Melati No. %1, Kota %2").arg(i % 300).arg(i % 50));
        insert.addBindValue(QStringLiteral("0812%1").arg(i, 8, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("dokter%1@klinik.id").arg(i));
        insert.addBindValue(QStringLiteral("Suster %1").arg(i % 700));
        insert.addBindValue(QStringLiteral("BCA %1").arg(i, 10, 10, QLatin1Char('0')));
        insert.addBindValue(QString::number(i % 5000));
        insert.addBindValue(QStringLiteral("praktek sore"));
    });
    QSqlQuery analyze(database);
    analyze.exec(QStringLiteral("ANALYZE TABLE %1, %2").arg(name(Tbl::MASTERBARANG), name(Tbl::MASTERDokter)));
}

// Points the program at the server's database of that many units, goods and
// contacts, made the first time.
void UseServerData(int rows)
{
    static std::set<int> made;
    UseGeneratedServerDatabase(rows, UnitColumns(), BindUnit);
    if (made.insert(rows).second)
        InsertMasterData(DatabaseConnection(), rows);
}

MYSQL* ServerHandle()
{
    const QVariant handle = DatabaseConnection().driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "st_mysql*") != 0)
        return nullptr;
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
        std::fprintf(stderr, "prepare: %s\n", mysql_stmt_error(stmt));
        mysql_stmt_close(stmt);
        return -1;
    }
    std::vector<QByteArray> texts;
    std::vector<MYSQL_BIND> params(size_t(statement.values.size()));
    for (const QVariant& value : statement.values)
        texts.push_back(value.typeId() == QMetaType::QDateTime
                            ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()
                            : value.toString().toUtf8());
    for (size_t i = 0; i < params.size(); ++i) {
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
    while ((result = mysql_stmt_fetch(stmt)) == 0 || result == MYSQL_DATA_TRUNCATED) {
        benchmark::DoNotOptimize(buffers.data());
        ++rows;
    }
    if (result != MYSQL_NO_DATA) {
        std::fprintf(stderr, "fetch: %s\n", mysql_stmt_error(stmt));
        rows = -1;
    }
    mysql_stmt_close(stmt);
    return rows;
}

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
    const qint64 expected = handle ? BareLoop(handle, statementOf()) * perRow : -1;
    Window* window = Window::Instance();
    setup(window);
    window->show();
    for (auto _ : state) {
        fill(window);
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (expected <= 0 || window->LV1->Count() != expected)
        state.SkipWithError("the list does not hold every row of the statement");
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
            if (window->HasDateFrame()) {
                window->TxtTanggal1->setDate(FirstDay);
                window->TxtTanggal2->setDate(LastDay);
            }
        },
        [](Window* window) { window->IsiLV1(); });
}

const SqlDialect Dialect()
{
    return SqlDialect::forDatabase(DatabaseConnection());
}

const QString Semua = QStringLiteral("SEMUA");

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
void EeLaporanLabaRugi_IsiLV1_Mysql(benchmark::State& state) { TimeReportFill<EeLaporanLabaRugi>(state, ProfitAndLoss); }
void EeLaporanBarangBelumLaku_IsiLV1_Mysql(benchmark::State& state)
{
    TimeReportFill<EeLaporanBarangBelumLaku>(state, UnsoldReport);
}
void CcVAS_IsiLV1_Mysql(benchmark::State& state)
{
    TimeFill<CcVAS>(
        state, CostList,
        [](CcVAS* window) {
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
    TimeFill<FrmKatalog>(
        state, Catalogue, [](FrmKatalog*) {}, [](FrmKatalog* window) { window->CmdSemua_Click(); }, 5);
}

void Pembelian_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Purchases); }
void Penjualan_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Sales); }
void LabaRugi_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, ProfitAndLoss); }
void BelumLaku_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, UnsoldReport); }
void CostList_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, CostList); }
void Picker_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Picker); }
void GoodsList_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Goods); }
void Contacts_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Contacts); }
void Catalogue_BareLoop_Mysql(benchmark::State& state) { TimeBareLoop(state, Catalogue); }

struct ServerList {
    const char* fill;
    void (*fillRun)(benchmark::State&);
    const char* bare;
    void (*bareRun)(benchmark::State&);
};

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
        benchmarks.emplace_back(list.fill, list.fillRun);
        benchmarks.emplace_back(list.bare, list.bareRun);
    }
    RegisterServerBenchmarks(benchmarks, OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("\nserver fill / bare client-library loop over the same statement (target <= 1.5):\n");
        for (const ServerList& list : ServerLists())
            for (int rows : {SmallListRows, LargeListRows}) {
                const std::string n = "/" + std::to_string(rows);
                const double fill = reporter.time(list.fill + n);
                const double bare = reporter.time(list.bare + n);
                if (fill >= 0 && bare > 0)
                    std::printf("  %-38s %6d rows: %8.2f ms vs %8.2f ms bare, ratio %.2f\n", list.fill, rows, fill,
                                bare, fill / bare);
            }
        DropGeneratedServerDatabases();
    });
}
