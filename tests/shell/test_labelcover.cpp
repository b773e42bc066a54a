// The window walks' rules: a box may fill the blanks a caption leaves between
// its words, never a letter; a rule may not run through a line of text; no
// control reaches past the window or frame it lies on.
#include "platform/form.h"
#include "support/windowchecks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace {

TEST(LabelCover, ABoxInACaptionsBlanksCoversNoLetterButOneOverALetterDoes)
{
    QWidget window;
    window.resize(400, 100);
    const QString text = QStringLiteral("Laba               %");
    auto* label = new QLabel(text, &window);
    label->move(10, 10);
    label->adjustSize();
    auto* box = new QLineEdit(&window);
    const QFontMetrics metrics(label->font());
    const int wordEnd = 10 + metrics.horizontalAdvance(QStringLiteral("Laba"));
    const int signStart = 10 + metrics.horizontalAdvance(text.left(text.size() - 1));
    ASSERT_GT(signStart - wordEnd, 6);

    const struct {
        const char* where;
        int left;
        int right;
        bool fits;
    } cases[] = {
        {"in the blanks", wordEnd + 2, signStart - 1, true},
        {"over the last letter of the word", wordEnd - 3, signStart - 1, false},
        {"over the sign", wordEnd + 2, signStart + 3, false},
        {"over the first letter", 5, 13, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        box->setGeometry(c.left, 8, c.right - c.left, label->height() + 4);
        EXPECT_EQ(LabelsThatDoNotFit(&window).isEmpty(), c.fits)
            << DescribeLabelsThatDoNotFit(&window).join(QLatin1Char('\n')).toStdString();
    }
}

// A rule along the top row of a label's line runs through its letters' tops
// even where no letter has ink in that very row; one row above is clear. A
// panel's drawn edge is a rule too.
TEST(LabelCover, ARuleThroughALineOfTextCrossesItButNotOneAboveIt)
{
    QWidget window;
    window.resize(400, 100);
    auto* label = new QLabel(QStringLiteral("Total Seluruh Biaya"), &window);
    label->move(10, 20);
    label->adjustSize();
    auto* rule = new QFrame(&window);
    const struct {
        const char* where;
        QRect place;
        QFrame::Shape shape;
        bool fits;
    } cases[] = {
        {"a drawn rule on the line's top row", QRect(0, 20, 300, 1), QFrame::NoFrame, false},
        {"a drawn rule on the line's foot", QRect(0, label->geometry().bottom(), 300, 1), QFrame::NoFrame, false},
        {"a drawn rule a row above the line", QRect(0, 19, 300, 1), QFrame::NoFrame, true},
        {"a drawn rule right of the text", QRect(label->geometry().right() + 2, 20, 50, 1), QFrame::NoFrame, true},
        {"a line frame through the middle", QRect(0, 22, 300, 8), QFrame::HLine, false},
        {"an upright line frame through a word", QRect(20, 0, 3, 100), QFrame::VLine, false},
        {"a panel whose top edge runs through the line", QRect(0, 25, 300, 40), QFrame::Box, false},
        {"a panel below the line", QRect(0, label->geometry().bottom() + 2, 300, 40), QFrame::Box, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        rule->setFrameShape(c.shape);
        rule->setGeometry(c.place);
        EXPECT_EQ(LabelsThatDoNotFit(&window).isEmpty(), c.fits)
            << DescribeLabelsThatDoNotFit(&window).join(QLatin1Char('\n')).toStdString();
    }
}

// A line drawn in the window's background picture runs through a label as a
// rule does, the picture's own foot included; its gradient does not, and a
// panel that paints its own background hides the picture.
TEST(LabelCover, ALineOfTheBackgroundPictureThroughALineOfTextCrossesIt)
{
    const QColor back(140, 170, 210);
    const struct {
        const char* where;
        int lineY;          // the picture's drawn line, -1 for none
        int pictureHeight;
        bool onPanel;       // the label lies on a panel with its own background
        bool fits;
    } cases[] = {
        {"a line through the text", 25, 60, false, false},
        {"the picture's foot through the text", 29, 30, false, false},
        {"a line above the text", 18, 60, false, true},
        {"a gradient without a line", -1, 60, false, true},
        {"a line behind a panel", 25, 60, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Form window;
        window.resize(400, 100);
        window.setBackColor(back);
        QImage picture(400, c.pictureHeight, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 0, picture.height());
        gradient.setColorAt(0, back.lighter(135));
        gradient.setColorAt(1, back);
        painter.fillRect(picture.rect(), gradient);
        if (c.lineY >= 0) {
            painter.setPen(back.darker(115));
            painter.drawLine(0, c.lineY, picture.width(), c.lineY);
        }
        painter.end();
        window.setPicture(picture);
        QWidget* under = &window;
        if (c.onPanel) {
            under = new QWidget(&window);
            under->setGeometry(0, 0, 400, 100);
            under->setAutoFillBackground(true);
        }
        auto* label = new QLabel(QStringLiteral("Total Laba"), under);
        label->move(10, 20);
        label->adjustSize();
        ASSERT_GT(label->geometry().bottom(), 29);
        EXPECT_EQ(LabelsThatDoNotFit(&window).isEmpty(), c.fits)
            << DescribeLabelsThatDoNotFit(&window).join(QLatin1Char('\n')).toStdString();
    }
}

// A control past the window's edge or its frame's border is cut; one named
// as beyond on purpose, a hidden one, or a list's own scroll bars are not.
TEST(ControlsCut, ControlsPastTheirWindowOrFrameAreFoundAndNamedOnesLeftOut)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setObjectName(QStringLiteral("CmdOK"));
    auto* frame = new QFrame(&window);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(0, 0, 120, 60);
    auto* box = new QLineEdit(frame);
    box->setObjectName(QStringLiteral("TxtHeader4"));
    auto* list = new QListWidget(&window);
    list->setGeometry(130, 0, 60, 60);
    for (int i = 0; i < 30; ++i)
        list->addItem(QStringLiteral("Baris yang panjang sekali %1").arg(i));

    const struct {
        const char* where;
        QRect button;
        bool buttonShown;
        QRect box;
        QStringList beyondOnPurpose;
        QStringList cut;
    } cases[] = {
        {"all within", QRect(10, 65, 50, 30), true, QRect(5, 5, 100, 20), {}, {}},
        {"a button past the foot", QRect(10, 80, 50, 30), true, QRect(5, 5, 100, 20), {},
         {QStringLiteral("CmdOK (QPushButton) at 10,80 50x30 reaches outside QWidget 0,0 200x100")}},
        {"a hidden button past the foot", QRect(10, 80, 50, 30), false, QRect(5, 5, 100, 20), {}, {}},
        {"a box over its frame's border", QRect(10, 65, 50, 30), true, QRect(5, 5, 115, 20), {},
         {QStringLiteral("TxtHeader4 (QLineEdit) at 5,5 115x20 reaches outside Frame1 1,1 118x58")}},
        {"a box beyond its frame on purpose", QRect(10, 65, 50, 30), true, QRect(130, 5, 100, 20),
         {QStringLiteral("TxtHeader4")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        button->setGeometry(c.button);
        button->setVisible(c.buttonShown);
        box->setGeometry(c.box);
        EXPECT_EQ(DescribeControlsThatAreCut(&window, c.beyondOnPurpose), c.cut);
    }
}

} // namespace
