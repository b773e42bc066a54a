/*
 * Tests the short settings window by typing in its boxes and clicking its buttons, then comparing
 * the messages shown, the Pengaturan rows stored and whether the main window takes input. Each
 * test opens the window through the fixture, which also disables the main window, so that its
 * return after closing can be seen. The later fixtures check that a save leaves boxes nobody typed
 * into as they were stored, both for markups the input check would refuse and for Null values.
 * These two checks run on the embedded database and on the MySQL server.
 */
#include "settingsfixture.h"

#include "platform/pushbutton.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The trailing spaces belong to the messages, since the tests compare whole texts.
const QString HeaderStored = QStringLiteral("Pengaturan Header berhasil disimpan ke database    ");
const QString MarkupStored = QStringLiteral("Pengaturan Saran Laba berhasil disimpan ke database    ");

} // namespace

// Adds the opening of the short window to the settings fixture, whose messages, main window and
// database the tests use.
class ShortWindowTest : public SettingsTest {
protected:
    // Shows the window and disables the main window, so a test can see that closing enables it
    // again. The pointer must not be used after the window is closed; a test calls this again to
    // get the new one.
    FrmPengaturan2* open()
    {
        FrmPengaturan2* window = FrmPengaturan2::Instance();
        Shell().ShowOwned(window);
        Shell().SetMainWindowEnabled(false);
        settle();
        return window;
    }
};

TEST_F(ShortWindowTest, LooksAsDesignedAndEveryLabelFits)
{
    FrmPengaturan2* window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pengaturan"));
    // The inner area of 11805 x 3480 less the frame, grown down to the foot
    // of "OK" so that it shows whole.
    EXPECT_EQ(window->size(), QSize(781, 217));
    EXPECT_EQ(window->Frame1->title(), QStringLiteral("Header Struk/Identitas Usaha"));
    EXPECT_EQ(window->Frame2->geometry(), QRect(400, 16, 369, 137));
    EXPECT_EQ(window->TxtSaranLaba2->geometry(), QRect(120, 64, 49, 25));
    // The button's top at 184 plus its height of 33 gives 217, the window height checked above.
    EXPECT_EQ(window->CmdOK->geometry(), QRect(344, 184, 89, 33));
    for (QLabel* label : {window->Label1, window->Label2, window->Label3, window->Label4}) {
        SCOPED_TRACE(label->text().toStdString());
        // The size hint is the width the text needs; a narrower label would cut it off.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LE(label->geometry().right(), window->Frame2->width());
    }
    // QRect::right() is the last pixel inside, x + width - 1. A label may reach the edge of the
    // box to its right but not run under it.
    EXPECT_LE(window->Label2->geometry().right(), window->TxtSaranLaba1->x());
    EXPECT_LE(window->Label4->geometry().right(), window->TxtSaranLaba3->x());
    for (PushButton* button : window->findChildren<PushButton*>())
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << button->text().toStdString();
    // The two buttons to other windows carry blue captions.
    EXPECT_EQ(window->CmdWallpaper->captionColour(), QColor(0, 0, 255));
    EXPECT_EQ(window->CmdClearDatabase->captionColour(), QColor(0, 0, 255));
    EXPECT_EQ(window->CmdSaranLaba->captionColour(), QColor(Qt::black));
}

