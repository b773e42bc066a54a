/*
 * Checks the report of units still unsold from the window down to the paper. The window tests
 * store units, fill the list through IsiLV1 or BringForward, and compare cells, totals and title
 * for various costs, states and typed conditions. PrintedReport hands the shown texts on to
 * CetakBelumLaku, which draws them on a canvas; the print tests feed it made-up data instead and
 * compare the result with HeadLines and BlockLines. Two last tests go through a real PDF and a
 * MySQL server. Windows are shared instances reached by Instance or Peek, so the server test,
 * which has no fixture, unloads its own.
 */
#include "unitreportfixture.h"

#include "platform/printcanvas.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "reports/printedbelumlaku.h"
#include "reports/reportprinting.h"
#include "support/pdftext.h"
#include "support/scripted.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the five kinds of cost and then their overall sum. PrintedBelumLakuData::totals has the
// same order, so the print button's test can compare both lists directly; a change of order in one
// must be made in the other.
QStringList Totals(const EeLaporanBarangBelumLaku* window)
{
    return {window->TxtTotalHargaBeli->text(),     window->TxtTotalBiayaSparePart->text(),
            window->TxtTotalBiayaService->text(),  window->TxtTotalBiayaNilaiTambah->text(),
            window->TxtTotalBiayaLainLain->text(), window->TxtTotalSeluruhBiaya->text()};
}

// Adds nothing to UnitReportWindows but a suite name, which keeps these tests apart from those of
// the profit report.
class BelumLakuWindow : public UnitReportWindows {};

} // namespace

// Looks at the window as it is built. Instance alone does not fill the list, so the totals still
// hold one blank each, not the 0 of a list that was filled and came out empty.
TEST_F(BelumLakuWindow, ColumnsAndDesignOfAWindowWithoutPeriod)
{
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    EXPECT_EQ(ColumnTitles(window->LV1),
              (QStringList{"No", "NomorSeri", "NamaBarang", "KondisiBarang", "DeskripsiBarang", "HargaBeli", "Penjual",
                           "TanggalPembelian", "NamaSparePart", "BiayaSparePart", "NamaService", "BiayaService",
                           "NamaNilaiTambah", "BiayaNilaiTambah", "NamaLainlain", "BiayaLainlain", "StatusTerjual",
                           "Seluruh Biaya"}));
    EXPECT_EQ(window->LV1->ColumnWidthTwips(0), 800);
    for (int column = 1; column < 18; ++column)
        EXPECT_EQ(window->LV1->ColumnWidthTwips(column), 1500);
    // The list is not bound to a period, so the pointers to the date box and the timer stay null
    // here. Code that also works on reports with a period has to check them before use.
    EXPECT_EQ(window->TxtTanggal1, nullptr);
    EXPECT_EQ(window->Timer1, nullptr);
    EXPECT_EQ(window->TxtKondisiBarang->geometry(), TwipsRect(120, 1440, 2055, 360));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU"));
    EXPECT_EQ(Totals(window), QStringList(6, QStringLiteral(" ")));
    EXPECT_EQ(window->TxtTotalHargaBeli->pos(), QPoint(Twips(12000), Twips(120)));
    EXPECT_EQ(window->TxtTotalSeluruhBiaya->pos(), QPoint(Twips(12000), Twips(1320)));
}

