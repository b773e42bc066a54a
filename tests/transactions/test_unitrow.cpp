// The unit row's statements, on the embedded road and on the server.
#include "entryfixture.h"

#include "foundation/listtexts.h"
#include "transactions/unitrow.h"

namespace {

// Drains the query from its current position and keeps one column of each row as text, so a NULL
// comes out as an empty string. A statement that failed and one that found no rows both give an
// empty list; a test that must tell them apart asks isActive() itself.
QStringList column(QSqlQuery query, int index)
{
    QStringList values;
    while (query.isActive() && query.next())
        values << query.value(index).toString();
    return values;
}

} // namespace

// Holds each scenario once as a protected method that opens no database, so the two derived
// fixtures can run the same expectations on either road. A test has to open its database before it
// calls a scenario.
class UnitRowTest : public EntryTest {
protected:
    // A purchase keys its row by the second of the save and the trimmed serial,
    // keeps the serial as typed and leaves every later column empty.
    void purchaseRow()
    {
        // The serial has blanks at both ends and the price has them inside as well, so the checks
        // below can tell a value kept as typed from one that was cleaned.
        const PurchaseEntry entry{.nomorSeri = QStringLiteral(" 123456789012345 "),
                                  .namaBarang = QStringLiteral("Nokia 'N70'"),
                                  .kondisiBarang = QStringLiteral("baru"),
                                  .deskripsiBarang = QStringLiteral("dus\r\nlengkap"),
                                  .hargaBeli = QStringLiteral(" 1 500 000 "),
                                  .namaPenjual = QStringLiteral("Budi"),
                                  .alamatPenjual = QString(),
                                  .nomorHPPenjual = QStringLiteral("0812")};
        // The time of the save is an argument, which makes the key predictable: 10 March 2012 at
        // 14:05:09 becomes the head 20120310-140509, followed by the serial without its blanks.
        const WriteOutcome outcome = AddPurchase(db(), entry, At(2012, 3, 10, 14, 5, 9));
        ASSERT_TRUE(outcome.stored()) << outcome.error.toStdString();
        const QString kode = QStringLiteral("20120310-140509-123456789012345");
        const QVariantMap row = storedRow(kode);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value(Tx(Col::NomorSeri)).toString(), entry.nomorSeri);
        EXPECT_EQ(row.value(Tx(Col::NamaBarang)).toString(), entry.namaBarang);
        EXPECT_EQ(row.value(Tx(Col::KondisiBarang)).toString(), QStringLiteral("baru"));
        EXPECT_EQ(row.value(Tx(Col::DeskripsiBarang)).toString(), entry.deskripsiBarang);
        // Blanks between the digits go too, not just those at the ends: " 1 500 000 " is stored as
        // 1500000.
        EXPECT_EQ(row.value(Tx(Col::HargaBeli)).toString(), QStringLiteral("1500000"));
        EXPECT_EQ(row.value(Tx(Col::NamaPenjual)).toString(), QStringLiteral("Budi"));
        EXPECT_EQ(row.value(Tx(Col::NomorHPPenjual)).toString(), QStringLiteral("0812"));
        // The purchase date is expected without the 14:05:09 of the save; that time survives only
        // in the key.
        EXPECT_EQ(ReadDateTime(row.value(Tx(Col::TanggalPembelian))), At(2012, 3, 10));
        EXPECT_EQ(row.value(Tx(Col::StatusTerjual)).toString(), QStringLiteral("BELUM TERJUAL"));
        // These must be NULL, not 0 or empty text: SaveCosts writes 0 for a cost left blank, so
        // NULL still shows that no costs were ever saved.
        for (const char* empty : {Col::NamaSparePart, Col::BiayaSparePart, Col::TanggalSparePart, Col::BiayaService,
                                  Col::BiayaNilaiTambah, Col::BiayaLainlain, Col::HargaJual, Col::NamaPembeli,
                                  Col::TanggalPenjualan, Col::StatusKeuntungan, Col::Laba, Col::Keterangan})
            EXPECT_TRUE(row.value(Tx(empty)).isNull()) << empty;

