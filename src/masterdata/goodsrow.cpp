/*
 * Carries goods rows between the database, the entry form and the lists. On the way in,
 * CheckGoodsForm refuses the first faulty box, GoodsEntryFrom turns a passed form into an entry,
 * and AddGoods or UpdateGoods binds that entry in the one column order of entryColumns(). On the
 * way out, the columns are located once by name and ReadGoodsRow reads a record by position,
 * leaving numbers and dates in their stored type for StoredNumber and ExpiryDay. Writes report
 * through WriteOutcome, which tells a refusal by the database from a taken code or an absent row.
 * NextAutoCode hands out codes from a counter row in a transaction of its own, and the rest serves
 * pick lists, suppliers and list statements.
 */
#include "masterdata/goodsrow.h"

#include "foundation/schema.h"
#include "foundation/amount.h"
#include "foundation/listquery.h"
#include "foundation/sqldialect.h"
#include "reports/reportrules.h"
#include "transactions/entrychecks.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

QString name(const char* constant)
{
    return QString::fromLatin1(constant);
}

// Built on the first call and kept, so the reference stays valid for callers to hold.
const QString& table()
{
    static const QString t = name(Tbl::MASTERBARANG);
    return t;
}

// The fourteen columns the entry writes, in its order.
const QStringList& entryColumns()
{
    // AddGoods and UpdateGoods build their column list and question marks from this list, and
    // bindEntry walks it to bind the values. A column added here needs its value at the same place
    // in bindEntry's array.
    static const QStringList columns{name(Col::Kode),        name(Col::Nama),        name(Col::Kategori),
                                     name(Col::satuan),      name(Col::HargaBeli),   name(Col::HargaJual),
                                     name(Col::Jumlah),      name(Col::SuplierKode), name(Col::SuplierNama),
                                     name(Col::StokMin),     name(Col::Expired),     name(Col::Lokasi),
                                     name(Col::DiskonPersen), name(Col::BarangJasa)};
    return columns;
}

// An empty box is the empty text, never a null: a null text would match no
// filter, not even the emptied one.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// A missing number is bound as a null that still has the type double, so the column gets NULL and
// not 0.
QVariant numberValue(const std::optional<double>& number)
{
    return number ? QVariant(*number) : QVariant(QMetaType::fromType<double>());
}

// Adds one positional value per entry column, so the statement must be prepared first, with its
// marks in entryColumns() order. Marks that come later, such as the code in UpdateGoods' WHERE,
// are bound after this call.
void bindEntry(QSqlQuery& query, const SqlDialect& dialect, const GoodsEntry& entry)
{
    // Same order as entryColumns(): two swapped values of one type would land in each other's
    // column without an error. An entry without a valid expiry day is written with NoExpiryDate,
    // so the column holds a date and not a null.
    const QVariant values[] = {textValue(entry.kode),
                               textValue(entry.nama),
                               textValue(entry.kategori),
                               textValue(entry.satuan),
                               numberValue(entry.hargaBeli),
                               numberValue(entry.hargaJual),
                               numberValue(entry.jumlah),
                               textValue(entry.suplierKode),
                               textValue(entry.suplierNama),
                               numberValue(entry.stokMin),
                               dialect.dateValue(entry.expired.isValid() ? entry.expired : NoExpiryDate),
                               textValue(entry.lokasi),
                               numberValue(entry.diskonPersen),
                               textValue(entry.barangJasa)};
    const QStringList& columns = entryColumns();
    // A value kept under the column's name wins over the converted one. A box the user left alone
    // thus goes back exactly as it was read, not as a number or day rebuilt from it.
    for (qsizetype i = 0; i < columns.size(); ++i)
        query.addBindValue(entry.kept.value(columns[i], values[i]));
}

// Takes the error from the query itself, so call it before that query runs anything else.
WriteOutcome failed(const QSqlQuery& query)
{
    return {WriteResult::Failed, query.lastError().text()};
}

