// The profit-and-loss report and the unsold-units report against SQLite
// stepping the same statement bare, on a generated embedded database
// holding, per size, 10,000 or 100,000 (or, on request, a million) sold units
// (all in the reported period) and as many unsold ones. Every third unit has
// costs; profits, losses and break-evens are mixed. The first fill of a new
// window, a refill and the first fill with its first paint, how each grows
// with the size, and the memory a fill takes against the UTF-8 text it
// holds. With TEST_MYSQL_PORT set, the fills and the bare Qt query run on a
// MariaDB too.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/listview.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QSqlQuery>

namespace {

const QDate FirstDay(2011, 1, 1);
const QDate LastDay(2013, 12, 31);

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// Sold and unsold units by turns.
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
    // A loss, a break-even or a profit by turns.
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

// As many sold units as the size, and as many unsold ones.
void UseUnits(int size)
{
    UseGeneratedDatabase(2 * size, UnitColumns(), BindUnit);
}

void UseServerUnits(int size)
{
    UseGeneratedServerDatabase(2 * size, UnitColumns(), BindUnit);
}

template <class Window>
void ReportFill(benchmark::State& state, void (*use)(int), const char* shortfall)
{
    BenchApplication();
    use(int(state.range(0)));
    Window* window = Window::Instance();
    if (window->HasDateFrame()) {
        window->TxtTanggal1->setDate(FirstDay);
        window->TxtTanggal2->setDate(LastDay);
    }
    TimeListFill(state, window, state.range(0), shortfall);
    Window::Unload();
    DeleteClosedWindows();
}

ListStatement LabaRugiStatement()
{
    return EeLaporanLabaRugi::Statement(SqlDialect::forDatabase(DatabaseConnection()), FirstDay, LastDay,
                                        QStringLiteral("SEMUA"));
}

ListStatement BelumLakuStatement()
{
    return EeLaporanBarangBelumLaku::Statement(SqlDialect::forDatabase(DatabaseConnection()),
                                               QStringLiteral("SEMUA"));
}

// The same statements with the same bound values, bare through Qt.
void BareQuery(benchmark::State& state, void (*use)(int), ListStatement (*statementOf)())
{
    BenchApplication();
    use(int(state.range(0)));
    const ListStatement statement = statementOf();
    TimeBareStatement(state, statement.sql, statement.values);
}

template <class Window>
ListBench Report(const char* name, ListStatement (*statementOf)())
{
    return WindowListBench<Window>(name, UseUnits, statementOf, [](Window* window) {
        if (window->HasDateFrame()) {
            window->TxtTanggal1->setDate(FirstDay);
            window->TxtTanggal2->setDate(LastDay);
        }
    });
}

const std::vector<ListBench>& Lists()
{
    static const std::vector<ListBench> lists{
        Report<EeLaporanLabaRugi>("EeLaporanLabaRugi", LabaRugiStatement),
        Report<EeLaporanBarangBelumLaku>("EeLaporanBarangBelumLaku", BelumLakuStatement)};
    return lists;
}

// The server road, when a server is named.
void EeLaporanLabaRugi_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanLabaRugi>(state, UseServerUnits, "the list does not hold every sold unit");
}
void EeLaporanBarangBelumLaku_IsiLV1_Mysql(benchmark::State& state)
{
    ReportFill<EeLaporanBarangBelumLaku>(state, UseServerUnits, "the list does not hold every unsold unit");
}
void LabaRugi_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, LabaRugiStatement); }
void BelumLaku_BareQuery_Mysql(benchmark::State& state) { BareQuery(state, UseServerUnits, BelumLakuStatement); }

} // namespace

int main(int argc, char** argv)
{
    RegisterListBenchmarks(Lists());
    RegisterServerBenchmarks(
        {
            {"EeLaporanLabaRugi_IsiLV1_Mysql", EeLaporanLabaRugi_IsiLV1_Mysql},
            {"LabaRugi_BareQuery_Mysql", LabaRugi_BareQuery_Mysql},
            {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", EeLaporanBarangBelumLaku_IsiLV1_Mysql},
            {"BelumLaku_BareQuery_Mysql", BelumLaku_BareQuery_Mysql}},
        OverListSizes);
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintListRatios(reporter, Lists());
        PrintFillRatios(reporter, {{"EeLaporanLabaRugi_IsiLV1_Mysql", "LabaRugi_BareQuery_Mysql"},
                                   {"EeLaporanBarangBelumLaku_IsiLV1_Mysql", "BelumLaku_BareQuery_Mysql"}});
        DropGeneratedServerDatabases();
    });
}
