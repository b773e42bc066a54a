/*
 * Exercises the Ribbon control by itself, without the shell or a database. Tabs, categories and
 * buttons are registered by key, Refresh turns them into widgets, and ButtonWidget then finds a
 * button by its key. Mouse clicks and Click(key) both end in the ButtonClick signal, which
 * QSignalSpy records. TwoTabs and OneIcon supply the set-up that several tests share.
 */
#include <gtest/gtest.h>

#include "platform/ribbon.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Follows three buttons from registration to click: one plain, one with an unknown image number
// and one in a category whose tab does not exist.
TEST(RibbonControl, ButtonsGoToTheirGroupsAndClicksReportKeyAndCaption)
{
    Ribbon ribbon;
    ImageList images;
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    images.Add(7, icon);
    ribbon.SetImageList(images);
    ribbon.AddTab(QStringLiteral("t1"), QStringLiteral(" A "));
    ribbon.AddTab(QStringLiteral("t2"), QStringLiteral(" B "));
    ribbon.AddCat(QStringLiteral("g1"), QStringLiteral("t1"), QString(), false);
    ribbon.AddCat(QStringLiteral("g2"), QStringLiteral("t2"), QStringLiteral("Group"), true);
    // A category on an unknown tab is accepted here, but its button k3 never gets a widget and is
    // missing from Buttons().
    ribbon.AddCat(QStringLiteral("lost"), QStringLiteral("no such tab"), QString(), false);
    ribbon.AddButton(QStringLiteral("k1"), QStringLiteral("g1"), QStringLiteral("  ONE  "), 7);
    // No image is stored under 99, so this button is built with an empty icon.
    ribbon.AddButton(QStringLiteral("k2"), QStringLiteral("g2"), QStringLiteral("TWO"), 99);
    ribbon.AddButton(QStringLiteral("k3"), QStringLiteral("lost"), QStringLiteral("THREE"), 7);
    EXPECT_EQ(ribbon.ButtonWidget(QStringLiteral("k1")), nullptr); // not laid out before Refresh
    ribbon.Refresh();
    ribbon.resize(800, ribbon.height());
    // isVisible is true only once the bar itself is on screen, so the page checks below need it
    // shown.
    ribbon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));

    ASSERT_EQ(ribbon.Buttons().size(), 2);
    EXPECT_EQ(ribbon.Buttons()[1].tab, QStringLiteral("t2"));
    EXPECT_EQ(ribbon.ButtonWidget(QStringLiteral("k3")), nullptr);
    EXPECT_FALSE(ribbon.ButtonWidget(QStringLiteral("k1"))->icon().isNull());
    EXPECT_TRUE(ribbon.ButtonWidget(QStringLiteral("k2"))->icon().isNull());
    // The tab added first is current until another is selected.
    EXPECT_EQ(ribbon.CurrentTab(), QStringLiteral("t1"));
    EXPECT_TRUE(ribbon.ButtonWidget(QStringLiteral("k1"))->isVisible());
    EXPECT_FALSE(ribbon.ButtonWidget(QStringLiteral("k2"))->isVisible());
    ribbon.SelectTab(QStringLiteral("t2"));
    EXPECT_TRUE(ribbon.ButtonWidget(QStringLiteral("k2"))->isVisible());

    QSignalSpy clicks(&ribbon, &Ribbon::ButtonClick);
    QTest::mouseClick(ribbon.ButtonWidget(QStringLiteral("k2")), Qt::LeftButton);
    // k1 lies on the hidden page of t1 at this point; Click works by key and does not need its tab
    // in front.
    EXPECT_TRUE(ribbon.Click(QStringLiteral("k1")));
    // Keys are compared with letter case.
    EXPECT_FALSE(ribbon.Click(QStringLiteral("K1")));
    EXPECT_FALSE(ribbon.Click(QStringLiteral("k3")));
    // One signal from the mouse and one from Click(k1); the two refused calls sent none.
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0], (QVariantList{QStringLiteral("k2"), QStringLiteral("TWO")}));
    // The caption is reported as it was given, with its spaces.
    EXPECT_EQ(clicks[1], (QVariantList{QStringLiteral("k1"), QStringLiteral("  ONE  ")}));

    // A bar that takes no input clicks nothing.
    ribbon.setEnabled(false);
    EXPECT_FALSE(ribbon.Click(QStringLiteral("k1")));
    QTest::mouseClick(ribbon.ButtonWidget(QStringLiteral("k2")), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 2);
}

// A bar with a button on its first tab and one on its second, laid out.
struct TwoTabs {
    Ribbon ribbon;
    // Registers everything but does not call Refresh, so a test can first set the state the pages
    // should be built with.
    explicit TwoTabs(const ImageList& images)
    {
        ribbon.SetImageList(images);
        ribbon.AddTab(QStringLiteral("t1"), QStringLiteral(" A "));
        ribbon.AddTab(QStringLiteral("t2"), QStringLiteral(" B "));
        ribbon.AddCat(QStringLiteral("g1"), QStringLiteral("t1"), QString(), false);
        ribbon.AddCat(QStringLiteral("g2"), QStringLiteral("t2"), QString(), false);
        ribbon.AddButton(QStringLiteral("k1"), QStringLiteral("g1"), QStringLiteral("ONE"), 7);
        ribbon.AddButton(QStringLiteral("k2"), QStringLiteral("g2"), QStringLiteral("TWO"), 7);
    }
};