// How many goods rows carry the code as the key compares it (letter case
// aside); -1 when unknown.
int goodsWithKey(QSqlDatabase database, const QString& kode)
{
    // Runs on a query of its own, so the caller's statement and its error stay untouched. Callers
    // must keep -1 apart from 0: "unknown" must not pass for "free".
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                           .arg(table(), KeyMatchesCondition(SqlDialect::forDatabase(database),
                                                             QString::fromLatin1(Tbl::MASTERBARANG)))))
        return -1;
    query.addBindValue(kode);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// A negative field means the result has no such column. That and a stored null both give nullopt,
// while a stored empty text stays a value.
std::optional<QString> storedText(const QSqlRecord& record, int field)
{
    if (field < 0 || record.isNull(field))
        return std::nullopt;
    return record.value(field).toString();
}

// A missing column gives an invalid variant, which answers isNull() as a stored null does, so
// later readers need just that one test.
QVariant storedValue(const QSqlRecord& record, int field)
{
    return field < 0 ? QVariant() : record.value(field);
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Runs one statement that changes rows; the count of rows it changed, or -1
// with the outcome set when the database refused it.
int change(QSqlQuery& query, WriteOutcome& outcome)
{
    if (!query.exec()) {
        outcome = failed(query);
        return -1;
    }
    // Stored says that the database accepted the statement, even when no row matched. Callers that
    // need a row to have been there look at the returned count as well.
    outcome = {WriteResult::Stored, QString()};
    return query.numRowsAffected();
}

} // namespace

// A null or unreadable date arrives here as an invalid day and counts as no expiry, as does every
// day from NoExpiryFrom on.
bool IsNoExpiry(const QDate& day)
{
    return !day.isValid() || day >= NoExpiryFrom;
}

QDate ExpiryDay(const QVariant& stored)
{
    if (stored.isNull())
        return QDate();
    // The embedded road stores "yyyy-MM-dd HH:mm:ss": its day is read
    // without the time zone, which a full date-time reading would look up.
    QDate day;
    // The first ten characters are the day: "2025-03-31 00:00:00" gives 2025-03-31.
    if (stored.typeId() == QMetaType::QString)
        day = QDate::fromString(stored.toString().left(10), Qt::ISODate);
    // Reached by values that are not text and by texts that do not start with an ISO day. The
    // result can still be invalid, which IsNoExpiry reads as no expiry.
    if (!day.isValid())
        day = ReadDateTime(stored).date();
    return day;
}

QString ExpiredText(const QVariant& stored)
{
    const QDate day = ExpiryDay(stored);
    return IsNoExpiry(day) ? NoExpiryText : ListDateText(day);
}

// Gives nullopt for a null, so that an unknown number is not taken for 0. A stored text counts as
// the number it starts with.
std::optional<double> StoredNumber(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::Double:
        // Reading through constData() is right only because typeId() has just named this very
        // type; another type put under this case would have its bytes misread.
        return *static_cast<const double*>(stored.constData());
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return stored.toDouble();
    case QMetaType::QString:
        return LeadingNumber(*static_cast<const QString*>(stored.constData()));
    // Other types are read by way of their text, in the same manner as a stored text.
    default:
        return LeadingNumber(stored.toString());
    }
}

// With halves going to the even neighbour, 1250.5 gives 1250 and 1251.5 gives 1252.
QString WholeNumberText(double value)
{
    // The default rounding of the floating-point unit sends a half to the
    // even neighbour, as the list has always shown prices.
    return NumberText(std::nearbyint(value));
}

namespace {

// Where each goods column stands, by the place the result gives its name.
template <class IndexOf>
GoodsFields goodsFields(IndexOf indexOf)
{
    // One list of names serves both kinds of result; the caller passes in how a name is looked up.
    // A column that is not found should come as a negative number, which storedText and
    // storedValue take as missing.
    GoodsFields fields;
    fields.kode = indexOf(name(Col::Kode));
    fields.nama = indexOf(name(Col::Nama));
    fields.kategori = indexOf(name(Col::Kategori));
    fields.satuan = indexOf(name(Col::satuan));
    fields.hargaBeli = indexOf(name(Col::HargaBeli));
    fields.hargaJual = indexOf(name(Col::HargaJual));
    fields.jumlah = indexOf(name(Col::Jumlah));
    fields.suplierKode = indexOf(name(Col::SuplierKode));
    fields.suplierNama = indexOf(name(Col::SuplierNama));
    fields.stokMin = indexOf(name(Col::StokMin));
    fields.expired = indexOf(name(Col::Expired));
    fields.lokasi = indexOf(name(Col::Lokasi));
    fields.diskonPersen = indexOf(name(Col::DiskonPersen));
    fields.barangJasa = indexOf(name(Col::BarangJasa));
    return fields;
}

} // namespace

