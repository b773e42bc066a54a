/*
 * Opens the full settings window inside the main window and checks it against the database: what
 * it loads, what each save writes, and how it takes in a change another window stored while it was
 * open. The tests seed or read the settings rows directly and work the window with keys and
 * clicks, so screen and table are compared independently. Others measure the drawn layout, from
 * the caption and cut texts to open lists and resizing. The last ones follow the buttons that lead
 * to further windows, where answers are queued before the click that asks.
 */
#include "settingsfixture.h"

#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "platform/fonts.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "settings/frmpengaturan.h"
#include "settings/operatorspage.h"
#include "platform/listview.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"
#include "support/windowchecks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString HeaderStored =
    QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    ");
const QString RuleStored = QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     ");

// Returns eight texts in a fixed order: columns 1 to 4 are the header lines at indexes 0 to 3, and
// columns 11 to 14 the footer lines at indexes 4 to 7. Without a row, all eight hold the marker
// text, so a missing row cannot pass for an empty one.
QStringList HeaderValues(QSqlDatabase database)
{
    QStringList columns = NilaiColumns(1, 4);
    columns << NilaiColumns(11, 14);
    const SettingsRecord record = ReadSettingsRecord(database, QLatin1String(JenisHeader), columns);
    QStringList values;
    for (int i = 0; i < columns.size(); ++i)
        values << (record.found ? record.text(i) : QStringLiteral("<none>"));
    return values;
}

} // namespace

class FullWindowTest : public SettingsTest {
protected:
    // Lets pending events run before handing the window out, so that activation and layout are
    // done when a test reads it. The pointer holds only while the window stays loaded; after
    // closing it, call this again.
    FrmPengaturan* open()
    {
        FrmPengaturan::BringForward();
        settle();
        return FrmPengaturan::Peek();
    }
    // The database test ends with the server window still loaded, and a failed assertion can leave
    // the location window behind. Both go before the base class takes down what it set up.
    void TearDown() override
    {
        FrmLokasiDatabase::Unload();
        FrmServerMySQL::Unload();
        SettingsTest::TearDown();
    }
};

TEST_F(FullWindowTest, LoadShowsTheStoredValuesAndTheDatabaseFile)
{
    // The list fills the value columns from 1 on, so the six blanks after Promo put the first
    // footer line in column 11 and SJ in column 14.
    AddSettingsRow(db(), QLatin1String(JenisHeader),
                   {"Toko", "Jalan", "Telp", "Promo", "", "", "", "", "", "", "Terima kasih", "", "", "SJ"});
    FrmPengaturan* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->area->activeSubWindow()->widget(), window);
    EXPECT_EQ(window->TxtHeader1->text(), QStringLiteral("Toko"));
    EXPECT_EQ(window->TxtHeader4->text(), QStringLiteral("Promo"));
    EXPECT_EQ(window->TxtFooter1->text(), QStringLiteral("Terima kasih"));
    EXPECT_EQ(window->TxtFooter4->text(), QStringLiteral("SJ"));
    // The promotion line and the delivery-note footer lie beyond their frame.
    EXPECT_GE(window->Frame7->x(), window->Frame1->width());
    EXPECT_GE(window->Frame6->x(), window->Frame1->width());
    EXPECT_EQ(window->TxtLokasiDatabase->text(), Globals::AccessDatabasePath);
    EXPECT_FALSE(window->TxtLokasiDatabase2->isVisible());
    EXPECT_EQ(window->TxtLokasiDatabase2->text(), QStringLiteral("---"));
    EXPECT_EQ(window->Frame2->geometry().topLeft(), QPoint(Twips(240), Twips(720)));
    // The operators page fills its frame.
    ASSERT_NE(window->Operators, nullptr);
    EXPECT_EQ(window->Operators->parentWidget(), window->Frame2);
    EXPECT_EQ(window->Operators->LV1->Count(), 0);
    // With no rule row stored, each box falls back to the first of its choices. Showing these
    // defaults must not write them, hence the check that the table still has no such row.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->txtRubahTanggalHarga[i]->currentText(), FrmPengaturan::RubahTanggalHargaChoices()[i][0]);
    EXPECT_TRUE(SettingsRows(db(), QLatin1String(JenisRubahTanggalHarga)).isEmpty());
    EXPECT_EQ(messages->count(), 0);
    // The height the wrapped text needs at the label's present width must not exceed the height
    // the label has, or its last line would be cut.
    EXPECT_LE(window->Label16->heightForWidth(window->Label16->width()), window->Label16->height());
    EXPECT_LE(window->Label7->sizeHint().width(), window->Label7->width());
    EXPECT_LE(window->Label2->geometry().right(), window->width());
}