        // The same serial (blanks aside) within the same second makes the
        // same key: refused, and said so; a second later it is a new row.
        PurchaseEntry again = entry;
        again.nomorSeri = QStringLiteral("123456789012345");
        EXPECT_EQ(AddPurchase(db(), again, At(2012, 3, 10, 14, 5, 9)).result, WriteResult::KeyExists);
        EXPECT_EQ(unitCount(), 1);
        // The serial alone is not unique. At 14:05:10 the head becomes 20120310-140510, so the
        // same serial is stored a second time without complaint.
        EXPECT_TRUE(AddPurchase(db(), again, At(2012, 3, 10, 14, 5, 10)).stored());
        EXPECT_EQ(unitCount(), 2);
    }

    // Earlier purchases and the unsold unit are found whatever blanks stand
    // around either serial and whatever its letter case; quotes are text.
    void lookups()
    {
        // Three rows carry the serial ab'1 in different case and spacing. The fourth, ab'12,
        // merely begins with it and must stay out of the results, which rules out a prefix match.
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-ab'1"), QStringLiteral(" ab'1"), QStringLiteral("Sold one")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120302-100000-AB'1"), QStringLiteral("AB'1  "), QStringLiteral("Second")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120303-100000-ab'1"), QStringLiteral("ab'1"), QStringLiteral("Third")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120303-100000-other"), QStringLiteral("ab'12"), QStringLiteral("Other")));
        QSqlQuery sell(db());
        // The oldest of the three becomes the sold one, so a lookup that ignored the status would
        // return it first and fail the check on the unsold unit.
        sell.prepare(QStringLiteral("UPDATE TRANSAKSIJUALBELI SET StatusTerjual = ? WHERE Kode = ?"));
        sell.addBindValue(Tx(StatusSudahTerjual));
        sell.addBindValue(QStringLiteral("20120301-100000-ab'1"));
        ASSERT_TRUE(sell.exec());

        const auto earlier = EarlierPurchases(db(), QStringLiteral("  Ab'1 "));
        ASSERT_TRUE(earlier.has_value());
        // A sold unit still counts as an earlier purchase, hence three rows and not two.
        ASSERT_EQ(earlier->size(), 3u);
        EXPECT_EQ((*earlier)[0].namaBarang, QStringLiteral("Sold one"));
        EXPECT_EQ((*earlier)[2].namaBarang, QStringLiteral("Third"));
        // The date comes from its own column and is not cut out of the key: this row's key starts
        // with 20120301, yet its purchase date is 5 March.
        EXPECT_EQ((*earlier)[0].tanggalPembelian, At(2012, 3, 5));

        // The sold row is passed over; of two unsold rows the older key wins.
        const UnitLookup unsold = FindUnsoldUnit(db(), QStringLiteral("ab'1 "));
        ASSERT_TRUE(unsold.ok);
        ASSERT_TRUE(unsold.row.has_value());
        EXPECT_EQ(unsold.row->kode, QStringLiteral("20120302-100000-AB'1"));
        // The row gives back the serial as stored, trailing blanks included; trimming and case
        // folding serve the comparison only.
        EXPECT_EQ(unsold.row->nomorSeri, QStringLiteral("AB'1  "));
        EXPECT_FALSE(unsold.row->biayaSparePart.has_value());
        // A cost that was never entered does not keep UnitCost from giving a sum; here it comes to
        // 1000000.
        EXPECT_DOUBLE_EQ(UnitCost(*unsold.row), 1000000);

        // "ab" is the start of a stored serial but equal to none. Finding nothing leaves ok true
        // with an empty row, while ok is false when the statement itself fails.
        const UnitLookup none = FindUnsoldUnit(db(), QStringLiteral("ab"));
        EXPECT_TRUE(none.ok);
        EXPECT_FALSE(none.row.has_value());
        EXPECT_TRUE(FindUnit(db(), QStringLiteral("20120303-100000-other")).row.has_value());
        // Pasted between quotes in the statement, this text would make the condition true for
        // every row. Finding no row shows that it is compared as a plain key.
        EXPECT_FALSE(FindUnit(db(), QStringLiteral("' OR ''='")).row.has_value());
    }

    // A sale writes exactly the row it was given, and only while it is
    // unsold: another terminal that sold it first wins, and the second sale
    // changes nothing.
    void saleOnTwoTerminals()
    {
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-77"), QStringLiteral("77"), QStringLiteral("First")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120302-100000-77"), QStringLiteral("77"), QStringLiteral("Second")));
        // Both lookups run before either sale, so the two connections hold the same key and the
        // second sale works from a row that is out of date by then.
        const UnitLookup here = FindUnsoldUnit(db(), QStringLiteral("77"));
        const UnitLookup there = FindUnsoldUnit(other(), QStringLiteral("77"));
        ASSERT_TRUE(here.row && there.row);
        ASSERT_EQ(here.row->kode, there.row->kode);

        const SaleEntry theirs{.hargaJual = QStringLiteral("1200000"), .namaPembeli = QStringLiteral("Ani")};
        ASSERT_TRUE(SaveSale(other(), there.row->kode, theirs, QDate(2012, 3, 10)).stored());
        const SaleEntry ours{.hargaJual = QStringLiteral("1300000"), .namaPembeli = QStringLiteral("Tono")};
        // The status has to be tested in the write itself, since the earlier lookup still said
        // unsold. A sale that matches no unsold row reports NoRow, not Failed.
        EXPECT_EQ(SaveSale(db(), here.row->kode, ours, QDate(2012, 3, 11)).result, WriteResult::NoRow);

        const QVariantMap sold = storedRow(QStringLiteral("20120301-100000-77"));
        EXPECT_EQ(sold.value(Tx(Col::NamaPembeli)).toString(), QStringLiteral("Ani"));
        EXPECT_EQ(sold.value(Tx(Col::HargaJual)).toString(), QStringLiteral("1200000"));
        EXPECT_EQ(ReadDateTime(sold.value(Tx(Col::TanggalPenjualan))), At(2012, 3, 10));
        EXPECT_EQ(sold.value(Tx(Col::StatusTerjual)).toString(), QStringLiteral("SUDAH TERJUAL"));
        // The second unit shares the serial 77. It stays unsold because a sale goes by key; an
        // update by serial would have sold both.
        const QVariantMap untouched = storedRow(QStringLiteral("20120302-100000-77"));
        EXPECT_EQ(untouched.value(Tx(Col::StatusTerjual)).toString(), QStringLiteral("BELUM TERJUAL"));
        EXPECT_TRUE(untouched.value(Tx(Col::NamaPembeli)).isNull());

        // The next lookup of the serial now finds the other unit.
        EXPECT_EQ(FindUnsoldUnit(db(), QStringLiteral("77")).row->kode, QStringLiteral("20120302-100000-77"));
        // A negative price is accepted and stored as typed, and a missing buyer name does not hold
        // up the sale.
        const SaleEntry negative{.hargaJual = QStringLiteral("-5"), .alamatPembeli = QStringLiteral("Jl. \"A\"")};
        EXPECT_TRUE(SaveSale(db(), QStringLiteral("20120302-100000-77"), negative, QDate(2012, 3, 11)).stored());
        EXPECT_EQ(stored(QStringLiteral("20120302-100000-77"), Col::HargaJual).toString(), QStringLiteral("-5"));
        EXPECT_EQ(stored(QStringLiteral("20120302-100000-77"), Col::NamaPembeli).toString(), QString());
        // An unknown key gives the same result as a unit already sold, so a caller cannot tell the
        // two apart from NoRow alone.
        EXPECT_EQ(SaveSale(db(), QStringLiteral("no such key"), negative, QDate(2012, 3, 11)).result, WriteResult::NoRow);
    }

    // Costs overwrite all eight columns; saving them again unchanged is
    // still a stored save, and a unit deleted meanwhile is not.
    void costs()
    {
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-100000-55"), QStringLiteral("55"), QStringLiteral("Unit")));
        // The four costs cover a whole number, a decimal, an empty field and text that is no
        // number. The last two are both stored as 0, and neither makes the save fail.
        const CostEntry entry{.namaSparePart = QStringLiteral("LCD\nbaterai"),
                              .biayaSparePart = QStringLiteral("150000"),
                              .namaService = QStringLiteral("ganti 'flex'"),
                              .biayaService = QStringLiteral("1500.5"),
                              .namaNilaiTambah = QString(),
                              .biayaNilaiTambah = QString(),
                              .namaLainlain = QStringLiteral("ongkir"),
                              .biayaLainlain = QStringLiteral("abc")};
        ASSERT_TRUE(SaveCosts(db(), QStringLiteral("20120301-100000-55"), entry).stored());
        const QVariantMap row = storedRow(QStringLiteral("20120301-100000-55"));
        EXPECT_EQ(row.value(Tx(Col::NamaSparePart)).toString(), QStringLiteral("LCD\nbaterai"));
        EXPECT_EQ(row.value(Tx(Col::BiayaSparePart)).toString(), QStringLiteral("150000"));
        EXPECT_EQ(row.value(Tx(Col::NamaService)).toString(), QStringLiteral("ganti 'flex'"));
        EXPECT_EQ(row.value(Tx(Col::BiayaService)).toString(), QStringLiteral("1500.5"));
        EXPECT_EQ(row.value(Tx(Col::BiayaNilaiTambah)).toString(), QStringLiteral("0"));
        EXPECT_EQ(row.value(Tx(Col::BiayaLainlain)).toString(), QStringLiteral("0"));
        // Saving costs sets no dates, not even for the costs that were filled in, and leaves the
        // sale columns and the status alone.
        for (const char* untouched : {Col::TanggalSparePart, Col::TanggalService, Col::TanggalNilaiTambah,
                                      Col::TanggalLainlain, Col::HargaJual, Col::TanggalPenjualan})
            EXPECT_TRUE(row.value(Tx(untouched)).isNull()) << untouched;
        EXPECT_EQ(row.value(Tx(Col::StatusTerjual)).toString(), QStringLiteral("BELUM TERJUAL"));

        // By default the server counts the rows an UPDATE changed, not those it matched, so an
        // identical save may report zero, just as a missing row does. This check and the one after
        // the delete keep the two cases apart.
        EXPECT_TRUE(SaveCosts(db(), QStringLiteral("20120301-100000-55"), entry).stored());
        QSqlQuery remove(other());
        remove.prepare(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI WHERE Kode = ?"));
        remove.addBindValue(QStringLiteral("20120301-100000-55"));
        ASSERT_TRUE(remove.exec());
        EXPECT_EQ(SaveCosts(db(), QStringLiteral("20120301-100000-55"), entry).result, WriteResult::NoRow);
    }

    // The picker lists what is not sold; the cost list filters by condition
    // and status, oldest first; both searches take the text as a bound
    // pattern over the joined purchase columns.
    void lists()
    {
        // The unit with the newest key goes in first, so the oldest-first order expected of the
        // cost list cannot come from the order of insertion.
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-090000-B2"), QStringLiteral(" B2 "), QStringLiteral("Beta"),
                                 QStringLiteral("BARU"), QStringLiteral("900")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120301-090000-A1"), QStringLiteral("A1"), QStringLiteral("Alpha"),
                                 QStringLiteral("BEKAS")));
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120302-090000-C3")},
                                {Tx(Col::NomorSeri), QStringLiteral("C3")},
                                {Tx(Col::NamaBarang), QStringLiteral("O'Neil")},
                                {Tx(Col::KondisiBarang), QStringLiteral("BEKAS")},
                                {Tx(Col::NamaPenjual), QStringLiteral("Siti")},
                                {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120303-090000-D4")},
                                {Tx(Col::NomorSeri), QStringLiteral("D4")},
                                {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}}));
        // This unit has no status at all. The picker leaves it out, so it wants the unsold status
        // itself and not merely the absence of a sale.
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120304-090000-E5")},
                                {Tx(Col::NomorSeri), QStringLiteral("E5")},
                                {Tx(Col::NamaBarang), QStringLiteral("No status")}}));

        // The order of the picker is not part of the check, hence the sort; " B2 " comes first
        // because a blank sorts before letters.
        QStringList picker = column(SelectUnsoldUnits(db()), 0);
        picker.sort();
        EXPECT_EQ(picker, (QStringList{QStringLiteral(" B2 "), QStringLiteral("A1"), QStringLiteral("D4")}));
        EXPECT_EQ(column(SearchUnsoldUnits(db(), QStringLiteral("20120305")), 0), QStringList{QStringLiteral(" B2 ")});
        // "Beta" then "BARU": a match across two columns; the price is searched too.
        EXPECT_EQ(column(SearchUnsoldUnits(db(), QStringLiteral("taBA")), 0), QStringList{QStringLiteral(" B2 ")});
        // The columns are joined without a separator, so the condition BARU and the price 900 read
        // as BARU900.
        EXPECT_EQ(column(SearchUnsoldUnits(db(), QStringLiteral("BARU900")), 0), QStringList{QStringLiteral(" B2 ")});
        // The name matches, but that unit is sold, and a search in the picker stays within the
        // unsold units.
        EXPECT_TRUE(column(SearchUnsoldUnits(db(), QStringLiteral("O'Neil")), 0).isEmpty());
        // Empty text matches all three unsold units, including D4, which has no name, condition or
        // seller. In SQL a NULL operand can turn a whole joined text into NULL, which no pattern
        // matches, so missing columns must not spoil the join.
        EXPECT_EQ(column(SearchUnsoldUnits(db(), QString()), 0).size(), 3);

        // "Semua" lifts the filter whatever its case and the blanks around it. D4 is unsold but
        // has no condition, and it is absent here although the picker lists it. Column 0 is the
        // key in this list and the serial in the picker.
        EXPECT_EQ(column(SelectCostList(db(), QStringLiteral(" Semua "), QStringLiteral("BELUM TERJUAL")), 0),
                  (QStringList{QStringLiteral("20120301-090000-A1"), QStringLiteral("20120305-090000-B2")}));
        EXPECT_EQ(column(SelectCostList(db(), QStringLiteral("bekas"), QStringLiteral("semua")), 0),
                  (QStringList{QStringLiteral("20120301-090000-A1"), QStringLiteral("20120302-090000-C3")}));
        EXPECT_EQ(column(SelectCostList(db(), QStringLiteral("SEMUA"), QStringLiteral("SUDAH TERJUAL")), 0),
                  QStringList{QStringLiteral("20120302-090000-C3")});
        // The condition is compared as a whole: BEK does not find BEKAS, whereas a search would
        // accept part of a word.
        EXPECT_TRUE(column(SelectCostList(db(), QStringLiteral("BEK"), QStringLiteral("SEMUA")), 0).isEmpty());
        EXPECT_EQ(column(SearchCostList(db(), QStringLiteral("o'neil")), 0), QStringList{QStringLiteral("20120302-090000-C3")});
        // A wildcard typed keeps its meaning: every row, names or not.
        EXPECT_EQ(column(SearchCostList(db(), QStringLiteral("%")), 0).size(), 5);

        // The date columns are read by position, so reordering the select list breaks these
        // checks. The first row is A1, with its purchase date in column 5 and no date in column 8,
        // which is shown as empty text.
        QSqlQuery dates = SelectCostList(db(), QStringLiteral("semua"), QStringLiteral("semua"));
        ASSERT_TRUE(dates.next());
        EXPECT_EQ(ListDateText(dates.value(5)), QStringLiteral("05-Mar-2012"));
        EXPECT_EQ(ListDateText(dates.value(8)), QString());
    }

    // A backslash typed into a search stands for itself on both roads (the
    // server reads it as an escape by default); % and _ stay wildcards.
    void backslashSearches()
    {
        // The two names differ by a single backslash, written doubled in the source. Each typed
        // text below can therefore show whether the backslash was matched, dropped or taken as an
        // escape.
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120306-090000-F6"), QStringLiteral("F6"),
                                 QStringLiteral("Kabel C:\\tmp"), QStringLiteral("BARU")));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120306-090000-G7"), QStringLiteral("G7"),
                                 QStringLiteral("Kabel C:tmp"), QStringLiteral("BARU")));
        // Read as an escape, C:\tmp would turn into C:tmp and find G7 in place of F6. The
        // underscore needs exactly one character, so it matches the backslash in F6 but nothing in
        // G7; the percent sign also matches no character and finds both.
        const struct {
            QString typed;
            QStringList serials;
        } cases[] = {
            {QStringLiteral("C:\\tmp"), {QStringLiteral("F6")}},
            {QStringLiteral("C:\\t"), {QStringLiteral("F6")}},
            {QStringLiteral("C:\\\\tmp"), {}},
            {QStringLiteral("C:_tmp"), {QStringLiteral("F6")}},
            {QStringLiteral("C:%tmp"), {QStringLiteral("F6"), QStringLiteral("G7")}},
            {QStringLiteral("C:tmp"), {QStringLiteral("G7")}},
        };
        for (const auto& c : cases) {
            QStringList picked = column(SearchUnsoldUnits(db(), c.typed), 0);
            picked.sort();
            EXPECT_EQ(picked, c.serials) << c.typed.toStdString();
            // The serial is column 1 in the cost list, so both searches can be held against the
            // same expected serials, which are written in sorted order.
            QStringList costed = column(SearchCostList(db(), c.typed), 1);
            costed.sort();
            EXPECT_EQ(costed, c.serials) << c.typed.toStdString();
        }
    }
};

