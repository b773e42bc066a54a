// The value-added cost list and the cost entry, driven headless.
#include "entryfixture.h"

#include "foundation/amountwords.h"
#include "foundation/listquery.h"
#include "foundation/listtexts.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "transactions/entrychecks.h"
#include "transactions/unitrow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>

// Drives the value-added cost list and its entry window without a user, against an SQLite database
// opened anew in SetUp. A test stores units first, then fetches the list with bring(), because the
// list reads the database when it comes forward and does not notice later inserts by itself.
// Clicks are made by calling the handlers or sending key events, and a ScriptedMessageBox answers
// and records the messages. Windows that close are deleted later, so tests send the DeferredDelete
// events before they ask Peek() again.
class CostList : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        openSqlite();
    }

    // Stores four rows, of which the list counts three: D has no NamaBarang, so the filters leave
    // it out and a search has to find it. A fatal assertion in here leaves this helper but not the
    // calling test, and such assertions need a function that returns void.
    void threeUnits()
    {
        // B goes in before the older A, so a list in order of insertion would fail the order
        // checks. The blanks around the serial number and the state in small letters are there to
        // show what the list and the entry make of them.
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120306-100000-B")},
                                {Tx(Col::NomorSeri), QStringLiteral(" B ")},
                                {Tx(Col::NamaBarang), QStringLiteral("Beta")},
                                {Tx(Col::KondisiBarang), QStringLiteral("BARU")},
                                {Tx(Col::TanggalPembelian), At(2012, 3, 6)},
                                {Tx(Col::NamaSparePart), QStringLiteral("LCD")},
                                {Tx(Col::BiayaSparePart), QStringLiteral("150000")},
                                {Tx(Col::StatusTerjual), QStringLiteral("belum terjual")}}));
        ASSERT_TRUE(insertUnsold(QStringLiteral("20120305-100000-A"), QStringLiteral("A"), QStringLiteral("Alpha")));
        // The one sold unit with a name: hidden by the filter the list opens with, but found by a
        // search or by another state.
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120304-100000-C")},
                                {Tx(Col::NomorSeri), QStringLiteral("C")},
                                {Tx(Col::NamaBarang), QStringLiteral("Gamma")},
                                {Tx(Col::KondisiBarang), QStringLiteral("BEKAS")},
                                {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
        ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120303-100000-D")},
                                {Tx(Col::NomorSeri), QStringLiteral("D")},
                                {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}}));
    }

    // Column 1 holds the Kode of each row. The keys come back in row order, so comparing them
    // checks the order of the list as well as its content.
    static QStringList keys(const ListView* list)
    {
        QStringList all;
        for (int row = 0; row < list->Count(); ++row)
            all << list->Cell(row, 1);
        return all;
    }

    // Peek() gives the open list, or null when there is none. The pointer stays good until the
    // list is closed and its deferred deletion has run.
    CcVAS* bring()
    {
        CcVAS::BringForward();
        return CcVAS::Peek();
    }
};

TEST_F(CostList, OpensOnTheUnsoldUnitsOldestFirst)
{
    threeUnits();
    CcVAS* list = bring();
    ASSERT_NE(list, nullptr);
    ListView* lv = list->LV1;
    // Column 0 is the running number and the other sixteen are the selected fields, so field n of
    // the statement stands in column n + 1.
    ASSERT_EQ(lv->ColumnCount(), 17);
    EXPECT_EQ(lv->ColumnTitle(1), QString());
    // The key has to be in the list for a double click to find its unit, but it is kept from view.
    EXPECT_TRUE(lv->isColumnHidden(1));
    EXPECT_EQ(lv->ColumnTitle(16), QStringLiteral("Status Terjual"));
    EXPECT_EQ(list->TxtKondisiBarang->currentText(), QStringLiteral("SEMUA"));
    EXPECT_EQ(list->TxtStatusTerjual->currentText(), QStringLiteral("BELUM TERJUAL"));
    // D is unsold too, yet missing, since it has no name. A comes first although it was stored
    // after B.
    EXPECT_EQ(keys(lv), (QStringList{QStringLiteral("20120305-100000-A"), QStringLiteral("20120306-100000-B")}));
    // Rows count from 0 and the shown numbers from 1, so row 1 reads "2".
    EXPECT_EQ(lv->Cell(1, 0), QStringLiteral("2"));
    // The list shows the serial number as stored, blanks included; the entry window trims it.
    EXPECT_EQ(lv->Cell(1, 2), QStringLiteral(" B "));
    EXPECT_EQ(lv->Cell(1, 6), QStringLiteral("06-Mar-2012"));
    EXPECT_EQ(lv->Cell(1, 7), QStringLiteral("LCD"));
    EXPECT_EQ(lv->Cell(1, 8), QStringLiteral("150000"));
    EXPECT_EQ(lv->Cell(1, 9), QString());
    // A cost that was never stored reads as empty, not as 0.
    EXPECT_EQ(lv->Cell(0, 8), QString());
    // Stored as "belum terjual": the list puts the state in capitals.
    EXPECT_EQ(lv->Cell(1, 16), QStringLiteral("BELUM TERJUAL"));
    EXPECT_EQ(lv->SelectedRow(), 0);
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));
}