// Units bought in 2011 and in 2012 are listed together, since no period narrows the list; S is
// left out because it is sold. Total cost of A: 1000000 + 50000 + 25000.5 + 0 + 10000 = 1085000.5,
// which the cell shows ungrouped and with its half.
TEST_F(BelumLakuWindow, CellsAndTotalsOfEveryUnsoldUnitWhateverItsDates)
{
    QVariantMap a = WithCosts(Stock("A", At(2011, 1, 15), "1000000", "BEKAS"), "50000", "25000.5", "0", "10000");
    a[Col::DeskripsiBarang] = QStringLiteral("hitam, 32GB");
    a[Col::AlamatPenjual] = QStringLiteral("Jl. Mawar 1");
    a[Col::NomorHPPenjual] = QStringLiteral("0812");
    QVariantMap nobody = Stock("C", At(2012, 3, 9), "1000.5");
    // Taking the key out leaves the name out of the stored unit altogether, which is a different
    // case from storing an empty text.
    nobody.remove(Col::NamaPenjual);
    ASSERT_TRUE(InsertUnit(db(), a));
    ASSERT_TRUE(InsertUnit(db(), Stock("B", At(2012, 2, 1), "1500")));
    ASSERT_TRUE(InsertUnit(db(), nobody));
    ASSERT_TRUE(InsertUnit(db(), SoldUnit("S", At(2012, 1, 1), "7", At(2012, 3, 9), "9")));
    TestMainWindow main;
    // Opening the window this way fills the list at once; tests that use Instance call IsiLV1
    // themselves.
    EeLaporanBarangBelumLaku::BringForward();
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Peek();
    ASSERT_NE(window, nullptr);

    ASSERT_EQ(window->LV1->Count(), 3);
    EXPECT_EQ(RowCells(window->LV1, 0),
              (QStringList{"1", "SN-A", "Telepon A", "BEKAS", "hitam, 32GB", "1000000", "Penjual A Jl. Mawar 1 0812",
                           "15-Jan-2011", "LCD", "50000", "servis", "25000.5", "casing", "0", "ongkos", "10000",
                           "BELUM TERJUAL", "1085000.5"}));
    // No costs entered: their cells stay empty and the total cost is the price.
    EXPECT_EQ(RowCells(window->LV1, 1),
              (QStringList{"2", "SN-B", "Telepon B", "BARU", "", "1500", "Penjual B  ", "01-Feb-2012", "", "", "", "",
                           "", "", "", "", "BELUM TERJUAL", "1500"}));
    // A unit whose seller is not known at all still shows the two blanks.
    EXPECT_EQ(window->LV1->Cell(2, 6), QStringLiteral("  "));
    EXPECT_EQ(window->LV1->Cell(2, 17), QStringLiteral("1000.5"));
    // An invalid colour means the list's own. An unsold unit has no profit to be coloured by,
    // unlike the rows of the profit report.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 18; ++column)
            EXPECT_FALSE(window->LV1->CellColour(row, column).isValid());
    // Each total is summed first and rounded afterwards, a half going up: 1000000 + 1500 + 1000.5
    // = 1002500.5 gives 1,002,501. The last one adds the total costs of the units, 1085000.5 +
    // 1500 + 1000.5 = 1087501, so it may differ from the sum of the rounded totals before it,
    // which is 1,087,502 here.
    EXPECT_EQ(Totals(window), (QStringList{"1,002,501", "50,000", "25,001", "0", "10,000", "1,087,501"}));
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU"));
}

// Costs that add up beyond any number are too large in the cell, the total
// and on paper, never a total cost of 0.
TEST_F(BelumLakuWindow, CostsTooLargeToAddUpSaySo)
{
    // Either cost fits a double, but 1E308 + 1E308 passes its limit of about 1.8E308 and becomes
    // infinite.
    ASSERT_TRUE(InsertUnit(db(), WithCosts(Stock("A", At(2012, 3, 1), "1"), "1E308", "1E308", "0", "0")));
    ASSERT_TRUE(InsertUnit(db(), Stock("B", At(2012, 3, 2), "1500")));
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 17), (QStringList{"terlalu besar", "1500"}));
    // Only sums that contain the overflow are affected: the prices 1 + 1500 still add up to 1,501.
    EXPECT_EQ(window->TxtTotalHargaBeli->text(), QStringLiteral("1,501"));
    EXPECT_EQ(window->TxtTotalSeluruhBiaya->text(), QStringLiteral("terlalu besar"));

    RecordingCanvas canvas;
    CetakBelumLaku(window->PrintedReport(), TestShopHeader(), canvas);
    const QStringList page = canvas.page(0);
    // The head total and the block of A carry the words, while the block of B keeps its own
    // figure.
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL SELURUH BIAYA"}, {37, ":"}, {40, "terlalu besar"}})));
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL BIAYA"}, {30, "Rp.terlalu besar"}})));
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL BIAYA"}, {30, "Rp.1500"}})));
}

