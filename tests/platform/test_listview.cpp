// The list's cells live in one text store: every way of putting a text in
// must read back as the text itself, through a refill and a new column too.
#include <gtest/gtest.h>

#include "platform/listview.h"
#include "platform/programstyle.h"
#include "platform/storedtext.h"

#include <QApplication>
#include <QHeaderView>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <climits>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

TEST(ListCells, TextsReadBackAsTheyWentIn)
{
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Nama"), 2000);
    const QByteArray utf8Cases[] = {
        "Nokia N70",
        "Kopi \"Luwak\" \xc3\xb1 \xe2\x82\xac \xf0\x9f\x93\xb1", // two-, three- and four-byte characters
        "\xef\xbb\xbf" "BOM kept",
        "broken \xc3 byte \xff end",
        "",
    };
    list.BeginFill();
    int row = -1;
    for (const QByteArray& text : utf8Cases) {
        row = list.AddNumberedRow(2 * (row + 1) + 1);
        list.SetCellUtf8(row, 1, text);
    }
    const QString longText(300000, QLatin1Char('x')); // longer than a block of the store
    row = list.AddRow(QStringLiteral("kata"));
    list.SetCell(row, 1, longText);
    list.EndFill();

    // A leading byte-order mark stays, as the database driver keeps it.
    const auto expected = [&](int r) {
        return r == 2 ? QChar(0xFEFF) + QStringLiteral("BOM kept") : QString::fromUtf8(utf8Cases[r]);
    };
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(list.Cell(r, 0), QString::number(r * 2 + 1));
        EXPECT_EQ(list.Cell(r, 1), expected(r)) << r;
    }
    EXPECT_EQ(list.Cell(5, 0), QStringLiteral("kata"));
    EXPECT_EQ(list.Cell(5, 1), longText);
    EXPECT_EQ(list.listModel()->data(list.listModel()->index(1, 1), Qt::DisplayRole).toString(),
              QString::fromUtf8(utf8Cases[1]));
    EXPECT_EQ(list.AddNumberedRow(-42), 6);
    EXPECT_EQ(list.Cell(6, 0), QStringLiteral("-42"));

    // A text that replaces another, and a column added after the rows.
    list.SetCell(0, 1, QStringLiteral("Ganti"));
    list.SetCell(0, 1, QString());
    list.SetCell(1, 1, QStringLiteral("Baru"));
    list.AddColumn(QStringLiteral("Harga"), 2000);
    list.SetCell(2, 2, QStringLiteral("1.500.000"));
    EXPECT_EQ(list.Cell(0, 1), QString());
    EXPECT_EQ(list.Cell(1, 1), QStringLiteral("Baru"));
    EXPECT_EQ(list.Cell(2, 1), expected(2));
    EXPECT_EQ(list.Cell(2, 2), QStringLiteral("1.500.000"));
    EXPECT_EQ(list.Cell(5, 1), longText);

    // A refill reuses the store: only the new texts are read.
    list.BeginFill();
    for (int r = 0; r < 3000; ++r) {
        list.AddNumberedRow(r + 1);
        list.SetCellUtf8(r, 1, QByteArray::number(r * 7) + " unit");
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), 3000);
    for (int r : {0, 1, 1499, 2999}) {
        EXPECT_EQ(list.Cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(list.Cell(r, 1), QString::number(r * 7) + QStringLiteral(" unit"));
        EXPECT_EQ(list.Cell(r, 2), QString());
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Cell(0, 1), QString());
}

