#pragma once

// What the goods tests share, on top of the entry tests' databases (either
// road, a second connection standing for another terminal): goods and other
// rows put in with bound values, scripted message boxes, and an opener that
// records instead of starting the spreadsheet program.

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabaranghapus.h"
#include "masterdata/aabaranginput.h"
#include "masterdata/aabarangkategori.h"
#include "masterdata/aabarangsatuan.h"
#include "platform/clock.h"
#include "platform/desktopopener.h"
#include "platform/listview.h"
#include "platform/twips.h"
#include "transactions/entrychecks.h"
#include "support/databases.h"
#include "support/scripted.h"
#include "transactions/entryfixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// Records the files the export would open; answers as told.
class RecordingOpener : public DesktopOpener {
public:
    bool open(const QString& path) override
    {
        opened << path;
        return answer;
    }
    QStringList opened;
    bool answer = true;
};

class GoodsTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        now = QDateTime(QDate(2024, 1, 15), QTime(9, 30));
        mainEnabled = true;
        setDesktopOpener(&opener);
    }

    void TearDown() override
    {
        CloseGoodsWindows();
        setDesktopOpener(nullptr);
        EntryTest::TearDown();
    }

    static void CloseGoodsWindows()
    {
        AaBarangKategori::Unload();
        AaBarangSatuan::Unload();
        AaBarangInput::Unload();
        AaBarangHapus::Unload();
        AaBarang::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A row of a table: column name to value; QDate and QDateTime values go
    // in as the road stores them.
    static bool insertRow(QSqlDatabase database, const char* table, const QVariantMap& columns)
    {
        const SqlDialect dialect = SqlDialect::forDatabase(database);
        QStringList names;
        QStringList marks;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
        }
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Tx(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            query.addBindValue(it.value().typeId() == QMetaType::QDate       ? dialect.dateValue(it.value().toDate())
                               : it.value().typeId() == QMetaType::QDateTime ? dialect.dateTimeValue(it.value().toDateTime())
                                                                             : it.value());
        const bool ok = query.exec();
        EXPECT_TRUE(ok) << query.lastError().text().toStdString();
        return ok;
    }
    bool insertRow(const char* table, const QVariantMap& columns) { return insertRow(db(), table, columns); }
    bool insertGoods(const QVariantMap& columns) { return insertRow(Tbl::MASTERBARANG, columns); }
    // A goods row with a code and a name, and whatever else is given.
    bool insertGoods(const QString& kode, const QString& nama, QVariantMap more = {})
    {
        more.insert(Tx(Col::Kode), kode);
        more.insert(Tx(Col::Nama), nama);
        return insertGoods(more);
    }

    // Every column of the goods row with the code, by name (empty when missing).
    QVariantMap storedGoods(const QString& kode) { return storedRowOf(Tbl::MASTERBARANG, kode); }

    int count(const char* table)
    {
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tx(table))) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // The codes the goods list shows, in its order.
    static QStringList ListedCodes(const ListView* list)
    {
        QStringList codes;
        for (int row = 0; row < list->Count(); ++row)
            codes << list->Cell(row, 1);
        return codes;
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedMessageBox boxes;
    RecordingOpener opener;
};