TEST_F(FullWindowTest, TheOperatorsFrameShowsItsCaptionWholeAboveTheList)
{
    FrmPengaturan* window = open();
    ASSERT_NE(window, nullptr);
    auto* frame = window->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(frame, nullptr) << "the operators page sits in a bare frame";
    EXPECT_EQ(frame->title(), QStringLiteral("Pengaturan Data Operator"));
    EXPECT_EQ(frame->font().family(), WinFont(QStringLiteral("Verdana"), 12, true).family());
    EXPECT_EQ(frame->font().pointSizeF(), 12);
    EXPECT_TRUE(frame->font().bold());
    // The page inside keeps its own places and small type.
    EXPECT_EQ(window->Operators->LV1->mapTo(frame, QPoint(0, 0)), QPoint(Twips(120), Twips(360)));
    EXPECT_EQ(window->Operators->CmdBaru->mapTo(frame, QPoint(0, 0)), QPoint(Twips(120), Twips(1800)));
    // A Qt child widget inherits its parent's font unless it sets its own, so the frame's bold 12
    // point caption type would otherwise spread into the page.
    EXPECT_EQ(window->Operators->font().pointSizeF(), window->font().pointSizeF());
    EXPECT_EQ(frame->palette().color(QPalette::Window), window->Frame1->palette().color(QPalette::Window));

    // As drawn: the caption in the frames' blue, whole, over the list.
    const QImage drawn = frame->grab().toImage();
    const int listTop = window->Operators->LV1->mapTo(frame, QPoint(0, 0)).y();
    // Grows to the bounding box of the pure blue pixels above the list. Uniting with the initial
    // null rectangle simply gives the first pixel found, and an untouched rectangle means no
    // caption was drawn.
    QRect caption;
    for (int y = 0; y < listTop; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == QColor(0, 0, 255))
                caption |= QRect(x, y, 1, 1);
    ASSERT_FALSE(caption.isEmpty()) << "no caption drawn above the list";
    // The advance width counts the blank margins of the outer letters, and softened edge pixels
    // are not pure blue, so the measured ink may fall up to 4 pixels short of it.
    const int textWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
    EXPECT_GE(caption.width(), textWidth - 4) << caption.width() << " of " << textWidth;
    EXPECT_GE(caption.top(), 0);
    EXPECT_LT(caption.bottom(), listTop);
}