// Plain, Latin-1 and wider texts side by side, through a fill long enough to
// grow the store many times.
TEST(ListCells, NarrowAndWideTextsSideBySideThroughAGrowingStore)
{
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Nama"), 2000);
    list.AddColumn(QStringLiteral("Kota"), 2000);
    const QString wide = QStringLiteral("Rp \u20ac \U0001F4F1");
    const QString latin1 = QStringLiteral("Caf\u00e9 \u00f1 \u00ff");
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    constexpr int Rows = 120000;
    list.BeginFill();
    for (int r = 0; r < Rows; ++r) {
        list.AddNumberedRow(r + 1);
        switch (r % 4) {
        case 0: list.SetCellUtf8(r, 1, "Telepon genggam " + QByteArray::number(r)); break;
        case 1: list.SetCell(r, 1, wide + QString::number(r)); break;
        case 2: list.SetCellUtf8(r, 1, latin1.toUtf8() + QByteArray::number(r)); break;
        case 3: list.SetCell(r, 1, withNul + QString::number(r)); break;
        }
        list.SetCell(r, 2, r % 2 ? latin1 : QStringLiteral("Bandung"));
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), Rows);
    for (int r : {0, 1, 2, 3, 4097, 65535, 65538, Rows - 2, Rows - 1}) {
        SCOPED_TRACE(r);
        const QString number = QString::number(r);
        const QString expected[] = {QStringLiteral("Telepon genggam ") + number, wide + number, latin1 + number,
                                    withNul + number};
        EXPECT_EQ(list.Cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(list.Cell(r, 1), expected[r % 4]);
        EXPECT_EQ(list.Cell(r, 2), r % 2 ? latin1 : QStringLiteral("Bandung"));
    }
}

// Texts each longer than all the list held before them, from a few bytes to
// several megabytes, plain and not: every one grows the store, which moves
// what it holds, and every one reads back whole.
TEST(ListCells, TextsThatEachGrowTheStoreReadBackWhole)
{
    ListView list;
    list.AddColumn(QStringLiteral("Keterangan"), 2000);
    const auto textOf = [](int row) {
        QByteArray text(qsizetype(24) << row, char('a' + row % 26));
        text.replace(0, 8, QByteArray::number(row).rightJustified(8, '0'));
        if (row % 2)
            text.append("\xc3\xa9");
        return text;
    };
    constexpr int Rows = 19; // the last of 6 MiB
    list.BeginFill();
    for (int r = 0; r < Rows; ++r)
        list.SetCellUtf8(list.AddRow(QString()), 0, textOf(r));
    list.EndFill();
    ASSERT_EQ(list.Count(), Rows);
    for (int r = 0; r < Rows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(list.Cell(r, 0), QString::fromUtf8(textOf(r)));
    }
}

// A run of texts put into a row at once reads back as the texts one by one:
// plain ones short and long, one that is not plain in the middle (the rest
// after it the long way), a run past the list's columns, and rows that are
// not there.
TEST(ListCells, ARunOfTextsReadsBackAsEachWentIn)
{
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    for (int c = 0; c < 4; ++c)
        list.AddColumn(QString::number(c), 1000);
    const QByteArrayView texts[] = {"Nokia", "", "Telepon genggam bekas", "Caf\xc3\xa9 \xe2\x82\xac",
                                    "rusak \xc3 \xff akhir", "sesudahnya panjang", "x"};
    constexpr int Count = int(std::size(texts));
    list.BeginFill();
    for (int r = 0; r < 2000; ++r)
        list.SetCellsUtf8(list.AddNumberedRow(r + 1), 1, texts + r % 3, Count - r % 3);
    list.SetCellsUtf8(2000, 1, texts, Count); // no such row
    list.EndFill();
    ASSERT_EQ(list.Count(), 2000);
    for (int r : {0, 1, 2, 1000, 1999}) {
        SCOPED_TRACE(r);
        for (int c = 0; c < Count - r % 3; ++c)
            EXPECT_EQ(list.Cell(r, c + 1), StoredUtf8Text(texts[r % 3 + c])) << c;
    }
    EXPECT_EQ(list.Cell(0, 7), QStringLiteral("x"));
    // Outside a fill, over cells that hold texts already.
    list.SetCellsUtf8(0, 2, texts + 3, 2);
    EXPECT_EQ(list.Cell(0, 2), StoredUtf8Text(texts[3]));
    EXPECT_EQ(list.Cell(0, 3), StoredUtf8Text(texts[4]));
    EXPECT_EQ(list.Cell(0, 4), StoredUtf8Text(texts[3]));
}