TEST_F(BelumLakuWindow, StockInTheOrderItWasBoughtWhateverTheCaseOfItsStatus)
{
    // k2 and k3 are bought at the same moment and follow each other by key. k1 has the lowest key
    // of the three but was bought later that day, so it must come after both.
    QVariantMap lower = Stock("k2", At(2012, 3, 1), "1");
    lower[Col::StatusTerjual] = QStringLiteral("belum terjual");
    QVariantMap mixed = Stock("k1", At(2012, 3, 1, 9, 0), "1");
    mixed[Col::StatusTerjual] = QStringLiteral("Belum Terjual");
    // A unit without a status does not count as unsold. k9 has to stay out just like k8, which is
    // marked as sold but has no sale otherwise.
    QVariantMap noStatus = Stock("k9", At(2012, 1, 1), "1");
    noStatus[Col::StatusTerjual] = QString();
    QVariantMap sold = Stock("k8", At(2012, 1, 1), "1");
    sold[Col::StatusTerjual] = QString::fromLatin1(StatusSudahTerjual);
    // Stored out of order, so that the expected order can only come from sorting and not from the
    // order of insertion.
    for (const QVariantMap& unit : {Stock("k5", At(2012, 3, 2), "1"), mixed, Stock("k4", At(2011, 12, 31), "1"),
                                    lower, noStatus, sold, Stock("k3", At(2012, 3, 1), "1")})
        ASSERT_TRUE(InsertUnit(db(), unit));

    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    window->IsiLV1();
    // By the day (and moment) of purchase, the units of one moment by key.
    EXPECT_EQ(ColumnCells(window->LV1, 1), (QStringList{"SN-k4", "SN-k2", "SN-k3", "SN-k1", "SN-k5"}));
    EXPECT_EQ(ColumnCells(window->LV1, 0), (QStringList{"1", "2", "3", "4", "5"}));
    // The status is compared without regard to case but shown as it is stored.
    EXPECT_EQ(ColumnCells(window->LV1, 16),
              (QStringList{"BELUM TERJUAL", "belum terjual", "BELUM TERJUAL", "Belum Terjual", "BELUM TERJUAL"}));
}

TEST_F(BelumLakuWindow, StoredAmountTextsCountByTheirLeadingNumber)
{
    // Texts that read by their leading number, and digits alone (leading
    // zeros, the fifteen read as a whole number and one past them).
    const char* prices[] = {"1500abc", "1 500", "abc", "1.5E+3", "1,500", "0001500", "000000000000007",
                            "0000000000000007"};
    int n = 0;
    for (const char* price : prices) {
        ++n;
        QVariantMap unit = Stock(QStringLiteral("a%1").arg(n), At(2012, 3, 1), QStringLiteral("1000"));
        // The odd texts go into the service cost while the price stays 1000, so the total cost
        // shows what was read: "1.5E+3" gives 1000 + 1500, "1,500" stops at the comma and gives
        // 1000 + 1, and "abc" gives 1000 + 0.
        unit[Col::BiayaService] = QString::fromLatin1(price);
        ASSERT_TRUE(InsertUnit(db(), unit));
    }
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 11), (QStringList{"1500abc", "1 500", "abc", "1.5E+3", "1,500", "0001500",
                                                         "000000000000007", "0000000000000007"}));
    EXPECT_EQ(ColumnCells(window->LV1, 17),
              (QStringList{"2500", "2500", "1000", "2500", "1001", "2500", "1007", "1007"}));
    // 1500 + 1500 + 0 + 1500 + 1 + 1500 + 7 + 7 = 6015, and with eight prices of 1000 the whole is
    // 14015.
    EXPECT_EQ(Totals(window), (QStringList{"8,000", "0", "6,015", "0", "0", "14,015"}));
}