TEST_F(ShortWindowTest, FirstSaveCreatesEachRecordAndLaterOpeningsShowIt)
{
    FrmPengaturan2* window = open();
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        EXPECT_TRUE(box->text().isEmpty());
    TypeInto(window->TxtHeader1, QStringLiteral("Toko \"Seluler\" O'Neil"));
    TypeInto(window->TxtHeader2, QStringLiteral(" Jl. Mawar 5 "));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    ASSERT_EQ(messages->texts(), QStringList{HeaderStored});
    EXPECT_EQ(messages->last().icon, MsgIcon::Information);
    EXPECT_EQ(messages->last().title, QString());
    // In a row, index 0 is Kode, 1 the Jenis, and 2 to 4 the three header lines.
    const QList<QVariantList> rows = SettingsRows(db(), QLatin1String(JenisHeader));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0][0].isValid()); // Kode
    EXPECT_EQ(rows[0][2], QStringLiteral("Toko \"Seluler\" O'Neil"));
    EXPECT_EQ(rows[0][3], QStringLiteral(" Jl. Mawar 5 "));
    EXPECT_EQ(rows[0][4], QString(""));
    for (int i = 5; i < rows[0].size(); ++i)
        EXPECT_FALSE(rows[0][i].isValid()) << i;
    // Each save button has a record of its own: saving the header creates no markup row.
    EXPECT_TRUE(SettingsRows(db(), QLatin1String(JenisSaranLaba)).isEmpty());

    // Typed and closed with OK: nothing stored; the next opening shows the
    // stored values and the main window takes input again.
    TypeInto(window->TxtHeader1, QStringLiteral("Lain"));
    TypeInto(window->TxtSaranLaba2, QStringLiteral("30"));
    QTest::mouseClick(window->CmdOK, Qt::LeftButton);
    settle();
    EXPECT_FALSE(FrmPengaturan2::IsLoaded());
    EXPECT_TRUE(main->mainEnabled);
    window = open();
    EXPECT_EQ(window->TxtHeader1->text(), QStringLiteral("Toko \"Seluler\" O'Neil"));
    EXPECT_EQ(window->TxtSaranLaba2->text(), QString());
    EXPECT_FALSE(main->mainEnabled);
    window->close(); // the close box
    settle();
    EXPECT_TRUE(main->mainEnabled);
}

TEST_F(ShortWindowTest, MarkupsAreStoredAsTypedOnlyWhenTheyAreNumbers)
{
    AddSettingsRow(db(), QLatin1String(JenisSaranLaba), {"10", "20", "30"});
    AddSettingsRow(db(), QLatin1String(JenisHeader), {"Toko", "Jalan", "Telp", "Promo"});
    struct Case {
        const char* typed;
        bool stored;
    };
    // An empty box and a trailing space pass and are stored as typed; letters, a sign, a comma, a
    // percent mark or a second point are refused. The accepted texts come first, so the refused
    // ones meet "7 " in the column and must not take its place.
    const Case cases[] = {{"25", true},    {"12.5", true},   {"", true},  {"7 ", true},   {"abc", false},
                          {"1.5.0", false}, {"-1", false},   {"12,5", false}, {"15%", false}, {"'", false}};
    FrmPengaturan2* window = open();
    EXPECT_EQ(window->TxtSaranLaba3->text(), QStringLiteral("30"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        TypeInto(window->TxtSaranLaba2, QString::fromLatin1(c.typed));
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        ASSERT_EQ(messages->count(), 1);
        const QString stored = ReadSettingsRecord(db(), QLatin1String(JenisSaranLaba), {NilaiColumn(2)}).text(0);
        if (c.stored) {
            EXPECT_EQ(messages->last().text, MarkupStored);
            EXPECT_EQ(stored, QString::fromLatin1(c.typed));
        } else {
            EXPECT_NE(messages->last().text, MarkupStored);
            EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("Prosentase Barang BEKAS")));
            EXPECT_NE(stored, QString::fromLatin1(c.typed));
            // The refusal puts the cursor back in the box it complains about.
            EXPECT_TRUE(window->TxtSaranLaba2->hasFocus());
        }
    }

    // A header line beyond what a column holds is refused whole.
    messages->clear();
    // 300 characters exceed the limit of 250 told in the message. Nothing is cut to fit: "Telp"
    // stays in the column.
    TypeInto(window->TxtHeader3, QString(300, QLatin1Char('\'')));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Header baris 3 terlalu panjang, paling banyak 250 karakter ! ")});
    EXPECT_EQ(ReadSettingsRecord(db(), QLatin1String(JenisHeader), NilaiColumns(3, 4)).text(0), QStringLiteral("Telp"));

    // The short window's save leaves the full window's columns alone.
    messages->clear();
    TypeInto(window->TxtHeader3, QStringLiteral("0812"));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{HeaderStored});
    EXPECT_EQ(ReadSettingsRecord(db(), QLatin1String(JenisHeader), NilaiColumns(3, 4)).text(1), QStringLiteral("Promo"));
}

