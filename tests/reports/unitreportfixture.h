#pragma once

// What the tests of the two unit reports share: unit rows to put in, the
// cells of a list row, printed lines laid out by column, and a fixture that
// closes both report windows after each test.

#include "listfixture.h"
#include "printedlines.h"

#include "platform/listview.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSqlQuery>
#include <utility>
#include <vector>

// A unit as the purchase entry leaves it: bought, no costs, not sold.
inline QVariantMap Stock(const QString& kode, const QDateTime& bought, const QVariant& hargaBeli,
                         const QString& condition = QStringLiteral("BARU"))
{
    return {{Col::Kode, kode},
            {Col::NomorSeri, QStringLiteral("SN-") + kode},
            {Col::NamaBarang, QStringLiteral("Telepon ") + kode},
            {Col::KondisiBarang, condition},
            {Col::HargaBeli, hargaBeli},
            {Col::NamaPenjual, QStringLiteral("Penjual ") + kode},
            {Col::TanggalPembelian, bought},
            {Col::StatusTerjual, QString::fromLatin1(StatusBelumTerjual)}};
}

// The same unit sold as the sale entry leaves it.
inline QVariantMap SoldUnit(const QString& kode, const QDateTime& bought, const QVariant& hargaBeli,
                            const QDateTime& sold, const QVariant& hargaJual,
                            const QString& condition = QStringLiteral("BARU"))
{
    QVariantMap unit = Stock(kode, bought, hargaBeli, condition);
    unit[Col::StatusTerjual] = QString::fromLatin1(StatusSudahTerjual);
    unit[Col::HargaJual] = hargaJual;
    unit[Col::NamaPembeli] = QStringLiteral("Pembeli ") + kode;
    unit[Col::TanggalPenjualan] = sold;
    return unit;
}

// The four costs as the cost entry stores them.
inline QVariantMap WithCosts(QVariantMap unit, const QString& sparePart, const QString& service,
                             const QString& nilaiTambah, const QString& lainlain)
{
    unit[Col::NamaSparePart] = QStringLiteral("LCD");
    unit[Col::BiayaSparePart] = sparePart;
    unit[Col::NamaService] = QStringLiteral("servis");
    unit[Col::BiayaService] = service;
    unit[Col::NamaNilaiTambah] = QStringLiteral("casing");
    unit[Col::BiayaNilaiTambah] = nilaiTambah;
    unit[Col::NamaLainlain] = QStringLiteral("ongkos");
    unit[Col::BiayaLainlain] = lainlain;
    return unit;
}

inline QStringList RowCells(const ListView* list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->ColumnCount(); ++column)
        cells << list->Cell(row, column);
    return cells;
}

inline QStringList ColumnCells(const ListView* list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->Count(); ++row)
        cells << list->Cell(row, column);
    return cells;
}

inline QStringList ColumnTitles(const ListView* list)
{
    QStringList titles;
    for (int column = 0; column < list->ColumnCount(); ++column)
        titles << list->ColumnTitle(column);
    return titles;
}

// Picks a text of the condition box's list, as a click on it does.
inline void PickCondition(ReportFrame* window, const QString& text)
{
    const int index = window->TxtKondisiBarang->findText(text);
    ASSERT_GE(index, 0);
    window->TxtKondisiBarang->setCurrentIndex(index);
    Q_EMIT window->TxtKondisiBarang->activated(index);
}

inline QString At10(const QString& text)
{
    return Cols({{10, text}});
}

// The settings' header row, as the settings window stores it.
inline bool InsertShopHeader(QSqlDatabase database)
{
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO Pengaturan (Jenis, Nilai01, Nilai02, Nilai03) VALUES (?, ?, ?, ?)"));
    for (const QString& value : {QStringLiteral("Header"), QStringLiteral("TOKO MERAPU"), QStringLiteral("Jl. Mawar 1"),
                                 QStringLiteral("Telp 0812")})
        insert.addBindValue(value);
    return insert.exec();
}

class UnitReportWindows : public ListDatabaseTest {
protected:
    void TearDown() override
    {
        EeLaporanLabaRugi::Unload();
        EeLaporanBarangBelumLaku::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ListDatabaseTest::TearDown();
    }
};
