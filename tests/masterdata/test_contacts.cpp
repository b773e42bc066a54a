// The contacts list, its delete question and the contact entry, driven headless.
#include "contactsfixture.h"

#include "masterdata/aadokterwindow.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTest>

namespace {

// Compared with startsWith, since more text may follow this opening. Both a failed search and the
// refill after a refused delete are expected to show it.
const QString ListNotFilled =
    QStringLiteral("Data tidak bisa dibaca dari database, daftar tidak bisa diisi. Silakan coba lagi. ");

// The middle character lies beyond the basic plane: four bytes in UTF-8 and two UTF-16 units in a
// QString. Code that cuts by single units, or a column that takes three bytes per character at
// most, would damage it.
const QString Emoji = QString::fromUtf8("Klinik \xF0\x9F\x98\x80 Sehat");

// The contacts every search case runs over.
void searchFixture(QSqlDatabase database)
{
    ContactEntry a12 = ContactsTest::contact(QStringLiteral("A12"), QStringLiteral("Bagus"));
    // In SQL, joining a NULL to other columns makes the whole text NULL. The searches that expect
    // A12 therefore also show that a contact with a missing column is still found.
    a12[ContactAlamat] = QString(); // no address stored
    ContactsTest::insertContact(database, a12);
    ContactsTest::insertContact(database,
                                ContactsTest::contact(QStringLiteral("B07"), QStringLiteral("O'Neil Apotek")));
    // C01 carries a literal percent sign, a name in capitals, and two numbers found nowhere else
    // in the fixture, so a hit on either number tells which column was searched.
    ContactEntry c01 = ContactsTest::contact(QStringLiteral("C01"), QStringLiteral("DIAN 50% OFF"));
    c01[ContactRekening] = QStringLiteral("REK-998877");
    c01[ContactSaldoHutang] = QStringLiteral("750000");
    ContactsTest::insertContact(database, c01);
    ContactsTest::insertContact(database,
                                ContactsTest::contact(QStringLiteral("D_1"), QStringLiteral("Path C:\\obat")));
}

// Expects the contacts of searchFixture and no others, because the empty text and "%" must return
// exactly these four codes. Both the SQLite and the MySQL test run it, so the two databases must
// give the same answers.
void runSearchCases(QSqlDatabase database)
{
    const QStringList all{"A12", "B07", "C01", "D_1"};
    // The text is matched anywhere in the joined columns. A12 and Bagus join to "A12Bagus", so
    // "2B" and "A12Bagus" hit while "2 Bagus" does not. "A_2" finds A12 because the underscore
    // stands for the 1. MySQL's LIKE takes a backslash as its escape character by default, so the
    // case with the path fails there unless the search allows for it.
    ContactsTest::ExpectSearches([&](const QString& text) { return SearchContacts(database, text); }, {
        {"2B", {"A12"}},                  // the end of the code and the start of the name
        {"", all},                        // an empty box finds every contact
        {"%", all},                       // a wildcard keeps its meaning
        {"dian", {"C01"}},                // small letters find capitals
        {"50%", {"C01"}},
        {"A_2", {"A12"}},                 // _ is any one character
        {"D_1", {"D_1"}},
        {"O'Neil", {"B07"}},              // an apostrophe is a value like any other
        {"' OR '1'='1", {}},
        {"C:\\obat", {"D_1"}},            // a backslash stands for itself
        {"998877", {}},                   // the bank account is not searched
        {"750000", {"C01"}},              // the debt balance is
        {"2 Bagus", {}},                  // blanks are kept: no blank joins code and name
        {"A12Bagus", {"A12"}},
    });
}

// Base of the list, entry and delete tests. Each test starts on SQLite with the main window marked
// as enabled; a test for the server calls openMysql() afterwards and then works on that database
// through the same helpers.
class Contacts : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        openSqlite();
        // Starting from true gives the later checks their meaning: false then shows that an entry
        // or question took over the main window, and true again that closing it gave the window
        // back.
        mainEnabled = true;
    }

    // Opens the list, or brings forward the one already open, and returns the current window. The
    // pointer must not be used after AaDokter::Unload() or after the list is closed.
    AaDokter* bring()
    {
        AaDokter::BringForward();
        settle();
        return AaDokter::Peek();
    }

    // Reads column 1, since column 0 holds the row number. The codes come back in the order shown,
    // so comparing them checks the sorting as well as the content.
    static QStringList codes(const ListView* list)
    {
        QStringList all;
        for (int row = 0; row < list->Count(); ++row)
            all << list->Cell(row, 1);
        return all;
    }

    // Types the text into the box: ASCII key by key, any other character as
    // a key press that carries it (as an input method delivers it).
    static void typeInto(QWidget* box, const QString& text)
    {
        // The focus has to come first: it empties the "Cari..." placeholder of the search box,
        // which would otherwise stay in front of the typed text.
        box->setFocus();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() < 0x80) {
                QTest::keyClicks(box, text.mid(i, 1));
                continue;
            }
            // A character beyond the basic plane takes two units and must arrive in one key press,
            // or the box would get half a character. In the Emoji text the pair stands at 7 and 8:
            // length is 2, i becomes 8 below, and the loop goes on with the blank at 9.
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
            // sendEvent delivers at once and returns after the box has handled the key, so the
            // event may live on the stack.
            QApplication::sendEvent(box, &press);
            i += length - 1;
        }
    }

    // Selects the list row of the code.
    static void select(AaDokter* list, const QString& kode)
    {
        const int row = int(codes(list->LV1).indexOf(kode));
        // indexOf gives -1 for a code that is not shown, and SelectRow(-1) would clear the
        // selection instead. The failed ASSERT leaves only this helper, not the calling test,
        // which runs on with the failure recorded.
        ASSERT_GE(row, 0) << kode.toStdString();
        list->LV1->SelectRow(row);
    }

    // K1 Yudi without an address, K2 Zaenal.
    void twoContacts()
    {
        ContactEntry k1 = contact(QStringLiteral("K1"), QStringLiteral("Yudi"));
        // The missing address is what the edit test expects as an empty box and the delete
        // question as "-".
        k1[ContactAlamat] = QString();
        insertContact(k1);
        insertContact(contact(QStringLiteral("K2"), QStringLiteral("Zaenal")));
    }

    // Stands in for the message boxes, so no test waits for a click. Its count grows over the
    // whole test unless clear() is called, which is why some tests expect 2 or 4 messages further
    // down.
    ScriptedMessageBox box;
};

} // namespace