TEST_F(ShortWindowTest, RefusedSaveNeverReportsSuccess)
{
    FrmPengaturan2* window = open();
    // The table goes after the window has been filled, so it is the save that meets the failure.
    // The typed text must stay in the box.
    QSqlQuery(db()).exec(QStringLiteral("DROP TABLE Pengaturan"));
    TypeInto(window->TxtHeader1, QStringLiteral("Toko"));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(
        QStringLiteral("Pengaturan tidak bisa disimpan ke database, tidak ada yang tersimpan")));
    EXPECT_EQ(window->TxtHeader1->text(), QStringLiteral("Toko"));
}

TEST_F(ShortWindowTest, TwoQuestionsBeforeTheClearingWindow)
{
    FrmPengaturan2* window = open();
    const QString first = QStringLiteral("Masuk ke manage hapus database ? Untuk melanjutkan klik Yes !   ");
    const QString second =
        QStringLiteral("Klik YES untuk melanjutkan masuk ke manage database, klik NO untuk membatalkan ");
    // Answers are used up in order, one per question: the first click stops at No, the second
    // passes the first question and stops at the next, which makes three messages.
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdClearDatabase, Qt::LeftButton);
    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdClearDatabase, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), (QStringList{first, first, second}));
    EXPECT_FALSE(FrmPengaturanDBHapus::IsLoaded());
    const MessageRequest& asked = messages->shown()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Peringatan"));
    EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(messages->last().icon, MsgIcon::None);
    EXPECT_EQ(messages->last().defaultButton, 1);

    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdClearDatabase, Qt::LeftButton);
    settle();
    ASSERT_TRUE(FrmPengaturanDBHapus::IsLoaded());
    EXPECT_TRUE(FrmPengaturanDBHapus::Peek()->isVisible());
    EXPECT_FALSE(main->mainEnabled);
    EXPECT_TRUE(window->isVisible());
    FrmPengaturanDBHapus::Peek()->close();
    settle();
    // Closing the clearing window enables the main window even though the short window is still
    // loaded.
    EXPECT_TRUE(main->mainEnabled);
    EXPECT_TRUE(FrmPengaturan2::IsLoaded());
}

TEST_F(ShortWindowTest, WallpaperAndFullSettingsButtons)
{
    FrmPengaturan2* window = open();
    QTest::mouseClick(window->CmdWallpaper, Qt::LeftButton);
    EXPECT_EQ(main->wallpaperOwners, QList<QWidget*>{window});

    QTest::mouseClick(window->CmdPengaturanLengkap, Qt::LeftButton);
    settle();
    // The full settings take the place of the short window: it closes, the main window is enabled,
    // and the full window becomes the active one in its area.
    EXPECT_FALSE(FrmPengaturan2::IsLoaded());
    EXPECT_TRUE(main->mainEnabled);
    ASSERT_TRUE(FrmPengaturan::IsLoaded());
    ASSERT_NE(main->area->activeSubWindow(), nullptr);
    EXPECT_EQ(main->area->activeSubWindow()->widget(), FrmPengaturan::Peek());
}

// Markups stored in forms the box's check refuses when typed (more decimals,
// more digits, an exponent) are opened and saved unchanged: they stay as they
// were. A box typed into is checked as ever.
class UnchangedMarkups : public ShortWindowTest {
protected:
    // Works on the current connection, so a test must select its database before calling this. A
    // fatal assertion leaves only this method, which is why it comes last in each test.
    void check()
    {
        QSqlDatabase db = DatabaseConnection();
        AddSettingsRow(db, QLatin1String(JenisSaranLaba), {"2.125", "12345678901234568", "1e308"});
        FrmPengaturan2* window = open();
        EXPECT_EQ(window->TxtSaranLaba1->text(), QStringLiteral("2.125"));
        EXPECT_EQ(window->TxtSaranLaba2->text(), QStringLiteral("12345678901234568"));
        // No box was typed into, so "2.125" passes here although three decimals are refused when
        // typed below.
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), QStringList{MarkupStored});
        const SettingsRecord stored = ReadSettingsRecord(db, QLatin1String(JenisSaranLaba), NilaiColumns(1, 3));
        EXPECT_EQ(stored.text(0), QStringLiteral("2.125"));
        EXPECT_EQ(stored.text(1), QStringLiteral("12345678901234568"));
        EXPECT_EQ(stored.text(2), QStringLiteral("1e308"));

        // Typed: "3.125" is refused, "3.12" stored; the others stay.
        messages->clear();
        // Now the first box alone is checked: three decimals are refused, two are stored. The
        // second save goes through although the other boxes still hold seventeen digits and an
        // exponent.
        TypeInto(window->TxtSaranLaba1, QStringLiteral("3.125"));
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        ASSERT_EQ(messages->count(), 1);
        EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("Prosentase Barang BARU")));
        messages->clear();
        TypeInto(window->TxtSaranLaba1, QStringLiteral("3.12"));
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), QStringList{MarkupStored});
        const SettingsRecord typed = ReadSettingsRecord(db, QLatin1String(JenisSaranLaba), NilaiColumns(1, 3));
        EXPECT_EQ(typed.text(0), QStringLiteral("3.12"));
        EXPECT_EQ(typed.text(1), QStringLiteral("12345678901234568"));
        EXPECT_EQ(typed.text(2), QStringLiteral("1e308"));
    }
};

