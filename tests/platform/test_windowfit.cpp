#include <gtest/gtest.h>

#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

const QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// The inner area is the outer size less the frame; a control placed past it
// makes the window grow just as far as the control reaches, about its centre;
// a hidden control asks for nothing; and no window grows past the screen.
TEST(WindowFit, InnerSizeGrowsToTheControlsWithinTheScreen)
{
    const struct {
        const char* what;
        QRect button; // in pixels; empty for none
        bool hidden;
        QSize size;
    } cases[] = {
        {"controls within", QRect(10, 10, 50, 20), false, QSize(Twips(6270 - 90), Twips(1950 - 435))},
        {"a button past the foot", QRect(10, 90, 50, 30), false, QSize(Twips(6270 - 90), 120)},
        {"a hidden button past the foot", QRect(10, 90, 50, 30), true, QSize(Twips(6270 - 90), Twips(1950 - 435))},
        {"a button past the right edge", QRect(400, 10, 50, 20), false, QSize(450, Twips(1950 - 435))},
        {"a button past the screen", QRect(10, 10, 5000, 3000), false,
         Available().size() - QSize(Twips(90), Twips(435))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        SizeFromOuterTwips(&window, 6270, 1950);
        EXPECT_EQ(window.size(), QSize(Twips(6270 - 90), Twips(1950 - 435)));
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(c.button);
        button->setVisible(!c.hidden);
        window.move(100, 100);
        window.show();
        EXPECT_EQ(window.size(), c.size);
        EXPECT_EQ(window.minimumSize(), c.size);
        EXPECT_EQ(window.maximumSize(), c.size);
        if (window.width() + 2 * Twips(90) < Available().width()) {
            EXPECT_EQ(window.pos().x(), 100 - (c.size.width() - Twips(6270 - 90)) / 2);
        }
        EXPECT_TRUE(Available().contains(QRect(window.pos(), window.size() + QSize(Twips(90), Twips(435)))));
    }
}

// A sizable window keeps what the operator made of it, grown to its
// controls when it shows again.
TEST(WindowFit, SizableWindowKeepsItsSizeAndGrowsToItsControls)
{
    QWidget window;
    SizeFromOuterTwips(&window, 11640, 5055, SizableFrame, WindowSizing::Sizable);
    EXPECT_EQ(window.size(), QSize(Twips(11640 - 120), Twips(5055 - 465)));
    window.show();
    window.resize(700, 400);
    auto* button = new QPushButton(QStringLiteral("Pilih"), &window);
    button->setGeometry(10, 420, 60, 30);
    button->show();
    FitWindowToControls(&window);
    EXPECT_EQ(window.size(), QSize(700, 450));
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
}

// A text that passes its label is cut with "…" and kept whole in the tool
// tip; one that fits is shown as it is, and a tool tip of an earlier cut goes.
TEST(WindowFit, TextTooLongForItsLabelIsCutWithTheWholeInTheToolTip)
{
    QWidget window;
    auto* label = new QLabel(&window);
    label->setGeometry(0, 0, 120, 20);
    const QString longText = QStringLiteral("Samsung Galaxy Note Ultra 512 GB Hitam Garansi Resmi");
    SetTextCutToFit(label, longText);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_TRUE(longText.startsWith(label->text().chopped(1)));
    EXPECT_LE(label->fontMetrics().boundingRect(label->text()).width(), 120);
    EXPECT_EQ(label->toolTip(), longText);

    SetTextCutToFit(label, QStringLiteral("Kabel data"));
    EXPECT_EQ(label->text(), QStringLiteral("Kabel data"));
    EXPECT_TRUE(label->toolTip().isEmpty());

    // Lines below the label's foot are left off, the last one kept says so.
    label->resize(400, label->fontMetrics().lineSpacing() * 2 + 2);
    SetTextCutToFit(label, QStringLiteral("Jl. Mawar 12\nKebayoran Baru\nJakarta Selatan"));
    EXPECT_EQ(label->text(), QStringLiteral("Jl. Mawar 12\nKebayoran Baru") + QChar(0x2026));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Jl. Mawar 12\nKebayoran Baru\nJakarta Selatan"));

    // A label that sizes itself to its text stops at the given edge and
    // fits again from the whole text when the edge moves.
    auto* header = new QLabel(&window);
    header->move(50, 30);
    SetTextSizedWithin(header, longText, 200);
    EXPECT_EQ(header->geometry().right() + 1, 200);
    EXPECT_EQ(header->toolTip(), longText);
    SetTextSizedWithin(header, WholeText(header), 2000);
    EXPECT_EQ(header->text(), longText);
    EXPECT_TRUE(header->toolTip().isEmpty());
}