TEST_F(Contacts, StatementsSearchTheJoinedColumnsAsTyped)
{
    searchFixture(db());
    runSearchCases(db());
    // The statement behind the full list, read without a window; its column 0 is the code.
    QSqlQuery listed = SelectContacts(db());
    QStringList inOrder;
    while (listed.next())
        inOrder << listed.value(0).toString();
    EXPECT_EQ(inOrder, QStringList({"A12", "B07", "C01", "D_1"}));
}

TEST_F(Contacts, ListShowsEveryContactInCodeOrderAndSearchesOnEnter)
{
    // Stored in the order K2, K1, A9, so the expected A9, K1, K2 can only come from sorting by
    // code.
    insertContact(contact(QStringLiteral("K2"), QStringLiteral("Zaenal")));
    ContactEntry first = contact(QStringLiteral("K1"), QStringLiteral("  Yudi  "));
    first[ContactAlamat] = QString();
    first[ContactKeterangan] = QStringLiteral("baris satu\nbaris dua");
    insertContact(first);
    insertContact(contact(QStringLiteral("A9"), Emoji));

    AaDokter* list = bring();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->LV1->ColumnCount(), 9);
    const char* titles[] = {"NO", "Kode", "Nama", "Alamat", "Telpon", "Email", "Kontak", "Rekening", "Keterangan"};
    const int widths[] = {800, 2000, 2500, 4000, 2000, 2000, 2000, 2000, 4000};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(list->LV1->ColumnTitle(column), QString::fromLatin1(titles[column]));
        EXPECT_EQ(list->LV1->ColumnWidthTwips(column), widths[column]);
    }
    EXPECT_EQ(codes(list->LV1), QStringList({"A9", "K1", "K2"}));
    // Row numbers, and every cell exactly as stored; the debt balance has no column.
    const QStringList k1{"2",       "K1",          "  Yudi  ", "",
                         "0812 K1", "K1@mail",     "Bu   Yudi  ", "BCA K1",
                         "baris satu\nbaris dua"};
    // Row 1 is K1, since A9 sorts before it; hence the row number "2". The blanks around the name
    // must survive in the cells, also where the name is part of the contact person: "Bu " followed
    // by "  Yudi  " gives three blanks in the middle. The missing address shows as an empty cell.
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(list->LV1->Cell(1, column), k1[column]) << column;
    EXPECT_EQ(list->LV1->Cell(0, 2), Emoji);
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));

    // Focus empties the placeholder; Enter searches what was typed.
    typeInto(list->TxtCari, QStringLiteral("9k"));
    // Typing alone must not search: all three contacts are still listed until Enter is pressed.
    // "9k" then finds A9 alone, across the end of its code and the K of "Klinik".
    EXPECT_EQ(codes(list->LV1), QStringList({"A9", "K1", "K2"}));
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    EXPECT_EQ(codes(list->LV1), QStringList({"A9"}));
    // Row numbers count the rows shown, not the contacts stored, so the single hit is number 1
    // again.
    EXPECT_EQ(list->LV1->Cell(0, 0), QStringLiteral("1"));

    // Another child window and back: every contact again, and the placeholder.
    auto* other = new QWidget;
    // The close() further down deletes the widget through this attribute, so the test needs no
    // delete of its own.
    other->setAttribute(Qt::WA_DeleteOnClose);
    ShowChild(other);
    settle();
    AaDokter::BringForward();
    settle();
    EXPECT_EQ(codes(list->LV1), QStringList({"A9", "K1", "K2"}));
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Cari..."));
    // Text other than the placeholder stays when the box gets the focus.
    list->TxtCari->setText(QStringLiteral("K"));
    // A widget that already has the focus gets no focus event from setFocus(), so it has to lose
    // the focus first for the check to mean anything.
    list->TxtCari->clearFocus();
    list->TxtCari->setFocus();
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("K"));
    other->close();

    // A search that cannot run leaves the list empty, and says so.
    CloseDatabaseConnections();
    list->TxtCari->setText(QStringLiteral("K"));
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    // The earlier rows must go when the search fails; left standing, they would look like the
    // answer to the new text.
    EXPECT_EQ(list->LV1->Count(), 0);
    ASSERT_EQ(box.count(), 1);
    EXPECT_TRUE(box.last().text.startsWith(ListNotFilled));
}

