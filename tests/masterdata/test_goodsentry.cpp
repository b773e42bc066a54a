// The goods entry: a new row typed in and saved, refusals, the automatic code
// (also from two terminals at once), the expiry, the supplier lookup, and the
// category and unit editors.
#include "goodsfixture.h"

#include "foundation/connection.h"
#include "platform/pushbutton.h"
#include "support/windowchecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

namespace {

// Drives the goods list and its entry form through their real widgets, and reads the result from
// the message boxes and the stored rows. Each check method below holds one scenario that does not
// name a road: the test picks the road by calling openSqlite() or openMysql() first, then runs the
// check. The checks count rows and select them by position, so they need a goods table that starts
// out empty.
class GoodsEntryTest : public GoodsTest {
protected:
    // Goes the operator's way, through the list's add button, so the list stands behind the entry
    // as in use. The null check is an EXPECT because the ASSERT macros return without a value and
    // do not compile in a method that returns one.
    AaBarangInput* openNew()
    {
        AaBarang::BringForward();
        AaBarang::Peek()->CmdTambah->click();
        AaBarangInput* entry = AaBarangInput::Peek();
        EXPECT_NE(entry, nullptr);
        return entry;
    }

    // Types as an operator does: the selected old text is replaced by the first key, and Tab
    // leaves the box, so whatever hangs on leaving it has run before the caller looks. With an
    // empty text no key is sent and the old content stays; a caller that wants an empty box has to
    // press Delete or call clear() itself.
    static void type(QWidget* box, const QString& text)
    {
        // The keys of an editable combo box go to its inner line edit. Any other widget handed in
        // has to be a QLineEdit, as the cast below does not check.
        if (auto* combo = qobject_cast<QComboBox*>(box))
            box = combo->lineEdit();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Fills the boxes a saved row needs. The blanks around the name and category are there so that
    // the trimming shows in the stored row, and the quotes in the location so that a value with
    // apostrophes goes through the save.
    void typeValid(AaBarangInput* entry, const QString& kode)
    {
        type(entry->TxtKode, kode);
        type(entry->TxtNama, QStringLiteral(" Kabel data "));
        // No key types an emoji; it is pasted in.
        entry->TxtNama->end(false);
        // insert() replaces a selection, so the cursor was first put at the end with nothing
        // selected. The name is then " Kabel data 🔌 ", which has to be stored as "Kabel data 🔌".
        entry->TxtNama->insert(QStringLiteral("\U0001F50C "));
        type(entry->TxtKategori, QStringLiteral(" Aksesoris "));
        type(entry->TxtSatuan, QStringLiteral("pcs"));
        type(entry->TxtHargaBeli, QStringLiteral("15000"));
        type(entry->TxtHargaJual, QStringLiteral("20000.5"));
        type(entry->TxtJumlah, QStringLiteral("3"));
        type(entry->TxtLokasi, QStringLiteral("Rak 'A'"));
    }

    // Hands out automatic codes from two terminals at once, each on its own
    // thread and connection.
    std::vector<QString> codesFromTwoTerminals(int each)
    {
        // Each thread appends to its own vector, so the two need no lock; they are joined after
        // both threads have ended.
        std::vector<QString> codes[2];
        const std::optional<TestServer> testServer =
            IsMySqlRoad() ? TestServer::fromEnvironment() : std::optional<TestServer>();
        // The settings are copied before the threads start, so the threads read these locals and
        // not the program's globals. The lambda holds them by reference, which works because both
        // threads are waited for before this method returns.
        const QString path = Globals::AccessDatabasePath;
        const QString database = Globals::MySqlDatabaseName;
        auto terminal = [&](int which) {
            // Qt keeps connections in one list by name for the whole process, and a connection may
            // be used only in the thread that made it. A fresh name per thread keeps the two apart
            // from each other and from the program's own.
            const QString name = QUuid::createUuid().toString();
            {
                // The inner block ends the life of this handle before removeDatabase() runs; Qt
                // complains of a connection still in use if a QSqlDatabase copy is left.
                QSqlDatabase connection;
                if (testServer)
                    connection = testServer->rootConnection(name, database);
                else {
                    connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                    connection.setDatabaseName(path);
                    // SQLite lets one connection write at a time. With the timeout a thread waits
                    // up to 10000 ms for the other's lock where it would otherwise fail at once
                    // with a busy error.
                    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
                    connection.open();
                }
                for (int i = 0; i < each; ++i)
                    codes[which].push_back(NextAutoCode(connection).code);
                connection.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        std::unique_ptr<QThread> threads[2] = {std::unique_ptr<QThread>(QThread::create(terminal, 0)),
                                               std::unique_ptr<QThread>(QThread::create(terminal, 1))};
        for (auto& thread : threads)
            thread->start();
        // Both threads must be done before codes is read, and before the locals they refer to go
        // out of scope.
        for (auto& thread : threads)
            thread->wait();
        std::vector<QString> all = codes[0];
        all.insert(all.end(), codes[1].begin(), codes[1].end());
        return all;
    }

    // Walks one entry through a taken code, a code taken by another terminal, and a good save,
    // then runs the counter from two threads. The steps build on each other: the codes used up
    // here decide the last number expected at the end.
    void checkSaveRefusalsAndAutoCode()
    {
        // The counter stands at BRG0001, so the next code would be BRG0002. This row already has
        // it, and the button has to give BRG0003.
        insertGoods(QStringLiteral("BRG0002"), QStringLiteral("Sudah ada"));
        insertRow(Tbl::KodeAuto, {{Tx(Col::Jenis), QStringLiteral("KodeBarang")}, {Tx(Col::Nilai), QStringLiteral("BRG0001")}});
        AaBarangInput* entry = openNew();
        // The counter passes over the code a goods row already carries.
        entry->CmdKodeAuto->click();
        EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("BRG0003"));
        // A code typed by hand that is taken is refused, and the entry keeps
        // what was typed.
        typeValid(entry, QStringLiteral("brg0002"));
        // The code was typed as "brg0002" against a stored "BRG0002": a key that differs in letter
        // case alone counts as taken.
        entry->CmdSimpan->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Barang dengan kode / barcode yang sama sudah ada dalam daftar   "}));
        EXPECT_EQ(count(Tbl::MASTERBARANG), 1);
        EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("brg0002"));
        // The same code saved from another terminal first.
        boxes.clear();
        type(entry->TxtKode, QStringLiteral("BRG0003"));
        // BRG0003 is the code the counter gave out above. Getting a code does not reserve it in
        // the goods table, so the save itself has to notice the row that came in between.
        insertRow(other(), Tbl::MASTERBARANG, {{Tx(Col::Kode), QStringLiteral("BRG0003")}, {Tx(Col::Nama), QStringLiteral("x")}});
        entry->CmdSimpan->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Barang dengan kode / barcode yang sama sudah ada dalam daftar   "}));
        // Another code goes in, with its values trimmed and read.
        boxes.clear();
        type(entry->TxtKode, QStringLiteral("  BRG0004 "));
        entry->CmdSimpan->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
        settle();
        EXPECT_FALSE(AaBarangInput::IsLoaded());
        EXPECT_TRUE(mainEnabled);
        const QVariantMap stored = storedGoods(QStringLiteral("BRG0004"));
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_EQ(stored.value(Tx(Col::Kode)).toString(), QStringLiteral("BRG0004"));
        EXPECT_EQ(stored.value(Tx(Col::Nama)).toString(), QStringLiteral("Kabel data \U0001F50C"));
        EXPECT_EQ(stored.value(Tx(Col::Kategori)).toString(), QStringLiteral("Aksesoris"));
        EXPECT_EQ(stored.value(Tx(Col::HargaJual)).toDouble(), 20000.5);
        EXPECT_EQ(stored.value(Tx(Col::Jumlah)).toDouble(), 3);
        // typeValid() leaves the minimum stock alone, and the row gets 0 for it.
        EXPECT_EQ(stored.value(Tx(Col::StokMin)).toDouble(), 0);
        EXPECT_EQ(stored.value(Tx(Col::Lokasi)).toString(), QStringLiteral("Rak 'A'"));
        EXPECT_EQ(stored.value(Tx(Col::BarangJasa)).toString(), QStringLiteral("BARANG"));
        // An entry without an expiry is stored with the date 31-12-9999, not with a null.
        EXPECT_EQ(ReadDateTime(stored.value(Tx(Col::Expired))).date(), QDate(9999, 12, 31));
        // BRG0003 was written over another connection, so its place in the list shows that the
        // list read the table again after it was put there.
        EXPECT_EQ(ListedCodes(AaBarang::Peek()->LV1), QStringList({"BRG0002", "BRG0003", "BRG0004"}));

        // Two terminals at once never get the same code.
        const std::vector<QString> codes = codesFromTwoTerminals(15);
        // Equal codes fall together in the set, so the sizes match only if no code came twice. One
        // empty code would still pass that test, which is why it is looked for separately.
        const std::set<QString> distinct(codes.begin(), codes.end());
        EXPECT_EQ(distinct.size(), codes.size());
        EXPECT_EQ(distinct.count(QString()), 0u);
        // The counter stood at BRG0003 and BRG0004 is now a goods row, so the 30 codes run from
        // BRG0005 to BRG0034. The set sorts as text, which agrees with the numbers here because
        // they all have four digits.
        EXPECT_EQ(*distinct.rbegin(), QStringLiteral("BRG0034"));
    }

    // Stored numbers that an edit changing nothing must keep exactly: more
    // digits than fifteen, decimals beyond two, a tiny one, a negative zero,
    // a null, the largest size. Each goods row holds its value in all five
    // number columns and is opened and saved unchanged; then one box is
    // typed into and only that one changes.
    void checkAnUnchangedEditKeepsTheStoredNumbers()
    {
        const char* const numberColumns[] = {Col::HargaBeli, Col::HargaJual, Col::Jumlah, Col::StokMin,
                                             Col::DiskonPersen};
        // A null "shown" means the box is compared by its value, not its text; an empty "shown"
        // means the box must be empty, as for the stored null. K1 has 17 digits: written with
        // fifteen it would come back as 12345678901234600. K2 would lose its last digit if it were
        // shown with two decimals.
        const struct {
            const char* kode;
            QVariant stored;
            const char* shown;
        } cases[] = {
            {"K1", 12345678901234568.0, "12345678901234568"},
            {"K2", 2.125, "2.125"},
            {"K3", 0.0000001, "0.0000001"},
            {"K4", -0.0, nullptr}, // a road may keep it as 0
            {"K5", QVariant(QMetaType::fromType<double>()), ""},
            {"K6", 1e308, nullptr},
        };
        // The rows go in before the list is opened. The loop below picks row i for case i, so the
        // codes must sort in the order of the table; the ShownKode() check catches it if they do
        // not.
        for (const auto& c : cases) {
            QVariantMap row{{Tx(Col::Kode), QString::fromLatin1(c.kode)}, {Tx(Col::Nama), QStringLiteral("Barang")}};
            for (const char* column : numberColumns)
                row.insert(Tx(column), c.stored);
            ASSERT_TRUE(insertGoods(row));
        }
        auto same = [](const QVariant& a, const QVariant& b) {
            if (a.isNull() || b.isNull())
                return a.isNull() == b.isNull();
            const double x = a.toDouble(), y = b.toDouble();
            return std::memcmp(&x, &y, sizeof x) == 0;
        };
        AaBarang::BringForward();
        AaBarang* list = AaBarang::Peek();
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(c.kode);
            // What was read back is the measure, not the value of the case, since a road may
            // already have changed that on the way in.
            const QVariantMap before = storedGoods(QString::fromLatin1(c.kode));
            list->LV1->SelectRow(i);
            list->CmdRubah->click();
            AaBarangInput* entry = AaBarangInput::Peek();
            ASSERT_NE(entry, nullptr);
            ASSERT_EQ(entry->ShownKode(), QString::fromLatin1(c.kode));
            // The box shows a text that reads back to exactly the number.
            for (QLineEdit* box : {entry->TxtHargaBeli, entry->TxtHargaJual, entry->TxtJumlah, entry->TxtStokMin,
                                   entry->TxtDiskonPersen}) {
                if (c.shown)
                    EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
                else
                    EXPECT_EQ(box->text().toDouble(), c.stored.toDouble());
                // Even 1e308 has to be written out in plain digits, with no exponent.
                EXPECT_FALSE(box->text().contains(QLatin1Char('e'), Qt::CaseInsensitive));
            }
            boxes.clear();
            // K1 is far above 922337203685477, the largest amount a typed box accepts in
            // checkAmountsOutOfRangeAreRefused(). That it can be saved here shows that a box left
            // alone is not held to the limits for typed amounts.
            entry->CmdSimpanEdit->click();
            EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
            settle();
            const QVariantMap after = storedGoods(QString::fromLatin1(c.kode));
            for (const char* column : numberColumns)
                EXPECT_TRUE(same(after.value(Tx(column)), before.value(Tx(column))))
                    << column << ": " << after.value(Tx(column)).toString().toStdString() << " after "
                    << before.value(Tx(column)).toString().toStdString();
        }

        // A box the operator types into is checked and stored as typed; its
        // neighbours keep their stored values.
        const QVariantMap before = storedGoods(QStringLiteral("K1"));
        list->LV1->SelectRow(0);
        list->CmdRubah->click();
        AaBarangInput* entry = AaBarangInput::Peek();
        ASSERT_NE(entry, nullptr);
        // The same 2.125 that K2 kept when its box was not touched is refused once it is typed.
        type(entry->TxtHargaJual, QStringLiteral("2.125"));
        boxes.clear();
        entry->CmdSimpanEdit->click();
        EXPECT_EQ(boxes.texts(), QStringList({AmountFormatMessage(QStringLiteral("Harga jual"))}));
        type(entry->TxtHargaJual, QStringLiteral("2000"));
        boxes.clear();
        entry->CmdSimpanEdit->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
        settle();
        const QVariantMap after = storedGoods(QStringLiteral("K1"));
        EXPECT_EQ(after.value(Tx(Col::HargaJual)).toDouble(), 2000);
        // HargaJual is left out because it was changed. The other four still hold K1's 17-digit
        // number, so one typed box must not bring its neighbours under the check.
        for (const char* column : {Col::HargaBeli, Col::Jumlah, Col::StokMin, Col::DiskonPersen})
            EXPECT_TRUE(same(after.value(Tx(column)), before.value(Tx(column)))) << column;
    }