TEST_F(BelumLakuWindow, ConditionFiltersAndTitlesAlike)
{
    ASSERT_TRUE(InsertUnit(db(), Stock("n", At(2012, 3, 1), "1", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), Stock("u", At(2012, 3, 1), "1", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), Stock("r", At(2012, 3, 1), "1", "REKONDISI")));
    // This condition is none of the usual ones and holds a quote, which must be taken as part of
    // the value when the list is filtered.
    ASSERT_TRUE(InsertUnit(db(), Stock("q", At(2012, 3, 1), "1", "O'Brien")));
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    // A title is made only for SEMUA, BARU, BEKAS and REKONDISI; other texts leave it empty, even
    // when a unit matches as with O'Brien. The whole condition has to match, so BE finds nothing.
    // The four units share one moment of purchase, so their keys give the order n, q, r, u, which
    // is not the order of insertion.
    struct Case {
        QString typed;
        QStringList serials;
        QString title;
    } cases[] = {
        {"SEMUA", {"SN-n", "SN-q", "SN-r", "SN-u"}, "LAPORAN BARANG BELUM LAKU"},
        {" semua  ", {"SN-n", "SN-q", "SN-r", "SN-u"}, "LAPORAN BARANG BELUM LAKU"},
        {"Bekas", {"SN-u"}, "LAPORAN BARANG BELUM LAKU (BEKAS)"},
        {"REKONDISI", {"SN-r"}, "LAPORAN BARANG BELUM LAKU (REKONDISI)"},
        // Blanks around the condition count neither for the title nor for the filter.
        {" BARU", {"SN-n"}, "LAPORAN BARANG BELUM LAKU (BARU)"},
        {"BARU ", {"SN-n"}, "LAPORAN BARANG BELUM LAKU (BARU)"},
        {"BE", {}, ""},
        {"O'Brien", {"SN-q"}, ""},
        {"x' OR '1'='1", {}, ""},
    };
    for (const Case& c : cases) {
        window->TxtKondisiBarang->setEditText(c.typed);
        // Called outright, so the outcome does not hang on whether setting the text has already
        // refilled the list.
        window->IsiLV1();
        EXPECT_EQ(ColumnCells(window->LV1, 1), c.serials) << c.typed.toStdString();
        EXPECT_EQ(window->TxtHeader->text(), c.title) << c.typed.toStdString();
    }
    // The start of BEKAS is not enough to match. A fill that finds no unit writes 0 into the
    // totals, not the blank of a window that was never filled.
    window->TxtKondisiBarang->setEditText(QStringLiteral("BEK"));
    window->IsiLV1();
    EXPECT_EQ(Totals(window), QStringList(6, QStringLiteral("0")));
}

TEST_F(BelumLakuWindow, TypingInTheConditionBoxKeepsTheFocusThere)
{
    ASSERT_TRUE(InsertUnit(db(), Stock("n", At(2012, 3, 1), "1", "BARU")));
    ASSERT_TRUE(InsertUnit(db(), Stock("r", At(2012, 3, 1), "1", "REKONDISI")));
    TestMainWindow main;
    EeLaporanBarangBelumLaku::BringForward();
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Peek();
    EXPECT_EQ(window->LV1->Count(), 2);
    // Qt gives the keyboard focus only inside the active window, so hasFocus means nothing before
    // the activation has gone through.
    main.area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    QLineEdit* box = window->TxtKondisiBarang->lineEdit();
    box->setFocus();
    // With the present text selected, the first key replaces it; otherwise BAR would be joined to
    // what is already in the box.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("BAR"));
    EXPECT_TRUE(box->hasFocus());
    // The list follows each key: BAR is no whole condition and matches nothing, and the U then
    // completes BARU.
    EXPECT_EQ(window->LV1->Count(), 0);
    QTest::keyClick(box, 'U');
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-n"});
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU (BARU)"));
    PickCondition(window, QStringLiteral("REKONDISI"));
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-r"});
    // Picking an entry is a finished choice, so the focus moves on to the print button. While
    // typing it has to stay, or the next key would be lost to the box.
    EXPECT_TRUE(window->CmdCetak->hasFocus());
}