// Two things are easily confused here: the main window becoming active again, and the list
// becoming the active child. Only the second may refill the list and bring back the placeholder,
// or users would lose their search after every look at the entry.
TEST_F(Contacts, ComingBackFromTheEntryIsNoActivationOfTheList)
{
    twoContacts();
    AaDokter* list = bring();
    // Activation arrives through the event loop, so each change of the active window is waited
    // for. Otherwise the checks could run before the event that might cause a refill.
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    list->TxtCari->setText(QStringLiteral("Yudi"));
    list->LakukanPencarian();
    ASSERT_EQ(codes(list->LV1), QStringList({"K1"}));
    // The entry comes and goes over the main window: the search stays shown.
    list->CmdTambah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    entry->show();
    entry->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
    QTest::mouseClick(entry->CmdKeluar, Qt::LeftButton);
    settle();
    area->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    // A refill would show here as K1 and K2 together, with "Cari..." back in the box.
    EXPECT_EQ(codes(list->LV1), QStringList({"K1"}));
    EXPECT_EQ(list->TxtCari->text(), QStringLiteral("Yudi"));
    // Brought forward while it is the active child: no refill either.
    AaDokter::BringForward();
    settle();
    EXPECT_EQ(codes(list->LV1), QStringList({"K1"}));
}

TEST_F(Contacts, RightsShowTheButtonsAndTheirKeys)
{
    insertContact(contact(QStringLiteral("K1"), QStringLiteral("Yudi")));
    struct Case {
        const char* who;
        QVariantMap rights; // nullopt-like: an empty map and no row for "nobody"
        // Whether a row is stored for the operator. This keeps "a row without the right" apart
        // from "no row at all"; both must refuse.
        bool row;
        bool tambah, rubah, hapus;
    };
    const QString t = QString::fromLatin1(RightTrueText);
    const QString f = QString::fromLatin1(RightFalseText);
    // The first case ties the rights to the buttons: dokterA and dokterC granted and dokterB
    // refused show Tambah and Hapus but not Rubah. The second leaves dokterC out altogether, and
    // its delete button must be hidden.
    const Case cases[] = {
        {"kasir", {{"dokterA", t}, {"dokterB", f}, {"dokterC", t}}, true, true, false, true},
        {"gudang", {{"dokterA", t}, {"dokterB", t}}, true, true, true, false}, // null refuses
        {"tamu", {}, false, false, false, false},                             // no row: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        if (c.row)
            insertOperator(QString::fromLatin1(c.who), c.rights);
        // Set before bring(), because each round opens a new list under this name; the Unload()
        // calls at the end of the round make sure of that.
        Globals::CurrentOperatorName = QString::fromLatin1(c.who);
        AaDokter* list = bring();
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // when a parent is not shown, which says nothing about the rights.
        EXPECT_EQ(!list->CmdTambah->isHidden(), c.tambah);
        EXPECT_EQ(!list->CmdRubah->isHidden(), c.rubah);
        EXPECT_EQ(!list->CmdHapus->isHidden(), c.hapus);
        EXPECT_FALSE(list->CmdKeluar->isHidden());
        // A hidden button takes its keys and the double click with it.
        list->LV1->SelectRow(0);
        QTest::keyClick(list->LV1, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::AltModifier);
        emit list->LV1->RowDoubleClicked(0);
        settle();
        // Ctrl+E and the double click ask for the entry, Alt+H for the delete question. So kasir
        // gets only the question, gudang only the entry and tamu neither. No case grants both
        // rights, so at most one of the two windows is expected in a round.
        EXPECT_EQ(AaDokterInput::IsLoaded(), c.rubah);
        EXPECT_EQ(AaDokterHapus::IsLoaded(), c.hapus && !c.rubah);
        AaDokterInput::Unload();
        AaDokterHapus::Unload();
        AaDokter::Unload();
        settle();
    }
    // Nobody signed in on a shop without operators: every command is there.
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MASTERUSER"));
    // Differs from tamu above, who has a name but no row while other operators exist. Here the
    // table is empty and no name is set, and nothing is refused.
    Globals::CurrentOperatorName.clear();
    AaDokter* list = bring();
    EXPECT_FALSE(list->CmdTambah->isHidden());
    EXPECT_FALSE(list->CmdRubah->isHidden());
    EXPECT_FALSE(list->CmdHapus->isHidden());
    // Counts over all rounds: a missing right hides its command without any message.
    EXPECT_EQ(box.count(), 0);
}

