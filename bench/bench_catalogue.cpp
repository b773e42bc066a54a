// The price catalogue's "All" and the contacts list against SQLite stepping
// the same statement bare, on a generated embedded database of 10,000 and
// 100,000 goods and contacts (a million on request; the catalogue shows five
// rows a goods record, so 500,000 list rows at 100,000): the first fill of a
// new window, a refill and the first fill with its first paint, how each
// grows with the size, and the memory a fill takes against its UTF-8 text;
// and the printed catalogue of 10,000 goods on the recording canvas.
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

void FillMasterData(int rows);

// Points the program at a database holding `rows` goods and `rows` contacts
// (a copy of the cached file, made the first time a size is asked for).
void UseMasterData(int rows)
{
    const QString cached = CachedDatabase("master|" + QByteArray::number(rows), [rows] { FillMasterData(rows); });
    UseDatabaseFile(WorkingCopy(cached, QStringLiteral("master-%1.db").arg(rows)));
}

void FillMasterData(int rows)
{
    QSqlDatabase database = DatabaseConnection();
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

ListStatement CatalogueOfAll()
{
    return CatalogueSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), QString());
}

ListBench Catalogue()
{
    ListBench list = WindowListBench<FrmKatalog>("FrmKatalog_All", UseMasterData, CatalogueOfAll);
    list.fill = [](QWidget* window) { static_cast<FrmKatalog*>(window)->CmdSemua_Click(); };
    // Five rows a goods record.
    list.rows = [](int size) { return qint64(size) * 5; };
    return list;
}

ListBench Contacts()
{
    return WindowListBench<AaDokter>("AaDokter", UseMasterData, ContactListStatement);
}

const std::vector<ListBench>& Lists()
{
    static const std::vector<ListBench> lists{Catalogue(), Contacts()};
    return lists;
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

BENCHMARK(CetakKatalog_Recording)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    RegisterListBenchmarks(Lists());
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintListRatios(reporter, Lists());
        const double print = reporter.time("CetakKatalog_Recording/");
        if (print >= 0)
            std::printf("\ncatalogue print of %d goods (%d lines) to the recording canvas: %.2f ms\n", SmallListRows,
                        SmallListRows * 4, print);
    });
}
