// The label walk's rule for a caption that leaves blanks between its words
// for a box to sit in: the box may fill the blanks, never a letter.
#include "support/windowchecks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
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

} // namespace