TEST_F(BelumLakuWindow, PrintButtonPrintsWhatTheWindowShows)
{
    ASSERT_TRUE(InsertUnit(db(), Stock("x", At(2012, 3, 1), "2500000", "BEKAS")));
    ASSERT_TRUE(InsertUnit(db(), WithCosts(Stock("y", At(2012, 3, 2), "750000", "BEKAS"), "1", "2", "3", "4")));
    RecordingPrintService printer;
    TestMainWindow main;
    EeLaporanBarangBelumLaku::BringForward();
    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Peek();
    PickCondition(window, QStringLiteral("BEKAS"));

    // Taken before the button is pressed and before z is stored. The second row is checked in
    // detail because its costs are filled in: 750000 + 1 + 2 + 3 + 4 = 750010.
    const PrintedBelumLakuData shown = window->PrintedReport();
    EXPECT_EQ(shown.title, QStringLiteral("LAPORAN BARANG BELUM LAKU (BEKAS)"));
    EXPECT_EQ(QStringList(shown.totals.begin(), shown.totals.end()), Totals(window));
    ASSERT_EQ(shown.rows.size(), 2u);
    const PrintedBelumLakuRow& y = shown.rows[1];
    EXPECT_EQ(y.nomorSeri, QStringLiteral("SN-y"));
    EXPECT_EQ(y.namaBarang, QStringLiteral("Telepon y"));
    EXPECT_EQ(y.kondisi, QStringLiteral("BEKAS"));
    // Address and telephone are empty, but the two blanks that join them to the name stay.
    EXPECT_EQ(y.penjual, QStringLiteral("Penjual y  "));
    EXPECT_EQ(y.tanggalPembelian, QStringLiteral("02-Mar-2012"));
    EXPECT_EQ(y.costs.hargaBeli, QStringLiteral("750000"));
    EXPECT_EQ(y.costs.namaSparePart, QStringLiteral("LCD"));
    EXPECT_EQ(y.costs.biayaLainlain, QStringLiteral("4"));
    EXPECT_EQ(y.seluruhBiaya, QStringLiteral("750010"));

    // z fits the chosen condition and would be printed if the button read the database again. The
    // paper has to show the two listed units only, with 2500000 + 750010 = 3250010.
    ASSERT_TRUE(InsertUnit(db(), Stock("z", At(2012, 3, 3), "1", "BEKAS")));
    QTest::mouseClick(window->CmdCetak, Qt::LeftButton);
    ASSERT_EQ(printer.documentCount(), 1);
    EXPECT_EQ(printer.documentNames(), QStringList{"Laporan Barang Belum Laku"});
    const QStringList page = printer.last().page(0);
    EXPECT_TRUE(page.contains(At10(QStringLiteral("LAPORAN BARANG BELUM LAKU (BEKAS)"))));
    EXPECT_TRUE(page.contains(Cols({{10, "TOTAL SELURUH BIAYA"}, {37, ":"}, {40, "3,250,010"}})));
    EXPECT_FALSE(page.join(QLatin1Char('\n')).contains(QStringLiteral("SN-z")));
}

namespace {

// A row as the window hands it over, in texts and not in numbers. "1000.5" and "1 500" make the
// printing read, round and group the amounts; their sum 2500.5 is given ready-made. Fields left
// unset, such as the spare part, act as costs that were not entered.
PrintedBelumLakuRow Row(int n)
{
    PrintedBelumLakuRow row;
    row.nomorSeri = QStringLiteral("SN%1").arg(n);
    row.namaBarang = QStringLiteral("Nokia %1").arg(n);
    row.kondisi = QStringLiteral("BEKAS");
    row.penjual = QStringLiteral("Budi Jl. Mawar 1 0812");
    row.tanggalPembelian = QStringLiteral("05-Mar-2012");
    row.costs.hargaBeli = QStringLiteral("1000.5");
    row.costs.namaService = QStringLiteral("ganti baterai");
    row.costs.biayaService = QStringLiteral("1 500");
    row.seluruhBiaya = QStringLiteral("2500.5");
    return row;
}

// The totals are fixed texts that suit two rows (2 x 1000.5 = 2001) and stay the same for other
// counts, as the printing writes them down without adding anything. The title is in mixed case
// because the printing turns it into the capitals that HeadLines expects.
PrintedBelumLakuData Report(int rows)
{
    PrintedBelumLakuData data;
    data.title = QStringLiteral("Laporan Barang Belum Laku (Bekas)");
    data.totals = {"2,001", "0", "3,000", "0", "0", "5,001"};
    for (int n = 1; n <= rows; ++n)
        data.rows.push_back(Row(n));
    return data;
}

// The sixteen lines of a head. The first five are the shop header, an empty line and the title;
// the test without header and title swaps them out with mid(5), so that number has to follow a
// change here.
QStringList HeadLines()
{
    const auto total = [](const char* label, const char* value) {
        return Cols({{10, QString::fromLatin1(label)}, {37, ":"}, {40, QString::fromLatin1(value)}});
    };
    return {
        At10("TOKO MERAPU"),
        At10("Jl. Mawar 1"),
        At10("Telp 0812"),
        QString(),
        At10("LAPORAN BARANG BELUM LAKU (BEKAS)"),
        QString(),
        At10(SectionRule()),
        total("Total Harga Beli", "2,001"),
        total("Total Biaya Sparepart", "0"),
        total("Total Biaya Service", "3,000"),
        total("Total Biaya Nilai Tambah", "0"),
        total("Total Biaya Lain lain", "0"),
        total("TOTAL SELURUH BIAYA", "5,001"),
        At10(SectionRule()),
        At10("----Detail barang yang masih belum laku adalah sebagai berikut di bawah ini-----"),
        At10(SectionRule()),
    };
}

// The twelve lines printed for Row(n). Amounts are rounded with a half going up, 1000.5 to 1,001,
// and a cost not entered prints as 0. The arrow of a cost without a name ends the line, as Cols
// cuts blanks at the end.
QStringList BlockLines(int n)
{
    const auto identity = [](const char* label, const QString& value) {
        return Cols({{10, QString::fromLatin1(label)}, {28, ":"}, {30, value}});
    };
    return {
        // The block's date is the day the unit was bought.
        Cols({{5, QStringLiteral(" %1 ").arg(n)}, {10, "Tanggal"}, {28, ":"}, {30, "05-Mar-2012"}}),
        identity("No.Seri/IMEI", QStringLiteral("SN%1").arg(n)),
        identity("Nama Barang", QStringLiteral("Nokia %1").arg(n)),
        identity("Kondisi", "BEKAS"),
        identity("Penjual", "Budi Jl. Mawar 1 0812"),
        Cols({{10, "Biaya Beli"}, {30, "Rp. 1,001"}, {50, "--> Harga Pembelian"}}),
        Cols({{10, "Biaya Sparepart"}, {30, "Rp. 0"}, {50, "-->"}}),
        Cols({{10, "Biaya Service"}, {30, "Rp. 1,500"}, {50, "--> ganti baterai"}}),
        Cols({{10, "Biaya Nilai Tambah"}, {30, "Rp. 0"}, {50, "-->"}}),
        Cols({{10, "Biaya Lainlain"}, {30, "Rp. 0"}, {50, "-->"}}),
        // The total cost as the list shows it: not grouped, not rounded.
        Cols({{10, "TOTAL BIAYA"}, {30, "Rp.2500.5"}}),
        At10(BlockRule()),
    };
}

} // namespace

