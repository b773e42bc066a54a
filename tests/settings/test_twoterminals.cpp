// Saves that read before they write, with another terminal at work on the
// same database: each waits for the other terminal's write instead of being
// refused, and two terminals together never take the settings right from its
// last holder.
#include "settingsfixture.h"

#include "foundation/operators.h"
#include "masterdata/goodsrow.h"
#include "support/olderserver.h"
#include "transactions/unitrow.h"

#include <QDateTime>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <barrier>
#include <functional>
#include <set>

namespace {

// A connection of its own to the database the shared connection is on, for
// a second terminal on its own thread; it is made, used and closed there.
QSqlDatabase OpenOtherTerminal(const QString& name)
{
    if (IsMySqlRoad()) {
        const std::optional<TestServer> server = TestServer::fromEnvironment();
        return server ? server->rootConnection(name, Globals::MySqlDatabaseName) : QSqlDatabase();
    }
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    connection.setDatabaseName(Globals::AccessDatabasePath);
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    connection.open();
    return connection;
}

// Runs the work on a thread of its own with a connection of its own.
class OtherTerminal {
public:
    explicit OtherTerminal(std::function<void(QSqlDatabase&)> work)
        : m_thread(QThread::create([work = std::move(work)] {
            const QString name = QUuid::createUuid().toString();
            {
                QSqlDatabase connection = OpenOtherTerminal(name);
                if (connection.isOpen())
                    work(connection);
                connection.close();
            }
            QSqlDatabase::removeDatabase(name);
        }))
    {
        m_thread->start();
    }
    ~OtherTerminal() { m_thread->wait(); }

private:
    std::unique_ptr<QThread> m_thread;
};

// Another terminal saving purchases one after another until told to stop;
// each save holds the write lock for a moment only.
class PurchasingTerminal {
public:
    PurchasingTerminal()
        : m_terminal([this](QSqlDatabase& connection) {
            const QDateTime moment = QDateTime::currentDateTime();
            for (int i = 0; !m_stop; ++i) {
                PurchaseEntry entry;
                entry.nomorSeri = QStringLiteral("IMEI%1").arg(i);
                entry.namaBarang = QStringLiteral("HP");
                entry.hargaBeli = QStringLiteral("1000");
                if (AddPurchase(connection, entry, moment).stored())
                    ++m_stored;
                // A shop's terminal pauses between two saves; without any
                // pause the waiting terminal could miss every free moment.
                QThread::usleep(2000);
            }
        })
    {
        for (int waited = 0; m_stored == 0 && waited < 5000; ++waited)
            QThread::msleep(1);
    }
    // The purchases it stored.
    int stop()
    {
        m_stop = true;
        return m_stored;
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_stored = 0;
    OtherTerminal m_terminal;
};

std::vector<bool> Rights(bool settings)
{
    std::vector<bool> rights(RightColumns().size(), true);
    rights[size_t(SettingsRightIndex())] = settings;
    return rights;
}

OperatorChange Operator(const QString& nama, bool settings)
{
    return {nama, QStringLiteral("x"), Rights(settings)};
}

// The holders of the settings right among the stored operators.
QStringList SettingsHolders(QSqlDatabase database)
{
    const QString column = QString::fromLatin1(RightColumns()[size_t(SettingsRightIndex())].column);
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT Nama, %1 FROM MASTERUSER ORDER BY Nama").arg(column));
    QStringList holders;
    while (query.next())
        if (query.value(1).toString() == QLatin1String(RightTrueText))
            holders << query.value(0).toString();
    return holders;
}

QString Describe(const OperatorWriteOutcome& outcome)
{
    return QStringLiteral("%1 %2").arg(int(outcome.result)).arg(outcome.error);
}

// Fifty of each save that reads first, while another terminal saves
// purchases: none is refused, and the other terminal kept saving.
void CheckSavesWaitForTheOtherTerminal(QSqlDatabase database)
{
    ASSERT_TRUE(AddOperator(database, Operator(QStringLiteral("pemilik"), true)).stored());
    ASSERT_TRUE(AddOperator(database, Operator(QStringLiteral("kasir"), true)).stored());
    PurchasingTerminal other;
    QStringList refused;
    for (int i = 0; i < 50; ++i) {
        QString why;
        if (!WriteSettingsRecord(database, QLatin1String(JenisHeader), {{NilaiColumn(1), QString::number(i)}}, &why))
            refused << QStringLiteral("settings: ") + why;
        const OperatorWriteOutcome saved =
            UpdateOperator(database, QStringLiteral("kasir"), Operator(QStringLiteral("kasir"), i % 2 == 1));
        if (!saved.stored())
            refused << QStringLiteral("operator save: ") + Describe(saved);
        const QString guest = QStringLiteral("tamu%1").arg(i);
        const OperatorWriteOutcome added = AddOperator(database, Operator(guest, false));
        if (!added.stored())
            refused << QStringLiteral("operator add: ") + Describe(added);
        const OperatorWriteOutcome deleted = DeleteOperator(database, guest);
        if (!deleted.stored())
            refused << QStringLiteral("operator delete: ") + Describe(deleted);
        const AutoCode code = NextAutoCode(database);
        if (code.code.isEmpty())
            refused << QStringLiteral("automatic code: ") + code.error;
    }
    EXPECT_GT(other.stop(), 0);
    EXPECT_EQ(refused, QStringList()) << refused.size() << " refused";
    EXPECT_EQ(SettingsRows(database, QLatin1String(JenisHeader)).size(), 1);
    EXPECT_EQ(SettingsHolders(database), QStringList({"kasir", "pemilik"}));
}

// Rounds of two terminals at once, the shared connection and another: one
// deletes an operator holding the settings right while the other takes the
// right from the only other holder. Exactly one is stored, the other is
// refused as the last holder's; the roles change every round.
void CheckTheLastHolderStaysWithTwoTerminals(QSqlDatabase database)
{
    const QString table = SqlDialect::forDatabase(database).quoteName(QString::fromLatin1(Tbl::MASTERUSER));
    for (int round = 0; round < 40; ++round) {
        QSqlQuery clear(database);
        ASSERT_TRUE(clear.exec(QStringLiteral("DELETE FROM %1").arg(table)));
        ASSERT_TRUE(AddOperator(database, Operator(QStringLiteral("pemilik"), true)).stored());
        ASSERT_TRUE(AddOperator(database, Operator(QStringLiteral("kasir"), true)).stored());
        const bool swapped = round % 2 == 1;
        const QString deleted = swapped ? QStringLiteral("kasir") : QStringLiteral("pemilik");
        const QString saved = swapped ? QStringLiteral("pemilik") : QStringLiteral("kasir");
        auto remove = [&](QSqlDatabase& connection) { return DeleteOperator(connection, deleted); };
        auto save = [&](QSqlDatabase& connection) {
            return UpdateOperator(connection, saved, Operator(saved, false));
        };
        // Which change the other terminal makes changes every second round.
        const bool otherDeletes = round % 4 < 2;
        std::barrier start(2);
        OperatorWriteOutcome mine;
        OperatorWriteOutcome theirs;
        {
            OtherTerminal other([&](QSqlDatabase& connection) {
                start.arrive_and_wait();
                theirs = otherDeletes ? remove(connection) : save(connection);
            });
            start.arrive_and_wait();
            mine = otherDeletes ? save(database) : remove(database);
        }
        const std::set<OperatorWriteResult> results{mine.result, theirs.result};
        EXPECT_EQ(results, (std::set<OperatorWriteResult>{OperatorWriteResult::Stored,
                                                          OperatorWriteResult::LastSettingsHolder}))
            << "round " << round << ": " << Describe(mine).toStdString() << " / " << Describe(theirs).toStdString();
        EXPECT_EQ(SettingsHolders(database).size(), 1) << "round " << round;
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST_F(SettingsTest, SavesThatReadFirstWaitForAnotherTerminalsWrite)
{
    CheckSavesWaitForTheOtherTerminal(db());
}

TEST_F(SettingsTest, TwoTerminalsNeverTakeTheSettingsRightFromItsLastHolder)
{
    CheckTheLastHolderStaysWithTwoTerminals(db());
}

TEST(TwoTerminalsMysql, SavesThatReadFirstWaitForAnotherTerminalsWrite)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_two_terminals"))) << LastConnectionError().toStdString();
    CheckSavesWaitForTheOtherTerminal(DatabaseConnection());
    ResetGlobals();
    DropServerDatabase(server, QStringLiteral("t_two_terminals"));
}

TEST(TwoTerminalsMysql, TwoTerminalsNeverTakeTheSettingsRightFromItsLastHolder)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_two_terminals"))) << LastConnectionError().toStdString();
    CheckTheLastHolderStaysWithTwoTerminals(DatabaseConnection());
    ResetGlobals();
    DropServerDatabase(server, QStringLiteral("t_two_terminals"));
}

// A database whose tables the server road's earlier statements made (MyISAM
// in three-byte utf8, where a transaction and a locking read do nothing),
// after the start-up's steps: two terminals never take the settings right from
// its last holder and never sell one unit twice, and goods keep an emoji.
TEST(TwoTerminalsMysql, OlderServerDatabaseKeepsTheLastHolderOneSaleAndEveryCharacter)
{
    REQUIRE_TEST_SERVER(server);
    const QString name = QStringLiteral("t_two_terminals_older");
    ASSERT_TRUE(UseOlderServerDatabase(server, name));
    ASSERT_TRUE(RunStartupSchemaSteps());
    QSqlDatabase database = DatabaseConnection();
    CheckTheLastHolderStaysWithTwoTerminals(database);

    for (int round = 0; round < 20; ++round) {
        PurchaseEntry purchase;
        purchase.nomorSeri = QStringLiteral("IMEI-%1").arg(round);
        purchase.namaBarang = QStringLiteral("HP");
        ASSERT_TRUE(AddPurchase(database, purchase, QDateTime(QDate(2026, 1, 2), QTime(10, 0, round))).stored());
        const UnitLookup unit = FindUnsoldUnit(database, purchase.nomorSeri);
        ASSERT_TRUE(unit.row);
        std::barrier start(2);
        WriteOutcome mine;
        WriteOutcome theirs;
        {
            OtherTerminal other([&](QSqlDatabase& connection) {
                start.arrive_and_wait();
                theirs = SaveSale(connection, unit.row->kode, {.hargaJual = QStringLiteral("200")}, QDate(2026, 1, 3));
            });
            start.arrive_and_wait();
            mine = SaveSale(database, unit.row->kode, {.hargaJual = QStringLiteral("100")}, QDate(2026, 1, 3));
        }
        EXPECT_EQ((std::set<WriteResult>{mine.result, theirs.result}),
                  (std::set<WriteResult>{WriteResult::Stored, WriteResult::NoRow}))
            << "round " << round << ": " << mine.error.toStdString() << " / " << theirs.error.toStdString();
    }

    GoodsEntry goods;
    goods.kode = QStringLiteral("BRG📱1");
    goods.nama = QStringLiteral("Casing 📱 biru");
    ASSERT_TRUE(AddGoods(database, goods).stored());
    const GoodsLookup found = FindGoods(database, goods.kode);
    ASSERT_TRUE(found.ok && found.row);
    EXPECT_EQ(found.row->nama.value_or(QString()).toStdString(), goods.nama.toStdString());

    ResetGlobals();
    DropServerDatabase(server, name);
}
