// The price catalogue's "All" and the contacts list fill beside the bare
// statement each runs, on a generated embedded database of 10,000 and 100,000
// goods and contacts (the catalogue shows five rows a goods record, so
// 500,000 list rows at the large size), and the printed catalogue of 10,000
// goods on the recording canvas. After the run the ratio of each fill to its
// bare statement is printed, and how each grows from 10,000 to 100,000; then
// each fill against SQLite stepping the same statement bare.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "masterdata/aadokter.h"
#include "masterdata/cataloguerows.h"
#include "masterdata/contactrows.h"
#include "masterdata/frmkatalog.h"
#include "platform/listview.h"
#include "platform/printcanvas.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

// Inserts `rows` generated rows into the table, one statement in one transaction.
template <class Bind>
void insertRows(QSqlDatabase database, const QString& sql, int rows, Bind bind)
{
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(sql);
    for (int i = 0; i < rows; ++i) {
        bind(insert, i);
        insert.exec();
    }
    database.commit();
}

// Points the program at a database holding `rows` goods and `rows` contacts,
// made the first time a size is asked for.
void UseMasterData(int rows)
{
    static QTemporaryDir folder;
    static std::map<int, QString> files;
    auto found = files.find(rows);
    const bool fresh = found == files.end();
    if (fresh)
        found = files.emplace(rows, QDir(folder.path()).filePath(QStringLiteral("master-%1.db").arg(rows))).first;
    if (fresh)
        QFile(found->second).open(QIODevice::WriteOnly);
    Globals::DatabaseType = QStringLiteral("access");
    Globals::AccessDatabasePath = found->second;
    ConnectDatabase();
    if (!fresh)
        return;
    QSqlDatabase database = DatabaseConnection();
    CreateTables(database, false);
    // Goods as the goods entry writes them: every column filled.
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QVariant noExpiry = dialect.dateTimeValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    insertRows(database,
               QStringLiteral("INSERT INTO %1 (Kode, Nama, Kategori, satuan, HargaBeli, HargaJual, Jumlah, "
                              "SuplierKode, SuplierNama, StokMin, Expired, Lokasi, DiskonPersen, BarangJasa, Rak) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(QString::fromLatin1(Tbl::MASTERBARANG)),
               rows, [&](QSqlQuery& insert, int i) {
                   const char* categories[] = {"AKSESORIS", "CASING", "CHARGER", "KABEL DATA", "MEMORI"};
                   insert.addBindValue(QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0')));
                   insert.addBindValue(QStringLiteral("Casing Telepon Model %1 Warna %2").arg(i % 997).arg(i % 13));
                   insert.addBindValue(QString::fromLatin1(categories[i % 5]));
                   insert.addBindValue(QStringLiteral("PCS"));
                   insert.addBindValue(double(10000 + (i % 2000) * 400));
                   insert.addBindValue(double(15000 + (i % 2000) * 500));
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
    QStringList names;
    QStringList marks;
    for (int field = 0; field < ContactFieldCount; ++field) {
        names << ContactColumn(ContactField(field));
        marks << QStringLiteral("?");
    }
    insertRows(database,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(QString::fromLatin1(Tbl::MASTERDokter), names.join(QLatin1Char(',')),
                        marks.join(QLatin1Char(','))),
               rows, [](QSqlQuery& insert, int i) {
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
}

void FrmKatalog_All(benchmark::State& state)
{
    BenchApplication();
    UseMasterData(int(state.range(0)));
    FrmKatalog* window = FrmKatalog::Instance();
    window->show();
    for (auto _ : state) {
        window->CmdSemua_Click();
        benchmark::DoNotOptimize(window->LV1->Count());
    }
    if (window->LV1->Count() != state.range(0) * 5)
        state.SkipWithError("the catalogue does not hold five rows for every goods record");
    FrmKatalog::Unload();
    DeleteClosedWindows();
}

ListStatement CatalogueOfAll()
{
    return CatalogueSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), QString());
}

void Catalogue_BareQuery(benchmark::State& state) { TimeStatementBare(state, UseMasterData, CatalogueOfAll, false); }
void Catalogue_SqliteSteps(benchmark::State& state) { TimeStatementBare(state, UseMasterData, CatalogueOfAll, true); }

void AaDokter_IsiLV1(benchmark::State& state)
{
    BenchApplication();
    UseMasterData(int(state.range(0)));
    TimeListFill(state, AaDokter::Instance(), state.range(0), "the list does not hold every contact");
    AaDokter::Unload();
    DeleteClosedWindows();
}

void Contacts_BareQuery(benchmark::State& state)
{
    TimeStatementBare(state, UseMasterData, ContactListStatement, false);
}

void Contacts_SqliteSteps(benchmark::State& state)
{
    TimeStatementBare(state, UseMasterData, ContactListStatement, true);
}

// The print of what "All" shows for 10,000 goods, on the recording canvas.
void CetakKatalog_Recording(benchmark::State& state)
{
    BenchApplication();
    UseMasterData(SmallListRows);
    FrmKatalog* window = FrmKatalog::Instance();
    window->CmdSemua_Click();
    const QStringList rows = window->RowTexts();
    int lines = 0;
    for (auto _ : state) {
        RecordingCanvas canvas(200, 60);
        CetakKatalog(rows, canvas);
        lines = int(canvas.texts().size());
        benchmark::DoNotOptimize(lines);
    }
    // Code, name, price and shelf of every goods record.
    if (lines != SmallListRows * 4) {
        std::fprintf(stderr, "printed %d texts from %d rows\n", lines, int(rows.size()));
        state.SkipWithError("the print does not hold four lines for every goods record");
    }
    FrmKatalog::Unload();
    DeleteClosedWindows();
}

BENCHMARK(FrmKatalog_All)->Apply(OverListSizes);
BENCHMARK(Catalogue_BareQuery)->Apply(OverListSizes);
BENCHMARK(Catalogue_SqliteSteps)->Apply(OverListSizes);
BENCHMARK(AaDokter_IsiLV1)->Apply(OverListSizes);
BENCHMARK(Contacts_BareQuery)->Apply(OverListSizes);
BENCHMARK(Contacts_SqliteSteps)->Apply(OverListSizes);
BENCHMARK(CetakKatalog_Recording)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintFillRatios(reporter,
                        {{"FrmKatalog_All", "Catalogue_BareQuery"}, {"AaDokter_IsiLV1", "Contacts_BareQuery"}});
        PrintEngineRatios(reporter, {{"FrmKatalog_All", "Catalogue_SqliteSteps", "Catalogue_BareQuery"},
                                     {"AaDokter_IsiLV1", "Contacts_SqliteSteps", "Contacts_BareQuery"}});
        const double print = reporter.time("CetakKatalog_Recording/");
        if (print >= 0)
            std::printf("\ncatalogue print of %d goods (%d lines) to the recording canvas: %.2f ms\n", SmallListRows,
                        SmallListRows * 4, print);
    });
}
