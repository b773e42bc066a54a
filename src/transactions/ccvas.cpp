/*
 * Lists the units with their costs in a child window and leads from a row to its cost entry. Two
 * statements feed the list: IsiLV1 builds one from the two filter boxes, LakukanPencarian the
 * other from the search text alone, and whichever ran last decides the rows. Both go through fill,
 * which ties field positions to the columns that Header adds. Activation, the refresh button and a
 * changed filter run IsiLV1 and so replace a search result. Opening the cost entry disables the
 * main window, and closing that entry enables it again.
 */
#include "transactions/ccvas.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/listquery.h"
#include "foundation/listread.h"
#include "foundation/listtexts.h"
#include "foundation/globals.h"
#include "platform/choicebox.h"
#include "foundation/sqldialect.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "transactions/ccvasinput.h"
#include "transactions/entrywidgets.h"
#include "transactions/unitrow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>

namespace {

// Real text in the search box, not a Qt placeholder. Form_Activate puts it back, and the focus
// filter recognises it by comparing.
const QString Placeholder = QStringLiteral("Cari...");

QLabel* listLabel(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // No layout manages these labels, so each takes the size of its text here. The font is set
    // before, because the size is measured with it.
    label->adjustSize();
    return label;
}

QComboBox* filterCombo(const QStringList& items, const QString& initial, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    ConfigureChoiceBox(combo);
    combo->addItems(items);
    // For "BELUM TERJUAL" in the sale status box this gives index 1. A text that is not among the
    // items would give -1, which leaves no item chosen. The constructor connects the signals only
    // after both boxes are built, so setting the first choice here starts no query.
    combo->setCurrentIndex(int(items.indexOf(initial)));
    combo->setEditText(initial);
    combo->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    combo->setStyleSheet(QStringLiteral("QComboBox { background: rgb(142,176,218); }"));
    return combo;
}

} // namespace

void CcVAS::BringForward()
{
    CcVAS* window = Instance();
    window->m_activation.bringForward([window] { ShowChild(window); });
}

CcVAS::CcVAS()
    : Form(nullptr)
{
    setWindowTitle(QStringLiteral("VALUE ADDED + SERVICE"));
    setBackColor(QColor(142, 176, 218));

    Label7 = new QLabel(QStringLiteral("VALUE ADDED + SERVICE"), this);
    Label7->setFont(WinFont(QStringLiteral("Arial Black"), 18, true));
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->adjustSize();
    Label7->move(Twips(120), Twips(0));
    Label2 = listLabel(QStringLiteral(" Sparepart, service dan nilai tambah"), QColor(0, 0, 255), this);
    Label2->move(Twips(120), Twips(480));
    Label6 = listLabel(QStringLiteral("Kondisi Barang"), QColor(0, 0, 255), this);
    Label6->move(Twips(5760), Twips(120));
    TxtKondisiBarang = filterCombo({QStringLiteral("SEMUA"), QStringLiteral("BARU"), QStringLiteral("BEKAS"),
                                    QStringLiteral("REKONDISI")},
                                   QStringLiteral("SEMUA"), this);
    PlaceTwips(TxtKondisiBarang, 5760, 360, 2175, 360);
    Label1 = listLabel(QStringLiteral("Status Terjual"), QColor(0, 0, 255), this);
    Label1->move(Twips(8160), Twips(120));
    TxtStatusTerjual = filterCombo({QStringLiteral("SEMUA"), QStringLiteral("BELUM TERJUAL"), QStringLiteral("SUDAH TERJUAL")},
                                   QStringLiteral("BELUM TERJUAL"), this);
    PlaceTwips(TxtStatusTerjual, 8160, 360, 2175, 360);
    CmdRefresh = new PushButton(QStringLiteral("Refresh"), this);
    PlaceTwips(CmdRefresh, 10800, 360, 855, 375);

    LV1 = new ListView(this);
    PlaceTwips(LV1, 120, 840, 11295, 975);
    TxtInfo1 = listLabel(QStringLiteral("Dobel klik baris data dari daftar yang akan diinput data biaya-biayanya"),
                         QColor(200, 226, 255), this);
    TxtInfo1->move(Twips(120), Twips(1440));
    TxtCari = ListSearchBox(Placeholder, this, 5880, 2000);
    CmdKeluar = new PushButton(QStringLiteral("Keluar"), this);
    PlaceTwips(CmdKeluar, 8880, 2160, 1095, 375);

    TxtCari->installEventFilter(this);
    connect(TxtCari, &QLineEdit::returnPressed, this, &CcVAS::LakukanPencarian);
    connect(CmdRefresh, &QPushButton::clicked, this, &CcVAS::IsiLV1);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcVAS::CmdKeluar_Click);
    connect(LV1, &ListView::RowDoubleClicked, this, [this](int) { LV1_DblClick(); });
    // The flag is set before the refill, so the activated signal that follows in the same event
    // finds it and filterChanged returns. The timer of 0 ms clears it once control is back in the
    // event loop. Picking the entry that is already shown changes no text: then activated comes
    // alone, finds the flag clear and refills the list.
    for (QComboBox* filter : {TxtKondisiBarang, TxtStatusTerjual}) {
        connect(filter, &QComboBox::editTextChanged, this, [this] {
            m_filledByTyping = true;
            IsiLV1();
            // A pick from the list changes the text and then reports the pick;
            // one refill serves both.
            QTimer::singleShot(0, this, [this] { m_filledByTyping = false; });
        });
        connect(filter, &QComboBox::activated, this, [this] { filterChanged(); });
    }
}

