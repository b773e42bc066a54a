#pragma once

#include "foundation/listquery.h"
#include "foundation/listtexts.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class SqlDialect;

// The unit row: one row of TRANSAKSIJUALBELI per unit bought, from its
// purchase through its costs to its sale. Every statement the entry windows
// send to that table lives here, each with its values bound, on a connection
// that the caller names (the shared one in the windows, a second one in tests).

// The longest text a text column takes on the server road (VARCHAR(250) key,
// and the embedded road's text(250) columns).
inline constexpr int TextColumnLength = 250;
// The key is the purchase moment "yyyyMMdd-HHmmss", "-", then the serial.
inline constexpr int UnitKeyHeadLength = 16;
// The longest serial (blanks at both ends not counted) whose key still fits.
inline constexpr int MaxSerialLength = TextColumnLength - UnitKeyHeadLength;


// The key of a unit bought at the moment: "yyyyMMdd-HHmmss-" and the serial
// without its blanks at both ends.
QString MakeUnitKey(const QDateTime& moment, const QString& serial);

// A unit row as the windows read it. Amounts hold the stored text; an amount
// column that holds no value (never written) is nullopt.
struct UnitRow {
    QString kode;
    QString nomorSeri;
    QString namaBarang;
    QString kondisiBarang;
    QString deskripsiBarang;
    std::optional<QString> hargaBeli;
    QString namaPenjual;
    QString alamatPenjual;
    QString nomorHPPenjual;
    QDateTime tanggalPembelian; // invalid when empty
    QString namaSparePart;
    std::optional<QString> biayaSparePart;
    QString namaService;
    std::optional<QString> biayaService;
    QString namaNilaiTambah;
    std::optional<QString> biayaNilaiTambah;
    QString namaLainlain;
    std::optional<QString> biayaLainlain;
    std::optional<QString> hargaJual;
    QString namaPembeli;
    QString statusTerjual;
};

// The purchase price and the four costs, each read as a number, a missing
// amount counting 0.
double UnitCost(const UnitRow& row);

// What a write came to.
enum class WriteResult {
    Stored,    // the change is in the database
    KeyExists, // a purchase: a row with the same key is already there
    NoRow,     // a sale or a cost: the unit is gone, or was sold meanwhile
    Failed,    // the database refused the statement
};

struct WriteOutcome {
    WriteResult result = WriteResult::Failed;
    QString error; // the driver's text when the database refused
    bool stored() const { return result == WriteResult::Stored; }
};

// A purchase as typed into the purchase entry.
struct PurchaseEntry {
    QString nomorSeri; // as typed, blanks included
    QString namaBarang;
    QString kondisiBarang;
    QString deskripsiBarang;
    QString hargaBeli; // as typed; stored as the plain text of its leading number
    QString namaPenjual;
    QString alamatPenjual;
    QString nomorHPPenjual;
};

// Appends the unit row of a purchase made at the moment, unsold.
WriteOutcome AddPurchase(QSqlDatabase database, const PurchaseEntry& entry, const QDateTime& moment);

// An earlier purchase of a serial, as the duplicate warning lists it.
struct EarlierPurchase {
    QDateTime tanggalPembelian;
    QString namaBarang;
    QString namaPenjual;
};

// Every row of the serial (blanks at both ends ignored on both sides, letter
// case ignored), oldest first; nullopt when the table cannot be read.
std::optional<std::vector<EarlierPurchase>> EarlierPurchases(QSqlDatabase database, const QString& serial);

// The warning's text: the serial without its blanks, each earlier purchase on
// a line of its own after an empty line, then the question.
QString DuplicateWarningText(const QString& serial, const std::vector<EarlierPurchase>& rows);

struct UnitLookup {
    bool ok = false;            // false: the statement failed
    std::optional<UnitRow> row; // empty: no such unit
    QString error;
};

// The unit a sale works on: the first unsold row of the serial in the order
// of Kode (blanks at both ends of either serial and letter case ignored).
UnitLookup FindUnsoldUnit(QSqlDatabase database, const QString& serial);
// The statements of the two serial lookups, the trimmed serial bound first
// (then, for the unsold unit, the unsold status). Both compare the serial
// through its index on either road.
QString EarlierPurchasesStatement(const SqlDialect& dialect);
QString UnsoldUnitStatement(const SqlDialect& dialect);
// The row with the key.
UnitLookup FindUnit(QSqlDatabase database, const QString& kode);

// A sale as typed into the sale entry.
struct SaleEntry {
    QString hargaJual; // as typed; stored as the plain text of its leading number
    QString namaPembeli;
    QString alamatPembeli;
    QString nomorHPPembeli;
};

// Marks the unit with the key sold on the day. Stored only when exactly that
// row was still unsold; a unit another terminal sold first gives NoRow.
WriteOutcome SaveSale(QSqlDatabase database, const QString& kode, const SaleEntry& entry, const QDate& day);

// The four costs as typed into the cost entry.
struct CostEntry {
    QString namaSparePart;
    QString biayaSparePart; // amounts as typed; stored as their leading numbers
    QString namaService;
    QString biayaService;
    QString namaNilaiTambah;
    QString biayaNilaiTambah;
    QString namaLainlain;
    QString biayaLainlain;
    // The stored amounts of the boxes left as they were filled from the row:
    // stored again exactly as they were.
    std::optional<QVariant> keptSparePart, keptService, keptNilaiTambah, keptLainlain;
};

// Rewrites the eight cost columns of the row with the key; NoRow when the row
// is gone.
WriteOutcome SaveCosts(QSqlDatabase database, const QString& kode, const CostEntry& entry);

// The lists. Each returns the executed, forward-only query (not active when
// the database refused it) whose columns are those named beside it, in order.

// The unsold-unit picker: NomorSeri, NamaBarang, KondisiBarang,
// DeskripsiBarang, NamaNilaiTambah, StatusTerjual.
const QStringList& PickerColumns();
QSqlQuery SelectUnsoldUnits(QSqlDatabase database);
// Those whose joined purchase columns contain the text (a pattern match with
// the text as typed in the middle).
QSqlQuery SearchUnsoldUnits(QSqlDatabase database, const QString& text);
// Their statements, for a ListQuery.
ListStatement UnsoldUnitsStatement();
ListStatement SearchUnsoldUnitsStatement(const SqlDialect& dialect, const QString& text);

// The cost list: Kode, NomorSeri, NamaBarang, KondisiBarang, DeskripsiBarang,
// TanggalPembelian, then name, amount and date of the spare part, the service
// and the added value, and StatusTerjual.
const QStringList& CostListColumns();
// Rows with a name, by condition and status unless a filter reads "semua",
// oldest purchase first.
QSqlQuery SelectCostList(QSqlDatabase database, const QString& kondisi, const QString& status);
// Rows of any state whose joined purchase columns contain the text.
QSqlQuery SearchCostList(QSqlDatabase database, const QString& text);
// Their statements, for a ListQuery.
ListStatement CostListStatement(const QString& kondisi, const QString& status);
ListStatement SearchCostListStatement(const SqlDialect& dialect, const QString& text);
