/*
 * Runs the catalogue window: a search text becomes a list statement, and fill turns each goods row
 * of the result into five list rows. While it adds them, fill records in m_nameRows which ones
 * hold names; the list's delegate asks IsNameRow for that when it styles a row. The columns from
 * Header must exist before the first fill, since cells are addressed by column number. Printing
 * takes its texts from the list itself, so it follows the last search.
 */
#include "masterdata/frmkatalog.h"

#include "foundation/listread.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/listquery.h"
#include "foundation/shopheader.h"
#include "foundation/sqldialect.h"
#include "masterdata/aadokterwindow.h"
#include "masterdata/cataloguerows.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

const QColor DarkBlue(0, 0, 192);

// Draws the name rows of the catalogue in red bold. The rows know whether
// they are name rows, so a list of half a million rows keeps no colour per cell.
class NameRowsDelegate : public QStyledItemDelegate {
public:
    NameRowsDelegate(const FrmKatalog* window, QObject* parent) : QStyledItemDelegate(parent), m_window(window) {}

protected:
    // The base class fills the option from the model first; the bold and red set afterwards would
    // otherwise be overwritten. Both text colours are changed so that a selected name row stays
    // red too.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_window->IsNameRow(index.row()))
            return;
        option->font.setBold(true);
        option->palette.setColor(QPalette::Text, FrmKatalog::NameColour);
        option->palette.setColor(QPalette::HighlightedText, FrmKatalog::NameColour);
    }

private:
    // Not owned. The delegate is a child of the list, and the list a child of this window.
    const FrmKatalog* m_window;
};

QLabel* catalogueLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    QLabel* label = ColouredLabel(text, font, colour, parent);
    label->adjustSize();
    return label;
}

// Left and width are in twips; top and height are fixed, which puts the buttons in one row with
// the search box.
PushButton* catalogueButton(const QString& caption, int left, int width, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setFont(WinFont(QStringLiteral("Tahoma"), 9));
    PlaceTwips(button, left, 1080, width, 375);
    return button;
}

} // namespace

// A window that is not active yet at the end of this gets its Form_Activate from event(), once the
// activation change arrives.
void FrmKatalog::ShowWindow()
{
    FrmKatalog* window = Instance();
    window->showMaximized();
    window->raise();
    window->activateWindow();
    // Coming to the front again counts as an activation even when the window
    // already was the active one.
    if (window->isActiveWindow())
        window->Form_Activate();
}

FrmKatalog::FrmKatalog()
    : Form(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QString());
    setWindowIcon(ProgramIcon());
    // Qt holds back the resize event of a window that is not shown yet, so resizeEvent finds all
    // the controls created below.
    SizeTwips(this, 20250, 8430);
    move(Twips(60), Twips(60));
    // Without tracking, moves arrive only while a mouse button is held, and the CLOSE label would
    // stay red after the pointer has left it.
    setMouseTracking(true);

    Label7 = catalogueLabel(QStringLiteral("KATALOG HARGA"), WinFont(QStringLiteral("Arial Black"), 24, true),
                            QColor(255, 0, 0), this);
    Label7->move(Twips(120), Twips(0));
    const QFont headerFont = WinFont(QStringLiteral("Arial Black"), 15.75, true);
    TxtHeader01 = catalogueLabel(QStringLiteral("NAMA TOKO"), WinFont(QStringLiteral("Arial Black"), 26.25, true),
                                 DarkBlue, this);
    TxtHeader01->move(Twips(6705), Twips(120));
    TxtHeader02 = catalogueLabel(QStringLiteral("Alamat Toko"), headerFont, DarkBlue, this);
    TxtHeader02->move(Twips(6720), Twips(720));
    TxtHeader03 = catalogueLabel(QStringLiteral("Telpon Toko"), headerFont, DarkBlue, this);
    TxtHeader03->move(Twips(6720), Twips(1080));
    TxtFullScreen = new QLabel(QStringLiteral("CLOSE"), this);
    TxtFullScreen->setFont(WinFont(QStringLiteral("Verdana"), 9.75));
    TxtFullScreen->setAlignment(Qt::AlignCenter);
    TxtFullScreen->setMouseTracking(true);
    TxtFullScreen->setCursor(Qt::PointingHandCursor);
    PlaceTwips(TxtFullScreen, 13440, 0, 1545, 240);
    setCloseColour(CloseColour);

    Label1 = catalogueLabel(QStringLiteral("Keyword"), WinFont(QStringLiteral("Verdana"), 15.75), DarkBlue, this);
    Label1->move(Twips(120), Twips(1080));
    TxtCari = new QLineEdit(this);
    TxtCari->setFont(WinFont(QStringLiteral("MS Sans Serif"), 13.5));
    TxtCari->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    PlaceTwips(TxtCari, 1560, 1080, 3225, 420);
    CmdCari = catalogueButton(QStringLiteral("Search"), 4800, 735, this);
    CmdSemua = catalogueButton(QStringLiteral("All"), 5640, 495, this);
    CmdCetak = catalogueButton(QStringLiteral("C"), 6240, 375, this);

    LV1 = new ListView(this);
    LV1->setFont(WinFont(QStringLiteral("MS Sans Serif"), 18));
    LV1->setStyleSheet(QStringLiteral("QTreeView { color: rgb(0,0,255); background: white; }"));
    LV1->setItemDelegate(new NameRowsDelegate(this, LV1));
    PlaceTwips(LV1, 120, 1800, 14055, 4815);
    Ket1 = catalogueLabel(QStringLiteral("Ketikkan kata kunci data barang yang Anda cari lalu tekan ENTER atau klik "
                                         "tombol Search atau bisa juga langsung Scan pada barcode barang."),
                          WinFont(QStringLiteral("Verdana"), 8.25), DarkBlue, this);
    Ket1->move(Twips(120), Twips(7440));

    TxtFullScreen->installEventFilter(this);
    TxtCari->installEventFilter(this);
    connect(CmdCari, &QPushButton::clicked, this, &FrmKatalog::CmdCari_Click);
    connect(CmdSemua, &QPushButton::clicked, this, &FrmKatalog::CmdSemua_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &FrmKatalog::CmdCetak_Click);
}