TEST_F(Contacts, KeysRunOneCommandAndCtrlKCloses)
{
    // Exactly one of Ctrl and Alt makes a command letter. With both, with Shift added or with
    // neither the result is 0, so ordinary typing in a box runs no command.
    EXPECT_EQ(CommandLetter(Qt::Key_T, Qt::ControlModifier), 'T');
    EXPECT_EQ(CommandLetter(Qt::Key_K, Qt::AltModifier), 'K');
    EXPECT_EQ(CommandLetter(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier), 0);
    EXPECT_EQ(CommandLetter(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier), 0);
    EXPECT_EQ(CommandLetter(Qt::Key_T, Qt::NoModifier), 0);

    AaDokter* list = bring();
    QTest::keyClick(list->TxtCari, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(AaDokterInput::IsLoaded());
    // Alt+T from the search box opens the entry for a new contact, once.
    QTest::keyClick(list->TxtCari, Qt::Key_T, Qt::AltModifier);
    settle();
    ASSERT_TRUE(AaDokterInput::IsLoaded());
    EXPECT_FALSE(AaDokterInput::Peek()->CmdSimpan->isHidden());
    EXPECT_TRUE(AaDokterInput::Peek()->CmdSimpanEdit->isHidden());
    EXPECT_FALSE(mainEnabled);
    // If both the search box and the window acted on the same key press, the entry would be shown
    // twice and this would be 2.
    EXPECT_EQ(ownedShown, 1);
    // Ctrl+K in the entry closes it and gives the main window back.
    QTest::keyClick(AaDokterInput::Peek()->TxtKode, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(AaDokterInput::IsLoaded());
    EXPECT_TRUE(mainEnabled);

    QTest::keyClick(list->LV1, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(AaDokter::IsLoaded());
    EXPECT_EQ(desktopShown, 1);
}

// Each refusal must show one message, put the focus on the box at fault and leave the entry open
// with nothing stored.
TEST_F(Contacts, EntryChecksCodeAndNameAndLengths)
{
    AaDokter* list = bring();
    list->CmdTambah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    struct Case {
        QString kode, nama, telpon;
        QString message;
        QWidget* focus;
    };
    // Text made of blanks alone counts as empty. The code of 251 characters is one over the limit;
    // the test of a new contact below stores an e-mail of exactly 250. The widgets are named here
    // so that each case also says where the focus must land.
    const Case cases[] = {
        {"", "Yudi", "", "isi kode Dokter ", entry->TxtKode},
        {"   ", "Yudi", "", "isi kode Dokter ", entry->TxtKode},
        {"K1", "", "", "isi nama Dokter ", entry->TxtNama},
        {"K1", "  ", "", "isi nama Dokter ", entry->TxtNama},
        {QString(251, QLatin1Char('k')), "Yudi", "", "Kode Dokter terlalu panjang, paling banyak 250 karakter ! ",
         entry->TxtKode},
        {"K1", "Yudi", QString(300, QLatin1Char('9')), "Telpon terlalu panjang, paling banyak 250 karakter ! ",
         entry->TxtTelpon},
    };
    entry->show();
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Input Data Dokter"));
    // Every caption fits its label and ends before the boxes begin.
    for (const QLabel* label : entry->findChildren<QLabel*>()) {
        if (label->isHidden())
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), Twips(1680)) << label->text().toStdString();
    }
    for (const QLabel* label : {list->Label7})
        EXPECT_GE(label->width(), label->sizeHint().width());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Cleared in every round, so the count of 1 below belongs to this case alone.
        box.clear();
        entry->TxtKode->setText(c.kode);
        entry->TxtNama->setText(c.nama);
        entry->TxtTelpon->setText(c.telpon);
        QTest::mouseClick(entry->CmdSimpan, Qt::LeftButton);
        ASSERT_EQ(box.count(), 1);
        EXPECT_EQ(box.last().text, c.message);
        EXPECT_EQ(box.last().shownTitle(), QString());
        EXPECT_EQ(box.last().buttons, MsgButtons::Ok);
        EXPECT_EQ(entry->focusWidget(), c.focus);
        EXPECT_TRUE(AaDokterInput::IsLoaded());
    }
    // The long texts take 65,535 bytes, however many characters that is.
    entry->TxtKode->setText(QStringLiteral("K1"));
    entry->TxtNama->setText(QStringLiteral("Yudi"));
    entry->TxtTelpon->clear();
    // 32,768 characters of two bytes in UTF-8 make 65,536 bytes, one more than allowed. Counted as
    // characters the text would be well within 65,535, so only a check of the bytes refuses it.
    const QString over(32768, QChar(0x00E9)); // two bytes each
    for (QPlainTextEdit* longBox : {entry->TxtAlamat, entry->TxtKeterangan}) {
        box.clear();
        longBox->setPlainText(over);
        QTest::mouseClick(entry->CmdSimpan, Qt::LeftButton);
        ASSERT_EQ(box.count(), 1);
        EXPECT_EQ(box.last().text, (longBox == entry->TxtAlamat ? QStringLiteral("Alamat") : QStringLiteral("Keterangan"))
                                       + QStringLiteral(" terlalu panjang, paling banyak 65535 byte ! "));
        EXPECT_EQ(entry->focusWidget(), longBox);
        // Without this the address would still be too long in the second round and could be
        // reported in place of Keterangan.
        longBox->clear();
    }
    EXPECT_EQ(contactCount(), 0);
}

