#pragma once

#include "foundation/listquery.h"
#include "foundation/names.h"
#include "transactions/unitrow.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class ListQuery;
class SqlDialect;

// The goods row: one row of MASTERBARANG per goods item or service. Every
// statement the goods windows send to the goods table, the automatic-code
// counter, the supplier list and the category and unit lists lives here, each
// with its values bound, on a connection the caller names.

// Goods without an expiry date carry this day; every day from NoExpiryFrom on
// (and no day at all) reads as "no expiry".
inline const QDate NoExpiryDate = QDate(9999, 12, 31);
inline const QDate NoExpiryFrom = QDate(8888, 12, 31);
inline const QString NoExpiryText = QStringLiteral("Tanpa expired");

bool IsNoExpiry(const QDate& day);
// A stored expiry as the list shows it: "dd-MMM-yyyy", or "Tanpa expired".
QString ExpiredText(const QVariant& stored);

// A stored number: the number its text form starts with, whatever type the
// column has; nullopt for a null.
std::optional<double> StoredNumber(const QVariant& stored);
// Rounded to a whole number, a half to the even neighbour, as plain text.
QString WholeNumberText(double value);

// A goods row as the windows read it; a text column that holds null is
// nullopt. The number columns and the expiry are kept as the database gave
// them (a null included, on the embedded road also a text in a number
// column, and the expiry's time of day), so that an edit that leaves them
// alone writes them back unchanged.
struct GoodsRow {
    std::optional<QString> kode;
    std::optional<QString> nama;
    std::optional<QString> kategori;
    std::optional<QString> satuan;
    QVariant hargaBeli;
    QVariant hargaJual;
    QVariant jumlah;
    std::optional<QString> suplierKode;
    std::optional<QString> suplierNama;
    QVariant stokMin;
    QVariant expired;
    std::optional<QString> lokasi;
    QVariant diskonPersen;
    std::optional<QString> barangJasa;
};

// The day of a stored expiry; an invalid day for a null or a value that is
// no date.
QDate ExpiryDay(const QVariant& stored);

// Where each goods column stands in a result (-1: the result lacks it).
struct GoodsFields {
    int kode = -1, nama = -1, kategori = -1, satuan = -1, hargaBeli = -1, hargaJual = -1, jumlah = -1,
        suplierKode = -1, suplierNama = -1, stokMin = -1, expired = -1, lokasi = -1, diskonPersen = -1,
        barangJasa = -1;
    static GoodsFields Of(const QSqlRecord& record);
    static GoodsFields Of(const ListQuery& query);
};

GoodsRow ReadGoodsRow(const QSqlRecord& record, const GoodsFields& fields);

// The goods as the entry writes them: texts trimmed, numbers read; a number
// kept from the stored row may be null.
struct GoodsEntry {
    QString kode;
    QString nama;
    QString kategori;
    QString satuan;
    std::optional<double> hargaBeli = 0;
    std::optional<double> hargaJual = 0;
    std::optional<double> jumlah = 0;
    QString suplierKode;
    QString suplierNama;
    std::optional<double> stokMin = 0;
    QDate expired;
    QString lokasi;
    std::optional<double> diskonPersen = 0;
    QString barangJasa;
    // The stored values of the columns whose boxes the operator left as they
    // were filled, by column: written back exactly as they were read, not as
    // the boxes show them.
    QHash<QString, QVariant> kept;
};

// The boxes of the goods entry as typed.
struct GoodsForm {
    QString kode;
    QString nama;
    QString kategori;
    QString satuan;
    QString hargaBeli;
    QString hargaJual;
    QString jumlah;
    QString suplierKode;
    QString suplierNama;
    QString stokMin;
    QDate expired;
    QString lokasi;
    QString diskonPersen;
    QString barangJasa;
    // The stored values of the number boxes the operator left as they were
    // filled from the row: saved as they are, unchecked.
    std::optional<QVariant> keptHargaBeli, keptHargaJual, keptJumlah, keptStokMin, keptDiskonPersen;
    // The stored expiry while the picker shows the day it was filled with.
    std::optional<QVariant> keptExpired;
};