// The derived fixtures add nothing; they give each road its own suite name, so the tests of one
// road can be run by filter.
class UnitRowSqlite : public UnitRowTest {};
class UnitRowMysql : public UnitRowTest {};

TEST_F(UnitRowSqlite, PurchaseRowAndItsKey) { openSqlite(); purchaseRow(); }
TEST_F(UnitRowSqlite, LookupsIgnoreBlanksAroundTheSerial) { openSqlite(); lookups(); }
TEST_F(UnitRowSqlite, SaleChangesOnlyAnUnsoldRowOnce) { openSqlite(); saleOnTwoTerminals(); }
TEST_F(UnitRowSqlite, CostsAreStoredOnlyOnAnExistingRow) { openSqlite(); costs(); }
TEST_F(UnitRowSqlite, ListsAndSearches) { openSqlite(); lists(); }
TEST_F(UnitRowSqlite, BackslashInASearchIsLiteral) { openSqlite(); backslashSearches(); }

TEST_F(UnitRowMysql, PurchaseRowAndItsKey)
{
    REQUIRE_TEST_SERVER(server);
    // The server tests of this fixture all pass the same name, and purchaseRow expects exactly one
    // row and then two. The scenarios therefore depend on starting with an empty table.
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    purchaseRow();
}

TEST_F(UnitRowMysql, LookupsIgnoreBlanksAroundTheSerial)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    lookups();
}

