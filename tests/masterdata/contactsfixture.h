#pragma once

// What the contacts and catalogue tests share: the entry fixture's databases
// and recorded routes, a main-window client area of their own so that child
// windows are activated as in the program, and contact and goods rows put in
// with bound values.

#include "masterdata/aadokter.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/contactrows.h"
#include "masterdata/frmkatalog.h"
#include "transactions/entryfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

// A search text and the codes it finds, sorted.
struct SearchCase {
    const char* text;
    QStringList found;
};

class ContactsTest : public EntryTest {
public:
    void SetUp() override
    {
        EntryTest::SetUp();
        area = std::make_unique<QMdiArea>();
        area->resize(1000, 700);
        area->show();
        Shell().ShowChild = [this](QWidget* widget) {
            QMdiSubWindow* sub = nullptr;
            for (QMdiSubWindow* candidate : area->subWindowList())
                if (candidate->widget() == widget)
                    sub = candidate;
            if (!sub) {
                sub = area->addSubWindow(widget, Qt::FramelessWindowHint);
                sub->setAttribute(Qt::WA_DeleteOnClose);
                QObject::connect(widget, &QObject::destroyed, sub, [sub] { sub->close(); });
            }
            sub->showMaximized();
            widget->show();
            area->setActiveSubWindow(sub);
        };
    }

    void TearDown() override
    {
        AaDokterHapus::Unload();
        AaDokterInput::Unload();
        AaDokter::Unload();
        FrmKatalog::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        area.reset();
        EntryTest::TearDown();
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool insertContact(QSqlDatabase database, const ContactEntry& values)
    {
        QStringList names;
        QStringList marks;
        for (int field = 0; field < ContactFieldCount; ++field) {
            names << ContactColumn(ContactField(field));
            marks << QStringLiteral("?");
        }
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Tx(Tbl::MASTERDokter), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QString& value : values)
            query.addBindValue(value.isNull() ? QVariant() : QVariant(value));
        const bool ok = query.exec();
        EXPECT_TRUE(ok) << query.lastError().text().toStdString();
        return ok;
    }
    bool insertContact(const ContactEntry& values) { return insertContact(db(), values); }

    // A contact with the code and name, the other columns named after them.
    static ContactEntry contact(const QString& kode, const QString& nama)
    {
        return {kode,         nama,          QStringLiteral("Jl. ") + nama, QStringLiteral("0812 ") + kode,
                kode + QStringLiteral("@mail"), QStringLiteral("Bu ") + nama, QStringLiteral("BCA ") + kode,
                QStringLiteral("S") + kode, QStringLiteral("catatan ") + nama};
    }

    // The stored contact of the code (nullopt when there is none).
    std::optional<ContactRow> storedContact(const QString& kode) { return FindContact(db(), kode); }

    int contactCount()
    {
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tx(Tbl::MASTERDokter))) || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    bool insertGoods(const QString& kode, const QVariant& nama, const QVariant& hargaJual, const QVariant& rak)
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("INSERT INTO %1 (Kode, Nama, HargaJual, Rak, Kategori) VALUES (?, ?, ?, ?, ?)")
                          .arg(Tx(Tbl::MASTERBARANG)));
        query.addBindValue(kode);
        query.addBindValue(nama);
        query.addBindValue(hargaJual);
        query.addBindValue(rak);
        query.addBindValue(QStringLiteral("2B kategori"));
        const bool ok = query.exec();
        EXPECT_TRUE(ok) << query.lastError().text().toStdString();
        return ok;
    }

    bool insertOperator(const QString& name, const QVariantMap& rights)
    {
        QStringList names{Tx(Col::Nama)};
        QStringList marks{QStringLiteral("?")};
        for (auto it = rights.cbegin(); it != rights.cend(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
        }
        QSqlQuery query(db());
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Tx(Tbl::MASTERUSER), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        query.addBindValue(name);
        for (const QVariant& value : rights)
            query.addBindValue(value);
        const bool ok = query.exec();
        EXPECT_TRUE(ok) << query.lastError().text().toStdString();
        return ok;
    }

    // The codes a query returns, sorted (searches come in the database's order).
    static QStringList sortedCodes(QSqlQuery& query)
    {
        QStringList codes;
        while (query.isActive() && query.next())
            codes << query.value(0).toString();
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    // Runs every case through the search, and then a text of 300
    // apostrophes, which finds nothing and leaves the statement whole.
    template <class Search>
    static void ExpectSearches(Search search, std::initializer_list<SearchCase> cases)
    {
        for (const SearchCase& c : cases) {
            SCOPED_TRACE(c.text);
            QSqlQuery query = search(QString::fromUtf8(c.text));
            ASSERT_TRUE(query.isActive()) << query.lastError().text().toStdString();
            EXPECT_EQ(sortedCodes(query), c.found);
        }
        QSqlQuery longText = search(QString(300, QLatin1Char('\'')));
        EXPECT_TRUE(longText.isActive());
        EXPECT_TRUE(sortedCodes(longText).isEmpty());
    }

    std::unique_ptr<QMdiArea> area;
};