void FrmKatalog::Form_Load()
{
    Header();
    setBackColor(QColor(160, 190, 230));
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
    MenampilkanHeaderFooter();
}

// Reads the header again at each activation, so changed shop data shows when the operator comes
// back, and puts the focus in the box, ready for typing or a scan.
void FrmKatalog::Form_Activate()
{
    MenampilkanHeaderFooter();
    TxtCari->setFocus();
}

void FrmKatalog::Header()
{
    // The running number and the code get no width; what the operator reads all stands in column
    // 2.
    LV1->AddColumn(QStringLiteral("No"), 0);
    LV1->AddColumn(QStringLiteral("Kode"), 0);
    LV1->AddColumn(QStringLiteral("Nama"), 11000);
}

void FrmKatalog::MenampilkanHeaderFooter()
{
    // Without the "Header" row, or a value in it, a label keeps what it shows.
    const ShopHeader header = ReadShopHeader();
    if (!header.found)
        return;
    QLabel* const labels[] = {TxtHeader01, TxtHeader02, TxtHeader03};
    // Only the first line, the shop's name, is put in capitals.
    for (size_t i = 0; i < 3; ++i) {
        const QString& line = header.lines[i];
        if (!line.isEmpty())
            SetTextSizedWithin(labels[i], i == 0 ? line.toUpper() : line, width());
    }
}

void FrmKatalog::fill(const ListStatement& statement)
{
    ListQuery query(DatabaseConnection(), statement);
    LV1->BeginFill();
    // The row count of the previous fill serves as the estimate for this one: after 200 goods,
    // room for 1000 rows is reserved.
    LV1->Reserve(m_lastCount);
    m_nameRows.clear();
    m_nameRows.reserve(size_t(m_lastCount));
    PriceRowTexts prices;
    // The column positions are looked up once, before the loop; a negative one means the result
    // lacks that column.
    const CatalogueColumns columns = CatalogueColumns::Of(query);
    // A column the table lacks leaves its cells empty.
    const auto setCell = [&](int row, int field) {
        if (field >= 0)
            SetListCell(*LV1, row, 2, query, field);
    };
    int number = 0;
    while (query.next()) {
        ++number;
        // Code, name, price, an empty spacer and the shelf, each row under
        // the goods' code.
        const int first = LV1->Count();
        // Starting from an empty list, the second goods get number 2 and rows 5 to 9: code in 5,
        // name in 6, price in 7, nothing in 8, shelf in 9.
        for (int i = 0; i < 5; ++i) {
            const int row = LV1->AddNumberedRow(number);
            // The code's text is kept once for its five rows.
            if (columns.kode >= 0 && i == 0)
                SetListCell(*LV1, row, 1, query, columns.kode);
            else if (columns.kode >= 0)
                LV1->CopyCell(row, 1, first, 1);
        }
        if (columns.kode >= 0)
            LV1->CopyCell(first, 2, first, 1);
        setCell(first + 1, columns.nama);
        // A missing price column is passed on as a null value, so this row gets its text from
        // prices in either case, unlike the name and the shelf.
        LV1->SetCell(first + 2, 2, prices.text(columns.hargaJual >= 0 ? query.value(columns.hargaJual) : QVariant()));
        setCell(first + 4, columns.rak);
        // One flag per list row, so these must match the five rows added above in number and
        // order. For the second goods they land on 5 to 9 and mark row 6.
        m_nameRows.insert(m_nameRows.end(), {0, 1, 0, 0, 0});
    }
    LV1->EndFill();
    m_lastCount = LV1->Count();
    // An empty list must not stand for a list that could not be read.
    ListReadCompletely(query, this);
}

