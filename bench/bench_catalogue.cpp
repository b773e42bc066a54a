// The price catalogue's "All" and the contacts list fill beside the bare
// statement each runs, on a generated embedded database of 10,000 and 100,000
// goods and contacts (the catalogue shows five rows a goods record, so
// 500,000 list rows at the large size), and the printed catalogue of 10,000
// goods on the recording canvas. After the run the ratio of each fill to its
// bare statement is printed, and how each grows from 10,000 to 100,000; then
// each fill against SQLite stepping the same statement bare.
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