TEST_F(UnitRowMysql, SaleChangesOnlyAnUnsoldRowOnce)
{
    // The macro has to come first, because it brings in the server variable that openMysql takes.
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    saleOnTwoTerminals();
}

TEST_F(UnitRowMysql, CostsAreStoredOnlyOnAnExistingRow)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    costs();
}

TEST_F(UnitRowMysql, ListsAndSearches)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    lists();
}

TEST_F(UnitRowMysql, BackslashInASearchIsLiteral)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_unitrow"));
    backslashSearches();
}

TEST_F(UnitRowSqlite, RefusedStatementIsAFailureNotADuplicate)
{
    openSqlite();
    QSqlQuery drop(db());
    // With the table gone, every statement fails for a reason other than a duplicate key or a
    // missing row, so each function has to show its failure in its own way.
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE TRANSAKSIJUALBELI")));
    const WriteOutcome outcome = AddPurchase(db(), {.nomorSeri = QStringLiteral("1"), .namaBarang = QStringLiteral("x")}, now);
    EXPECT_EQ(outcome.result, WriteResult::Failed);
    EXPECT_FALSE(outcome.error.isEmpty());
    // No value at all means the query failed; a serial without earlier purchases would give an
    // empty vector instead.
    EXPECT_FALSE(EarlierPurchases(db(), QStringLiteral("1")).has_value());
    EXPECT_FALSE(FindUnsoldUnit(db(), QStringLiteral("1")).ok);
    // NoRow would be wrong here: it says that the statement ran and matched nothing.
    EXPECT_EQ(SaveSale(db(), QStringLiteral("k"), {}, QDate(2012, 3, 10)).result, WriteResult::Failed);
    EXPECT_EQ(SaveCosts(db(), QStringLiteral("k"), {}).result, WriteResult::Failed);
    // Asks the query directly, since column() would turn the failed select into an ordinary empty
    // list.
    EXPECT_FALSE(SelectUnsoldUnits(db()).isActive());
}

