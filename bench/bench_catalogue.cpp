// The price catalogue's "All" and the contacts list against SQLite stepping
// the same statement bare, on a generated embedded database of 10,000 and
// 100,000 goods and contacts (a million on request; the catalogue shows five
// rows a goods record, so 500,000 list rows at 100,000): the first fill of a
// new window, a refill and the first fill with its first paint, how each
// grows with the size, and the memory a fill takes against its UTF-8 text;
// and the printed catalogue of 10,000 goods on the recording canvas.
#include "benchdata.h"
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
    insertRows(database,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                   .arg(QString::fromLatin1(Tbl::MASTERBARANG), GoodsRowColumns().join(QLatin1Char(',')),
                        QStringLiteral(", ?").repeated(GoodsRowColumns().size() - 1)),
               rows, [&](QSqlQuery& insert, int i) { BindGoodsRow(insert, dialect, i); });
    const QStringList contactColumns = ContactRowColumns();
    insertRows(database,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                   .arg(QString::fromLatin1(Tbl::MASTERDokter), contactColumns.join(QLatin1Char(',')),
                        QStringLiteral(", ?").repeated(contactColumns.size() - 1)),
               rows, BindContactRow);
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
