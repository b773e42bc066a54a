// The serial lookups search the serial index on both roads, on a database
// that the start-up's schema steps made, and find what they found before.
#include "entryfixture.h"

#include "transactions/unitrow.h"

namespace {

struct Plan {
    QStringList steps; // one line per step of the plan
    bool ok = false;
};

// The plan of a statement with its bound values: EXPLAIN QUERY PLAN on the
// embedded road (its detail column), EXPLAIN on the server (table, access,
// key).
Plan PlanOf(QSqlDatabase database, const QString& statement, const QVariantList& values)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QSqlQuery query(database);
    query.prepare((dialect.isMySql() ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    Plan plan;
    plan.ok = query.exec();
    EXPECT_TRUE(plan.ok) << query.lastError().text().toStdString();
    while (query.next()) {
        const QSqlRecord record = query.record();
        if (dialect.isMySql())
            plan.steps << QStringLiteral("%1 type=%2 key=%3")
                              .arg(query.value(record.indexOf(QStringLiteral("table"))).toString(),
                                   query.value(record.indexOf(QStringLiteral("type"))).toString(),
                                   query.value(record.indexOf(QStringLiteral("key"))).toString());
        else
            plan.steps << query.value(record.indexOf(QStringLiteral("detail"))).toString();
    }
    return plan;
}

} // namespace

class SerialLookupPlan : public EntryTest {
protected:
    // The start-up's steps on the open database, then units enough that a
    // planner weighs an index against reading the table.
    void makeLikeTheStartup()
    {
        ASSERT_TRUE(CreateAccessTables());
        ASSERT_TRUE(AddMissingColumns());
        QSqlDatabase database = db();
        database.transaction();
        for (int i = 0; i < 400; ++i)
            insertUnsold(QStringLiteral("20120305-100000-%1").arg(i), QStringLiteral("  sn%1 ").arg(i),
                         QStringLiteral("Unit %1").arg(i));
        database.commit();
        if (SqlDialect::forDatabase(database).isMySql())
            QSqlQuery(database).exec(QStringLiteral("ANALYZE TABLE %1").arg(Tx(Tbl::TRANSAKSIJUALBELI)));
    }

    void expectIndexSearches()
    {
        const SqlDialect dialect = SqlDialect::forDatabase(db());
        const struct {
            const char* lookup;
            QString statement;
            QVariantList values;
        } lookups[] = {
            {"earlier purchases", EarlierPurchasesStatement(dialect), {QStringLiteral("SN7")}},
            {"unsold unit", UnsoldUnitStatement(dialect), {QStringLiteral("SN7"), Tx(StatusBelumTerjual)}},
        };
        for (const auto& lookup : lookups) {
            SCOPED_TRACE(lookup.lookup);
            const Plan plan = PlanOf(db(), lookup.statement, lookup.values);
            ASSERT_TRUE(plan.ok);
            ASSERT_FALSE(plan.steps.isEmpty());
            const QString all = plan.steps.join(QLatin1Char('\n'));
            // The table is read once, through the index (the few rows found
            // may then be sorted); never scanned.
            if (dialect.isMySql()) {
                EXPECT_EQ(plan.steps, QStringList{QStringLiteral("TRANSAKSIJUALBELI type=ref key=IdxNomorSeri")});
            } else {
                EXPECT_TRUE(plan.steps.first().startsWith(
                    QStringLiteral("SEARCH TRANSAKSIJUALBELI USING INDEX IdxNomorSeri")))
                    << all.toStdString();
                EXPECT_FALSE(all.contains(QStringLiteral("SCAN"))) << all.toStdString();
            }
        }

        // The lookups find what the trimmed, case-blind comparison finds.
        const std::optional<std::vector<EarlierPurchase>> earlier = EarlierPurchases(db(), QStringLiteral(" Sn7  "));
        ASSERT_TRUE(earlier.has_value());
        ASSERT_EQ(earlier->size(), 1u);
        EXPECT_EQ(earlier->front().namaBarang, QStringLiteral("Unit 7"));
        const UnitLookup unsold = FindUnsoldUnit(db(), QStringLiteral("SN399"));
        ASSERT_TRUE(unsold.ok) << unsold.error.toStdString();
        ASSERT_TRUE(unsold.row.has_value());
        EXPECT_EQ(unsold.row->kode, QStringLiteral("20120305-100000-399"));
        EXPECT_FALSE(FindUnsoldUnit(db(), QStringLiteral("SN4000")).row.has_value());
    }
};

TEST_F(SerialLookupPlan, EmbeddedLookupsSearchTheSerialIndex)
{
    openSqlite();
    makeLikeTheStartup();
    expectIndexSearches();
}

TEST_F(SerialLookupPlan, ServerLookupsSearchTheSerialIndexOfTheInvisibleColumnMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_entries_serialplan"));
    makeLikeTheStartup();
    expectIndexSearches();

    // The generated column stays out of SELECT * and out of the stored
    // columns, and a second start-up adds nothing.
    EXPECT_FALSE(StoredColumns(db(), Tx(Tbl::TRANSAKSIJUALBELI)).contains(Tx(Col::NomorSeriKunci)));
    EXPECT_FALSE(storedRow(QStringLiteral("20120305-100000-1")).contains(Tx(Col::NomorSeriKunci)));
    EXPECT_EQ(storedRow(QStringLiteral("20120305-100000-1")).size(),
              qsizetype(FindTable(Tx(Tbl::TRANSAKSIJUALBELI))->columns.size()));
    EXPECT_TRUE(AddMissingColumns());
}