enum class GoodsBox { None, Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, SuplierNama,
                      StokMin, Lokasi, DiskonPersen };

struct GoodsCheck {
    QString message; // empty: the goods may be saved
    GoodsBox focus = GoodsBox::None;
    bool passed() const { return message.isEmpty(); }
};

// The checks before a save, in the order the operator meets them: code,
// name, the two prices, then the other numbers and the lengths of the texts.
GoodsCheck CheckGoodsForm(const GoodsForm& form);
GoodsEntry GoodsEntryFrom(const GoodsForm& form);

// The margin the entry shows for two typed prices: (sale - purchase) /
// purchase x 100, two decimals, a half to the even digit; "0" without a
// purchase price.
QString MarginText(const QString& hargaBeli, const QString& hargaJual);

// The filter boxes of the goods list; a box holding "semua" (any case, blanks
// around it) applies no condition.
struct GoodsFilters {
    QString kategori;
    QString suplierKode;
    QString satuan;
    QString barangJasa;
};
bool FilterApplies(const QString& boxText);

// Every goods row with a name, narrowed by the filters, by code.
ListStatement GoodsListStatement(const SqlDialect& dialect, const GoodsFilters& filters);
// Every goods row whose code, name, category, supplier code and name and
// place, joined without separator, contain the text (wildcards keep their
// meaning), in stored order.
ListStatement GoodsSearchStatement(const SqlDialect& dialect, const QString& text);

struct GoodsLookup {
    bool ok = false;              // false: the statement failed
    std::optional<GoodsRow> row;  // empty: no such goods
};
GoodsLookup FindGoods(QSqlDatabase database, const QString& kode);

// Adds the goods; KeyExists when its code is taken.
WriteOutcome AddGoods(QSqlDatabase database, const GoodsEntry& entry);
// Rewrites the goods row of the shown code (the code itself may change):
// KeyExists when the new code is another row's, NoRow when the row is gone.
WriteOutcome UpdateGoods(QSqlDatabase database, const QString& shownKode, const GoodsEntry& entry);
// NoRow when no row had the code (another terminal deleted it).
WriteOutcome DeleteGoods(QSqlDatabase database, const QString& kode);

// The automatic goods code: "BRG" and the counter's number, four digits at
// least. The number is every digit after "BRG" in the counter's text.
qint64 CounterNumber(const QVariant& nilai);
QString AutoCodeText(qint64 number);

struct AutoCode {
    QString code;  // empty when none could be handed out
    QString error;
};
// Advances the counter and hands out its code, in one transaction: two
// terminals never get the same code, and a code that a goods row already
// carries is passed over.
AutoCode NextAutoCode(QSqlDatabase database);

// The values of one column of a table in stored order (or by the column
// given), as stored; nullopt when the table cannot be read. A null gives an
// empty entry, or none with skipNulls.
std::optional<QStringList> ColumnValues(QSqlDatabase database, const char* table, const char* column,
                                        bool skipNulls, const char* orderBy = nullptr);
// The supplier's name for the code, trimmed code bound; nullopt when no
// supplier has it.
std::optional<QString> SupplierName(QSqlDatabase database, const QString& kode);

// A pick list of the goods entry: the categories or the units.
struct PickList {
    const char* table;
    const char* column;
};
inline constexpr PickList KategoriList{Tbl::Kategori, Col::Kategori};
inline constexpr PickList SatuanList{Tbl::Satuan, Col::satuan};

// Adds the entry (the text as given).
WriteOutcome AddPickEntry(QSqlDatabase database, const PickList& list, const QString& text);
// Deletes one row holding the text (the first stored); NoRow when none does.
WriteOutcome DeletePickEntry(QSqlDatabase database, const PickList& list, const QString& text);