TEST(PrintedBelumLaku, HeadAndBlocksLineByLineAllInBlack)
{
    RecordingCanvas canvas;
    CetakBelumLaku(Report(3), TestShopHeader(), canvas);
    // The first head starts two lines down the page; a head that is repeated further on has only
    // one empty line put before it.
    const QStringList expected = QStringList{QString(), QString()} + HeadLines() + BlockLines(1) + BlockLines(2)
                               + BlockLines(3);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));
    for (const RecordingCanvas::Text& text : canvas.texts()) {
        EXPECT_EQ(text.colour, QColor(0, 0, 0));
        EXPECT_EQ(text.fontFamily, QStringLiteral("Verdana"));
        EXPECT_EQ(text.pointSize, 7.0);
    }
}

TEST(PrintedBelumLaku, HeadComesAgainAfterEvery591BlocksWithoutAPageBreak)
{
    RecordingCanvas canvas(200, 100000);
    // One block more than a single head covers, so the second head has to stand right before the
    // last block. That everything is still on one page shows that blocks are counted, not lines of
    // paper.
    CetakBelumLaku(Report(592), TestShopHeader(), canvas);
    QStringList expected = QStringList{QString(), QString()} + HeadLines();
    for (int n = 1; n <= 591; ++n)
        expected += BlockLines(n);
    expected += QStringList{QString()} + HeadLines() + BlockLines(592);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(Lines(canvas.page(0)), Lines(expected));

    // Without a header row the head opens with four lines holding a blank.
    PrintedBelumLakuData untitled = Report(1);
    // Without a title its line stays, but empty. Together with the four blank lines that makes
    // five, in place of the two leading lines and the first five of the head.
    untitled.title.clear();
    RecordingCanvas bare;
    CetakBelumLaku(untitled, ShopHeader{}, bare);
    EXPECT_EQ(Lines(bare.page(0)), Lines(QStringList(5, QString()) + HeadLines().mid(5) + BlockLines(1)));

    // A report without rows starts no page at all, not even one with a head.
    RecordingCanvas empty;
    CetakBelumLaku(Report(0), TestShopHeader(), empty);
    EXPECT_FALSE(empty.hasOutput());
    EXPECT_EQ(empty.pageCount(), 0);
}