// Plain texts are copied and checked in words of eight and sixteen bytes:
// every length around those steps and the inline cell's seven reads back,
// plain and with a byte not plain at each place, the text ending where its
// memory ends (a byte read past it would fault), one by one and as a run.
TEST(ListCells, TextsOfEveryLengthReadBackAsTheyWentIn)
{
    const long page = sysconf(_SC_PAGESIZE);
    char* memory = static_cast<char*>(
        mmap(nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(memory, MAP_FAILED);
    ASSERT_EQ(mprotect(memory + page, size_t(page), PROT_NONE), 0);
    char* const end = memory + page;

    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Satu"), 1000);
    list.AddColumn(QStringLiteral("Deret"), 1000);
    list.AddColumn(QStringLiteral("Sesudah"), 1000);
    constexpr int Longest = 40;
    std::vector<QString> expected;
    list.BeginFill();
    for (int size = 1; size <= Longest; ++size) {
        // -1: plain throughout; else the place of a two-byte character.
        for (int odd = -1; odd + 1 < size; ++odd) {
            char* text = end - size;
            for (int i = 0; i < size; ++i)
                text[i] = char('A' + (size + i) % 26);
            if (odd >= 0) {
                text[odd] = '\xc3';
                text[odd + 1] = '\xa9';
            }
            const QByteArrayView utf8(text, size);
            const int row = list.AddNumberedRow(list.Count() + 1);
            list.SetCellUtf8(row, 1, utf8);
            const QByteArrayView run[] = {utf8, "sesudah"};
            list.SetCellsUtf8(row, 2, run, 2);
            expected.push_back(QString::fromUtf8(text, size));
        }
    }
    list.EndFill();
    ASSERT_EQ(list.Count(), int(expected.size()));
    for (int row = 0; row < list.Count(); ++row) {
        SCOPED_TRACE(expected[size_t(row)].toStdString());
        EXPECT_EQ(list.Cell(row, 1), expected[size_t(row)]);
        EXPECT_EQ(list.Cell(row, 2), expected[size_t(row)]);
        EXPECT_EQ(list.Cell(row, 3), QStringLiteral("sesudah"));
    }
    munmap(memory, size_t(2 * page));

    // Row numbers on both sides of the seven digits a cell holds itself.
    const int numbers[] = {0, 7, 10, 999999, 1000000, 9999999, 10000000, 123456789, -1, -999999, INT_MAX, INT_MIN};
    list.BeginFill();
    for (const int number : numbers)
        list.AddNumberedRow(number);
    list.EndFill();
    for (int row = 0; row < int(std::size(numbers)); ++row)
        EXPECT_EQ(list.Cell(row, 0), QString::number(numbers[row]));
}

// A cell that takes another's text reads it as its own, and keeps it when
// the other cell is given a new text.
TEST(ListCells, ACopiedCellKeepsItsText)
{
    ListView list;
    list.AddColumn(QStringLiteral("No"), 600);
    list.AddColumn(QStringLiteral("Kode"), 2000);
    list.BeginFill();
    for (int r = 0; r < 3; ++r)
        list.AddNumberedRow(r + 1);
    list.SetCellUtf8(0, 1, "8990000000123");
    list.SetCell(2, 1, QStringLiteral("\u20ac wide"));
    const qsizetype stored = list.listModel()->textBytes();
    list.CopyCell(1, 1, 0, 1);
    list.CopyCell(2, 2, 2, 1); // a column beyond the list's grows it
    list.EndFill();
    EXPECT_EQ(list.listModel()->textBytes(), stored); // the copies took no text of their own
    list.SetCell(0, 1, QStringLiteral("ganti"));
    EXPECT_EQ(list.Cell(0, 1), QStringLiteral("ganti"));
    EXPECT_EQ(list.Cell(1, 1), QStringLiteral("8990000000123"));
    EXPECT_EQ(list.Cell(2, 2), QStringLiteral("\u20ac wide"));
    // Cells that are not there, in a new fill's rows and after it: nothing.
    list.BeginFill();
    list.CopyCell(5, 1, 0, 1);
    for (int r = 0; r < 3; ++r)
        list.AddNumberedRow(r + 1);
    for (int pass = 0; pass < 2; ++pass) {
        list.CopyCell(1, -1, 1, 0);
        list.CopyCell(1, 1, 1, -1);
        list.CopyCell(5, 1, 0, 1);
        list.SetCellUtf8(1, -1, "bukan");
        list.SetCell(1, -1, QStringLiteral("bukan"));
        list.EndFill();
    }
    EXPECT_EQ(list.Count(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(list.Cell(r, c), c == 0 ? QString::number(r + 1) : QString()) << r << " " << c;
}

namespace {

QImage Painted(ListView& list)
{
    QImage image(list.size(), QImage::Format_ARGB32_Premultiplied);
    list.render(&image);
    return image;
}

// The list as Qt's own item delegate paints it.
QImage PaintedByQt(ListView& list)
{
    QAbstractItemDelegate* own = list.itemDelegate();
    QStyledItemDelegate styled;
    list.setItemDelegate(&styled);
    const QImage image = Painted(list);
    list.setItemDelegate(own);
    return image;
}

} // namespace

// The list paints its cells itself, laying each text out once: every cell must
// look exactly as the style paints it (text, colour, alignment, a text cut
// short with an ellipsis, the selected row, an empty cell, a text with a line
// break, a column of texts every one cut short), on a first paint and on one
// from the texts laid out before.
TEST(ListPainting, CellsLookAsTheStylePaintsThem)
{
    std::unique_ptr<QStyle> programStyle(NewProgramStyle());
    for (QStyle* style : {QApplication::style(), programStyle.get()}) {
        SCOPED_TRACE(style == programStyle.get() ? "program style" : "application style");
        ListView list;
        list.setStyle(style);
        list.AddColumn(QStringLiteral("NO"), 500);
        list.AddColumn(QString(), 0);
        list.AddColumn(QStringLiteral("Nama Barang"), 1500);
        list.AddColumn(QStringLiteral("Harga"), 1200, Qt::AlignRight);
        list.AddColumn(QStringLiteral("Status"), 1400, Qt::AlignHCenter);
        list.AddColumn(QStringLiteral("Keterangan"), 3000);
        list.AddColumn(QStringLiteral("Sempit"), 120);
        list.AddColumn(QStringLiteral("Nomor Seri"), 1300);
        const QString texts[] = {
            QStringLiteral("Telepon genggam dengan nama yang panjang sekali"),
            QStringLiteral("Kopi \u00f1 \u20ac \U0001F4F1"),
            QStringLiteral("\u0647\u0627\u062a\u0641 Nokia"),
            QStringLiteral("dua\nbaris"),
            QStringLiteral("  spasi\tdan tab  "),
            QString(),
            QStringLiteral("tiga\u2029paragraf\rbaris"),
        };
        list.BeginFill();
        for (int r = 0; r < 40; ++r) {
            const int row = list.AddNumberedRow(r + 1);
            list.SetCell(row, 1, QStringLiteral("tersembunyi"));
            list.SetCell(row, 2, texts[r % 7]);
            // The first row, selected, has an empty cell too.
            const QString price = r % 3 ? QStringLiteral("1.500.000") : QStringLiteral("123.456.789.000.000");
            list.SetCell(row, 3, r == 0 ? QString() : price);
            list.SetCell(row, 4, r % 2 ? QStringLiteral("TERJUAL") : QStringLiteral("BELUM TERJUAL"));
            list.SetCell(row, 5, texts[(r + 3) % 7]);
            list.SetCell(row, 6, texts[(r + 1) % 7]);
            // Long serial numbers, each cut short, among ones that fit, one
            // too wide only by its trailing blanks and one of other letters.
            const QString serials[] = {
                QStringLiteral("IMEI35%1990012345678").arg(r),
                QStringLiteral("SN%1").arg(r) + QString(40, u' '),
                QStringLiteral("IMEI35%1990012345678").arg(r),
                QStringLiteral("\u00c5ngstr\u00f6m %1 \u00e9l\u00e8ve \u0647\u0627\u062a\u0641 \U0001F4F1 long").arg(r),
                QStringLiteral("SN%1").arg(r),
            };
            list.SetCell(row, 7, r < 8 ? serials[0] : serials[r % 5]);
            if (r % 5 == 1)
                list.SetCellColour(row, 3, QColor(255, 0, 0));
            if (r % 7 == 2)
                list.SetRowColour(row, QColor(0, 0, 192));
        }
        list.EndFill();
        list.resize(640, 420);
        list.show();
        const QImage painted = Painted(list);
        const QImage again = Painted(list);
        const QImage expected = PaintedByQt(list);
        EXPECT_TRUE(painted == expected);
        EXPECT_TRUE(again == expected);
        // The comparison sees the cells: a list without its texts differs.
        list.BeginFill();
        list.EndFill();
        EXPECT_FALSE(Painted(list) == expected);
    }
}

namespace {

// A style made from the program's that frames every item it paints, and one
// that paints an item under the mouse its own way.
class FramingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_ItemViewItem) {
            painter->setPen(QColor(0, 160, 0));
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        }
    }
};

class HoverStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelItemViewItem && (option->state & State_MouseOver))
            painter->fillRect(option->rect, QColor(255, 230, 160));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

// A style that paints an item otherwise than the style it is made from keeps
// its look in a list: every cell as that style paints it.
TEST(ListPainting, AStyleThatPaintsItemsItsOwnWayKeepsItsLook)
{
    for (const bool hover : {false, true}) {
        SCOPED_TRACE(hover ? "hover" : "frame");
        std::unique_ptr<QStyle> style(hover ? static_cast<QStyle*>(new HoverStyle(NewProgramStyle()))
                                            : new FramingStyle(NewProgramStyle()));
        ListView list;
        list.setStyle(style.get());
        list.AddColumn(QStringLiteral("NO"), 500);
        list.AddColumn(QStringLiteral("Nama Barang"), 2500);
        list.AddColumn(QStringLiteral("Harga"), 1200, Qt::AlignRight);
        list.BeginFill();
        for (int r = 0; r < 12; ++r) {
            const int row = list.AddNumberedRow(r + 1);
            list.SetCell(row, 1, QStringLiteral("Telepon genggam %1").arg(r));
            list.SetCell(row, 2, QStringLiteral("1.500.000"));
        }
        list.EndFill();
        list.resize(420, 300);
        list.show();
        // The mouse over the fourth row.
        const QPoint over = list.visualRect(list.listModel()->index(3, 1)).center();
        QHoverEvent move(QEvent::HoverMove, over, list.viewport()->mapToGlobal(over), QPointF(-1, -1));
        QApplication::sendEvent(list.viewport(), &move);
        EXPECT_TRUE(Painted(list) == PaintedByQt(list));
    }
}

namespace {

void FillRows(ListView& list, int rows, const QString& tag)
{
    list.BeginFill();
    for (int r = 0; r < rows; ++r) {
        const int row = list.AddNumberedRow(r + 1);
        list.SetCell(row, 1, QStringLiteral("%1 barang %2").arg(tag).arg(r));
        list.SetCell(row, 2, r % 2 ? QStringLiteral("TERJUAL") : QStringLiteral("BELUM TERJUAL"));
    }
    list.EndFill();
}

void AddWideColumns(ListView& list)
{
    list.AddColumn(QStringLiteral("NO"), 800);
    list.AddColumn(QStringLiteral("Nama Barang"), 6000);
    list.AddColumn(QStringLiteral("Status"), 6000);
}

} // namespace

// A fill ends on its first row, current and selected, the list showing its top
// left, whether it stood at the top or was scrolled away: read at once, moved
// from by the keyboard at once, and painted as the view paints a row selected
// its own way.
TEST(ListSelection, AFillEndsOnItsFirstRowCurrentSelectedAndShown)
{
    enum class Scrolled { No, Down, Right };
    for (const Scrolled scrolled : {Scrolled::No, Scrolled::Down, Scrolled::Right}) {
        SCOPED_TRACE(int(scrolled));
        ListView list;
        ListView expected;
        for (ListView* view : {static_cast<ListView*>(&list), &expected}) {
            AddWideColumns(*view);
            view->resize(420, 300);
            view->show();
            FillRows(*view, 300, QStringLiteral("lama"));
            if (scrolled == Scrolled::Down)
                view->SelectRow(120);
            if (scrolled == Scrolled::Right)
                view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        }
        FillRows(list, 250, QStringLiteral("baru"));
        EXPECT_EQ(list.SelectedRow(), 0);
        EXPECT_EQ(list.currentIndex(), list.listModel()->index(0, 0));
        EXPECT_TRUE(list.selectionModel()->isRowSelected(0, QModelIndex()));
        EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
        EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(list.listModel()->index(0, 0))));
        // The list the view laid out and scrolled itself, its first row
        // selected anew.
        FillRows(expected, 250, QStringLiteral("baru"));
        expected.SelectRow(1);
        expected.SelectRow(0);
        expected.scrollTo(expected.currentIndex());
        EXPECT_TRUE(Painted(list) == Painted(expected));
        // The keyboard moves on from the first row before any paint.
        FillRows(list, 250, QStringLiteral("lagi"));
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.SelectedRow(), 1);
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_EQ(list.SelectedRow(), 249);
    }
}