void CcVAS::Form_Load()
{
    // The columns come first, because fill writes cells up to number 16.
    Header();
    setBackColor(AaaaTheme::Colours().PictureTransaksi);
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
}

// Each activation starts again from the filters: the rows of an earlier search are replaced, and
// its word gives way to the prompt.
void CcVAS::Form_Activate()
{
    IsiLV1();
    TxtCari->setText(Placeholder);
}

void CcVAS::filterChanged()
{
    if (m_filledByTyping)
        return;
    IsiLV1();
}

void CcVAS::Header()
{
    LV1->AddColumn(QStringLiteral("NO"), 800);
    // This column has no heading and no width. It holds field 0, the key that LV1_DblClick passes
    // to FindUnit. The order of the columns is bound to fill, where cell c takes field c - 1, so
    // moving one means changing the statement and the cell numbers there too.
    LV1->AddColumn(QString(), 0);
    LV1->AddColumn(QStringLiteral("Nomor Seri"), 1800);
    LV1->AddColumn(QStringLiteral("Nama Barang"), 3500);
    LV1->AddColumn(QStringLiteral("Kondisi"), 1500);
    LV1->AddColumn(QStringLiteral("Deskripsi"), 1500);
    LV1->AddColumn(QStringLiteral("Tgl. Beli"), 1500);
    LV1->AddColumn(QStringLiteral("Nama Sparepart"), 4000);
    LV1->AddColumn(QStringLiteral("Biaya Sparepart"), 1500);
    LV1->AddColumn(QStringLiteral("Tgl. Sparepart"), 1500);
    LV1->AddColumn(QStringLiteral("Nama Service"), 4000);
    LV1->AddColumn(QStringLiteral("Biaya Service"), 1500);
    LV1->AddColumn(QStringLiteral("Tgl. Service"), 1500);
    LV1->AddColumn(QStringLiteral("Nama Nilai Tambah"), 4000);
    LV1->AddColumn(QStringLiteral("Biaya Nilai Tambah"), 1500);
    LV1->AddColumn(QStringLiteral("Tgl. Nilai Tambah"), 1500);
    LV1->AddColumn(QStringLiteral("Status Terjual"), 2000);
}