TEST_F(CostList, RowsOfTheSameDayOrStateShowTheirOwnTexts)
{
    // Neighbouring rows of one day share a cell's text: a day between
    // others, a row without a day and a row of another state must still
    // read as their own.
    const struct {
        int day; // of March 2012, 0 for none
        const char* state;
    } units[] = {{6, "belum terjual"}, {6, "belum terjual"}, {0, "BELUM TERJUAL"}, {6, "Belum Terjual"},
                 {7, "belum terjual"}, {7, "sudah"}, {6, "sudah"}};
    // Counted up before use, so the keys run from 20120306-100001-X to 20120306-100007-X. They
    // follow the order of the array whatever the purchase day, which lets row n be compared with
    // entry n.
    int number = 0;
    for (const auto& unit : units) {
        QVariantMap fields{
            {Tx(Col::Kode), QStringLiteral("20120306-10000%1-X").arg(++number)},
            {Tx(Col::NamaBarang), QStringLiteral("Unit")},
            {Tx(Col::StatusTerjual), QString::fromLatin1(unit.state)}};
        // Day 0 leaves the field out of the insert, and the cell is then expected to be empty.
        if (unit.day)
            fields.insert(Tx(Col::TanggalPembelian), At(2012, 3, unit.day));
        ASSERT_TRUE(insertUnit(fields));
    }
    CcVAS* list = bring();
    ASSERT_NE(list, nullptr);
    // Changing the text is enough to fill the list again, so the first round needs no call of
    // IsiLV1().
    list->TxtStatusTerjual->setEditText(QStringLiteral("SEMUA"));
    // The second round looks at the list after a refill, when texts kept from the fill before
    // could show up in the wrong rows.
    for (int round = 0; round < 2; ++round) {
        ListView* lv = list->LV1;
        ASSERT_EQ(lv->Count(), 7);
        // Row 3 must find its day again after the empty cell of row 2, and row 6 must return to
        // the 6th after two rows of the 7th.
        const QStringList days{QStringLiteral("06-Mar-2012"), QStringLiteral("06-Mar-2012"), QString(),
                               QStringLiteral("06-Mar-2012"), QStringLiteral("07-Mar-2012"),
                               QStringLiteral("07-Mar-2012"), QStringLiteral("06-Mar-2012")};
        const QStringList states{QStringLiteral("BELUM TERJUAL"), QStringLiteral("BELUM TERJUAL"),
                                 QStringLiteral("BELUM TERJUAL"), QStringLiteral("BELUM TERJUAL"),
                                 QStringLiteral("BELUM TERJUAL"), QStringLiteral("SUDAH"), QStringLiteral("SUDAH")};
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(lv->Cell(row, 6), days[row]) << row;
            EXPECT_EQ(lv->Cell(row, 16), states[row]) << row;
        }
        list->IsiLV1();
    }
}