GoodsFields GoodsFields::Of(const QSqlRecord& record)
{
    return goodsFields([&](const QString& column) { return int(record.indexOf(column)); });
}

// The positions hold just for the result they were taken from; a statement with other columns or
// another order needs its own lookup.
GoodsFields GoodsFields::Of(const ListQuery& query)
{
    return goodsFields([&](const QString& column) { return query.field(column); });
}

// The fields must come from a result with the same column order as the record. Texts become
// optional strings, while prices, quantities, discount and expiry keep the stored variant, so a
// form can hand them back unchanged.
GoodsRow ReadGoodsRow(const QSqlRecord& record, const GoodsFields& fields)
{
    GoodsRow row;
    row.kode = storedText(record, fields.kode);
    row.nama = storedText(record, fields.nama);
    row.kategori = storedText(record, fields.kategori);
    row.satuan = storedText(record, fields.satuan);
    row.hargaBeli = storedValue(record, fields.hargaBeli);
    row.hargaJual = storedValue(record, fields.hargaJual);
    row.jumlah = storedValue(record, fields.jumlah);
    row.suplierKode = storedText(record, fields.suplierKode);
    row.suplierNama = storedText(record, fields.suplierNama);
    row.stokMin = storedValue(record, fields.stokMin);
    row.expired = storedValue(record, fields.expired);
    row.lokasi = storedText(record, fields.lokasi);
    row.diskonPersen = storedValue(record, fields.diskonPersen);
    row.barangJasa = storedText(record, fields.barangJasa);
    return row;
}

// Stops at the first fault and returns its message with the box it belongs to; a default
// GoodsCheck means the form passed. The order is code and name, prices, the optional numbers, then
// text lengths. Run it before GoodsEntryFrom, which converts without refusing anything.
GoodsCheck CheckGoodsForm(const GoodsForm& form)
{
    // A code or name of blanks only would be stored as an empty text: a
    // goods row nobody can find or tell apart.
    if (TrimBlanks(form.kode).isEmpty())
        return {QStringLiteral("    Isikan barcode / kode barang   "), GoodsBox::Kode};
    if (TrimBlanks(form.nama).isEmpty())
        return {QStringLiteral("    Isikan nama barang    "), GoodsBox::Nama};

    // A price is stored as the number it starts with: "1.500.000" would be
    // stored as 1.5, so only a plain number is taken.
    const struct {
        // A reference into the form, which outlives this array, so no text is copied.
        const QString& text;
        QString empty;
        QString what;
        GoodsBox box;
        bool kept;
    } prices[] = {{form.hargaBeli, QStringLiteral("  Isikan harga beli    "), QStringLiteral("Harga beli"),
                   GoodsBox::HargaBeli, form.keptHargaBeli.has_value()},
                  {form.hargaJual, QStringLiteral("  Isikan harga jual    "), QStringLiteral("Harga jual"),
                   GoodsBox::HargaJual, form.keptHargaJual.has_value()}};
    for (const auto& price : prices) {
        // A kept price goes back as stored and its box text is not used, so there is nothing to
        // check. A row whose stored price is 0 can therefore still have its other boxes changed.
        if (price.kept)
            continue;
        // A price whose leading number is not above 0 (none, 0, negative,
        // no digits to read) is asked for in the goods entry's own words;
        // a price read so is then held to the format, range and digits of
        // every entry form's amounts.
        if (!(LeadingNumber(price.text) > 0))
            return {price.empty, price.box};
        const AmountFault fault = CheckAmount(price.text, AmountBox::Price);
        // NotFilled is passed over because a price with nothing above 0 to read has already been
        // answered with the box's own question.
        if (fault != AmountFault::None && fault != AmountFault::NotFilled)
            return {AmountFaultMessage(price.what, fault), price.box};
    }

    // An empty quantity, minimum or discount is 0; none of them is below 0.
    const struct {
        const QString& text;
        QString what;
        GoodsBox box;
        bool kept;
    } numbers[] = {{form.jumlah, QStringLiteral("Stok (jumlah)"), GoodsBox::Jumlah, form.keptJumlah.has_value()},
                   {form.stokMin, QStringLiteral("Stok minimum"), GoodsBox::StokMin, form.keptStokMin.has_value()},
                   {form.diskonPersen, QStringLiteral("Diskon"), GoodsBox::DiskonPersen,
                    form.keptDiskonPersen.has_value()}};
    for (const auto& number : numbers) {
        // A blank box has to leave here, before the amount check, since these three numbers may be
        // left out.
        if (number.kept || blank(number.text))
            continue;
        // An empty message means the amount was accepted.
        if (const QString refused = AmountCheckMessage(number.what, number.text, AmountBox::Cost); !refused.isEmpty())
            return {refused, number.box};
        // Unlike a price, 0 is accepted here: a quantity of 0 passes and -1 is refused.
        if (LeadingNumber(number.text) < 0)
            return {NegativePriceMessage(number.what), number.box};
    }

    const struct {
        const QString& text;
        QString what;
        GoodsBox box;
    } texts[] = {{form.kode, QStringLiteral("Kode barang"), GoodsBox::Kode},
                 {form.nama, QStringLiteral("Nama barang"), GoodsBox::Nama},
                 {form.kategori, QStringLiteral("Kategori"), GoodsBox::Kategori},
                 {form.satuan, QStringLiteral("Satuan"), GoodsBox::Satuan},
                 {form.suplierKode, QStringLiteral("Kode suplier"), GoodsBox::SuplierKode},
                 {form.suplierNama, QStringLiteral("Nama suplier"), GoodsBox::SuplierNama},
                 {form.lokasi, QStringLiteral("Lokasi"), GoodsBox::Lokasi}};
    // Measured after trimming, because GoodsEntryFrom stores the trimmed text; blanks at the ends
    // do not count towards the limit.
    for (const auto& text : texts)
        if (!FitsTextColumn(TrimBlanks(text.text)))
            return {TooLongMessage(text.what, TextColumnLength), text.box};
    return {};
}