TEST(PrintedBelumLaku, EndToEndOnPdf)
{
    ResetGlobals();
    // A fixed clock makes the time in the file name predictable: 14:05 becomes 140500.
    setClockForTesting([] { return At(2012, 3, 3, 14, 5); });
    TempProgramFolder folder;
    folder.makeEmptyDatabase();
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    // The call below is given no shop header, so the one expected at the top of the page has to
    // come from the database.
    ASSERT_TRUE(InsertShopHeader(DatabaseConnection()));

    QTemporaryDir documents;
    PdfOnlyPrintService service(documents.path());
    ScriptedMessageBox messages;
    const PrintOutcome outcome = CetakBelumLakuKePrinter(Report(2));
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
    EXPECT_TRUE(QFileInfo(outcome.pdfPath)
                    .fileName()
                    .startsWith(QStringLiteral("Laporan Barang Belum Laku 2012-03-03 140500")));
    EXPECT_EQ(messages.count(), 1);

    const QList<QStringList> pages = PdfPages(outcome.pdfPath);
    ASSERT_EQ(pages.size(), 1);
    QStringList lines = Squeezed(pages[0]);
    // The empty lines above the head are dropped, because the expected lines begin with the shop's
    // name.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    // Verdana's stand-in is proportional: compare the words of each line.
    // The block rules are cut at the paper's edge.
    const QStringList expected = Squeezed(HeadLines() + BlockLines(1) + BlockLines(2));
    ASSERT_EQ(lines.size(), expected.size()) << Lines(lines);
    for (int i = 0; i < lines.size(); ++i) {
        // Nine dashes pick out the rules but not the line that begins with ----Detail, which has
        // four and is compared in full.
        if (expected[i].startsWith(QStringLiteral("---------")))
            EXPECT_TRUE(lines[i].startsWith(QStringLiteral("-----"))) << i;
        else
            EXPECT_EQ(lines[i], expected[i]) << i;
    }
    // The clock and the globals outlive the test, so they are put back for those that follow.
    setClockForTesting({});
    ResetGlobals();
}

TEST(BelumLakuMysql, UnsoldStockOnTheServer)
{
    REQUIRE_TEST_SERVER(server);
    ResetGlobals();
    const QString name = QStringLiteral("t_reports_belumlaku");
    // A database left behind by an interrupted run would bring its own units into the list.
    DropServerDatabase(server, name);
    server.useAsRoot(name);
    ASSERT_TRUE(OpenMySqlServer()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateMySqlDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(ConnectDatabase()) << LastConnectionError().toStdString();
    ASSERT_TRUE(CreateTables(DatabaseConnection(), true));
    setClockForTesting([] { return At(2012, 3, 9, 10, 30); });

    // b and c are bought at the same moment and stored with c first, so their order shows the
    // sorting by key. The mixed case of b's status checks that the server ignores case too.
    QVariantMap lower = Stock("b", At(2012, 3, 1), "1000.5", "BEKAS");
    lower[Col::StatusTerjual] = QStringLiteral("belum Terjual");
    for (const QVariantMap& unit :
         {Stock("c", At(2012, 3, 1), "7", "O'Brien"), lower,
          WithCosts(Stock("a", At(2012, 2, 1), "1000000"), "50000", "25000.5", "0", "10000"),
          SoldUnit("s", At(2012, 1, 1), "5", At(2012, 3, 2), "9")})
        ASSERT_TRUE(InsertUnit(DatabaseConnection(), unit));

    EeLaporanBarangBelumLaku* window = EeLaporanBarangBelumLaku::Instance();
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 1), (QStringList{"SN-a", "SN-b", "SN-c"}));
    EXPECT_EQ(ColumnCells(window->LV1, 7), (QStringList{"01-Feb-2012", "01-Mar-2012", "01-Mar-2012"}));
    EXPECT_EQ(ColumnCells(window->LV1, 17), (QStringList{"1085000.5", "1000.5", "7"}));
    EXPECT_EQ(window->LV1->Cell(0, 6), QStringLiteral("Penjual a  "));
    // 1000000 + 1000.5 + 7 = 1001007.5 is rounded up to 1,001,008, as with the embedded database.
    EXPECT_EQ(Totals(window), (QStringList{"1,001,008", "50,000", "25,001", "0", "10,000", "1,086,008"}));
    window->TxtKondisiBarang->setEditText(QStringLiteral("bekas "));
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-b"});
    EXPECT_EQ(window->TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU (BEKAS)"));
    window->TxtKondisiBarang->setEditText(QStringLiteral("O'Brien"));
    window->IsiLV1();
    EXPECT_EQ(ColumnCells(window->LV1, 1), QStringList{"SN-c"});

    EeLaporanBarangBelumLaku::Unload();
    // No event loop runs in the test, so the deferred deletion of the window is delivered by hand,
    // before the database it read from is dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setClockForTesting({});
    ResetGlobals();
    DropServerDatabase(server, name);
}
