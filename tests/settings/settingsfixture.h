#pragma once

// What the settings tests share: the program's tables in an SQLite file of a
// temporary program folder (or a database on the test server), scripted
// message boxes and file dialogs, and stand-in routes for the main window.

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/settingsrecord.h"
#include "foundation/sqldialect.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "reports/listfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>

// Every column of every Pengaturan row of the Jenis, in the table's order;
// a Null as an invalid QVariant.
inline QList<QVariantList> SettingsRows(QSqlDatabase database, const QString& jenis)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList columns{QStringLiteral("Kode"), QStringLiteral("Jenis")};
    columns << NilaiColumns(1, 20);
    QStringList quoted;
    for (const QString& column : columns)
        quoted << dialect.quoteName(column);
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                      .arg(quoted.join(QLatin1Char(',')), dialect.quoteName(QString::fromLatin1(Tbl::Pengaturan)),
                           dialect.quoteName(QString::fromLatin1(Col::Jenis)),
                           dialect.isMySql() ? QString() : QStringLiteral(" ORDER BY rowid")));
    query.addBindValue(jenis);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << (query.value(i).isNull() ? QVariant() : QVariant(query.value(i).toString()));
        rows << row;
    }
    return rows;
}

// Puts a row of the Jenis in with the values given for Nilai01 onward.
inline void AddSettingsRow(QSqlDatabase database, const QString& jenis, const QStringList& values)
{
    const SqlDialect dialect = SqlDialect::forDatabase(database);
    QStringList columns{dialect.quoteName(QString::fromLatin1(Col::Jenis))};
    QStringList marks{QStringLiteral("?")};
    for (int i = 0; i < values.size(); ++i) {
        columns << dialect.quoteName(NilaiColumn(i + 1));
        marks << QStringLiteral("?");
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(dialect.quoteName(QString::fromLatin1(Tbl::Pengaturan)), columns.join(QLatin1Char(',')),
                           marks.join(QLatin1Char(','))));
    query.addBindValue(jenis);
    for (const QString& value : values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

inline int CountRows(QSqlDatabase database, const char* table)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1")
                        .arg(SqlDialect::forDatabase(database).quoteName(QString::fromLatin1(table))))
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Stand-in routes over those of the list tests: owned windows are shown on
// their own, and the main window's enabled state is a flag.
class StandInMain : public TestMainWindow {
public:
    StandInMain()
        : area(TestMainWindow::area())
    {
        ShellRoutes& routes = Shell();
        routes.SetMainWindowEnabled = [this](bool enabled) {
            mainEnabled = enabled;
            area->setEnabled(enabled);
        };
        routes.MainWindowEnabled = [this] { return mainEnabled; };
        routes.ShowOwned = [](QWidget* window) { window->show(); };
        routes.ShowWallpaperChanger = [this](QWidget* owner) { wallpaperOwners << owner; };
        routes.UnloadMainWindow = [this] { ++mainUnloaded; };
        routes.UnloadLogin = [] {};
    }

    QMdiArea* area;
    bool mainEnabled = true;
    int mainUnloaded = 0;
    QList<QWidget*> wallpaperOwners;
};

// Types into a line box as the operator does, in place of what it held, and
// leaves it with Tab.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The program's tables in an SQLite file, scripted boxes and stand-in routes.
class SettingsTest : public EmptyDatabaseTest {
protected:
    void SetUp() override
    {
        EmptyDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(CreateTables(DatabaseConnection(), false));
        messages = std::make_unique<ScriptedMessageBox>();
        dialogs = std::make_unique<ScriptedFileDialog>();
        main = std::make_unique<StandInMain>();
    }
    void TearDown() override
    {
        closeWindows();
        main.reset();
        dialogs.reset();
        messages.reset();
        EmptyDatabaseTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Closes every settings window; defined with the windows' tests.
    static void closeWindows();
    QSqlDatabase db() const { return DatabaseConnection(); }

    std::unique_ptr<ScriptedMessageBox> messages;
    std::unique_ptr<ScriptedFileDialog> dialogs;
    std::unique_ptr<StandInMain> main;
};

// A database of its own on the test server with the program's tables, the
// shared connection on it.
inline bool UseServerDatabase(const TestServer& server, const QString& name)
{
    ResetGlobals();
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    return OpenMySqlServer() && CreateMySqlDatabase() && ConnectDatabase()
           && CreateTables(DatabaseConnection(), true);
}
