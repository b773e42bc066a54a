/*
 * Makes the values of generated table rows from the row number alone, with no random numbers and
 * no clock, so that a run can be repeated on equal data. A binder adds the values of row i to a
 * prepared INSERT by position, and the column list beside it names the columns in that same order.
 * The caller prepares its statement from the list, then binds and executes row by row. A value
 * added, dropped or moved in one of the two must be changed in the other as well, or the values
 * land in the wrong columns.
 */
#include "benchdata.h"

#include "foundation/names.h"
#include "foundation/sqldialect.h"
#include "masterdata/contactrows.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace {

const QDate& FirstDay = ReportUnitsFirstDay;
const QDate& LastDay = ReportUnitsLastDay;

} // namespace

// Sold and unsold units by turns.
void BindReportUnit(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* conditions[] = {"BARU", "BEKAS", "REKONDISI"};
    // Seven days are held back so that the sale, three days after the purchase, still falls within
    // the range. From 2011-01-01 to 2013-12-31 is 1095 days, so purchases start on 1088 different
    // days and the last sale is on day 1090.
    const int days = int(FirstDay.daysTo(LastDay)) - 7;
    // A null that still has the string type; it is bound as SQL NULL where a unit has no costs or
    // no sale.
    const QVariant null(QMetaType::fromType<QString>());
    const bool sold = i % 2 == 0;
    // Rows go in pairs of one sold and one unsold unit bought on the same day: rows 0 and 1 on the
    // first day, rows 2 and 3 on the next. From row 2176 the days start over.
    const QDate bought = FirstDay.addDays(i / 2 % days);
    // Fifteen digits, different for each row: row 42 gives 350000000000042. The first column ends
    // with it and is thereby unique too.
    const QString serial = QStringLiteral("35%1").arg(i, 13, 10, QLatin1Char('0'));
    // From 500000 to 1998500. With the sale price bound below, row 0 is bought at 500000 and sold
    // at 400000, row 6 is bought and sold at 509000, and row 2 is bought at 503000 and sold at
    // 603000.
    const int price = 500000 + (i % 1000) * 1500;
    // The same remainder picks the condition, so the units with costs are the ones marked BARU.
    const bool costs = i % 3 == 0;
    insert.addBindValue(bought.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-101500-") + serial);
    insert.addBindValue(serial);
    insert.addBindValue(QStringLiteral("Telepon Genggam Model %1").arg(i % 97));
    insert.addBindValue(QString::fromLatin1(conditions[i % 3]));
    insert.addBindValue(QStringLiteral("warna hitam, lengkap dengan dus"));
    insert.addBindValue(QString::number(price));
    insert.addBindValue(QStringLiteral("Penjual %1").arg(i % 500));
    insert.addBindValue(QStringLiteral("Jl. Melati No. %1").arg(i % 200));
    insert.addBindValue(QStringLiteral("0812%1").arg(i % 100000, 7, 10, QLatin1Char('0')));
    insert.addBindValue(dialect.dateValue(bought));
    // Four pairs of a name and its cost, filled together or null together. The costs are texts and
    // take in a fraction (15000.5) and a zero.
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
    // Only even rows get here, so the remainder of 700 gives 350 different buyers.
    insert.addBindValue(sold ? QVariant(QStringLiteral("Pembeli %1").arg(i % 700)) : null);
    insert.addBindValue(sold ? QVariant(QStringLiteral("Jl. Kenanga No. %1").arg(i % 300)) : null);
    insert.addBindValue(sold ? QVariant(QStringLiteral("0813%1").arg(i % 100000, 7, 10, QLatin1Char('0'))) : null);
    insert.addBindValue(sold ? dialect.dateValue(bought.addDays(3)) : null);
    insert.addBindValue(QString::fromLatin1(sold ? StatusSudahTerjual : StatusBelumTerjual));
}

const std::vector<const char*>& ReportUnitColumns()
{
    // In the order in which BindReportUnit() adds its 24 values.
    static const std::vector<const char*> columns{
        Col::Kode,           Col::NomorSeri,        Col::NamaBarang,     Col::KondisiBarang,
        Col::DeskripsiBarang, Col::HargaBeli,       Col::NamaPenjual,    Col::AlamatPenjual,
        Col::NomorHPPenjual, Col::TanggalPembelian, Col::NamaSparePart,  Col::BiayaSparePart,
        Col::NamaService,    Col::BiayaService,     Col::NamaNilaiTambah, Col::BiayaNilaiTambah,
        Col::NamaLainlain,   Col::BiayaLainlain,    Col::HargaJual,      Col::NamaPembeli,
        Col::AlamatPembeli,  Col::NomorHPPembeli,   Col::TanggalPenjualan, Col::StatusTerjual};
    return columns;
}

void BindGoodsRow(QSqlQuery& insert, const SqlDialect& dialect, int i)
{
    const char* categories[] = {"AKSESORIS", "CASING", "CHARGER", "KABEL DATA", "MEMORI"};
    insert.addBindValue(QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0')));
    // The two remainders share no factor, so a name comes back only after 997 * 13 = 12961 rows.
    insert.addBindValue(QStringLiteral("Casing Telepon Model %1 Warna %2").arg(i % 997).arg(i % 13));
    insert.addBindValue(QString::fromLatin1(categories[i % 5]));
    insert.addBindValue(QStringLiteral("PCS"));
    // Both prices step together, so the selling price stays above the buying price: 10000 and
    // 15000 at row 0, 809600 and 1014500 at row 1999.
    insert.addBindValue(double(10000 + (i % 2000) * 400));
    insert.addBindValue(double(15000 + (i % 2000) * 500));
    // Runs from 0 to 49 against the fixed minimum of 2 below, so two rows in fifty are under their
    // minimum.
    insert.addBindValue(double(i % 50));
    insert.addBindValue(QStringLiteral("SUP%1").arg(i % 30));
    insert.addBindValue(QStringLiteral("Grosir Aksesoris %1").arg(i % 30));
    insert.addBindValue(2.0);
    insert.addBindValue(dialect.dateTimeValue(QDateTime(QDate(9999, 12, 31), QTime(0, 0))));
    insert.addBindValue(QStringLiteral("Etalase %1").arg(i % 8));
    insert.addBindValue(0.0);
    insert.addBindValue(QStringLiteral("BARANG"));
    insert.addBindValue(QStringLiteral("Rak %1").arg(i % 40));
}

const QStringList& GoodsRowColumns()
{
    static const QStringList columns{
        QStringLiteral("Kode"),        QStringLiteral("Nama"),        QStringLiteral("Kategori"),
        QStringLiteral("satuan"),      QStringLiteral("HargaBeli"),   QStringLiteral("HargaJual"),
        QStringLiteral("Jumlah"),      QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"),
        QStringLiteral("StokMin"),     QStringLiteral("Expired"),     QStringLiteral("Lokasi"),
        QStringLiteral("DiskonPersen"), QStringLiteral("BarangJasa"), QStringLiteral("Rak")};
    return columns;
}

// Takes no dialect, since the nine values are plain texts without a date.
void BindContactRow(QSqlQuery& insert, int i)
{
    insert.addBindValue(QStringLiteral("DR%1").arg(i, 7, 10, QLatin1Char('0')));
    insert.addBindValue(QStringLiteral("dr. Nama Dokter %1").arg(i));
    insert.addBindValue(QStringLiteral("Jl. Melati No. %1, Kota %2").arg(i % 300).arg(i % 50));
    insert.addBindValue(QStringLiteral("0812%1").arg(i, 8, 10, QLatin1Char('0')));
    insert.addBindValue(QStringLiteral("dokter%1@klinik.id").arg(i));
    insert.addBindValue(QStringLiteral("Suster %1").arg(i % 700));
    insert.addBindValue(QStringLiteral("BCA %1").arg(i, 10, 10, QLatin1Char('0')));
    insert.addBindValue(QString::number(i % 5000));
    insert.addBindValue(QStringLiteral("praktek sore"));
}

QStringList ContactRowColumns()
{
    QStringList columns;
    // Walks the enumeration from 0, so the order of its fields decides which column each value of
    // BindContactRow() goes to. A field added or moved there needs the same change in that
    // function.
    for (int field = 0; field < ContactFieldCount; ++field)
        columns << ContactColumn(ContactField(field));
    return columns;
}
