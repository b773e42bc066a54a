#pragma once

// What the entry-window tests share: the program's tables on either road (an
// SQLite file in a temporary program folder, or a database of its own on the
// test server), a second connection to the same database standing for
// another terminal, unit rows put in and read back with bound values, the
// clock on a fixed moment, and routes that record what the windows ask of
// the main window.

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/clock.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "transactions/ccpembelianinput.h"
#include "transactions/ccpenjualaninput.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/ccvas.h"
#include "transactions/ccvasinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSettings>
#include <QTest>
#include <QVariantMap>
#include <memory>

inline QDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

inline QString Tx(const char* table)
{
    return QString::fromLatin1(table);
}

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        m_savedRoutes = Shell();
        Shell().SetMainWindowEnabled = [this](bool enabled) {
            mainEnabled = enabled;
            enabledCalls << enabled;
        };
        Shell().MainWindowEnabled = [this] { return mainEnabled; };
        Shell().ShowOwned = [this](QWidget* window) {
            ++ownedShown;
            window->show();
        };
        Shell().ShowChild = [](QWidget* widget) { widget->show(); };
        Shell().ShowDesktop = [this] { ++desktopShown; };
        setClockForTesting([this] { return now; });
        // Each test starts as on a computer where no note choice was made.
        QSettings struk(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Struk"));
        struk.clear();
        struk.sync();
    }

    void TearDown() override
    {
        closeWindows();
        setClockForTesting({});
        if (QSqlDatabase::contains(OtherConnection)) {
            QSqlDatabase::database(OtherConnection, false).close();
            QSqlDatabase::removeDatabase(OtherConnection);
        }
        if (!m_serverDatabase.isEmpty())
            if (const std::optional<TestServer> server = TestServer::fromEnvironment())
                DropServerDatabase(*server, m_serverDatabase);
        m_folder.reset();
        ResetGlobals();
        Shell() = m_savedRoutes;
    }

    static void closeWindows()
    {
        CcPenjualanInputCari::Unload();
        for (QWidget* window : std::initializer_list<QWidget*>{CcPembelianInput::Peek(), CcPenjualanInput::Peek(),
                                                               CcVASInput::Peek(), CcVAS::Peek()})
            if (window)
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The embedded road: an SQLite file with the program's tables.
    void openSqlite()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_path = m_folder->makeEmptyDatabase();
        ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
        ASSERT_TRUE(CreateTables(DatabaseConnection(), false));
    }

    // The server road: a database of the test's own on the test server.
    void openMysql(const TestServer& server, const QString& name)
    {
        m_serverDatabase = name;
        DropServerDatabase(server, name);
        server.useAsRoot(name);
        ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
        ASSERT_TRUE(CreateMySqlDatabase()) << LastConnectionError().toStdString();
        ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
        ASSERT_TRUE(CreateTables(DatabaseConnection(), false));
        m_server = server;
    }

    QSqlDatabase db() const { return DatabaseConnection(); }

    // Types into a box as the operator does, over what it held, and leaves it
    // with Tab. The box's window is made the active one first, so that the
    // box really has the focus and really loses it.
    static void typeInto(QWidget* box, const QString& text)
    {
        QWidget* window = box->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        box->setFocus();
        if (auto* combo = qobject_cast<QComboBox*>(box))
            combo->lineEdit()->selectAll();
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Another terminal: a connection of its own to the same database.
    QSqlDatabase other()
    {
        if (QSqlDatabase::contains(OtherConnection))
            return QSqlDatabase::database(OtherConnection);
        if (m_server)
            return m_server->rootConnection(OtherConnection, m_serverDatabase);
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), OtherConnection);
        database.setDatabaseName(m_path);
        database.open();
        return database;
    }

    // A unit row: column name to value; QDateTime values go in as the road
    // stores date-times.
    static bool insertUnit(QSqlDatabase database, const QVariantMap& columns)
    {
        const SqlDialect dialect = SqlDialect::forDatabase(database);
        QStringList names;
        QStringList marks;
        QSqlQuery query(database);
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
        }
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Tx(Tbl::TRANSAKSIJUALBELI), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            query.addBindValue(it.value().typeId() == QMetaType::QDateTime
                                   ? dialect.dateTimeValue(it.value().toDateTime())
                                   : it.value());
        const bool ok = query.exec();
        EXPECT_TRUE(ok) << query.lastError().text().toStdString();
        return ok;
    }
    bool insertUnit(const QVariantMap& columns) { return insertUnit(db(), columns); }

    // An unsold unit as a purchase leaves it.
    bool insertUnsold(const QString& kode, const QString& serial, const QString& name,
                      const QString& kondisi = QStringLiteral("BEKAS"), const QString& price = QStringLiteral("1000000"))
    {
        return insertUnit({{Tx(Col::Kode), kode},
                           {Tx(Col::NomorSeri), serial},
                           {Tx(Col::NamaBarang), name},
                           {Tx(Col::KondisiBarang), kondisi},
                           {Tx(Col::HargaBeli), price},
                           {Tx(Col::TanggalPembelian), At(2012, 3, 5)},
                           {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}});
    }

    int unitCount()
    {
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tx(Tbl::TRANSAKSIJUALBELI))) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // The stored value of a column of the row with the key (invalid when the
    // row is missing).
    QVariant stored(const QString& kode, const char* column)
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(Tx(column), Tx(Tbl::TRANSAKSIJUALBELI), Tx(Col::Kode)));
        query.addBindValue(kode);
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

    // Every column of the row with the key, by name (empty when it is missing).
    QVariantMap storedRow(const QString& kode) { return storedRowOf(Tbl::TRANSAKSIJUALBELI, kode); }

    // The same for a row of any table keyed by Kode.
    QVariantMap storedRowOf(const char* table, const QString& kode)
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Tx(table), Tx(Col::Kode)));
        query.addBindValue(kode);
        QVariantMap row;
        if (!query.exec() || !query.next())
            return row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i));
        return row;
    }

    bool setSaranLaba(const QString& baru, const QString& bekas, const QString& rekondisi)
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                          .arg(Tx(Tbl::Pengaturan), Tx(Col::Jenis), Tx(Col::Nilai01), Tx(Col::Nilai02),
                               Tx(Col::Nilai03)));
        query.addBindValue(QStringLiteral("SaranLaba"));
        query.addBindValue(baru);
        query.addBindValue(bekas);
        query.addBindValue(rekondisi);
        return query.exec();
    }

    static inline const QString OtherConnection = QStringLiteral("t_entries_other");

    QDateTime now = At(2012, 3, 10, 14, 5, 9);
    bool mainEnabled = false;
    QList<bool> enabledCalls;
    int ownedShown = 0;
    int desktopShown = 0;

private:
    ShellRoutes m_savedRoutes;
    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_path;
    QString m_serverDatabase;
    std::optional<TestServer> m_server;
};