// Follows a new contact from the keys to the database and back to the list, with blanks, quotes,
// wildcards and an emoji on the way.
TEST_F(Contacts, NewContactIsStoredAsTypedAndRefillsTheList)
{
    insertContact(contact(QStringLiteral("K2"), QStringLiteral("Zaenal")));
    AaDokter* list = bring();
    // A search without hits empties the list first, so the contacts seen at the end must come from
    // the refill after saving.
    list->TxtCari->setText(QStringLiteral("zzz"));
    list->LakukanPencarian();
    EXPECT_EQ(list->LV1->Count(), 0);
    list->CmdTambah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    entry->show();
    typeInto(entry->TxtKode, QStringLiteral(" K'1 "));
    typeInto(entry->TxtNama, Emoji);
    typeInto(entry->TxtAlamat, QStringLiteral("Jl. 50% _ \"Mawar\""));
    // Exactly at the limit of 250 for the short boxes. The 300 characters of Keterangan are fine,
    // since the long texts are limited by bytes and not to 250 characters.
    typeInto(entry->TxtEmail, QString(250, QLatin1Char('e')));
    typeInto(entry->TxtKeterangan, QString(300, QLatin1Char('c')));
    // Ctrl+S saves the new contact, once.
    QTest::keyClick(entry->TxtNama, Qt::Key_S, Qt::ControlModifier);
    settle();
    // One message also means one save: handling Ctrl+S twice would add a second message, either a
    // success or the refusal of the same code.
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter berhasil disimpan  "));
    EXPECT_EQ(box.last().icon, MsgIcon::Information);
    EXPECT_EQ(box.last().shownTitle(), QString());
    EXPECT_FALSE(AaDokterInput::IsLoaded());
    EXPECT_TRUE(mainEnabled);
    const std::optional<ContactRow> stored = storedContact(QStringLiteral(" K'1 "));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[ContactNama], Emoji);
    EXPECT_EQ((*stored)[ContactAlamat], QStringLiteral("Jl. 50% _ \"Mawar\""));
    EXPECT_EQ((*stored)[ContactTelpon], QString());
    EXPECT_EQ((*stored)[ContactSaldoHutang], QString()); // the hidden box, empty for a new contact
    EXPECT_EQ((*stored)[ContactKeterangan], QString(300, QLatin1Char('c')));
    // The list shows every contact again, the new one among them.
    EXPECT_EQ(codes(list->LV1), QStringList({" K'1 ", "K2"}));
}