void FrmKatalog::LakukanPencarian()
{
    // Copied before the box is cleared, as the statement below is built from it.
    const QString text = TxtCari->text();
    // The next typed or scanned text starts in an empty box.
    TxtCari->clear();
    TxtCari->setFocus();
    fill(CatalogueSearchStatement(SqlDialect::forDatabase(DatabaseConnection()), text));
}

bool FrmKatalog::IsNameRow(int row) const
{
    // The bounds check matters during a fill, when the list already has rows whose flags are not
    // stored yet; those count as ordinary rows.
    return row >= 0 && size_t(row) < m_nameRows.size() && m_nameRows[size_t(row)];
}

// Spacer rows are included as they stand, so two goods give ten texts and the blocks of five stay
// aligned.
QStringList FrmKatalog::RowTexts() const
{
    QStringList rows;
    rows.reserve(LV1->Count());
    for (int row = 0; row < LV1->Count(); ++row)
        rows << LV1->Cell(row, 2);
    return rows;
}

void FrmKatalog::BiruSemuaTombol()
{
    // Brighter than CloseColour, which the label has only until the mouse first moves over the
    // window.
    setCloseColour(QColor(0, 0, 255));
}

void FrmKatalog::setCloseColour(const QColor& colour)
{
    SetTextColour(TxtFullScreen, colour);
}

void FrmKatalog::CmdCari_Click()
{
    // Trimming serves the test only; the search gets the text with its spaces. A blank box starts
    // no search here, as the whole list has its own button.
    if (TxtCari->text().trimmed().isEmpty()) {
        TxtCari->setFocus();
        return;
    }
    LakukanPencarian();
}

void FrmKatalog::CmdSemua_Click()
{
    // LakukanPencarian reads the box, so emptying it first drops a half-typed keyword and searches
    // with an empty text.
    TxtCari->clear();
    LakukanPencarian();
}

void FrmKatalog::CmdCetak_Click()
{
    // Any answer other than Yes, such as dismissing the question, prints nothing.
    if (MsgBox({.text = QStringLiteral("Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  "),
                .title = QString(),
                .buttons = MsgButtons::YesNo,
                .icon = MsgIcon::Question,
                .defaultButton = 1,
                .parent = this})
        != MsgAnswer::Yes)
        return;
    CetakKatalogKePrinter(RowTexts());
}

void FrmKatalog::TxtFullScreen_Click()
{
    close();
}

bool FrmKatalog::event(QEvent* event)
{
    // Qt sends this event when the window loses activation as well; the second test keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    return Form::event(event);
}

bool FrmKatalog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtFullScreen) {
        if (event->type() == QEvent::MouseMove) {
            BiruSemuaTombol();
            setCloseColour(QColor(255, 0, 0));
            // Not on to the window's surface, which would turn it blue again.
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                   && TxtFullScreen->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // Reached only when the left button is let go inside the label, so a press can still
            // be taken back by dragging off it.
            TxtFullScreen_Click();
            return true;
        }
    } else if (watched == TxtCari && event->type() == QEvent::KeyPress) {
        // A scanner ends its code with Enter; the key still reaches the box.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Accepts the main Enter key and the one on the keypad. The search has emptied the box by
        // the time the key reaches it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TxtCari->text().trimmed().isEmpty())
            LakukanPencarian();
    }
    return Form::eventFilter(watched, event);
}

// Moves over the CLOSE label do not get here, because eventFilter consumes them; a move that does
// means the pointer has left the label.
void FrmKatalog::mouseMoveEvent(QMouseEvent* event)
{
    BiruSemuaTombol();
    Form::mouseMoveEvent(event);
}

// Everything is placed from the new size, in twips: at a height of 12000 the hint goes to 11000,
// and at a width of 20250 the CLOSE label, 1545 wide, starts at 18705. The header lines are fitted
// again from their whole text, not the cut one, so a wider window can show more of them.
void FrmKatalog::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());
    FitListToWindow(LV1, this, 120, 1720, 500, 3000);
    Ket1->move(Ket1->x(), Twips(h - 1000));
    TxtFullScreen->move(Twips(w - PixelsToTwips(TxtFullScreen->width())), TxtFullScreen->y());
    // A shop's name longer than the screen is wide is cut at the window's edge.
    for (QLabel* label : {TxtHeader01, TxtHeader02, TxtHeader03})
        SetTextSizedWithin(label, WholeText(label), width());
}

// Runs for a click on the CLOSE label, which calls close(), and for a close request from the
// window system alike.
void FrmKatalog::closeEvent(QCloseEvent* event)
{
    Forget();
    event->accept();
    Form::closeEvent(event);
}