TEST_F(CostList, FiltersRefillOnEveryChange)
{
    threeUnits();
    CcVAS* list = bring();
    // Blanks and case do not matter in a filter: this reads as SEMUA. The count is 3 and not 4
    // because D has no name.
    list->TxtStatusTerjual->setEditText(QStringLiteral(" Semua "));
    EXPECT_EQ(list->LV1->Count(), 3);
    // The condition is compared as a whole word, so the beginning of BEKAS matches no unit.
    list->TxtKondisiBarang->setEditText(QStringLiteral("BEK"));
    EXPECT_EQ(list->LV1->Count(), 0);
    // Typed, the half word is not completed to the units it begins.
    typeInto(list->TxtKondisiBarang, QStringLiteral("BEK"));
    EXPECT_EQ(list->TxtKondisiBarang->currentText(), QStringLiteral("BEK"));
    EXPECT_EQ(list->LV1->Count(), 0);
    list->TxtKondisiBarang->setEditText(QStringLiteral("BEKAS"));
    // The state filter is still on " Semua ", so the sold C is listed as well, ahead of A by its
    // older key.
    EXPECT_EQ(keys(list->LV1), (QStringList{QStringLiteral("20120304-100000-C"), QStringLiteral("20120305-100000-A")}));
    list->TxtKondisiBarang->setEditText(QStringLiteral("semua"));
    list->TxtStatusTerjual->setEditText(QStringLiteral("SUDAH TERJUAL"));
    EXPECT_EQ(keys(list->LV1), QStringList{QStringLiteral("20120304-100000-C")});

    // A row added meanwhile shows on "Refresh" or a pick from the list.
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120307-100000-E")},
                            {Tx(Col::NamaBarang), QStringLiteral("Epsilon")},
                            {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
    EXPECT_EQ(list->LV1->Count(), 1);
    QCoreApplication::processEvents();
    // The signal is sent by hand while the text of the box stays the same, as when the entry
    // already shown is picked again. The count going from 1 to 2 shows that the pick itself
    // refills the list.
    Q_EMIT list->TxtStatusTerjual->activated(2);
    EXPECT_EQ(list->LV1->Count(), 2);
    ASSERT_TRUE(insertUnit({{Tx(Col::Kode), QStringLiteral("20120308-100000-F")},
                            {Tx(Col::NamaBarang), QStringLiteral("Phi")},
                            {Tx(Col::StatusTerjual), Tx(StatusSudahTerjual)}}));
    list->CmdRefresh->click();
    EXPECT_EQ(list->LV1->Count(), 3);
}

TEST_F(CostList, SearchListsEveryStateUntilTheNextActivation)
{
    threeUnits();
    CcVAS* list = bring();
    list->TxtCari->setFocus();
    list->TxtCari->setText(QStringLiteral("a"));
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    // Alpha, Beta and Gamma (sold) hold an "a"; D has no name but its key does not.
    QStringList found = keys(list->LV1);
    // Sorted because the order of the found rows is not what is checked here.
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("20120304-100000-C"), QStringLiteral("20120305-100000-A"),
                                  QStringLiteral("20120306-100000-B")}));
    // Only the key of D holds "-D"; its serial number is just "D". The nameless unit that the
    // filters leave out is therefore found through its Kode.
    list->TxtCari->setText(QStringLiteral("-D"));
    Q_EMIT list->TxtCari->returnPressed();
    EXPECT_EQ(keys(list->LV1), QStringList{QStringLiteral("20120303-100000-D")});
    // A search passes over the filter without changing it: the box still says BELUM TERJUAL while
    // sold units may be listed.
    EXPECT_EQ(list->TxtStatusTerjual->currentText(), QStringLiteral("BELUM TERJUAL"));

    // Coming forward drops the search: the filter applies again, giving A and B, and the search
    // box is back to its prompt.
    CcVAS::BringForward();
    EXPECT_EQ(list->LV1->Count(), 2);
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));
}

