/*
 * Lists sales or purchases from one shared table, with a UnitListKind supplying the columns,
 * captions and titles that differ. Header lays out the list's columns, Statement selects the
 * fields in that same order, and IsiLV1 runs the statement for the frame's current filters, fills
 * the cells and sets the total and title. PrintedTable then copies what the controls show, so it
 * depends on the last fill, and CetakLAPORAN sends that copy to the printer.
 */
#include "reports/unitlistwindow.h"

#include "foundation/amount.h"
#include "foundation/connection.h"
#include "foundation/listread.h"
#include "foundation/listtexts.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

QString col(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The values are matched to the members by position, and most are plain strings: two swapped lines
// would still compile and put a text or column in the wrong place.
const UnitListKind& UnitListKind::Purchases()
{
    static const UnitListKind kind{
        QStringLiteral("TABEL PEMBELIAN"),
        col(Col::TanggalPembelian),
        col(Col::NamaPenjual),
        col(Col::AlamatPenjual),
        col(Col::NomorHPPenjual),
        col(Col::HargaBeli),
        QStringLiteral("Nama Penjual"),
        QStringLiteral("Alamat Penjual"),
        QStringLiteral("HP Penjual"),
        QStringLiteral("Harga Beli"),
        QStringLiteral("TOTAL HARGA BELI :"),
        QStringLiteral("TxtTotalHargaBeli"),
        {QStringLiteral("TABEL PEMBELIAN"), QStringLiteral("TABEL PEMBELIAN BARANG BARU"),
         QStringLiteral("TABEL PEMBELIAN BARANG BEKAS"), QStringLiteral("TABEL PEMBELIAN BARANG REKONDISI")},
        PrintedTableKind::Pembelian,
    };
    return kind;
}

const UnitListKind& UnitListKind::Sales()
{
    static const UnitListKind kind{
        QStringLiteral("TABEL PENJUALAN"),
        col(Col::TanggalPenjualan),
        col(Col::NamaPembeli),
        col(Col::AlamatPembeli),
        col(Col::NomorHPPembeli),
        col(Col::HargaJual),
        QStringLiteral("Nama Pembeli"),
        QStringLiteral("Alamat Pembeli"),
        QStringLiteral("HP Pembeli"),
        QStringLiteral("Harga Jual"),
        QStringLiteral("TOTAL HARGA JUAL :"),
        QStringLiteral("TxtTotalHargaJual"),
        {QStringLiteral("TABEL PENJUALAN"), QStringLiteral("TABEL PENJUALAN BARANG BARU"),
         QStringLiteral("TABEL PENJUALAN BARANG BEKAS"), QStringLiteral("TABEL PENJUALAN BARANG REKONDISI")},
        PrintedTableKind::Penjualan,
    };
    return kind;
}

// The window always has a period, so the date controls of the frame exist here and PrintedTable
// can read them unchecked. Design's last member keeps its default, true.
UnitListWindow::UnitListWindow(const UnitListKind& kind, QWidget* parent)
    : ReportFrame(Design{kind.caption, true, 4560}, parent)
    , m_kind(kind)
{
    Label5 = new QLabel(kind.totalCaption, this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    Label5->move(Twips(7200), Twips(1440));
    Label5->adjustSize();

    TotalLabel = new QLabel(QStringLiteral(" "), this);
    TotalLabel->setObjectName(kind.totalName);
    TotalLabel->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    TotalLabel->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: rgb(255,255,192);"));
    TotalLabel->move(Twips(9000), Twips(1440));
    TotalLabel->adjustSize();
}

// The column order is a contract with Statement and IsiLV1: column 0 is the running number, and
// column n shows field n - 1 of the query. The second column has no heading and no width; it
// carries the row's Kode out of sight.
void UnitListWindow::Header()
{
    LV1->AddColumn(QStringLiteral("No"), 600);
    LV1->AddColumn(QString(), 0);
    LV1->AddColumn(QStringLiteral("Tanggal"), 1500);
    LV1->AddColumn(QStringLiteral("Nomor Seri"), 2000);
    LV1->AddColumn(QStringLiteral("Nama Barang"), 3500);
    LV1->AddColumn(QStringLiteral("Deskripsi Barang"), 3500);
    LV1->AddColumn(QStringLiteral("Kondisi"), 2000);
    LV1->AddColumn(m_kind.partyNameHead, 2000);
    LV1->AddColumn(m_kind.partyAddressHead, 2000);
    LV1->AddColumn(m_kind.partyPhoneHead, 2000);
    LV1->AddColumn(m_kind.priceHead, 2000);
}

// Needs no window and no open connection, just the dialect and the filter values. The period's
// values are bound first and the condition's after them, matching the order of the two pieces in
// the WHERE clause.
ListStatement UnitListWindow::Statement(const UnitListKind& kind, const SqlDialect& dialect, const QDate& from,
                                        const QDate& to, const QString& conditionText)
{
    // The columns in the order of the list's cells 1 to 10.
    const QString columns[] = {col(Col::Kode),      kind.dateColumn,    col(Col::NomorSeri),
                               col(Col::NamaBarang), col(Col::DeskripsiBarang), col(Col::KondisiBarang),
                               kind.partyName,       kind.partyAddress, kind.partyPhone,
                               kind.priceColumn};
    QStringList quoted;
    for (const QString& column : columns)
        quoted << dialect.quoteName(column);
    const QString date = dialect.quoteName(kind.dateColumn);

    ListStatement statement;
    QString where = PeriodConditionSql(dialect, date, from, to, statement.values);
    const QString condition =
        ConditionFilterSql(dialect.quoteName(col(Col::KondisiBarang)), conditionText, statement.values);
    if (!condition.isEmpty())
        where += QStringLiteral(" AND ") + condition;
    // The four texts are filled in by a single arg call, so a percent sign inside one of them is
    // not taken for a placeholder. Rows whose date values are equal come in no fixed order.
    statement.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                        .arg(quoted.join(QStringLiteral(", ")),
                             dialect.quoteName(col(Tbl::TRANSAKSIJUALBELI)), where, date);
    return statement;
}

// Reads the number and rounds it as the cell does: 1250.5 becomes 1251 and -1250.5 becomes -1251.
// The price cells and the total both go through this, which keeps them in step.
double UnitListWindow::ShownAmount(const QString& storedPrice)
{
    // The cell shows the amount without decimals, a half away from zero.
    return std::round(LeadingNumber(storedPrice));
}

void UnitListWindow::IsiLV1()
{
    QSqlDatabase database = DatabaseConnection();
    const ListStatement statement =
        Statement(m_kind, SqlDialect::forDatabase(database), PeriodStart(), PeriodEnd(), ConditionText());

    ListQuery query(database, statement);
    // If the statement did not run, no row is added and the total stays 0, but the fill is still
    // closed and the total and title are still set.
    const bool ran = query.isActive();

    // The total adds what the price cells show, so that it always equals the
    // sum of the column as the operator reads it; a double holds every whole
    // sum the shop can reach exactly.
    double total = 0;
    // Rows come by day and a shop's prices repeat: each day's and each
    // price's text is made once per fill.
    ListValueCells days = ListDayCells();
    ListValueCells prices([](const QVariant& price) { return FormatAmount(ShownAmount(price.toString())); });
    LV1->BeginFill();
    if (ran) {
        int number = 0;
        while (query.next()) {
            const int row = LV1->AddNumberedRow(++number);
            SetListCell(*LV1, row, 1, query, 0);
            days.set(*LV1, row, 2, query, 1);
            SetListCells(*LV1, row, 3, query, 2, 7);
            // A missing price leaves the cell unset and adds nothing to the total, though the row
            // keeps its number and its other cells.
            if (query.isNull(9))
                continue;
            prices.set(*LV1, row, 10, query, 9);
            // A price of digits alone is exactly the amount it reads as.
            QByteArrayView stored;
            qint64 whole = 0;
            // Digits alone need no rounding, so this shorter road gives the same amount without
            // making a QString. Other prices are rounded before adding: three of 100.5 add 101
            // each and total 303, as the column reads, not 301.5.
            total += query.utf8(9, stored) && PlainWholeNumber(stored, whole) ? double(whole)
                                                                              : ShownAmount(query.value(9).toString());
        }
    }
    LV1->EndFill();
    // The check comes before finish, while the query still holds the state of its read.
    ListReadCompletely(query, this);
    query.finish();

    SetCaption(TotalLabel, FormatTotal(total));
    // A condition that matches none of the four choices clears the title, as happens while one is
    // still being typed.
    SetTitle(TitleForCondition(ConditionText(), m_kind.titles));
}

// Everything except the kind and the operator's name is taken from the controls instead of a new
// query, so the paper matches the screen even if the database has changed since the fill.
PrintedTableData UnitListWindow::PrintedTable() const
{
    PrintedTableData data;
    data.kind = m_kind.printed;
    data.title = TxtHeader->text();
    data.startDate = TxtTgl1->text();
    data.endDate = TxtTgl2->text();
    data.total = TotalLabel->text();
    data.operatorName = Globals::CurrentOperatorName;
    data.rows = PrintedTableRowsFrom(*LV1);
    return data;
}

void UnitListWindow::CetakLAPORAN()
{
    CetakTabelKePrinter(PrintedTable());
}