TEST_F(FullWindowTest, SaveWritesAllEightValuesAndKeepsWhatTheShortWindowStoredMeanwhile)
{
    FrmPengaturan* window = open();
    // No "Header" row: the first save creates it with the eight values.
    TypeInto(window->TxtHeader1, QStringLiteral("Toko O'Brien"));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{HeaderStored});
    // The apostrophe in O'Brien has to reach the table unchanged, and the lines left blank are
    // read back as empty texts.
    EXPECT_EQ(HeaderValues(db()), (QStringList{"Toko O'Brien", "", "", "", "", "", "", ""}));
    // Changes column 4 behind the open window, whose fourth header line is still empty. If the
    // window did not pick this up later, its next save would overwrite Promo with a blank.
    ASSERT_TRUE(WriteSettingsRecord(db(), QLatin1String(JenisHeader), {{NilaiColumn(4), "Promo"}}));

    // The operator starts a footer line here, then changes the shop's
    // address in the short window over the disabled main window.
    TypeInto(window->TxtFooter1, QStringLiteral("Barang yang sudah dibeli"));
    FrmPengaturan2* shortWindow = FrmPengaturan2::Instance();
    Shell().ShowOwned(shortWindow);
    Shell().SetMainWindowEnabled(false);
    TypeInto(shortWindow->TxtHeader2, QStringLiteral("Jl. Baru 9"));
    QTest::mouseClick(shortWindow->CmdHeader, Qt::LeftButton);
    shortWindow->close();
    settle();
    ASSERT_TRUE(main->mainEnabled);
    // Coming back to the window merges the two sides: lines not edited here take the newly stored
    // values, while the footer typed but not yet saved stays as it is.
    EXPECT_EQ(window->TxtHeader2->text(), QStringLiteral("Jl. Baru 9"));
    EXPECT_EQ(window->TxtHeader4->text(), QStringLiteral("Promo"));
    EXPECT_EQ(window->TxtFooter1->text(), QStringLiteral("Barang yang sudah dibeli"));

    messages->clear();
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{HeaderStored});
    EXPECT_EQ(HeaderValues(db()),
              (QStringList{"Toko O'Brien", "Jl. Baru 9", "", "Promo", "Barang yang sudah dibeli", "", "", ""}));

    messages->clear();
    // One character more than the 250 allowed. The save is turned down with a message naming the
    // line, and the stored value stays blank; index 6 is column 13, the third footer line.
    TypeInto(window->TxtFooter3, QString(251, QLatin1Char('x')));
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Footer nota baris 3 terlalu panjang, paling banyak 250 karakter ! ")});
    EXPECT_EQ(HeaderValues(db()).at(6), QString());
}

TEST_F(FullWindowTest, AnUnchangedSaveKeepsTheValuesNeverSet)
{
    AddSettingsRow(db(), QLatin1String(JenisHeader), {QString(), QStringLiteral("Jalan"), QString(), QString()});
    FrmPengaturan* window = open();
    // Shown again when the window is activated, as after another window's save.
    window->Form_Activate();
    // A line edit shows a null and an empty text alike, so a save that wrote back whatever the
    // boxes show would turn the unset columns into empty texts.
    QTest::mouseClick(window->CmdHeader, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{HeaderStored});
    QStringList columns = NilaiColumns(1, 4);
    columns << NilaiColumns(11, 14);
    const SettingsRecord record = ReadSettingsRecord(db(), QLatin1String(JenisHeader), columns);
    // Compared as optionals, because the plain text form would hide the difference between null
    // and empty. Only index 1, the second header line, was ever set.
    QList<std::optional<QString>> expected(columns.size(), std::nullopt);
    expected[1] = QStringLiteral("Jalan");
    EXPECT_EQ(record.values, expected);
}

TEST_F(FullWindowTest, OnlyAPickStoresThePriceDateRule)
{
    AddSettingsRow(db(), QLatin1String(JenisRubahTanggalHarga),
                   {"  TANGGAL PEMBELIAN TIDAK BISA DIRUBAH ", "HARGA PEMBELIAN BISA DIRUBAH"});
    FrmPengaturan* window = open();
    // The stored text has blanks around it and a choice is still recognised. The row has only two
    // values, so the last box shows its default.
    EXPECT_EQ(window->txtRubahTanggalHarga[0]->currentText(), QStringLiteral("TANGGAL PEMBELIAN TIDAK BISA DIRUBAH"));
    EXPECT_EQ(window->txtRubahTanggalHarga[5]->currentText(),
              QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"));
    EXPECT_EQ(messages->count(), 0);

    // Typing is no pick.
    QComboBox* box = window->txtRubahTanggalHarga[4];
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), QStringLiteral(" X"));
    EXPECT_EQ(messages->count(), 0);
    // Takes the typed " X" out again: a pick in one box stores all six texts, and this one would
    // go along. Setting the text by code is no pick either, as the single message below confirms.
    box->setEditText(FrmPengaturan::RubahTanggalHargaChoices()[4][0]);

    QComboBox* picked = window->txtRubahTanggalHarga[3];
    picked->setFocus();
    // On a closed box the Down key chooses the next entry at once, which counts as a pick and
    // saves without a further button.
    QTest::keyClick(picked, Qt::Key_Down);
    EXPECT_EQ(messages->texts(), QStringList{RuleStored});
    EXPECT_TRUE(window->CmdKeluar->hasFocus());
    const QList<QVariantList> rows = SettingsRows(db(), QLatin1String(JenisRubahTanggalHarga));
    ASSERT_EQ(rows.size(), 1);
    // One pick writes the whole row: the type name in the second column, then the six box texts.
    // The first of them is now stored without the blanks it was seeded with, and the fourth is the
    // new pick.
    QVariantList expected{QVariant(), QStringLiteral("RubahTanggalHarga"),
                          QStringLiteral("TANGGAL PEMBELIAN TIDAK BISA DIRUBAH"),
                          QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH"),
                          QStringLiteral("DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"),
                          QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH"),
                          QStringLiteral("HARGA PENJUALAN BISA DIRUBAH"),
                          QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR")};
    // Values 7 to 20 are not used by this rule, so their 14 columns have to stay null.
    for (int i = 7; i <= 20; ++i)
        expected << QVariant();
    EXPECT_EQ(rows[0], expected);
}