TEST(UnitKey, HeadIsTheSecondAndTheSerialIsTrimmed)
{
    // Each part of the head is padded to two digits, and the hour runs to 23: 14:05:09 gives
    // 140509.
    EXPECT_EQ(MakeUnitKey(At(2012, 3, 10, 14, 5, 9), QStringLiteral(" 123456789012345 ")),
              QStringLiteral("20120310-140509-123456789012345"));
    EXPECT_EQ(MakeUnitKey(At(2012, 12, 31, 23, 59, 59), QStringLiteral("AU123467")),
              QStringLiteral("20121231-235959-AU123467"));
    // Only the ends are trimmed and the inner blank stays, unlike in a price, where all blanks go.
    // Text made of blanks alone becomes empty.
    EXPECT_EQ(TrimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("    ")), QString());
}

TEST(DuplicateWarning, ListsEachEarlierPurchaseAfterAnEmptyLine)
{
    // The second purchase has neither a valid date nor a seller. Its line keeps the fixed words
    // and separators and leaves those two places empty.
    const std::vector<EarlierPurchase> rows{{At(2012, 3, 5), QStringLiteral("Nokia"), QStringLiteral("Budi")},
                                            {QDateTime(), QStringLiteral("Nokia 2"), QString()}};
    // Each purchase line begins with its own line break, which after the break ending the heading
    // makes the empty line. The serial is shown trimmed.
    EXPECT_EQ(DuplicateWarningText(QStringLiteral(" 123 "), rows),
              QStringLiteral("Barang dengan Nomor Seri : 123 sudah pernah masuk dengan detail sebagai berikut:\r\n"
                             "\r\n05-Mar-2012 : Nokia - Penjual : Budi"
                             "\r\n : Nokia 2 - Penjual : "
                             "\r\n\r\nLANJUTKAN ?"));
}