// Holds one image under 7, the number the buttons ask for. It is built on each call because a
// QPixmap needs a running QGuiApplication, which a namespace-level constant would not yet have.
ImageList OneIcon()
{
    ImageList images;
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    images.Add(7, icon);
    return images;
}

// Refresh builds every tab's page at once, taking the bar's enabled state;
// what is added after it shows at the next Refresh.
TEST(RibbonControl, RefreshBuildsEveryPageAndLaterAdditionsWaitForTheNext)
{
    TwoTabs bar(OneIcon());
    Ribbon& ribbon = bar.ribbon;
    // Disabled before Refresh, so that the buttons are created on a bar that takes no input.
    ribbon.setEnabled(false);
    ribbon.Refresh();
    ribbon.AddButton(QStringLiteral("k3"), QStringLiteral("g2"), QStringLiteral("THREE"), 7);

    // k2 is on the second tab, which was never selected; finding its widget shows that pages are
    // not built on first use.
    auto* two = ribbon.findChild<QToolButton*>(QStringLiteral("k2"));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(ribbon.ButtonWidget(QStringLiteral("k2")), two);
    EXPECT_EQ(two->text(), QStringLiteral("TWO"));
    EXPECT_FALSE(two->icon().isNull());
    EXPECT_EQ(ribbon.ButtonWidget(QStringLiteral("k3")), nullptr);

    QSignalSpy clicks(&ribbon, &Ribbon::ButtonClick);
    EXPECT_FALSE(two->isEnabled());
    EXPECT_FALSE(ribbon.Click(QStringLiteral("k2")));
    // Enabling the bar is enough for the existing buttons; no further Refresh is needed. The bar
    // was never shown either, so Click does not depend on visibility.
    ribbon.setEnabled(true);
    EXPECT_TRUE(ribbon.Click(QStringLiteral("k2")));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], (QVariantList{QStringLiteral("k2"), QStringLiteral("TWO")}));

    ribbon.Refresh();
    ASSERT_NE(ribbon.ButtonWidget(QStringLiteral("k3")), nullptr);
    EXPECT_EQ(ribbon.ButtonWidget(QStringLiteral("k3"))->text(), QStringLiteral("THREE"));
}

// The main window shows its bar before the tabs are added, while the window
// itself is not on screen yet: once it is, the tab strip is as tall as its
// tabs and a click on a tab shows that tab's page.
TEST(RibbonControl, TabsAddedBeforeTheWindowShowsAreDrawnAndClickable)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* ribbon = new Ribbon(&window);
    layout->addWidget(ribbon);
    layout->addStretch(1);
    // The parent is still hidden, so this only marks the ribbon to appear together with it.
    ribbon->show();
    ribbon->SetImageList(OneIcon());
    ribbon->AddTab(QStringLiteral("t1"), QStringLiteral(" A "));
    ribbon->AddTab(QStringLiteral("t2"), QStringLiteral(" B "));
    ribbon->AddCat(QStringLiteral("g2"), QStringLiteral("t2"), QString(), false);
    ribbon->AddButton(QStringLiteral("k2"), QStringLiteral("g2"), QStringLiteral("TWO"), 7);
    ribbon->Refresh();
    window.resize(800, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* tabs = ribbon->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // A height worked out while the strip had no tabs would differ from the hint it gives now.
    EXPECT_EQ(tabs->height(), tabs->sizeHint().height());
    EXPECT_GT(tabs->height(), 0);
    // Index 1 is the second tab, t2; a real click also shows that the tab's area receives the
    // mouse.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(ribbon->CurrentTab(), QStringLiteral("t2"));
    EXPECT_TRUE(ribbon->ButtonWidget(QStringLiteral("k2"))->isVisible());
}

// The start-up theme, and a theme number the bar does not know drawn as it.
TEST(RibbonControl, ThemeColours)
{
    Ribbon ribbon;
    // Both rows expect the same colours: 7 stands for a number without colours of its own, drawn
    // like 1.
    const struct {
        int theme;
        QColor back, text;
    } themes[] = {
        {1, QColor(142, 176, 218), QColor(21, 66, 139)},
        {7, QColor(142, 176, 218), QColor(21, 66, 139)},
    };
    for (const auto& t : themes) {
        ribbon.SetTheme(t.theme);
        // The number is kept as it was set, even when the colours fall back.
        EXPECT_EQ(ribbon.Theme(), t.theme);
        EXPECT_EQ(ribbon.BackColor(), t.back) << t.theme;
        EXPECT_EQ(ribbon.TextColor(), t.text) << t.theme;
        EXPECT_FALSE(ribbon.LoadBackground().isNull());
    }
}

} // namespace
