// Keys and lookups compare alike on both roads: every character exactly (an
// emoji is not any other emoji, "é" is not "e"), letter case aside where the
// embedded road ignores it; an older server database made in the general
// collation gets the exact one from the column step.
#include "transactions/entryfixture.h"

#include "foundation/schema.h"
#include "masterdata/goodsrow.h"
#include "transactions/unitrow.h"

namespace {

const QString Phone = QStringLiteral("\U0001F4F1"); // 📱
const QString Smile = QStringLiteral("\U0001F600"); // 😀
const QString EAcute = QStringLiteral("\u00E9");    // é

class ExactKeys : public EntryTest {
protected:
    WriteOutcome buy(const QString& serial, const QString& name)
    {
        PurchaseEntry entry{.nomorSeri = serial, .namaBarang = name, .kondisiBarang = QStringLiteral("BEKAS"),
                            .hargaBeli = QStringLiteral("1000")};
        return AddPurchase(db(), entry, QDateTime(QDate(2012, 3, 1), QTime(10, 0)));
    }

    // The name of the unsold unit the serial finds; empty when none.
    QString unsoldName(const QString& serial)
    {
        const UnitLookup found = FindUnsoldUnit(db(), serial);
        EXPECT_TRUE(found.ok) << found.error.toStdString();
        return found.row ? found.row->namaBarang : QString();
    }

    WriteResult addGoods(const QString& kode)
    {
        GoodsEntry entry;
        entry.kode = kode;
        entry.nama = QStringLiteral("Barang ") + kode;
        return AddGoods(db(), entry).result;
    }

    // Units, their sale and goods codes that differ in one character only.
    void checkKeysCompareExactly()
    {
        // Bought in the same second: their keys differ in the serial's emoji alone.
        ASSERT_TRUE(buy(Phone, QStringLiteral("HP ") + Phone).stored());
        ASSERT_TRUE(buy(Smile, QStringLiteral("HP ") + Smile).stored());
        ASSERT_TRUE(buy(EAcute + QStringLiteral("1"), QStringLiteral("HP e-acute")).stored());
        ASSERT_TRUE(buy(QStringLiteral("e1"), QStringLiteral("HP e")).stored());
        // Letter case aside, a key is a key on both roads.
        EXPECT_EQ(buy(QStringLiteral("E1"), QStringLiteral("HP E")).result, WriteResult::KeyExists);

        EXPECT_EQ(unsoldName(Smile), QStringLiteral("HP ") + Smile);
        EXPECT_EQ(unsoldName(QStringLiteral(" ") + Phone + QStringLiteral(" ")), QStringLiteral("HP ") + Phone);
        EXPECT_EQ(unsoldName(EAcute + QStringLiteral("1")), QStringLiteral("HP e-acute"));
        EXPECT_EQ(unsoldName(QStringLiteral("E1")), QStringLiteral("HP e"));
        EXPECT_EQ(unsoldName(QStringLiteral("\U0001F601")), QString());

        // Selling the smiling serial sells that unit and no other.
        const UnitLookup smile = FindUnsoldUnit(db(), Smile);
        ASSERT_TRUE(smile.row);
        ASSERT_TRUE(SaveSale(db(), smile.row->kode, SaleEntry{.hargaJual = QStringLiteral("2000")}, QDate(2012, 3, 2))
                        .stored());
        EXPECT_EQ(unsoldName(Smile), QString());
        EXPECT_EQ(unsoldName(Phone), QStringLiteral("HP ") + Phone);

        // Goods codes: the emoji, the accent and letter case, as the
        // embedded road compares them.
        EXPECT_EQ(addGoods(QStringLiteral("A") + Phone), WriteResult::Stored);
        EXPECT_EQ(addGoods(QStringLiteral("A") + Smile), WriteResult::Stored);
        EXPECT_EQ(addGoods(QStringLiteral("a") + Smile), WriteResult::KeyExists);
        EXPECT_EQ(addGoods(EAcute), WriteResult::Stored);
        EXPECT_EQ(addGoods(QStringLiteral("e")), WriteResult::Stored);
        EXPECT_EQ(addGoods(QStringLiteral("E")), WriteResult::KeyExists);
        const GoodsLookup read = FindGoods(db(), QStringLiteral("A") + Smile);
        ASSERT_TRUE(read.row);
        EXPECT_EQ(read.row->nama, QStringLiteral("Barang A") + Smile);
    }
};

// The server's collation of a column.
QString CollationOf(QSqlDatabase database, const QString& table, const QString& column)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT collation_name FROM information_schema.columns "
                                 "WHERE table_schema = DATABASE() AND table_name = ? AND column_name = ?"));
    query.addBindValue(table);
    query.addBindValue(column);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

} // namespace

TEST_F(ExactKeys, KeysCompareExactlyOnTheEmbeddedRoad)
{
    openSqlite();
    checkKeysCompareExactly();
}

TEST_F(ExactKeys, KeysCompareExactlyOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_exact_keys"));
    checkKeysCompareExactly();
}

TEST_F(ExactKeys, OlderServerDatabaseGetsTheExactCollationFromTheColumnStepMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_exact_keys"));
    // The tables made again as the program used to make them: keys in the
    // database's general collation, and no upper-cased keys.
    QSqlDatabase database = db();
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    const QString exact = QStringLiteral(" COLLATE ") + SqlDialect::KeyCollation();
    QSqlQuery query(database);
    for (const TableDef& table : SchemaTables()) {
        ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE %1").arg(dialect.quoteName(table.name))));
        ASSERT_TRUE(query.exec(CreateTableStatement(table, dialect).remove(exact))) << table.name.toStdString();
    }
    const ExpressionKey& serial = SerialKey();
    ASSERT_TRUE(query.exec(QStringLiteral("ALTER TABLE TRANSAKSIJUALBELI ADD COLUMN %1")
                               .arg(dialect.keyColumnDefinition(serial).remove(exact))));
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE INDEX IdxNomorSeri ON TRANSAKSIJUALBELI (NomorSeriKunci)")));
    ASSERT_EQ(CollationOf(database, QStringLiteral("TRANSAKSIJUALBELI"), QStringLiteral("NomorSeriKunci")),
              QStringLiteral("utf8mb4_general_ci"));
    // A unit the shop bought before.
    ASSERT_TRUE(buy(Phone, QStringLiteral("HP ") + Phone).stored());
    ASSERT_EQ(unsoldName(Smile), QStringLiteral("HP ") + Phone); // the fault the old collation had

    ASSERT_TRUE(AddColumns(database));
    for (const auto& [table, column] : {std::pair{"TRANSAKSIJUALBELI", "Kode"}, std::pair{"TRANSAKSIJUALBELI", "NomorSeriKunci"},
                                        std::pair{"MASTERBARANG", "Kode"}, std::pair{"MASTERUSER", "Nama"},
                                        std::pair{"MASTERDokter", "Kode"}, std::pair{"MASTERSUPLIER", "Kode"}})
        EXPECT_EQ(CollationOf(database, Tx(table), Tx(column)), SqlDialect::KeyCollation()) << table << "." << column;
    EXPECT_EQ(unsoldName(Smile), QString());
    EXPECT_EQ(unsoldName(Phone), QStringLiteral("HP ") + Phone);
    // Everything the new database does, the updated one does: the unit
    // bought before is there already.
    QSqlQuery(database).exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI"));
    checkKeysCompareExactly();
}