TEST_F(Contacts, SameCodeIsRefusedAndTheEntryKeepsWhatWasTyped)
{
    insertContact(contact(QStringLiteral("K1"), QStringLiteral("Yudi")));
    AaDokter* list = bring();
    list->CmdTambah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    entry->show();
    // Once the same code (in other letters), once taken by another terminal
    // after the entry was opened.
    insertContact(other(), contact(QStringLiteral("K3"), QStringLiteral("Dari kasir dua")));
    // "k1" is refused although "K1" is stored, so codes are the same whatever their case. K3 came
    // in over the second connection after the entry was opened, so a look at the list as it was
    // then would not find it.
    for (const char* kode : {"k1", "K3"}) {
        SCOPED_TRACE(kode);
        box.clear();
        entry->TxtKode->setText(QString::fromLatin1(kode));
        entry->TxtNama->setText(QStringLiteral("Baru"));
        QTest::mouseClick(entry->CmdSimpan, Qt::LeftButton);
        ASSERT_EQ(box.count(), 1);
        EXPECT_EQ(box.last().text, QStringLiteral("Dokter dengan kode yang sama sudah ada dalam daftar   "));
        EXPECT_EQ(entry->focusWidget(), entry->TxtKode);
        ASSERT_TRUE(AaDokterInput::IsLoaded());
        EXPECT_EQ(entry->TxtNama->text(), QStringLiteral("Baru"));
    }
    EXPECT_EQ(storedContact(QStringLiteral("K1"))->values[ContactNama], QStringLiteral("Yudi"));
    // The two are K1 and the K3 of the other connection; neither refused save added a row.
    EXPECT_EQ(contactCount(), 2);

    // A database that went away: told that nothing was stored, no success.
    box.clear();
    // Three outcomes of a save must stay apart: stored, refused for its code, and not stored
    // because the database cannot be reached. The last keeps the entry open, so the typed data is
    // not lost.
    CloseDatabaseConnections();
    entry->TxtKode->setText(QStringLiteral("K9"));
    QTest::mouseClick(entry->CmdSimpan, Qt::LeftButton);
    ASSERT_EQ(box.count(), 1);
    EXPECT_TRUE(box.last().text.startsWith(QStringLiteral("Data Dokter tidak tersimpan ke database")))
        << box.last().text.toStdString();
    EXPECT_TRUE(AaDokterInput::IsLoaded());
}

TEST_F(Contacts, EditRewritesTheSelectedContactAndKeepsItsDebtBalance)
{
    twoContacts();
    AaDokter* list = bring();
    select(list, QStringLiteral("K1"));
    QTest::keyClick(list->LV1, Qt::Key_E, Qt::AltModifier);
    settle();
    AaDokterInput* entry = AaDokterInput::Peek();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->CmdSimpan->isHidden());
    EXPECT_FALSE(entry->CmdSimpanEdit->isHidden());
    EXPECT_EQ(entry->TxtKode->text(), QStringLiteral("K1"));
    EXPECT_EQ(entry->TxtAlamat->toPlainText(), QString());
    // The debt balance has no visible box in the entry. A hidden one carries it from the stored
    // contact to the save; without it an edit would wipe the balance.
    EXPECT_EQ(entry->TxtSaldoHutang->text(), QStringLiteral("SK1"));
    EXPECT_TRUE(entry->TxtSaldoHutang->isHidden());

    // Another contact's code is refused and changes neither contact.
    entry->TxtKode->setText(QStringLiteral("K2"));
    QTest::mouseClick(entry->CmdSimpanEdit, Qt::LeftButton);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Dokter dengan kode yang sama sudah ada dalam daftar   "));
    EXPECT_EQ(storedContact(QStringLiteral("K1"))->values[ContactNama], QStringLiteral("Yudi"));
    EXPECT_EQ(storedContact(QStringLiteral("K2"))->values[ContactNama], QStringLiteral("Zaenal"));

    // A new code moves the contact; Ctrl+S saves the change, once.
    box.clear();
    entry->TxtKode->setText(QStringLiteral("K1-baru"));
    entry->TxtNama->setText(QStringLiteral("Yudi S."));
    QTest::keyClick(entry->TxtNama, Qt::Key_S, Qt::ControlModifier);
    settle();
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter berhasil disimpan  "));
    // The edit finds its row by the code selected in the list, not by the code in the box. That
    // lets the code itself change: K1 is gone, K1-baru holds its data, and the count below stays
    // at 2 because nothing was copied.
    EXPECT_FALSE(storedContact(QStringLiteral("K1")));
    const std::optional<ContactRow> moved = storedContact(QStringLiteral("K1-baru"));
    ASSERT_TRUE(moved);
    EXPECT_EQ((*moved)[ContactNama], QStringLiteral("Yudi S."));
    EXPECT_EQ((*moved)[ContactSaldoHutang], QStringLiteral("SK1"));
    EXPECT_EQ(codes(list->LV1), QStringList({"K1-baru", "K2"}));
    EXPECT_EQ(contactCount(), 2);
}