namespace {

// A number box's value: the stored one it was filled with while left as it
// was, else the number typed.
std::optional<double> goodsNumber(const QString& typed, const std::optional<QVariant>& kept)
{
    // A kept null stays nullopt and so stays a null in the table, whereas a typed text is turned
    // into a number.
    if (kept)
        return StoredNumber(*kept);
    return LeadingNumber(typed);
}

} // namespace

// Expects a form that CheckGoodsForm has passed. Each text is trimmed here, so what is stored is
// the same text whose length was checked.
GoodsEntry GoodsEntryFrom(const GoodsForm& form)
{
    GoodsEntry entry;
    entry.kode = TrimBlanks(form.kode);
    entry.nama = TrimBlanks(form.nama);
    entry.kategori = TrimBlanks(form.kategori);
    entry.satuan = TrimBlanks(form.satuan);
    entry.hargaBeli = goodsNumber(form.hargaBeli, form.keptHargaBeli);
    entry.hargaJual = goodsNumber(form.hargaJual, form.keptHargaJual);
    entry.jumlah = goodsNumber(form.jumlah, form.keptJumlah);
    entry.suplierKode = TrimBlanks(form.suplierKode);
    entry.suplierNama = TrimBlanks(form.suplierNama);
    entry.stokMin = goodsNumber(form.stokMin, form.keptStokMin);
    entry.expired = form.expired;
    entry.lokasi = TrimBlanks(form.lokasi);
    entry.diskonPersen = goodsNumber(form.diskonPersen, form.keptDiskonPersen);
    // Upper case, so that the same choice typed as "b" or "B" is stored in one form.
    entry.barangJasa = TrimBlanks(form.barangJasa).toUpper();
    // The stored variants themselves, next to the numbers already converted from them. The expiry
    // is here too: a kept date is written back as it was read, whatever day entry.expired holds.
    const struct {
        const char* column;
        const std::optional<QVariant>& kept;
    } kept[] = {{Col::HargaBeli, form.keptHargaBeli}, {Col::HargaJual, form.keptHargaJual},
                {Col::Jumlah, form.keptJumlah},       {Col::StokMin, form.keptStokMin},
                {Col::Expired, form.keptExpired},     {Col::DiskonPersen, form.keptDiskonPersen}};
    // The key is made by name() from the same constants as entryColumns(); bindEntry looks the
    // kept value up by that text and would miss any other spelling.
    for (const auto& box : kept)
        if (box.kept)
            entry.kept.insert(name(box.column), *box.kept);
    return entry;
}