    // An edit that changes nothing keeps the expiry's time of day and, on
    // the embedded road, a text stored in a number column.
    void checkAnUnchangedEditKeepsTheExpiryTimeAndStoredTexts(bool textsInNumberColumns)
    {
        // The date box shows the day alone, so 13:30 would be lost if the save wrote back what the
        // box shows.
        const QDateTime expiry(QDate(2025, 1, 14), QTime(13, 30));
        QVariantMap row{{Tx(Col::HargaBeli), 1500.0}, {Tx(Col::Expired), expiry}};
        // An SQLite column type is a preference and not a rule: "1,5" and the empty text cannot be
        // read as numbers, so they stay texts in a number column. A server number column cannot
        // hold them, and that road is run without them.
        if (textsInNumberColumns) {
            row.insert(Tx(Col::HargaJual), QStringLiteral("1,5"));
            row.insert(Tx(Col::Jumlah), QStringLiteral(""));
        }
        ASSERT_TRUE(insertGoods(QStringLiteral("K1"), QStringLiteral("Obat"), row));
        const QVariantMap before = storedGoods(QStringLiteral("K1"));
        AaBarang::BringForward();
        AaBarang::Peek()->LV1->SelectRow(0);
        AaBarang::Peek()->CmdRubah->click();
        AaBarangInput* entry = AaBarangInput::Peek();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->TxtExpired->date(), QDate(2025, 1, 14));
        entry->CmdSimpanEdit->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
        settle();
        const QVariantMap after = storedGoods(QStringLiteral("K1"));
        EXPECT_EQ(ReadDateTime(after.value(Tx(Col::Expired))), expiry)
            << after.value(Tx(Col::Expired)).toString().toStdString();
        for (const char* column : {Col::Expired, Col::HargaBeli, Col::HargaJual, Col::Jumlah}) {
            SCOPED_TRACE(column);
            // The type is compared besides the text, because a number 1500 and a text "1500" give
            // the same string.
            EXPECT_EQ(after.value(Tx(column)).typeId(), before.value(Tx(column)).typeId());
            EXPECT_EQ(after.value(Tx(column)).toString(), before.value(Tx(column)).toString());
        }