TEST_F(CostList, DoubleClickOpensTheUnitsCostsAndTheSaveStoresThem)
{
    threeUnits();
    CcVAS* list = bring();
    // Row 1 is B, the unit with a stored spare part and its cost.
    list->LV1->SelectRow(1);
    // Set by hand, so that the false below can only come from opening the entry.
    mainEnabled = true;
    list->LV1_DblClick();
    CcVASInput* entry = CcVASInput::Peek();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Input Sparepart, Service, Value Added"));
    EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("20120306-100000-B"));
    EXPECT_EQ(entry->TxtNomorSeri->text(), QStringLiteral("B"));
    EXPECT_EQ(entry->TxtNamaBarang->text(), QStringLiteral("Beta"));
    EXPECT_EQ(entry->TxtNamaSparepart->toPlainText(), QStringLiteral("LCD"));
    EXPECT_EQ(entry->TxtBiayaSparepart->text(), QStringLiteral("150000"));
    EXPECT_EQ(entry->LblBiayaSparepart->text(), AmountInWords(150000.0));
    EXPECT_EQ(entry->TxtBiayaService->text(), QString());
    // With no amount there are no words either; the label then holds three blanks.
    EXPECT_EQ(entry->LblBiayaService->text(), QStringLiteral("   "));

    ScriptedMessageBox box;
    QString costAtSuccess;
    // Reads the row at the moment the success message is shown. This proves that the cost was
    // already stored when the user was told so, which a look after the click could not.
    box.onShow = [&](const MessageRequest& request) {
        if (request.icon == MsgIcon::Information)
            costAtSuccess = stored(QStringLiteral("20120306-100000-B"), Col::BiayaService).toString();
    };
    entry->TxtNamaService->setPlainText(QStringLiteral("ganti\nflex"));
    entry->TxtBiayaService->setText(QStringLiteral("1500.5"));
    // A cost that was there and is cleared gets stored as 0, not as NULL.
    entry->TxtBiayaSparepart->setText(QString());
    // Blanks are dropped around and inside an amount, so " 25 000 " is stored as 25000.
    entry->TxtBiayaLainlain->setText(QStringLiteral(" 25 000 "));
    // One answer is enough for two boxes: the Yes is for the confirmation, and the second box only
    // reports success.
    box.answer(MsgAnswer::Yes);
    entry->CmdSimpan_Click();
    // A window deleted with deleteLater() lives on until its DeferredDelete event is handled.
    // Sending these events here makes sure the entry is gone before Peek() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.last().text,
              QStringLiteral("Pencatatan sparepart, service, nilai tambah, lain-lain pada barang berhasil disimpan ! "));
    EXPECT_EQ(costAtSuccess, QStringLiteral("1500.5"));
    EXPECT_EQ(CcVASInput::Peek(), nullptr);
    EXPECT_TRUE(mainEnabled);
    const QVariantMap row = storedRow(QStringLiteral("20120306-100000-B"));
    EXPECT_EQ(row.value(Tx(Col::NamaService)).toString(), QStringLiteral("ganti\nflex"));
    EXPECT_EQ(row.value(Tx(Col::BiayaService)).toString(), QStringLiteral("1500.5"));
    EXPECT_EQ(row.value(Tx(Col::BiayaSparePart)).toString(), QStringLiteral("0"));
    EXPECT_EQ(row.value(Tx(Col::BiayaLainlain)).toString(), QStringLiteral("25000"));
    EXPECT_EQ(row.value(Tx(Col::NamaSparePart)).toString(), QStringLiteral("LCD"));
    // Saving a service and its cost does not fill in a service date by itself.
    EXPECT_TRUE(row.value(Tx(Col::TanggalService)).isNull());

    // The list shows the saved costs at its next refill.
    EXPECT_EQ(list->LV1->Cell(1, 11), QString());
    CcVAS::BringForward();
    EXPECT_EQ(list->LV1->Cell(1, 11), QStringLiteral("1500.5"));
    EXPECT_EQ(list->LV1->Cell(1, 8), QStringLiteral("0"));
}

TEST_F(CostList, CostEntryChecksItsAmounts)
{
    threeUnits();
    CcVAS* list = bring();
    // Nothing was selected by hand, so this opens row 0, the unit A, which the fill had selected.
    list->LV1_DblClick();
    CcVASInput* entry = CcVASInput::Peek();
    ASSERT_NE(entry, nullptr);
    // "150.000" is refused although it can be read as a number: that number is 150, while somebody
    // who groups thousands with points means 150000. The others have a comma, letters and a second
    // point.
    for (const char* typed : {"150.000", "150,000", "abc", "1.5.0"}) {
        ScriptedMessageBox box;
        entry->TxtBiayaNilaiTambah->setText(QString::fromLatin1(typed));
        entry->CmdSimpan_Click();
        // One box means that the complaint came instead of the confirmation, not after it.
        ASSERT_EQ(box.count(), 1) << typed;
        EXPECT_EQ(box.last().text, AmountFormatMessage(QStringLiteral("Total biaya nilai tambah")));
        EXPECT_EQ(box.last().icon, MsgIcon::None);
        EXPECT_EQ(entry->focusWidget(), entry->TxtBiayaNilaiTambah);
    }
    EXPECT_TRUE(stored(QStringLiteral("20120305-100000-A"), Col::BiayaNilaiTambah).isNull());

    // No to the confirmation writes nothing and keeps the window.
    ScriptedMessageBox box;
    // A negative amount passes the check, so the single box that follows is the confirmation.
    entry->TxtBiayaNilaiTambah->setText(QStringLiteral("-100"));
    box.answer(MsgAnswer::No);
    entry->CmdSimpan_Click();
    EXPECT_EQ(box.count(), 1);
    EXPECT_TRUE(stored(QStringLiteral("20120305-100000-A"), Col::BiayaNilaiTambah).isNull());
    EXPECT_NE(CcVASInput::Peek(), nullptr);
    entry->CmdKeluar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CcVASInput::Peek(), nullptr);
    EXPECT_TRUE(mainEnabled);
}

