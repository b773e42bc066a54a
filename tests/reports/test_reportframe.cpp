#include "listfixture.h"

#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "reports/reportframe.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// A report window that only counts what the frame asks of it.
class CountingReport : public ReportFrame {
public:
    explicit CountingReport(const Design& design)
        : ReportFrame(design)
    {
    }
    void Header() override
    {
        ++headers;
        LV1->AddColumn(QStringLiteral("No"), 800);
    }
    void IsiLV1() override
    {
        fills << ConditionText();
        FocusPrintButton();
    }
    int headers = 0;
    QStringList fills;
    int prints = 0;
    int unloads = 0;

protected:
    void RunPrintRoutine() override { ++prints; }
    void UnloadWindow() override
    {
        ++unloads;
        close();
    }
};

class ReportFrameTest : public ListDatabaseTest {};

} // namespace

TEST_F(ReportFrameTest, LoadOfAWindowWithoutPeriodSetsColumnsAndThemeAndFillsNothing)
{
    CountingReport report({QStringLiteral("LAPORAN BARANG BELUM LAKU"), false, 120});
    report.Form_Load();
    EXPECT_EQ(report.headers, 1);
    EXPECT_TRUE(report.fills.isEmpty());
    EXPECT_EQ(report.TxtTanggal1, nullptr);
    EXPECT_EQ(report.Timer1, nullptr);
    EXPECT_FALSE(report.PeriodStart().isValid());
    EXPECT_EQ(report.TxtHeader->text(), QStringLiteral("LAPORAN BARANG BELUM LAKU"));
    EXPECT_EQ(report.TxtKondisiBarang->geometry(), TwipsRect(120, 1440, 2055, 360));
    EXPECT_EQ(report.LblTunaiKredit->geometry(), TwipsRect(120, 1200, 1695, 255));
    EXPECT_EQ(report.backColor(), RibbonBackColor(Globals::ThemeIndex));
    EXPECT_FALSE(report.picture().isNull());
    EXPECT_EQ(report.CmdCetak->text(), QStringLiteral("Cetak"));
    EXPECT_EQ(report.CmdKeluar->text(), QStringLiteral("Keluar"));
}

TEST_F(ReportFrameTest, EveryFilterEventAndActivationRunsOneFill)
{
    TestMainWindow main;
    auto* report = new CountingReport({QStringLiteral("T"), true, 4560});
    report->Form_Load();
    EXPECT_TRUE(report->fills.isEmpty()); // the pickers were set without a fill
    EXPECT_TRUE(report->Timer1->isActive());
    Shell().ShowChild(report);
    EXPECT_EQ(report->fills.size(), 1);

    // Another child window comes forward, then this one again.
    auto* other = new QWidget;
    Shell().ShowChild(other);
    Shell().ShowChild(report);
    EXPECT_EQ(report->fills.size(), 2);

    // An entry window comes and goes over the main window: this child stayed
    // the active one, so nothing is refilled.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    {
        QWidget entry;
        entry.show();
        entry.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    }
    main.area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.area()));
    EXPECT_EQ(report->fills.size(), 2);
    QLineEdit* box = report->TxtKondisiBarang->lineEdit();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("BEK"));
    EXPECT_EQ(report->fills.mid(2), (QStringList{"B", "BE", "BEK"}));
    // Typing keeps the focus in the box.
    EXPECT_TRUE(box->hasFocus());

    const int index = report->TxtKondisiBarang->findText(QStringLiteral("REKONDISI"));
    report->TxtKondisiBarang->setCurrentIndex(index);
    Q_EMIT report->TxtKondisiBarang->activated(index);
    EXPECT_EQ(report->fills.size(), 6) << report->fills.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(report->fills.last(), QStringLiteral("REKONDISI"));
    EXPECT_TRUE(report->CmdCetak->hasFocus());

    // A key in a picker changes its day: one fill, the focus stays there.
    report->TxtTanggal2->setFocus();
    QTest::keyClick(report->TxtTanggal2, Qt::Key_Up);
    EXPECT_EQ(report->TxtTanggal2->date(), QDate(2012, 3, 10));
    EXPECT_EQ(report->fills.size(), 7);
    EXPECT_TRUE(report->TxtTanggal2->hasFocus());
    report->TxtTanggal1->setDate(QDate(2012, 1, 1));
    EXPECT_EQ(report->fills.size(), 8);

    // A start after the end is kept as chosen.
    report->TxtTanggal1->setDate(QDate(2012, 12, 1));
    EXPECT_EQ(report->PeriodStart(), QDate(2012, 12, 1));
    EXPECT_EQ(report->PeriodEnd(), QDate(2012, 3, 10));

    // Print runs the print routine alone; close brings the desktop forward first.
    const int fills = report->fills.size();
    QTest::mouseClick(report->CmdCetak, Qt::LeftButton);
    EXPECT_EQ(report->prints, 1);
    EXPECT_EQ(report->fills.size(), fills);
    QTest::mouseClick(report->CmdKeluar, Qt::LeftButton);
    EXPECT_EQ(main.desktopShown, 1);
    EXPECT_EQ(report->unloads, 1);
}
