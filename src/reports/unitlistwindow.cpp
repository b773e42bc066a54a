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

#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <vector>

namespace {

QString col(const char* name)
{
    return QString::fromLatin1(name);
}

// The prices of one fill shown so far, by the whole number stored, with the
// row whose cell shows it. Open addressing in a table at most half full, of
// slots of sixteen bytes, so that a look-up mostly reads one slot (a shop's
// few thousand prices take a few pages).
class PricesByNumber {
public:
    struct Price {
        qint64 whole = 0;
        qint32 row = -1; // -1: an empty slot
    };

    PricesByNumber()
        : m_slots(size_t(1) << m_bits)
    {
    }

    // The number's slot: its price, or the empty slot where it goes (fill
    // it, then call added()).
    Price& find(qint64 whole)
    {
        const size_t mask = m_slots.size() - 1;
        size_t at = slotOf(whole);
        while (m_slots[at].row >= 0 && m_slots[at].whole != whole)
            at = (at + 1) & mask;
        return m_slots[at];
    }

    // A price was put into the slot find() gave; the slots it gave go.
    void added()
    {
        if (++m_count * 2 <= m_slots.size())
            return;
        std::vector<Price> old(size_t(1) << ++m_bits);
        old.swap(m_slots);
        for (const Price& price : old)
            if (price.row >= 0)
                find(price.whole) = price;
    }

private:
    size_t slotOf(qint64 whole) const
    {
        return size_t((quint64(whole) * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
    }
    int m_bits = 8;
    size_t m_count = 0;
    std::vector<Price> m_slots;
};

} // namespace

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
    statement.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                        .arg(quoted.join(QStringLiteral(", ")),
                             dialect.quoteName(col(Tbl::TRANSAKSIJUALBELI)), where, date);
    return statement;
}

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
    const bool ran = query.isActive();

    // The total adds what the price cells show, so that it always equals the
    // sum of the column as the operator reads it; a double holds every whole
    // sum the shop can reach exactly.
    double total = 0;
    // Rows come by date and a shop's prices repeat, so the texts of one day
    // and of one price are made once per fill and shared by the rows: a
    // price's cell shares the text of the first row that showed it.
    ListDateCells dates;
    struct ShownPrice {
        double amount;
        int row;
    };
    QHash<QByteArray, ShownPrice> prices;
    // A price of digits alone goes by its number: one look-up of a whole
    // number instead of the text's, and texts of the same number (a leading
    // zero) share the amount they all read as.
    PricesByNumber pricesByNumber;
    const auto showPrice = [this, &query](int row) {
        const double shown = ShownAmount(query.value(9).toString());
        LV1->SetCellUtf8(row, 10, FormatAmount(shown).toUtf8());
        return shown;
    };
    LV1->BeginFill();
    if (ran) {
        int number = 0;
        while (query.next()) {
            const int row = LV1->AddNumberedRow(++number);
            SetListCell(*LV1, row, 1, query, 0);
            dates.set(*LV1, row, 2, query, 1);
            SetListCells(*LV1, row, 3, query, 2, 7);
            QByteArrayView stored;
            qint64 whole = 0;
            if (query.read(9, stored) == ListQuery::Held::Utf8 && PlainWholeNumber(stored, whole)) {
                // The number is exactly the amount its text reads as.
                PricesByNumber::Price& known = pricesByNumber.find(whole);
                if (known.row >= 0) {
                    LV1->CopyCell(row, 10, known.row, 10);
                } else {
                    showPrice(row);
                    known = {whole, row};
                    pricesByNumber.added();
                }
                total += double(whole);
                continue;
            }
            const QByteArray price = query.key(9);
            if (!price.isNull()) {
                auto known = prices.constFind(price);
                if (known == prices.cend()) {
                    const double shown = showPrice(row);
                    prices.insert(QByteArray(price.constData(), price.size()), ShownPrice{shown, row});
                    total += shown;
                } else {
                    LV1->CopyCell(row, 10, known->row, 10);
                    total += known->amount;
                }
            }
        }
    }
    LV1->EndFill();
    ListReadCompletely(query, this);
    query.finish();

    SetCaption(TotalLabel, FormatTotal(total));
    SetTitle(TitleForCondition(ConditionText(), m_kind.titles));
}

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