TEST_F(CostList, UnitDeletedMeanwhileGetsNoSuccess)
{
    threeUnits();
    CcVAS* list = bring();
    list->LV1_DblClick();
    CcVASInput* entry = CcVASInput::Peek();
    entry->TxtBiayaService->setText(QStringLiteral("100"));
    // The rows are removed over a second connection while the entry is open, as another terminal
    // would do it.
    QSqlQuery remove(other());
    ASSERT_TRUE(remove.exec(QStringLiteral("DELETE FROM TRANSAKSIJUALBELI")));

    ScriptedMessageBox box;
    box.answer(MsgAnswer::Yes);
    entry->CmdSimpan_Click();
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.last().text, QStringLiteral("Data biaya tidak tersimpan: barang ini sudah tidak ada di database. "));
    // The entry stays open when nothing was stored, so the typed cost is still there.
    EXPECT_EQ(CcVASInput::Peek(), entry);
    // The save must not bring the deleted unit back as a new row.
    EXPECT_EQ(unitCount(), 0);
    entry->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened on a row that is gone, the entry is empty and refuses to save.
    list->LV1_DblClick();
    entry = CcVASInput::Peek();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->TxtNomorSeri->text().isEmpty());
    // Forgets the two earlier messages, so that texts() below holds just the one from this save.
    box.clear();
    entry->CmdSimpan_Click();
    // The serial number is checked before the confirmation is asked, so no answer has to be
    // scripted.
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("Nomor seri silakan diisi atau dipilih ! ")});
}

TEST_F(CostList, EmptyListIgnoresADoubleClickAndKeluarShowsTheDesktop)
{
    CcVAS* list = bring();
    EXPECT_EQ(list->LV1->Count(), 0);
    // With no rows there is no key to open, and no entry may be created.
    list->LV1_DblClick();
    EXPECT_EQ(CcVASInput::Peek(), nullptr);
    // Changed so that the last line can tell a fresh list from a remembered filter: after closing,
    // the next list starts at SEMUA again.
    list->TxtKondisiBarang->setEditText(QStringLiteral("BARU"));
    list->CmdKeluar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desktopShown, 1);
    EXPECT_EQ(CcVAS::Peek(), nullptr);
    EXPECT_EQ(bring()->TxtKondisiBarang->currentText(), QStringLiteral("SEMUA"));
}