// The header's height is kept from fill to fill: it must stay what the header
// works out from its titles, and follow a new font, a new title and a hidden
// column.
TEST(ListHeader, KeepsTheHeightItsTitlesTake)
{
    ListView list;
    AddWideColumns(list);
    list.AddColumn(QStringLiteral("Tersembunyi"), 0);
    list.resize(420, 300);
    list.show();
    const auto fresh = [&list] {
        QHeaderView header(Qt::Horizontal);
        header.setFont(list.header()->font());
        header.setModel(list.listModel());
        for (int column = 0; column < list.ColumnCount(); ++column)
            header.setSectionHidden(column, list.header()->isSectionHidden(column));
        return header.sizeHint();
    };
    const QSize before = list.header()->sizeHint();
    EXPECT_EQ(before, fresh());
    for (int fill = 0; fill < 3; ++fill) {
        FillRows(list, 40, QStringLiteral("isi"));
        EXPECT_EQ(list.header()->sizeHint(), before);
    }
    QFont large = list.font();
    large.setPointSize(large.pointSize() * 3);
    list.header()->setFont(large);
    EXPECT_GT(list.header()->sizeHint().height(), before.height());
    EXPECT_EQ(list.header()->sizeHint(), fresh());
    list.header()->setFont(list.font());
    EXPECT_EQ(list.header()->sizeHint(), before);
    list.AddColumn(QStringLiteral("Dua\nbaris"), 1500);
    EXPECT_GT(list.header()->sizeHint().height(), before.height());
    EXPECT_EQ(list.header()->sizeHint(), fresh());
    list.setColumnHidden(list.ColumnCount() - 1, true);
    EXPECT_EQ(list.header()->sizeHint(), before);
    EXPECT_EQ(list.header()->sizeHint(), fresh());
}