// The entry looks up the selected contact when it saves, not only when it opens. A lost selection
// and a row deleted meanwhile are therefore both possible at that moment, and each has its own
// message.
TEST_F(Contacts, EditWithoutASelectedOrStoredContactChangesNothing)
{
    insertContact(contact(QStringLiteral("K1"), QStringLiteral("Yudi")));
    insertContact(contact(QStringLiteral("K2"), QStringLiteral("Zaenal")));
    AaDokter* list = bring();
    select(list, QStringLiteral("K1"));
    list->CmdRubah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    entry->TxtNama->setText(QStringLiteral("Ganti"));

    // The list lost its selection meanwhile.
    list->LV1->SelectRow(-1);
    // Nothing is selected now, although the entry was opened for K1. Saving must not fall back on
    // the code still standing in the box.
    entry->CmdSimpanEdit_Click();
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text,
              QStringLiteral("Data Dokter tidak disimpan: tidak ada Dokter yang dipilih di daftar Dokter. "));
    // Another terminal removed the contact meanwhile.
    select(list, QStringLiteral("K1"));
    QSqlQuery(other()).exec(QStringLiteral("DELETE FROM MASTERDokter WHERE Kode = 'K1'"));
    entry->CmdSimpanEdit_Click();
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter tidak disimpan: Dokter ini sudah tidak ada di database. "));
    EXPECT_TRUE(AaDokterInput::IsLoaded());
    EXPECT_EQ(storedContact(QStringLiteral("K2"))->values[ContactNama], QStringLiteral("Zaenal"));
    // Only K2 is left: saving a contact that was removed elsewhere must not insert it again.
    EXPECT_EQ(contactCount(), 1);

    // Saving unchanged counts as stored.
    entry->close();
    select(list, QStringLiteral("K2"));
    list->CmdRubah_Click();
    AaDokterInput::Peek()->CmdSimpanEdit_Click();
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter berhasil disimpan  "));
}

// Goes through the ways the question can end: closed without an answer, confirmed, confirmed too
// late, and confirmed without a database.
TEST_F(Contacts, DeleteAsksAndRemovesOnlyTheSelectedContact)
{
    twoContacts();
    AaDokter* list = bring();
    // The search hides K2 before the delete. That K2 is listed afterwards shows that the refill
    // drops the search, which would now find nothing.
    list->TxtCari->setText(QStringLiteral("Yudi"));
    list->LakukanPencarian();
    select(list, QStringLiteral("K1"));
    QTest::keyClick(list->LV1, Qt::Key_H, Qt::ControlModifier);
    settle();
    AaDokterHapus* question = AaDokterHapus::Peek();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Konfirmasi"));
    for (const QLabel* label : {question->Label1, question->Label2, question->Label4, question->TxtKode})
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_EQ(question->TxtKode->text(), QStringLiteral("K1"));
    EXPECT_EQ(question->TxtNama->text(), QStringLiteral("Yudi"));
    EXPECT_EQ(question->TxtAlamat->text(), QStringLiteral("-"));
    EXPECT_FALSE(mainEnabled);

    // The close box deletes nothing and gives the main window back.
    question->close();
    settle();
    EXPECT_TRUE(mainEnabled);
    EXPECT_EQ(contactCount(), 2);

    list->CmdHapus_Click();
    QTest::mouseClick(AaDokterHapus::Peek()->CmdHapus, Qt::LeftButton);
    settle();
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Dokter berhasil dihapus "));
    EXPECT_EQ(box.last().icon, MsgIcon::Information);
    EXPECT_FALSE(AaDokterHapus::IsLoaded());
    EXPECT_TRUE(mainEnabled);
    // Every contact in code order, though a search was shown before.
    EXPECT_EQ(codes(list->LV1), QStringList({"K2"}));

    // Removed by another terminal while the question was open: no success.
    list->CmdHapus_Click();
    // The other connection empties the table between the question and its confirmation, so the
    // delete meets no row. That must be told as such and not as a success.
    QSqlQuery(other()).exec(QStringLiteral("DELETE FROM MASTERDokter"));
    AaDokterHapus::Peek()->CmdHapus_Click();
    settle();
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.last().text, QStringLiteral("Dokter ini sudah tidak ada di database, tidak ada yang dihapus. "));
    // The list is read again even though nothing was deleted, so the contact that is already gone
    // disappears from it.
    EXPECT_EQ(list->LV1->Count(), 0);

    // A database that went away refuses the delete, and says so.
    insertContact(contact(QStringLiteral("K3"), QStringLiteral("Wati")));
    list->IsiLV1();
    CloseDatabaseConnections();
    // Runs the delete without the question. It adds two messages to the two already counted, the
    // refused delete at index 2 and the failed refill after it, which makes four.
    list->HAPUSDELETETERPILIH();
    // The list that follows cannot be read either.
    ASSERT_EQ(box.count(), 4);
    EXPECT_TRUE(box.texts()[2].startsWith(QStringLiteral("Dokter tidak terhapus dari database")))
        << box.texts()[2].toStdString();
    EXPECT_TRUE(box.last().text.startsWith(ListNotFilled));
}