TEST_F(CostList, ActivationInTheMainWindowRefillsTheList)
{
    threeUnits();
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    // Puts the children into a real MDI area, so that the activation of subwindows reaches the
    // list. The area is captured by reference and has to outlive each call.
    Shell().ShowChild = [&area](QWidget* widget) {
        QMdiSubWindow* sub = nullptr;
        // A widget already in the area keeps its subwindow; adding one each time it comes forward
        // would be wrong for a list that is shown again.
        for (QMdiSubWindow* candidate : area.subWindowList())
            if (candidate->widget() == widget)
                sub = candidate;
        if (!sub) {
            sub = area.addSubWindow(widget, Qt::FramelessWindowHint);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            // The subwindow closes when its widget is destroyed, and WA_DeleteOnClose then deletes
            // it, so no empty frame stays behind in the area.
            QObject::connect(widget, &QObject::destroyed, sub, [sub] { sub->close(); });
        }
        sub->showMaximized();
        widget->show();
        area.setActiveSubWindow(sub);
    };
    CcVAS* list = bring();
    EXPECT_EQ(list->LV1->Count(), 2);

    // Another child comes forward, then the list again.
    auto* otherChild = new QWidget;
    QMdiSubWindow* otherSub = area.addSubWindow(otherChild);
    otherSub->show();
    area.setActiveSubWindow(otherSub);
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120309-100000-E"), QStringLiteral("E"), QStringLiteral("Epsilon")));
    // Any text other than the prompt will do: it makes the reset by the activation visible.
    list->TxtCari->setText(QStringLiteral("typed"));
    // The list's parent is the subwindow that ShowChild made for it. Activating it, without
    // BringForward(), has to refill the list by itself: A, B and the new E.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    EXPECT_EQ(list->LV1->Count(), 3);
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));

    // Bringing it forward refills it once.
    ASSERT_TRUE(insertUnsold(QStringLiteral("20120310-100000-F"), QStringLiteral("F"), QStringLiteral("Phi")));
    CcVAS::BringForward();
    EXPECT_EQ(list->LV1->Count(), 4);

    // The expected sizes go through the same conversion to twips and back as a layout in twips, so
    // that rounding to whole pixels does not make them differ.
    const int width = Twips(PixelsToTwips(list->width()) - 500);
    EXPECT_EQ(list->LV1->width(), width);
    EXPECT_EQ(list->CmdKeluar->y(), Twips(PixelsToTwips(list->height()) - 1000));
    // Closed and deleted while the area still exists, since the area is a local of this test.
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CostList, ListThatCannotBeReadSaysSoInsteadOfLookingEmpty)
{
    threeUnits();
    ScriptedMessageBox messages;
    CcVAS* list = bring();
    ASSERT_EQ(list->LV1->Count(), 2);
    // A fill that works shows no message, so the count below belongs to the failed one.
    EXPECT_EQ(messages.count(), 0);

    // Another terminal takes the table away under the open list.
    QSqlQuery drop(other());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE TRANSAKSIJUALBELI")));
    list->CmdRefresh->click();
    // The two rows of the fill before must not stay, or old data would pass for current.
    EXPECT_EQ(list->LV1->Count(), 0);
    ASSERT_EQ(messages.count(), 1);
    // Only the beginning is compared; what follows the line break is left open.
    EXPECT_TRUE(messages.last().text.startsWith(
        QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. \n")));
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);

    // The search reads the same table by its own way in and must report the failure too. The count
    // rises by just one for the typed letter and Return together.
    list->TxtCari->setFocus();
    QTest::keyClicks(list->TxtCari, QStringLiteral("a"));
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    EXPECT_EQ(messages.count(), 2);
}

namespace {

// Costs as stored (texts in their columns) that the entry opens and saves
// unchanged: they stay exactly as they were, whatever the check of a typed
// amount would say of them; a box typed into is checked and stored as typed.
class CostEntryKeepsStoredCosts : public EntryTest {
protected:
    // The body shared by both tests below, which differ in the database they open first. It stores
    // the cases, saves each one untouched, and then types into one box of a single unit.
    void check()
    {
        const char* const costColumns[] = {Col::BiayaSparePart, Col::BiayaService, Col::BiayaNilaiTambah,
                                           Col::BiayaLainlain};
        // A null "shown" means that the box is compared as a number, leaving the spelling of 1e308
        // open. In several cases the box shows something other than the stored text: "1.500.000"
        // appears as "1.5" and "-0" as "0". Writing the shown text back would change such a row.
        // "12345678901234568" lies above 2^53, where a double no longer holds every whole number.
        const struct {
            const char* kode;
            QVariant stored;
            const char* shown;
        } cases[] = {
            {"20120301-100000-A", QStringLiteral("12345678901234568"), "12345678901234568"},
            {"20120302-100000-B", QStringLiteral("2.125"), "2.125"},
            {"20120303-100000-C", QStringLiteral("0.0000001"), "0.0000001"},
            {"20120304-100000-D", QStringLiteral("-0"), "0"},
            {"20120305-100000-E", QVariant(QMetaType::fromType<QString>()), ""},
            {"20120306-100000-F", QStringLiteral("1e308"), nullptr},
            {"20120307-100000-G", QStringLiteral("1.500.000"), "1.5"},
        };
        int day = 1;
        for (const auto& c : cases) {
            // The serial number is the last letter of the key. It must not be empty, because the
            // entry refuses to save a unit without one.
            QVariantMap unit{{Tx(Col::Kode), QString::fromLatin1(c.kode)},
                             {Tx(Col::NomorSeri), QString::fromLatin1(c.kode).right(1)},
                             {Tx(Col::NamaBarang), QStringLiteral("Unit")},
                             {Tx(Col::TanggalPembelian), At(2012, 3, day++)},
                             {Tx(Col::StatusTerjual), Tx(StatusBelumTerjual)}};
            // The same value goes into the four cost columns, so one round tests each of them.
            for (const char* column : costColumns)
                unit.insert(Tx(column), c.stored);
            ASSERT_TRUE(insertUnit(unit));
        }
        CcVAS::BringForward();
        CcVAS* list = CcVAS::Peek();
        ASSERT_NE(list, nullptr);
        mainEnabled = true;
        // Refills the list, looks for the row by its key and opens it as a double click would.
        // Each save closes the entry, so it is called again for every unit; it gives null when the
        // key is not listed.
        auto open = [&](const QString& kode) -> CcVASInput* {
            CcVAS::BringForward();
            for (int row = 0; row < list->LV1->Count(); ++row)
                if (list->LV1->Cell(row, 1) == kode) {
                    list->LV1->SelectRow(row);
                    list->LV1_DblClick();
                    return CcVASInput::Peek();
                }
            return nullptr;
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kode);
            const QString kode = QString::fromLatin1(c.kode);
            CcVASInput* entry = open(kode);
            ASSERT_NE(entry, nullptr);
            ASSERT_EQ(entry->TxtKode->text(), kode);
            for (QLineEdit* box : {entry->TxtBiayaSparepart, entry->TxtBiayaService, entry->TxtBiayaNilaiTambah,
                                   entry->TxtBiayaLainlain}) {
                if (c.shown)
                    EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
                else
                    EXPECT_EQ(box->text().toDouble(), 1e308);
            }
            ScriptedMessageBox box;
            box.answer(MsgAnswer::Yes);
            entry->CmdSimpan_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Two boxes are the confirmation and the success. A complaint about the amount would
            // have come alone, for example for "2.125" with its three decimals.
            ASSERT_EQ(box.count(), 2) << box.last().text.toStdString();
            const QVariantMap row = storedRow(kode);
            for (const char* column : costColumns) {
                const QVariant value = row.value(Tx(column));
                // Compared apart from the text, since NULL and an empty text both read as "" and
                // NULL must not turn into something else.
                EXPECT_EQ(value.isNull(), c.stored.isNull()) << column;
                EXPECT_EQ(value.toString(), c.stored.toString()) << column;
            }
        }

        // One box typed into: checked and stored in the form of a typed
        // amount; the others keep their stored texts.
        CcVASInput* entry = open(QStringLiteral("20120302-100000-B"));
        ASSERT_NE(entry, nullptr);
        const QString what = QStringLiteral("Total biaya service");
        // The first has one decimal too many, the second has the right form but 23 digits. The two
        // get different messages.
        const std::pair<QString, QString> refused[] = {
            {QStringLiteral("3.125"), AmountFormatMessage(what)},
            {QStringLiteral("99999999999999999999999"), AmountTooLargeMessage(what)}};
        for (const auto& [typed, message] : refused) {
            // Selected first, so that the keys replace the shown "2.125" instead of adding to it.
            entry->TxtBiayaService->selectAll();
            QTest::keyClicks(entry->TxtBiayaService, typed);
            ScriptedMessageBox box;
            entry->CmdSimpan_Click();
            // A refusal leaves the entry open, which is why the loop and the save after it go on
            // with the same window.
            ASSERT_EQ(box.count(), 1);
            EXPECT_EQ(box.last().text, message);
        }
        entry->TxtBiayaService->selectAll();
        QTest::keyClicks(entry->TxtBiayaService, QStringLiteral("2.12"));
        ScriptedMessageBox box;
        box.answer(MsgAnswer::Yes);
        entry->CmdSimpan_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(box.count(), 2);
        const QVariantMap row = storedRow(QStringLiteral("20120302-100000-B"));
        EXPECT_EQ(row.value(Tx(Col::BiayaService)).toString(), QStringLiteral("2.12"));
        // These boxes still show three decimals, which would be refused if typed. They are neither
        // checked nor rewritten because another box was edited.
        EXPECT_EQ(row.value(Tx(Col::BiayaSparePart)).toString(), QStringLiteral("2.125"));
        EXPECT_EQ(row.value(Tx(Col::BiayaLainlain)).toString(), QStringLiteral("2.125"));
    }
};

} // namespace

