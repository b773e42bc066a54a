// The goods list fill and the goods search against SQLite stepping the same
// statement bare (the first fill of a new window, a refill, the first fill
// with its first paint, how each grows with the size, and the memory a fill
// takes against its UTF-8 text), and the export to a workbook beside the
// bare statement plus a bare loop of the workbook library writing the same
// cells, on generated embedded databases of 10,000 and 100,000 goods (a
// million on request). After the run the ratios are printed.
#include "benchsupport.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "masterdata/aabarang.h"
#include "masterdata/goodsexport.h"
#include "platform/listview.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <map>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Every goods row has a name, so the list shows them all; the search text
// stands in every code.
const QString SearchText = QStringLiteral("BRG");

void BindGoods(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* categories[] = {"Aksesoris", "Handphone", "Tablet", "Sparepart", "Servis", "Kabel", "Baterai", "Casing"};
    const char* units[] = {"pcs", "unit", "box", "set"};
    insert.addBindValue(QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0')));
    insert.addBindValue(QStringLiteral("Barang Model %1").arg(i % 997));
    insert.addBindValue(QString::fromLatin1(categories[i % 8]));
    insert.addBindValue(QString::fromLatin1(units[i % 4]));
    insert.addBindValue(double(1000 + (i % 500) * 250));
    insert.addBindValue(double(1500 + (i % 500) * 300) + 0.5);
    insert.addBindValue(double(i % 50));
    insert.addBindValue(QStringLiteral("S%1").arg(i % 40, 3, 10, QLatin1Char('0')));
    insert.addBindValue(QStringLiteral("Suplier %1").arg(i % 40));
    insert.addBindValue(double(i % 5));
    insert.addBindValue(dialect.dateValue(i % 3 == 0 ? QDate(9999, 12, 31) : QDate(2025, 1, 1).addDays(i % 700)));
    insert.addBindValue(QStringLiteral("Rak %1").arg(i % 30));
    insert.addBindValue((i % 4) * 2.5);
    insert.addBindValue(i % 10 == 0 ? QStringLiteral("JASA") : QStringLiteral("BARANG"));
    insert.addBindValue(QStringLiteral("R-%1").arg(i % 12));
}

// Points the program at an embedded database of that many goods (a copy of
// the cached file, made the first time it is asked for).
void UseGoods(int rows)
{
    const QString cached = CachedDatabase("goods|" + QByteArray::number(rows), [rows] {
        QSqlDatabase database = DatabaseConnection();
        const SqlDialect dialect = SqlDialect::forDatabase(database);
        const TableDef* goods = FindTable(QString::fromLatin1(Tbl::MASTERBARANG));
        QStringList names;
        QStringList marks;
        for (const ColumnDef& column : goods->columns) {
            names << column.name;
            marks << QStringLiteral("?");
        }
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(goods->name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (int i = 0; i < rows; ++i) {
            BindGoods(insert, dialect, i);
            insert.exec();
        }
        database.commit();
    });
    UseDatabaseFile(WorkingCopy(cached, QStringLiteral("goods-%1.db").arg(rows)));
}

ListStatement ListOfAll()
{
    const QString semua = QStringLiteral("SEMUA");
    return GoodsListStatement(SqlDialect::forDatabase(DatabaseConnection()), {semua, semua, semua, semua});
}

ListStatement SearchOfAll()
{
    return GoodsSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), SearchText);
}

// The goods list, and the search of a text that every code holds.
ListBench GoodsList(const char* name, bool search)
{
    if (!search)
        return WindowListBench<AaBarang>(name, UseGoods, ListOfAll);
    ListBench list = WindowListBench<AaBarang>(name, UseGoods, SearchOfAll,
                                               [](AaBarang* window) { window->TxtCari->setText(SearchText); });
    list.fill = [](QWidget* window) { static_cast<AaBarang*>(window)->LakukanPencarian(); };
    return list;
}

const std::vector<ListBench>& Lists()
{
    static const std::vector<ListBench> lists{GoodsList("AaBarang", false),
                                              GoodsList("AaBarang_LakukanPencarian", true)};
    return lists;
}