        // A day picked in the box is stored as that day.
        AaBarang::Peek()->LV1->SelectRow(0);
        AaBarang::Peek()->CmdRubah->click();
        entry = AaBarangInput::Peek();
        ASSERT_NE(entry, nullptr);
        // The Up key changes the section that is selected, so the day is chosen first: 14 becomes
        // 15, with month and year untouched.
        entry->TxtExpired->setFocus();
        entry->TxtExpired->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(entry->TxtExpired, Qt::Key_Up);
        ASSERT_EQ(entry->TxtExpired->date(), QDate(2025, 1, 15));
        boxes.clear();
        entry->CmdSimpanEdit->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
        settle();
        // Once the day is changed, the old 13:30 goes and the new day is stored from midnight.
        EXPECT_EQ(ReadDateTime(storedGoods(QStringLiteral("K1")).value(Tx(Col::Expired))),
                  QDateTime(QDate(2025, 1, 15), QTime(0, 0)));
    }

    // An amount beyond what the shop's figures hold is refused in every
    // number box, as the purchase, sale and cost forms refuse it.
    void checkAmountsOutOfRangeAreRefused()
    {
        // Digits alone, so the text reads as a number and what is refused is its size, not its
        // form.
        const QString tooLarge = QStringLiteral("99999999999999999999999");
        const struct {
            // A pointer to member, so that the table can name the boxes before an entry exists;
            // entry->*number.box below gives the box of the open one.
            QLineEdit* AaBarangInput::*box;
            const char* what;
        } numbers[] = {{&AaBarangInput::TxtHargaBeli, "Harga beli"},
                       {&AaBarangInput::TxtHargaJual, "Harga jual"},
                       {&AaBarangInput::TxtJumlah, "Stok (jumlah)"},
                       {&AaBarangInput::TxtStokMin, "Stok minimum"},
                       {&AaBarangInput::TxtDiskonPersen, "Diskon"}};
        AaBarangInput* entry = openNew();
        typeValid(entry, QStringLiteral("R1"));
        for (const auto& number : numbers) {
            SCOPED_TRACE(number.what);
            QLineEdit* box = entry->*number.box;
            // The box gets its old text back at the end of each round. Without that, the next
            // round would have two bad boxes, and the message might speak of the earlier one.
            const QString kept = box->text();
            type(box, tooLarge);
            boxes.clear();
            entry->CmdSimpan->click();
            EXPECT_EQ(boxes.texts(), QStringList({AmountTooLargeMessage(QString::fromLatin1(number.what))}));
            // A focus widget exists only in an active window, and a test run may not get its
            // window activated. The focus is therefore judged only when the entry is the active
            // window.
            EXPECT_TRUE(QApplication::focusWidget() == box || !entry->isActiveWindow());
            EXPECT_EQ(count(Tbl::MASTERBARANG), 0);
            // type() with an empty text would leave the large number standing, so the box is
            // emptied first in case it was empty before.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            type(box, kept);
        }
        // The largest amount that fits is stored.
        type(entry->TxtJumlah, QStringLiteral("922337203685477"));
        boxes.clear();
        entry->CmdSimpan->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
        // The number is below 2^53, so a double holds it exactly and can be compared with ==.
        EXPECT_EQ(storedGoods(QStringLiteral("R1")).value(Tx(Col::Jumlah)).toDouble(), 922337203685477.0);
    }
};

} // namespace