// The boxes that show their text cut at the start, one a line.
static std::string CutChoices(QWidget* window)
{
    // An empty result means that no box is cut; otherwise the failure message lists them. Works
    // for the whole window as well as for a single box.
    return ChoiceBoxesNotShowingTheirStart(window).join(QLatin1Char('\n')).toStdString();
}

TEST_F(FullWindowTest, TheLongChoicesShowFromTheirFirstLetter)
{
    FrmPengaturan* window = open();
    EXPECT_EQ(CutChoices(window), "");
    // A pick of the longer entry, by the keys, in both frames.
    for (const int box : {2, 5}) {
        SCOPED_TRACE(box);
        QComboBox* choice = window->txtRubahTanggalHarga[box];
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        EXPECT_EQ(choice->currentText(), FrmPengaturan::RubahTanggalHargaChoices()[box][1]);
        EXPECT_TRUE(window->CmdKeluar->hasFocus());
        // Setting a line edit's text leaves the cursor at its end, which scrolls a text wider than
        // the box past its first letters unless the view is brought back.
        EXPECT_EQ(CutChoices(choice), "");
        // The pick moved the focus to the exit button, so the box needs it again before the Up
        // key.
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Up);
        EXPECT_EQ(CutChoices(choice), "");
    }
}

TEST_F(FullWindowTest, EveryItemOfAnOpenListReadsWhole)
{
    FrmPengaturan* window = open();
    for (int b = 0; b < 6; ++b) {
        SCOPED_TRACE(b);
        QComboBox* choice = window->txtRubahTanggalHarga[b];
        // Kept for the comparison after closing: making room for long items may widen the open
        // list, but not the box itself.
        const QRect place = choice->geometry();
        choice->showPopup();
        QAbstractItemView* list = choice->view();
        ASSERT_TRUE(list->isVisible());
        for (int row = 0; row < choice->count(); ++row) {
            const QModelIndex item = choice->model()->index(row, 0);
            // The item's whole text and the room its row has in the open list.
            EXPECT_LE(list->sizeHintForIndex(item).width(), list->visualRect(item).width())
                << choice->itemText(row).toStdString();
            // A row can be wide enough and still run past the visible part of the list, so its
            // right edge is checked as well.
            EXPECT_LE(list->visualRect(item).right(), list->viewport()->width()) << choice->itemText(row).toStdString();
        }
        choice->hidePopup();
        EXPECT_EQ(choice->geometry(), place);
        // 4695 twips are 313 pixels at 15 twips a pixel.
        EXPECT_EQ(choice->width(), Twips(4695));
    }
}