TEST_F(CostEntryKeepsStoredCosts, OnTheEmbeddedRoad)
{
    openSqlite();
    check();
}

// Runs the same check over the MySQL driver, in a database named for this test.
TEST_F(CostEntryKeepsStoredCosts, OnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_costs_unchanged"));
    check();
}

TEST_F(CostList, EveryCellReadsAsTheStoredValueDoes)
{
    // The list against the driver's own reading of the same statement: a
    // text as it reads, a day as ListDateText gives it and the state in
    // capitals, for stored texts of every shape. More distinct days than
    // the fill first makes room for, each coming back in another column and
    // further down, and states, days and names with broken UTF-8.
    const QList<QVariant> oddDays{QByteArray("2012-03-06T10:00:00"), QByteArray("2012-03-06"),
                                  QByteArray("2012-03-06 23:59:59"), QByteArray("2012-03-06x"),
                                  QByteArray("2012-3-6"), QByteArray(""), QVariant(QMetaType::fromType<QByteArray>()),
                                  QByteArray("2012-02-30 00:00:00"), QByteArray("06/03/2012"),
                                  QByteArray("2012-03-06 \xff"), QByteArray("2012-03-0\xff 00:00:00"),
                                  QByteArray("0000-01-01 00:00:00")};
    // The literal is split before the "e" because a hex escape would otherwise take it in as
    // another digit. The sharp s becomes "SS" in capitals, so the text grows. The last two states
    // differ only at their end, which a comparison of their beginnings would miss.
    const QList<QVariant> states{QByteArray("belum terjual"), QByteArray("SUDAH TERJUAL"), QByteArray("Stra\xc3\x9f" "e"),
                                 QByteArray("rusak \xff"), QByteArray(""), QVariant(QMetaType::fromType<QByteArray>()),
                                 QByteArray("keadaan yang sangat panjang sekali untuk sebuah status"),
                                 QByteArray("keadaan yang sangat panjang sekali untuk sebuah status lain")};
    const QStringList columns = CostListColumns();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("CAST(? AS TEXT)");
    // One transaction for the 1500 inserts; otherwise SQLite would commit each row on its own,
    // which is far slower.
    ASSERT_TRUE(db().transaction());
    QSqlQuery insert(db());
    ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(Tx(Tbl::TRANSAKSIJUALBELI), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        << insert.lastError().text().toStdString();
    const int rows = 1500;
    // Counts days from the start of 2000: day(0) is "2000-01-01 00:00:00" and day(31) is
    // "2000-02-01 00:00:00".
    auto day = [](int n) {
        return QVariant(QDate(2000, 1, 1).addDays(n).toString(Qt::ISODate).toLatin1() + " 00:00:00");
    };
    const QVariant null(QMetaType::fromType<QByteArray>());
    for (int n = 0; n < rows; ++n) {
        // The values stand in the order of CostListColumns(). For n = 10 the key is K00010, the
        // purchase day(10), the spare part's day(70 % 11) = day(4), the service's day(1489) and
        // the state number 10 % 8 = 2. The remainder by n + 1 never exceeds n, so that day was
        // already used as a purchase day. Dividing n by 4 before the remainder takes the service
        // column through all twelve odd shapes.
        const QVariant values[16] = {
            QByteArray("K") + QByteArray::number(n).rightJustified(5, '0'),
            QByteArray::number(n),
            n % 5 == 0 ? QByteArray("Nama \xe2\x82\xac ") + QByteArray::number(n) : QByteArray("Nama \xfe") + QByteArray::number(n % 7),
            QByteArray("BARU"),
            n % 2 ? QByteArray("Dus lengkap") : null,
            // The purchase's day new on every row; the costs' days from
            // rows far above, or of the odd shapes.
            day(n),
            QByteArray("LCD"),
            QByteArray::number(n * 1000),
            n % 3 ? day(n * 7 % (n + 1)) : oddDays[n % oddDays.size()],
            QByteArray("Servis"),
            QByteArray("50000"),
            n % 4 ? day(rows - 1 - n) : oddDays[(n / 4) % oddDays.size()],
            n % 2 ? QByteArray("Casing") : null,
            null,
            n % 6 ? day(n / 2) : null,
            states[n % states.size()]};
        // Bound by position. After exec() the next addBindValue() starts at the first placeholder
        // again, so one prepared statement serves every row.
        for (const QVariant& value : values)
            insert.addBindValue(value);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    ASSERT_TRUE(db().commit());

    CcVAS* list = bring();
    ASSERT_NE(list, nullptr);
    list->TxtStatusTerjual->setEditText(QStringLiteral("SEMUA"));
    QSqlQuery stored(db());
    // Both filters on SEMUA, as in the list, so that the same rows come in the same order.
    ASSERT_TRUE(RunListStatement(stored, db(), CostListStatement(QStringLiteral("SEMUA"), QStringLiteral("SEMUA"))));
    QList<QStringList> expected;
    while (stored.next()) {
        // Taken before the row is appended, so the first row gets "1", like column 0 of the list.
        QStringList cells{QString::number(expected.size() + 1)};
        for (int field = 0; field < 16; ++field) {
            const QVariant value = stored.value(field);
            // Fields 5, 8, 11 and 14 are the days of columns 6, 9, 12 and 15; field 15 is the
            // state in column 16.
            if (field == 5 || field == 8 || field == 11 || field == 14)
                cells << ListDateText(value);
            else if (field == 15)
                cells << value.toString().toUpper();
            else
                cells << value.toString();
        }
        expected << cells;
    }
    // Every row has to pass the filters, those with an empty or NULL state too. It also keeps the
    // index into expected within bounds below.
    ASSERT_EQ(expected.size(), rows);
    for (int round = 0; round < 2; ++round) {
        ListView* lv = list->LV1;
        ASSERT_EQ(lv->Count(), rows);
        // Stops starting new rows after five differences, so that one mistake does not print
        // thousands of lines. The row in hand is still compared to its end.
        int wrong = 0;
        for (int row = 0; row < rows && wrong < 5; ++row)
            for (int column = 0; column <= 16; ++column)
                if (lv->Cell(row, column) != expected[row][column]) {
                    ADD_FAILURE() << "row " << row << " column " << column << ": "
                                  << lv->Cell(row, column).toStdString() << " instead of "
                                  << expected[row][column].toStdString();
                    ++wrong;
                }
        // Fills the list again, so that the second round checks a fill over existing rows.
        list->IsiLV1();
    }
}