void CcVAS::fill(ListQuery& query)
{
    // The list is emptied first: a refused statement leaves it empty.
    LV1->BeginFill();
    // The previous fill's row count serves as the estimate for this one; it is 0 the first time.
    LV1->Reserve(m_lastCount);
    ListValueCells days = ListDayCells();
    // The sale state as shown, once per stored text.
    ListValueCells states([](const QVariant& state) { return state.toString().toUpper(); });
    int number = 0;
    while (query.isActive() && query.next()) {
        const int row = LV1->AddNumberedRow(++number);
        // Cell c holds field c - 1: texts, and a day in cells 6, 9, 12 and 15
        // (the purchase's and each cost's), the sale state in cell 16.
        SetListCells(*LV1, row, 1, query, 0, 5);
        // With date = 6, cell 6 gets the day from field 5, then cells 7 and 8 get the name and
        // cost from fields 6 and 7. The rounds for 9 and 12 do the same. At 15 only the day from
        // field 14 is set, because the next cell is the sale state, which is written separately.
        for (int date = 6; date <= 15; date += 3) {
            days.set(*LV1, row, date, query, date - 1);
            if (date < 15)
                SetListCells(*LV1, row, date + 1, query, date, 2);
        }
        states.set(*LV1, row, 16, query, 15);
    }
    LV1->EndFill();
    m_lastCount = LV1->Count();
    ListReadCompletely(query, this);
}

void CcVAS::IsiLV1()
{
    // The filter texts are passed as they stand. Since every change of the text refills the list,
    // a half-typed word can reach the statement.
    ListQuery query(DatabaseConnection(),
                    CostListStatement(TxtKondisiBarang->currentText(), TxtStatusTerjual->currentText()));
    fill(query);
}

void CcVAS::LakukanPencarian()
{
    QSqlDatabase database = DatabaseConnection();
    // Only the search text goes in. The filter boxes go on showing their choice, but it does not
    // narrow the result.
    ListQuery query(database, SearchCostListStatement(SqlDialect::forDatabase(database), TxtCari->text()));
    fill(query);
}

void CcVAS::LV1_DblClick()
{
    if (LV1->Count() == 0)
        return;
    const int row = LV1->SelectedRow();
    if (row < 0)
        return;
    // The key is read from the column without width, not from the serial. The result stays in a
    // local variable because Isi gets a pointer into it; when no unit was found the pointer is
    // null, and Isi then changes nothing.
    const UnitLookup unit = FindUnit(DatabaseConnection(), LV1->Cell(row, 1));
    CcVASInput* entry = CcVASInput::Instance();
    entry->Isi(unit.row ? &*unit.row : nullptr);
    CcVASInput::ShowWindow();
    // Undone by CcVASInput::closeEvent, however the entry is closed.
    SetMainWindowEnabled(false);
}

void CcVAS::CmdKeluar_Click()
{
    ShowDesktop();
    close();
}

void CcVAS::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int w = PixelsToTwips(width());
    const int h = PixelsToTwips(height());
    int listWidth = PixelsToTwips(LV1->width());
    int listHeight = PixelsToTwips(LV1->height());
    // With a height of 8000 the list gets 6000 and ends at 6840, and the bottom row starts at
    // 7000: a gap of 160 twips that stays the same at other heights. Below 2000 high or 500 wide
    // the list keeps its last size in that direction, so it never turns negative.
    if (h - 2000 >= 0)
        listHeight = h - 2000;
    if (w - 500 >= 0)
        listWidth = w - 500;
    PlaceTwips(LV1, 120, 840, listWidth, listHeight);
    CmdKeluar->move(Twips(w - 1600), Twips(h - 1000));
    // The search box stands in the middle, but never over the hint beside
    // it on a narrow screen.
    TxtCari->move(std::max(Twips((w - PixelsToTwips(TxtCari->width())) / 2), TxtInfo1->geometry().right() + Twips(120)),
                  Twips(h - 1000));
    // Only the vertical position changes, so the right edge just used to place the search box
    // still holds.
    TxtInfo1->move(TxtInfo1->x(), Twips(h - 1000));
}

bool CcVAS::eventFilter(QObject* watched, QEvent* event)
{
    // Clears the prompt only; a word typed earlier stays for correction. The event still goes on
    // to the box.
    if (watched == TxtCari && event->type() == QEvent::FocusIn && TxtCari->text() == Placeholder)
        TxtCari->clear();
    return Form::eventFilter(watched, event);
}