void GoodsList_BareQuery(benchmark::State& state) { TimeStatementBare(state, UseGoods, ListOfAll, false); }

QString WorkbookPath()
{
    const QString path = QDir(Folder().path()).filePath(QStringLiteral("Barang.xlsx"));
    QFile::remove(path);
    return path;
}

void Goods_Export(benchmark::State& state)
{
    BenchApplication();
    UseGoods(int(state.range(0)));
    const ListStatement statement = ListOfAll();
    int rows = 0;
    for (auto _ : state) {
        const WorkbookOutcome outcome = WriteGoodsWorkbook(DatabaseConnection(), statement, WorkbookPath());
        rows = outcome.written ? outcome.rows : -1;
    }
    if (rows != state.range(0))
        state.SkipWithError("the workbook does not hold every goods row");
}

// The same cells written straight from values read beforehand: numbers as
// numbers, the expiry as a date, texts as texts, in the same memory mode.
void Workbook_BareLoop(benchmark::State& state)
{
    BenchApplication();
    UseGoods(int(state.range(0)));
    struct Cell {
        int kind; // 0 none, 1 number, 2 date, 3 text
        double number;
        lxw_datetime date;
        QByteArray text;
    };
    std::vector<std::vector<Cell>> rows;
    {
        const ListStatement statement = ListOfAll();
        QSqlQuery query(DatabaseConnection());
        RunListStatement(query, DatabaseConnection(), statement);
        const int columns = query.record().count();
        while (query.next()) {
            std::vector<Cell> row(static_cast<size_t>(columns));
            for (int i = 0; i < columns; ++i) {
                const QVariant value = query.value(i);
                Cell& cell = row[size_t(i)];
                if (value.isNull())
                    cell.kind = 0;
                else if (query.record().fieldName(i) == QLatin1String(Col::Expired)) {
                    const QDateTime moment = ReadDateTime(value);
                    cell = {2, 0, {moment.date().year(), moment.date().month(), moment.date().day(), 0, 0, 0}, {}};
                } else if (value.typeId() == QMetaType::Double)
                    cell = {1, value.toDouble(), {}, {}};
                else
                    cell = {3, 0, {}, value.toString().toUtf8()};
            }
            rows.push_back(std::move(row));
        }
    }
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        const QByteArray path = QFile::encodeName(WorkbookPath());
        lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
        lxw_format* date = workbook_add_format(workbook);
        format_set_num_format(date, "dd-mmm-yyyy");
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const Cell& cell = rows[r][c];
                if (cell.kind == 1)
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.number, nullptr);
                else if (cell.kind == 2)
                    worksheet_write_datetime(sheet, lxw_row_t(r), lxw_col_t(c), const_cast<lxw_datetime*>(&cell.date), date);
                else if (cell.kind == 3)
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.text.constData(), nullptr);
            }
        workbook_close(workbook);
    }
    if (qint64(rows.size()) != state.range(0))
        state.SkipWithError("the query does not return every goods row");
}

BENCHMARK(GoodsList_BareQuery)->Apply(OverListSizes);
BENCHMARK(Goods_Export)->Apply(OverListSizes);
BENCHMARK(Workbook_BareLoop)->Apply(OverListSizes);

void PrintExportRatios(const RatioReporter& reporter)
{
    std::printf("\nexport / (bare query + bare workbook loop) (target <= 1.5 at %d rows):\n", LargeListRows);
    for (int rows : ListSizes()) {
        const std::string size = std::to_string(rows);
        const double exported = reporter.time("Goods_Export/" + size);
        const double query = reporter.time("GoodsList_BareQuery/" + size);
        const double loop = reporter.time("Workbook_BareLoop/" + size);
        if (exported >= 0 && query > 0 && loop > 0)
            std::printf("  Goods_Export %6d rows: %8.2f ms vs %8.2f + %8.2f ms bare, ratio %.2f\n", rows, exported,
                        query, loop, exported / (query + loop));
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterListBenchmarks(Lists());
    return RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        PrintListRatios(reporter, Lists());
        PrintExportRatios(reporter);
    });
}