TEST_F(FullWindowTest, DatabaseLocationOnBothRoads)
{
    FrmPengaturan* window = open();
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdLokasiDatabase, Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "));
    EXPECT_EQ(messages->last().title, QStringLiteral("Konfirmasi"));
    EXPECT_EQ(messages->last().icon, MsgIcon::Question);
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdLokasiDatabase, Qt::LeftButton);
    EXPECT_TRUE(FrmLokasiDatabase::IsLoaded());
    FrmLokasiDatabase::Unload();
    settle();

    // The server road names the server, its port and its user, and leads to
    // the server settings in place of the database file.
    closeWindows();
    Globals::DatabaseType = QStringLiteral("MySQL");
    Globals::MySqlServer = QStringLiteral("127.0.0.1");
    Globals::MySqlPort = QStringLiteral("1");
    Globals::MySqlUser = QStringLiteral("kasir");
    // The earlier window was closed and the globals set first, so this one loads with the server
    // type and shows its three server lines from the start.
    window = open();
    EXPECT_EQ(window->TxtLokasiDatabase->text(), QStringLiteral("Server MySQL: 127.0.0.1"));
    EXPECT_EQ(window->TxtLokasiDatabase2->text(), QStringLiteral("Port MySQL: 1"));
    EXPECT_EQ(window->TxtLokasiDatabase3->text(), QStringLiteral("User MySQL: kasir"));
    EXPECT_TRUE(window->TxtLokasiDatabase2->isVisible());
    EXPECT_TRUE(window->TxtLokasiDatabase3->isVisible());
    EXPECT_GE(window->TxtLokasiDatabase3->width(), window->TxtLokasiDatabase3->sizeHint().width());
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdLokasiDatabase, Qt::LeftButton);
    EXPECT_EQ(main->mainUnloaded, 2); // once by the location window before
    EXPECT_TRUE(FrmServerMySQL::IsLoaded());
    EXPECT_FALSE(FrmLokasiDatabase::IsLoaded());
}

TEST_F(FullWindowTest, ResizeKeluarAndManageDatabase)
{
    FrmPengaturan* window = open();
    // A maximised subwindow would not keep a given size, so it is put back to normal before
    // resizing.
    main->area->activeSubWindow()->showNormal();
    main->area->activeSubWindow()->resize(800, 600);
    settle();
    EXPECT_EQ(window->Frame2->width(), Twips(PixelsToTwips(window->width()) - 600));
    EXPECT_EQ(window->CmdKeluar->pos(), QPoint(Twips(PixelsToTwips(window->width()) - 1600),
                                               Twips(PixelsToTwips(window->height()) - 1000)));
    const int frameWidth = window->Frame2->width();
    // 30 by 200 pixels are 450 by 3000 twips. The frame's width would be 450 - 600 = -150, so it
    // keeps its last width. The button has no such limit and moves to -1150 twips, beyond the left
    // edge.
    window->resize(30, 200);
    EXPECT_EQ(window->Frame2->width(), frameWidth);
    EXPECT_EQ(window->CmdKeluar->pos(), QPoint(Twips(450 - 1600), Twips(3000 - 1000)));

    // Two questions come one after the other, and the answers are used in the order queued. Yes
    // and then No must still not open the window; only Yes to both does.
    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::No);
    QTest::mouseClick(window->CmdDatabaseHapus, Qt::LeftButton);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Masuk ke manage database ? Untuk melanjutkan klik Yes !   "));
    EXPECT_FALSE(FrmPengaturanDBHapus::IsLoaded());
    messages->answer(MsgAnswer::Yes);
    messages->answer(MsgAnswer::Yes);
    QTest::mouseClick(window->CmdDatabaseHapus, Qt::LeftButton);
    EXPECT_TRUE(FrmPengaturanDBHapus::IsLoaded());
    // The main window is disabled while the manage window is loaded, and unloading that has to
    // enable it again, or the operator would be locked out.
    EXPECT_FALSE(main->mainEnabled);
    FrmPengaturanDBHapus::Unload();
    EXPECT_TRUE(main->mainEnabled);

    QTest::mouseClick(window->CmdKeluar, Qt::LeftButton);
    settle();
    // Leaving shows the desktop once and takes the subwindow out of the area too, so no empty
    // frame stays behind.
    EXPECT_EQ(main->desktopShown, 1);
    EXPECT_FALSE(FrmPengaturan::IsLoaded());
    EXPECT_TRUE(main->area->subWindowList().isEmpty());
}
