#pragma once

// What the list-window tests share: a database in a temporary program folder
// (or on the test server), unit rows put in with bound values, and a stand-in
// main window whose client area takes the child windows.

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/clock.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "support/databases.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// A unit row: column name to value; QDateTime values are stored the way the
// road stores date-times.
inline bool InsertUnit(QSqlDatabase database, const QVariantMap& columns)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << dialect.quoteName(it.key());
        marks << QStringLiteral("?");
        values << (it.value().typeId() == QMetaType::QDateTime ? dialect.dateTimeValue(it.value().toDateTime())
                                                                : it.value());
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(dialect.quoteName(QString::fromLatin1(Tbl::TRANSAKSIJUALBELI)), names.join(QLatin1Char(',')),
                           marks.join(QLatin1Char(','))));
    for (const QVariant& value : values)
        query.addBindValue(value);
    const bool ok = query.exec();
    EXPECT_TRUE(ok) << query.lastError().text().toStdString();
    return ok;
}

inline QDateTime At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A stand-in for the main window: the routes put child windows into a
// client area of its own and count how often the desktop was asked for.
class TestMainWindow {
public:
    TestMainWindow()
        : m_saved(Shell())
    {
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1024, 700);
        m_area->show();
        Shell().ShowChild = [this](QWidget* widget) {
            QMdiSubWindow* sub = nullptr;
            for (QMdiSubWindow* candidate : m_area->subWindowList())
                if (candidate->widget() == widget)
                    sub = candidate;
            if (!sub) {
                sub = m_area->addSubWindow(widget, Qt::FramelessWindowHint);
                sub->setAttribute(Qt::WA_DeleteOnClose);
                QObject::connect(widget, &QObject::destroyed, sub, [sub] { sub->close(); });
            }
            sub->showMaximized();
            widget->show();
            m_area->setActiveSubWindow(sub);
        };
        Shell().ShowDesktop = [this] { ++desktopShown; };
        // As the shell does: an entry's stored unit refills its loaded list.
        Shell().RefreshPurchaseList = [] {
            if (CcPembelian* list = CcPembelian::Peek())
                list->IsiLV1();
        };
        Shell().RefreshSaleList = [] {
            if (CcPenjualan* list = CcPenjualan::Peek())
                list->IsiLV1();
        };
    }
    ~TestMainWindow()
    {
        m_area.reset();
        Shell() = m_saved;
    }
    QMdiArea* area() const { return m_area.get(); }
    int desktopShown = 0;

private:
    ShellRoutes m_saved;
    std::unique_ptr<QMdiArea> m_area;
};

// An SQLite database with the program's tables, the clock on a fixed moment.
class ListDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->makeEmptyDatabase();
        ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
        ASSERT_TRUE(CreateTables(DatabaseConnection(), false));
        setClockForTesting([] { return At(2012, 3, 9, 10, 30); });
    }
    void TearDown() override
    {
        setClockForTesting({});
        m_folder.reset();
        ResetGlobals();
    }
    QSqlDatabase db() const { return DatabaseConnection(); }

    std::unique_ptr<TempProgramFolder> m_folder;
};

// A database of its own on the test server with the program's tables, the
// shared connection on it and the clock on the lists' fixed moment; the
// database goes again with this.
class ServerListDatabase {
public:
    ServerListDatabase(const TestServer& server, const QString& name)
        : m_server(server), m_name(name)
    {
        ResetGlobals();
        DropServerDatabase(server, name);
        server.useAsRoot(name);
        m_ready = OpenMySqlServer() && CreateMySqlDatabase() && ConnectDatabase()
                  && CreateTables(DatabaseConnection(), true);
        setClockForTesting([] { return At(2012, 3, 9, 10, 30); });
    }
    ~ServerListDatabase()
    {
        setClockForTesting({});
        ResetGlobals();
        DropServerDatabase(m_server, m_name);
    }
    bool ready() const { return m_ready; }

private:
    const TestServer& m_server;
    QString m_name;
    bool m_ready = false;
};