// The gain as a percentage of the buying price, rounded to two decimals: bought at 3 and sold at 4
// gives 33.333..., times 100 rounded to 3333, divided back to 33.33. A selling price below the
// buying price gives a negative margin.
QString MarginText(const QString& hargaBeli, const QString& hargaJual)
{
    const double beli = LeadingNumber(hargaBeli);
    const double jual = LeadingNumber(hargaJual);
    // Without a buying price there is nothing to divide by, so the margin is shown as 0.
    if (beli == 0)
        return QStringLiteral("0");
    return NumberText(std::nearbyint((jual - beli) / beli * 100 * 100) / 100);
}

// The word "semua" in any letter case, with or without blanks around it, switches the filter off.
// An empty box does filter: it selects the goods whose column holds the empty text.
bool FilterApplies(const QString& boxText)
{
    return boxText.trimmed().toLower() != QLatin1String("semua");
}

ListStatement GoodsListStatement(const SqlDialect& dialect, const GoodsFilters& filters)
{
    ListStatement statement;
    // LENGTH leaves out an empty and a null name alike, on both roads.
    statement.sql = QStringLiteral("SELECT * FROM %1 WHERE LENGTH(%2) > 0").arg(table(), name(Col::Nama));
    // With a category chosen and the other three boxes on "Semua", just one condition and one
    // value are added.
    const struct {
        const QString& text;
        const char* column;
    } boxes[] = {{filters.kategori, Col::Kategori},
                 {filters.suplierKode, Col::SuplierKode},
                 {filters.satuan, "Satuan"},
                 {filters.barangJasa, Col::BarangJasa}};
    for (const auto& box : boxes)
        if (FilterApplies(box.text)) {
            statement.sql += QStringLiteral(" AND %1 = ?").arg(name(box.column));
            // Added together with its question mark, so the values stay in the order in which the
            // marks stand in the statement.
            statement.values << textValue(box.text);
        }
    // Comes after the loop because conditions can no longer be appended once the order is set.
    statement.sql += QStringLiteral(" ORDER BY %1").arg(name(Col::Kode));
    Q_UNUSED(dialect);
    return statement;
}

// The six columns are searched as one joined expression, so a single mark and a single value serve
// them all. The percent signs let the text stand anywhere in it. Unlike GoodsListStatement, this
// sets no order and does not leave out goods without a name.
ListStatement GoodsSearchStatement(const SqlDialect& dialect, const QString& text)
{
    const QString joined = dialect.concat({name(Col::Kode), name(Col::Nama), name(Col::Kategori),
                                           name(Col::SuplierKode), name(Col::SuplierNama), name(Col::Lokasi)});
    ListStatement statement;
    statement.sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table(), dialect.likeCondition(joined));
    statement.values << dialect.likeValue(QLatin1Char('%') + text + QLatin1Char('%'));
    return statement;
}

GoodsLookup FindGoods(QSqlDatabase database, const QString& kode)
{
    GoodsLookup lookup;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table(), name(Col::Kode))))
        return lookup;
    query.addBindValue(kode);
    if (!query.exec())
        return lookup;
    // From here on the database has answered: ok with no row means that the code is not there,
    // while ok left false means that it could not be asked.
    lookup.ok = true;
    if (query.next()) {
        const QSqlRecord record = query.record();
        lookup.row = ReadGoodsRow(record, GoodsFields::Of(record));
    }
    return lookup;
}