// Repeats on MySQL what can differ from SQLite: matching, the refusal of a code stored by another
// connection, text beyond the basic plane, and the number of rows an update reports.
TEST_F(Contacts, MysqlContactsSearchAndSameCodeFromTwoConnections)
{
    REQUIRE_TEST_SERVER(server);
    // SetUp has already opened SQLite; from here on db() and the windows work on the server. The
    // name "server" comes from the macro above, so the two lines belong together in this order.
    openMysql(server, QStringLiteral("t_contacts"));
    searchFixture(db());
    runSearchCases(db());

    AaDokter* list = bring();
    EXPECT_EQ(codes(list->LV1), QStringList({"A12", "B07", "C01", "D_1"}));
    list->CmdTambah_Click();
    AaDokterInput* entry = AaDokterInput::Peek();
    // Stored after the entry was opened, so the refusal of K3 has to come from the database at the
    // time of saving.
    insertContact(other(), contact(QStringLiteral("K3"), QStringLiteral("Dari kasir dua")));
    entry->TxtKode->setText(QStringLiteral("K3"));
    entry->TxtNama->setText(Emoji);
    entry->CmdSimpan_Click();
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.last().text, QStringLiteral("Dokter dengan kode yang sama sudah ada dalam daftar   "));
    // Only the code is changed. The name typed before the refusal is still in its box and is
    // stored with K4, emoji included.
    entry->TxtKode->setText(QStringLiteral("K4"));
    entry->CmdSimpan_Click();
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter berhasil disimpan  "));
    EXPECT_EQ(storedContact(QStringLiteral("K4"))->values[ContactNama], Emoji);

    // Saving unchanged on the server (which counts no changed row) is stored.
    select(list, QStringLiteral("K4"));
    // MySQL by default reports only rows whose values really changed, so this save reports 0.
    // Taking that as "the contact no longer exists" would turn a good save into an error.
    list->CmdRubah_Click();
    AaDokterInput::Peek()->CmdSimpanEdit_Click();
    EXPECT_EQ(box.last().text, QStringLiteral("Data Dokter berhasil disimpan  "));
    select(list, QStringLiteral("K4"));
    list->HAPUSDELETETERPILIH();
    EXPECT_EQ(box.last().text, QStringLiteral("Dokter berhasil dihapus "));
    EXPECT_FALSE(storedContact(QStringLiteral("K4")));
}

namespace {

// A debt balance stored as a number's text, or not at all, is saved again as
// it was by an edit that leaves its box alone.
class ContactDebtKept : public Contacts {
protected:
    // Opens each contact and saves it untouched, then compares the balance in the database before
    // and after. It runs on whichever database the calling test has opened.
    void check()
    {
        ContactEntry big = contact(QStringLiteral("K1"), QStringLiteral("Yudi"));
        // Seventeen digits, more than a careless conversion keeps: as a double printed with the
        // six digits QString::number uses by default, it would come back as 1.23457e+16.
        big[ContactSaldoHutang] = QStringLiteral("12345678901234568");
        insertContact(big);
        ContactEntry none = contact(QStringLiteral("K2"), QStringLiteral("Zaenal"));
        none[ContactSaldoHutang] = QString();
        insertContact(none);
        AaDokter* list = bring();
        for (const char* kode : {"K1", "K2"}) {
            SCOPED_TRACE(kode);
            const QString code = QString::fromLatin1(kode);
            // The value is read back before the edit instead of being compared with the text
            // above, so the check does not depend on how a database writes the number.
            const std::optional<ContactRow> before = storedContact(code);
            ASSERT_TRUE(before);
            select(list, code);
            list->CmdRubah_Click();
            AaDokterInput* entry = AaDokterInput::Peek();
            ASSERT_NE(entry, nullptr);
            box.clear();
            entry->CmdSimpanEdit_Click();
            settle();
            EXPECT_EQ(box.texts(), QStringList({"Data Dokter berhasil disimpan  "}));
            const std::optional<ContactRow> after = storedContact(code);
            ASSERT_TRUE(after);
            // Matters for K2: a save that wrote its empty box as an empty text or a 0 would turn
            // "no balance" into a value.
            EXPECT_EQ(after->values[ContactSaldoHutang].has_value(), before->values[ContactSaldoHutang].has_value());
            EXPECT_EQ(after->values[ContactSaldoHutang], before->values[ContactSaldoHutang]);
            list = bring();
        }
    }
};

// Calls ContactsTest::SetUp directly and so skips the SQLite database that Contacts::SetUp would
// open. The test must call openMysql() before it uses db() or opens a window.
class ContactDebtKeptMysql : public ContactDebtKept {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        mainEnabled = true;
    }
};

} // namespace

TEST_F(ContactDebtKept, OnTheEmbeddedRoad)
{
    check();
}

TEST_F(ContactDebtKeptMysql, OnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    openMysql(server, QStringLiteral("t_contact_debt"));
    check();
}