TEST_F(UnchangedMarkups, AreSavedAsStoredOnTheEmbeddedRoad)
{
    check();
}

TEST_F(UnchangedMarkups, AreSavedAsStoredOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_markups_unchanged")));
    check();
}

// Values never set (Null) stay Null through a save that leaves their boxes
// as they were filled; a box typed into stores its text, an emptied one the
// empty text.
class UnchangedNulls : public ShortWindowTest {
protected:
    void check()
    {
        QSqlDatabase db = DatabaseConnection();
        // A null QString makes the helper store Null, which the assertions below confirm before
        // the window is opened.
        AddSettingsRow(db, QLatin1String(JenisSaranLaba), {QString(), QString(), QString()});
        AddSettingsRow(db, QLatin1String(JenisHeader), {QString(), QStringLiteral("Jl. Merdeka"), QString()});
        // True marks a column that is Null in the database: its optional holds no value. Empty
        // text is a value and gives false.
        auto nulls = [&db](const char* jenis) {
            const SettingsRecord record = ReadSettingsRecord(db, QLatin1String(jenis), NilaiColumns(1, 3));
            QList<bool> isNull;
            for (const std::optional<QString>& value : record.values)
                isNull << !value;
            return isNull;
        };
        ASSERT_EQ(nulls(JenisSaranLaba), QList<bool>({true, true, true}));
        ASSERT_EQ(nulls(JenisHeader), QList<bool>({true, false, true}));

        FrmPengaturan2* window = open();
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
        // Saving untouched boxes still reports success, and the columns must read as they did
        // before.
        EXPECT_EQ(messages->texts(), (QStringList{MarkupStored, HeaderStored}));
        EXPECT_EQ(nulls(JenisSaranLaba), QList<bool>({true, true, true}));
        EXPECT_EQ(nulls(JenisHeader), QList<bool>({true, false, true}));

        messages->clear();
        TypeInto(window->TxtSaranLaba2, QStringLiteral("25"));
        // This empties a box that held "Jl. Merdeka", which counts as typing: column 2 becomes
        // empty text, while the lines around it stay Null.
        TypeInto(window->TxtHeader2, QString());
        QTest::mouseClick(window->CmdSaranLaba, Qt::LeftButton);
        QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
        EXPECT_EQ(messages->texts(), (QStringList{MarkupStored, HeaderStored}));
        EXPECT_EQ(nulls(JenisSaranLaba), QList<bool>({true, false, true}));
        EXPECT_EQ(ReadSettingsRecord(db, QLatin1String(JenisSaranLaba), {NilaiColumn(2)}).text(0), QStringLiteral("25"));
        EXPECT_EQ(nulls(JenisHeader), QList<bool>({true, false, true}));
        // value(0) yields an empty optional when the list has no entry, so a missing record fails
        // here. Empty text must come back as a held value, which this comparison tells apart from
        // Null.
        EXPECT_EQ(ReadSettingsRecord(db, QLatin1String(JenisHeader), {NilaiColumn(2)}).values.value(0),
                  std::optional<QString>(QString()));
    }
};

TEST_F(UnchangedNulls, StayNullOnTheEmbeddedRoad)
{
    check();
}

TEST_F(UnchangedNulls, StayNullOnTheServerMysql)
{
    REQUIRE_TEST_SERVER(server);
    ASSERT_TRUE(UseServerDatabase(server, QStringLiteral("t_settings_nulls")));
    check();
}