WriteOutcome AddGoods(QSqlDatabase database, const GoodsEntry& entry)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList marks;
    for (qsizetype i = 0; i < entryColumns().size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table(), entryColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        return failed(query);
    bindEntry(query, dialect, entry);
    WriteOutcome outcome;
    // The insert is tried first and the code is looked up only after a refusal, so no other
    // terminal can slip in between a check and the insert. The database's error text stays in the
    // outcome beside KeyExists.
    if (change(query, outcome) < 0 && goodsWithKey(database, entry.kode) > 0)
        outcome.result = WriteResult::KeyExists;
    return outcome;
}

// shownKode is the code that finds the row, entry.kode the one it will carry afterwards; they
// differ when the code itself was edited.
WriteOutcome UpdateGoods(QSqlDatabase database, const QString& shownKode, const GoodsEntry& entry)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList sets;
    for (const QString& column : entryColumns())
        sets << column + QStringLiteral(" = ?");
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(table(), sets.join(QStringLiteral(", ")), name(Col::Kode))))
        return failed(query);
    bindEntry(query, dialect, entry);
    // Bound last, since the WHERE mark follows all the SET marks.
    query.addBindValue(shownKode);
    WriteOutcome outcome;
    const int changed = change(query, outcome);
    if (changed < 0) {
        // A change of letter case alone, "abc1" to "ABC1", is the same key. The lookup would then
        // find the very row being saved and blame a duplicate for some other failure.
        const bool newCode = entry.kode.compare(shownKode, Qt::CaseInsensitive) != 0;
        if (newCode && goodsWithKey(database, entry.kode) > 0)
            outcome.result = WriteResult::KeyExists;
        return outcome;
    }
    if (changed > 0)
        return outcome;
    // The server counts only rows whose values changed: a save of the same
    // values still finds its row.
    const int rows = goodsWithKey(database, shownKode);
    // No row carries the shown code any more, for example because another terminal deleted or
    // renamed it.
    if (rows == 0)
        return {WriteResult::NoRow, QString()};
    // A count of -1 means the check itself failed, so the save is not reported as stored.
    return {rows > 0 ? WriteResult::Stored : WriteResult::Failed, QString()};
}

WriteOutcome DeleteGoods(QSqlDatabase database, const QString& kode)
{
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(), name(Col::Kode))))
        return failed(query);
    query.addBindValue(kode);
    WriteOutcome outcome;
    // Only a count of 0 becomes NoRow; a refused statement gives -1 and keeps Failed with its
    // error text.
    if (change(query, outcome) == 0)
        outcome.result = WriteResult::NoRow;
    return outcome;
}

// Reads back what AutoCodeText writes: the first three characters are passed over, so "BRG0012"
// gives 12. A null, a text of three characters or fewer, or one with no digit after them gives 0.
qint64 CounterNumber(const QVariant& nilai)
{
    if (nilai.isNull())
        return 0;
    const QString text = nilai.toString();
    qint64 number = 0;
    int digits = 0;
    // Blanks are skipped as in every number the shop reads; at most fifteen
    // digits keep the count within range.
    for (qsizetype i = 3; i < text.size() && digits < 15; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        // The number ends at the first other character: "BRG12A7" gives 12.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        number = number * 10 + (c.unicode() - '0');
        ++digits;
    }
    return number;
}