TEST_F(GoodsEntryTest, SaveRefusalsAndTheAutomaticCodeOnTheEmbeddedRoad)
{
    openSqlite();
    checkSaveRefusalsAndAutoCode();
}

TEST_F(GoodsEntryTest, SaveRefusalsAndTheAutomaticCodeOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(testServer);
    openMysql(testServer, QStringLiteral("t_goods_entry"));
    checkSaveRefusalsAndAutoCode();
}

TEST_F(GoodsEntryTest, TheCounterStartsCreatesItsRowAndCountsPastNineThousandNineHundredNinetyNine)
{
    openSqlite();
    // There is no counter row yet: the first call makes it and gives BRG0001, and the second moves
    // the same row on, so one row is left.
    EXPECT_EQ(NextAutoCode(db()).code, QStringLiteral("BRG0001"));
    EXPECT_EQ(NextAutoCode(db()).code, QStringLiteral("BRG0002"));
    EXPECT_EQ(count(Tbl::KodeAuto), 1);
    QSqlQuery(db()).exec(QStringLiteral("UPDATE KodeAuto SET Nilai = 'BRG9999'"));
    // Four digits are the least width, not the greatest. The second call shows that a five-digit
    // code is read back and counted on as well.
    EXPECT_EQ(NextAutoCode(db()).code, QStringLiteral("BRG10000"));
    EXPECT_EQ(NextAutoCode(db()).code, QStringLiteral("BRG10001"));
    // Without its table no code is handed out, and the operator is told.
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE KodeAuto"));
    AaBarangInput* entry = openNew();
    // A mark to see that a failed request leaves the box as it was.
    entry->TxtKode->setText(QStringLiteral("X"));
    entry->CmdKodeAuto->click();
    EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("X"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Kode otomatis tidak dapat dibuat")));
}

TEST_F(GoodsEntryTest, ACheckThatFailsStoresNothingAndPutsTheFocusOnItsBox)
{
    openSqlite();
    AaBarangInput* entry = openNew();
    // The focus checks below mean something only in an active window.
    entry->activateWindow();
    typeValid(entry, QStringLiteral("   "));
    // Alt+S from the last box has to save just as the button does. The code is three blanks, which
    // counts as no code.
    QTest::keyClick(entry->TxtLokasi, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(boxes.texts(), QStringList({"    Isikan barcode / kode barang   "}));
    EXPECT_EQ(boxes.last().buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.last().icon, MsgIcon::None);
    EXPECT_EQ(QApplication::focusWidget() == entry->TxtKode || !entry->isActiveWindow(), true);
    boxes.clear();
    type(entry->TxtKode, QStringLiteral("K1"));
    type(entry->TxtHargaBeli, QStringLiteral("1.500.000"));
    entry->CmdSimpan->click();
    EXPECT_EQ(boxes.texts(), QStringList({AmountFormatMessage(QStringLiteral("Harga beli"))}));
    EXPECT_EQ(count(Tbl::MASTERBARANG), 0);
    EXPECT_TRUE(AaBarangInput::IsLoaded());

    // A database that went away says that nothing was stored.
    boxes.clear();
    type(entry->TxtHargaBeli, QStringLiteral("1500000"));
    // The boxes hold valid values by now, so the save passes its checks and fails at the database,
    // not before it.
    CloseDatabaseConnections();
    entry->CmdSimpan->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Data barang tidak tersimpan ke database")));
    EXPECT_TRUE(AaBarangInput::IsLoaded());
    // Ctrl+K and the close box close without saving, and give the main window back.
    QTest::keyClick(entry->TxtNama, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(AaBarangInput::IsLoaded());
    EXPECT_TRUE(mainEnabled);
}

TEST_F(GoodsEntryTest, APriceBoxAnswersEachTypedAmountWithItsMessage)
{
    openSqlite();
    AaBarangInput* entry = openNew();
    typeValid(entry, QStringLiteral("K1"));
    const QString beli = QStringLiteral("Harga beli");
    const QString jual = QStringLiteral("Harga jual");
    // A price with no leading number above 0 is asked for again; one that
    // reads as a number is held to the amounts' form and digits.
    const QString askBeli = QStringLiteral("  Isikan harga beli    ");
    const QString askJual = QStringLiteral("  Isikan harga jual    ");
    // "0x10" reads as far as its leading 0, and 1e400 is more than a double holds, so both are
    // asked for again. "1.500.000" starts with 1.5, which is above 0, and so gets the message
    // about its form. "12345678901234.56" is a well-formed number but has 16 digits. The two first
    // entries are digits in Unicode, yet not the plain 0 to 9.
    const struct {
        QLineEdit* box;
        QString typed;
        QString message;
    } cases[] = {
        {entry->TxtHargaBeli, QStringLiteral("\uFF15"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("\u0665"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("0x10"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("1e400"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("-5"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("12345678901234.56"), AmountTooPreciseMessage(beli)},
        {entry->TxtHargaBeli, QStringLiteral("abc"), askBeli},
        {entry->TxtHargaBeli, QStringLiteral("1.500.000"), AmountFormatMessage(beli)},
        {entry->TxtHargaJual, QStringLiteral("\uFF15"), askJual},
        {entry->TxtHargaJual, QStringLiteral("-5"), askJual},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString kept = c.box->text();
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Delete);
        // A digit of another script comes as a key event carrying its text,
        // as an input method delivers it.
        for (const QChar ch : c.typed) {
            // QTest::keyClick() takes a plain char, so it can send ASCII alone.
            if (ch.unicode() < 0x80)
                QTest::keyClick(c.box, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, c.box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        // Makes sure that the box let the characters in; otherwise the message could be the answer
        // to an empty box.
        EXPECT_EQ(c.box->text(), c.typed);
        boxes.clear();
        entry->CmdSimpan->click();
        EXPECT_EQ(boxes.texts(), QStringList({c.message}));
        EXPECT_EQ(count(Tbl::MASTERBARANG), 0);
        // Puts the valid price back, so that in each round the tried box is the one that is wrong.
        type(c.box, kept);
    }
}

TEST_F(GoodsEntryTest, AChangedRowThatIsGoneSaysSo)
{
    openSqlite();
    insertGoods(QStringLiteral("A1"), QStringLiteral("Satu"), {{Tx(Col::HargaBeli), 1}, {Tx(Col::HargaJual), 2}});
    AaBarang::BringForward();
    AaBarang::Peek()->CmdRubah->click();
    AaBarangInput* entry = AaBarangInput::Peek();
    ASSERT_NE(entry, nullptr);
    // No row was selected by hand, so the change button works on the row the list has chosen
    // itself.
    EXPECT_EQ(entry->ShownKode(), QStringLiteral("A1"));
    // The same values again are stored (the server counts no changed row).
    entry->CmdSimpanEdit->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Data barang berhasil disimpan  "}));
    settle();
    AaBarang::Peek()->CmdRubah->click();
    entry = AaBarangInput::Peek();
    // The row goes while its entry is open, over the other connection. The save must notice that
    // there is nothing left to change.
    QSqlQuery(other()).exec(QStringLiteral("DELETE FROM MASTERBARANG"));
    boxes.clear();
    entry->CmdSimpanEdit->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Data barang tidak tersimpan: barang ini sudah tidak ada di database. "}));
    // The save must not bring the deleted row back as a new one.
    EXPECT_EQ(count(Tbl::MASTERBARANG), 0);
}

TEST_F(GoodsEntryTest, ExpiryMarginAndSupplierFollowTheBoxes)
{
    openSqlite();
    insertRow(Tbl::MASTERSUPLIER, {{Tx(Col::Kode), QStringLiteral("S1")}, {Tx(Col::Nama), QStringLiteral("Toko Maju")}});
    AaBarangInput* entry = openNew();
    // A new entry shows no expiry and saves 31-12-9999.
    EXPECT_EQ(entry->LblExpired->text(), QStringLiteral("Tanpa expired"));
    EXPECT_FALSE(entry->Cexpired->isChecked());
    EXPECT_EQ(entry->TxtExpired->date(), QDate(9999, 12, 31));
    // Ticking gives a year of 365 days from today.
    entry->Cexpired->click();
    // 365 days on from 15-01-2024, across a 29 February, is 14-01-2025. The expected date holds
    // only while the program's today is that day.
    EXPECT_EQ(entry->TxtExpired->date(), QDate(2025, 1, 14));
    // The timer's method is called directly, so the test does not have to wait for a tick to see
    // the label follow the box.
    entry->TimerExpired_Timer();
    EXPECT_EQ(entry->LblExpired->text(), QStringLiteral("14-Jan-2025"));
    // A day from 31-12-8888 on is no expiry.
    entry->TxtExpired->setDate(QDate(8888, 12, 31));
    // The limit day itself already counts as no expiry: the tick is taken away and the date goes
    // back to 31-12-9999.
    entry->TimerExpired_Timer();
    EXPECT_EQ(entry->LblExpired->text(), QStringLiteral("Tanpa expired"));
    EXPECT_FALSE(entry->Cexpired->isChecked());
    EXPECT_EQ(entry->TxtExpired->date(), QDate(9999, 12, 31));
    // A day picked before it ticks the box and stays.
    entry->TxtExpired->setDate(QDate(2026, 5, 1));
    entry->TimerExpired_Timer();
    EXPECT_TRUE(entry->Cexpired->isChecked());
    EXPECT_EQ(entry->TxtExpired->date(), QDate(2026, 5, 1));
    EXPECT_EQ(entry->LblExpired->text(), QStringLiteral("01-May-2026"));

    type(entry->TxtHargaBeli, QStringLiteral("1000"));
    type(entry->TxtHargaJual, QStringLiteral("1250"));
    entry->Timer1_Timer();
    // The margin is reckoned on the purchase price: (1250 - 1000) / 1000 is 25 percent. Reckoned
    // on the selling price it would be 20.
    EXPECT_EQ(entry->TxtLaba->text(), QStringLiteral("25"));

    type(entry->TxtSuplierKode, QStringLiteral(" S1"));
    // The blank before S1 is ignored, and leaving the box with Tab is enough to fetch the name.
    EXPECT_EQ(entry->TxtSuplierNama->text(), QStringLiteral("Toko Maju"));
    EXPECT_EQ(entry->TxtSuplierKode->count(), 1);
    type(entry->TxtSuplierKode, QStringLiteral("S9"));
    // A code that finds no supplier leaves the name found before.
    EXPECT_EQ(entry->TxtSuplierNama->text(), QStringLiteral("Toko Maju"));
}

TEST_F(GoodsEntryTest, EditorsAddAndDeleteEntriesAndTheEntryOffersThemWhenTheyClose)
{
    openSqlite();
    insertRow(Tbl::Kategori, {{Tx(Col::Kategori), QStringLiteral("HP")}});
    AaBarangInput* entry = openNew();
    // A category that is not in the table, to see whether the typed text outlives the refilling of
    // the box.
    type(entry->TxtKategori, QStringLiteral("Ketik"));
    entry->CmdKategori->click();
    ASSERT_TRUE(AaBarangKategori::IsLoaded());
    AaBarangKategori* editor = AaBarangKategori::Peek();
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(editor->LV1->Count(), 1);

    // Blanks only are asked for again; a text is stored trimmed, twice if
    // typed twice; an apostrophe is a text like any other.
    type(editor->TxtKategori1, QStringLiteral("   "));
    editor->CmdTambah1->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Masukkan kategori"}));
    boxes.clear();
    for (const char* text : {"  Baterai  ", "Baterai", "Kabel O'Neil"}) {
        type(editor->TxtKategori1, QString::fromLatin1(text));
        editor->CmdTambah1->click();
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(editor->TxtKategori1->text(), QString());
    QStringList listed;
    for (int row = 0; row < editor->LV1->Count(); ++row)
        listed << editor->LV1->Cell(row, 1);
    EXPECT_EQ(listed, QStringList({"HP", "Baterai", "Baterai", "Kabel O'Neil"}));
    // Not offered before the editor closes.
    EXPECT_EQ(entry->TxtKategori->count(), 1);

    // No keeps everything; Yes deletes one of two equal rows.
    editor->LV1->SelectRow(1);
    // The answer is set before the click, as the question comes up while the click is being
    // handled.
    boxes.answer(MsgAnswer::No);
    editor->CmdHapus1->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Hapus Baterai  ?"}));
    EXPECT_EQ(count(Tbl::Kategori), 4);
    boxes.clear();
    editor->LV1->SelectRow(1);
    boxes.answer(MsgAnswer::Yes);
    editor->CmdHapus1->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Hapus Baterai  ?", "Kategori berhasil dihapus "}));
    // The count falls by one although two rows read "Baterai", so the delete goes by the row and
    // not by its text.
    EXPECT_EQ(count(Tbl::Kategori), 3);
    boxes.clear();
    // The list is now HP, Baterai, Kabel O'Neil, so row 2 is the text with the apostrophe, which
    // has to be deletable too.
    editor->LV1->SelectRow(2);
    boxes.answer(MsgAnswer::Yes);
    editor->CmdHapus1->click();
    EXPECT_EQ(count(Tbl::Kategori), 2);

    editor->close();
    settle();
    EXPECT_TRUE(entry->isEnabled());
    QStringList offered;
    for (int i = 0; i < entry->TxtKategori->count(); ++i)
        offered << entry->TxtKategori->itemText(i);
    EXPECT_EQ(offered, QStringList({"HP", "Baterai"}));
    EXPECT_EQ(entry->TxtKategori->currentText(), QStringLiteral("Ketik"));
}

TEST_F(GoodsEntryTest, TheUnitEditorTellsAFailedAddOrDeleteAndDoesNothingWithoutASelection)
{
    openSqlite();
    AaBarangInput* entry = openNew();
    entry->CmdSatuan->click();
    AaBarangSatuan* editor = AaBarangSatuan::Peek();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Input Satuan"));
    EXPECT_EQ(editor->LV1->ColumnTitle(1), QStringLiteral("Satuan "));
    type(editor->TxtSatuan1, QString());
    editor->CmdTambah1->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Masukkan satuan "}));
    boxes.clear();
    type(editor->TxtSatuan1, QString(300, QLatin1Char('s')));
    editor->CmdTambah1->click();
    EXPECT_EQ(boxes.texts(), QStringList({TooLongMessage(QStringLiteral("Satuan"), 250)}));
    EXPECT_EQ(count(Tbl::Satuan), 0);
    boxes.clear();
    type(editor->TxtSatuan1, QString());
    // type() with an empty text sends no characters, so the 300 letters are still there; this call
    // is what empties the box.
    editor->TxtSatuan1->clear();
    // Nothing to delete in an empty list: no question.
    editor->CmdHapus1->click();
    EXPECT_EQ(boxes.count(), 0);
    type(editor->TxtSatuan1, QStringLiteral("pcs"));
    editor->CmdTambah1->click();
    editor->LV1->SelectRow(0);
    boxes.answer(MsgAnswer::Yes);
    editor->CmdHapus1->click();
    EXPECT_EQ(boxes.texts(), QStringList({"Hapus pcs  ?", "Satuan  berhasil dihapus "}));

    // A table that cannot be written: the add and the delete say so.
    boxes.clear();
    type(editor->TxtSatuan1, QStringLiteral("box"));
    editor->CmdTambah1->click();
    editor->LV1->SelectRow(0);
    // The table is dropped after "box" was added and selected, so the delete has a row to ask
    // about and fails only at the database.
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE Satuan"));
    boxes.answer(MsgAnswer::Yes);
    editor->CmdHapus1->click();
    // The question comes first, then the failure.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Satuan tidak dapat dihapus dari database")));
    boxes.clear();
    type(editor->TxtSatuan1, QStringLiteral("lusin"));
    editor->CmdTambah1->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Satuan tidak tersimpan ke database")));
    // After a failed add the text stays, so it can be tried again; after a good one the box is
    // emptied.
    EXPECT_EQ(editor->TxtSatuan1->text(), QStringLiteral("lusin"));
    // Closing the goods entry closes its editor too.
    entry->close();
    settle();
    EXPECT_FALSE(AaBarangSatuan::IsLoaded());
    EXPECT_TRUE(mainEnabled);
}

// The editors have no close button: the window manager's close is their
// close, and gives the entry its input back with the box refilled and its
// typed text kept.
TEST_F(GoodsEntryTest, AnEditorClosedByTheWindowManagerGivesTheEntryBackItsInputAndItsRefilledBox)
{
    openSqlite();
    AaBarangInput* entry = openNew();
    // The two editors are separate classes with static Peek() and IsLoaded(), so the table holds
    // them as functions and one loop can serve both.
    const struct {
        const char* name;
        PushButton* opener;
        QComboBox* box;
        const char* table;
        const char* column;
        std::function<QWidget*()> editor;
        std::function<bool()> loaded;
    } editors[] = {
        {"AaBarangKategori", entry->CmdKategori, entry->TxtKategori, Tbl::Kategori, Col::Kategori,
         [] { return AaBarangKategori::Peek(); }, [] { return AaBarangKategori::IsLoaded(); }},
        {"AaBarangSatuan", entry->CmdSatuan, entry->TxtSatuan, Tbl::Satuan, Col::satuan,
         [] { return AaBarangSatuan::Peek(); }, [] { return AaBarangSatuan::IsLoaded(); }},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.name);
        type(e.box, QStringLiteral("Ketik"));
        e.opener->click();
        settle();
        QWidget* editor = e.editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(entry->isEnabled());
        // The row is written past the open editor, so the box can offer it only if closing reads
        // the table again.
        insertRow(e.table, {{Tx(e.column), QStringLiteral("Baru")}});
        EXPECT_TRUE(CloseLikeTheWindowManager(editor));
        settle();
        EXPECT_FALSE(e.loaded());
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_GE(e.box->findText(QStringLiteral("Baru")), 0);
        EXPECT_EQ(e.box->currentText(), QStringLiteral("Ketik"));
        // Closing an editor wakes the entry alone. The main window stays disabled until the entry
        // itself is closed.
        EXPECT_FALSE(mainEnabled);
    }
    EXPECT_TRUE(CloseLikeTheWindowManager(entry));
    settle();
    EXPECT_FALSE(AaBarangInput::IsLoaded());
    EXPECT_TRUE(mainEnabled);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GoodsEntryTest, AnUnchangedEditKeepsTheStoredNumbersOnTheEmbeddedRoad)
{
    openSqlite();
    checkAnUnchangedEditKeepsTheStoredNumbers();
}

TEST_F(GoodsEntryTest, AnUnchangedEditKeepsTheStoredNumbersOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_unchanged"));
    checkAnUnchangedEditKeepsTheStoredNumbers();
}

TEST_F(GoodsEntryTest, AnUnchangedEditKeepsTheExpiryTimeAndTextsInNumberColumnsOnTheEmbeddedRoad)
{
    openSqlite();
    checkAnUnchangedEditKeepsTheExpiryTimeAndStoredTexts(true);
}

TEST_F(GoodsEntryTest, AnUnchangedEditKeepsTheExpiryTimeOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_expiry_time"));
    // Without texts in the number columns, as the server road cannot store them; the expiry and
    // the plain price are still checked.
    checkAnUnchangedEditKeepsTheExpiryTimeAndStoredTexts(false);
}

TEST_F(GoodsEntryTest, AmountsOutOfRangeAreRefusedOnTheEmbeddedRoad)
{
    openSqlite();
    checkAmountsOutOfRangeAreRefused();
}

TEST_F(GoodsEntryTest, AmountsOutOfRangeAreRefusedOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_goods_range"));
    checkAmountsOutOfRangeAreRefused();
}