// Four digits are the least, not the most: 12 gives "BRG0012" and 12345 gives "BRG12345".
QString AutoCodeText(qint64 number)
{
    return QStringLiteral("BRG") + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

namespace {

const QString CounterName = QStringLiteral("KodeBarang");

// One try: read, pass over taken codes, write, commit.
AutoCode advanceCounter(QSqlDatabase database)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString counters = name(Tbl::KodeAuto);
    // The transaction covers the read, the search for a free code and the write, so that two
    // terminals do not take the same number. Every return below must end it, by commit or by
    // rollback.
    if (!dialect.beginWriteTransaction(database))
        return {QString(), database.lastError().text()};
    auto fail = [&database](const QSqlQuery& query) {
        const QString error = query.lastError().text();
        database.rollback();
        return AutoCode{QString(), error};
    };
    QSqlQuery read(database);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                     .arg(name(Col::Nilai), counters, name(Col::Jenis), dialect.lockingRead()));
    read.addBindValue(CounterName);
    if (!read.exec())
        return fail(read);
    // Remembered because it decides below between updating the counter row and inserting the first
    // one. Without a row, counting starts at BRG0001.
    const bool exists = read.next();
    qint64 number = exists ? CounterNumber(read.value(0)) : 0;
    // Releases the result before other statements run on the same connection.
    read.finish();

    QString code;
    // Goods can carry such a code without the counter knowing, for instance when it was typed by
    // hand. With the counter at BRG0012 and BRG0013 already in the table, the loop passes on to
    // BRG0014.
    for (;;) {
        code = AutoCodeText(++number);
        const int taken = goodsWithKey(database, code);
        if (taken < 0) {
            database.rollback();
            return {QString(), database.lastError().text()};
        }
        if (taken == 0)
            break;
    }

    QSqlQuery write(database);
    if (exists) {
        write.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(counters, name(Col::Nilai), name(Col::Jenis)));
        // The counter keeps the whole code as text, not the bare number, which is why
        // CounterNumber skips the prefix. Codes passed over in the loop are covered by it as well
        // and are not tried again next time.
        write.addBindValue(code);
        write.addBindValue(CounterName);
    } else {
        write.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(counters, name(Col::Jenis), name(Col::Nilai)));
        write.addBindValue(CounterName);
        write.addBindValue(code);
    }
    if (!write.exec())
        return fail(write);
    if (!database.commit()) {
        // Read before the rollback, which can put an error of its own in its place.
        const QString error = database.lastError().text();
        database.rollback();
        return {QString(), error};
    }
    return {code, QString()};
}

} // namespace

// The counter is committed before the goods are saved, so a code that ends up unused leaves a gap
// in the numbering.
AutoCode NextAutoCode(QSqlDatabase database)
{
    // Two terminals that both find no counter row yet can meet in a deadlock
    // on the server; the one the server turned away tries again.
    AutoCode code;
    for (int attempt = 0; attempt < 3; ++attempt) {
        code = advanceCounter(database);
        // An empty code is the sign of failure. Any failure is tried again, not just a deadlock,
        // and after the third the last error goes to the caller.
        if (!code.code.isEmpty())
            break;
    }
    return code;
}

// Gives nullopt when the query fails and an empty list when the table has no rows. The names are
// placed straight into the statement, so they must be the program's own constants, never typed
// text.
std::optional<QStringList> ColumnValues(QSqlDatabase database, const char* tableName, const char* column,
                                        bool skipNulls, const char* orderBy)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(name(column), name(tableName));
    if (orderBy)
        sql += QStringLiteral(" ORDER BY %1").arg(name(orderBy));
    if (!query.exec(sql))
        return std::nullopt;
    QStringList values;
    while (query.next()) {
        // Without skipNulls a null is listed as an empty text.
        if (query.isNull(0) && skipNulls)
            continue;
        values << query.value(0).toString();
    }
    return values;
}

// Gives nullopt both when no supplier has the code and when the database refuses. A supplier found
// with a null name gives an empty text instead.
std::optional<QString> SupplierName(QSqlDatabase database, const QString& kode)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(name(Col::Nama), name(Tbl::MASTERSUPLIER),
                                KeyMatchesCondition(SqlDialect::forDatabase(database),
                                                    QString::fromLatin1(Tbl::MASTERSUPLIER)))))
        return std::nullopt;
    query.addBindValue(TrimBlanks(kode));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

WriteOutcome AddPickEntry(QSqlDatabase database, const PickList& list, const QString& text)
{
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(name(list.table), name(list.column))))
        return failed(query);
    // An empty text is stored as such and not as a null, so that the "= ?" in DeletePickEntry can
    // find it again.
    query.addBindValue(textValue(text));
    WriteOutcome outcome;
    change(query, outcome);
    return outcome;
}

WriteOutcome DeletePickEntry(QSqlDatabase database, const PickList& list, const QString& text)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QSqlQuery query(database);
    // Asks for the first matching row only, so when an entry stands in the list twice, one
    // deletion leaves the other in place.
    if (!query.prepare(dialect.deleteFirstRowStatement(name(list.table), name(list.column) + QStringLiteral(" = ?"))))
        return failed(query);
    query.addBindValue(textValue(text));
    WriteOutcome outcome;
    if (change(query, outcome) == 0)
        outcome.result = WriteResult::NoRow;
    return outcome;
}
