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

#include <cstring>
#include <iterator>
#include <vector>

namespace {

const QString Placeholder = QStringLiteral("Cari...");

QLabel* listLabel(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->adjustSize();
    return label;
}

QComboBox* filterCombo(const QStringList& items, const QString& initial, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    ConfigureChoiceBox(combo);
    combo->addItems(items);
    combo->setCurrentIndex(int(items.indexOf(initial)));
    combo->setEditText(initial);
    combo->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    combo->setStyleSheet(QStringLiteral("QComboBox { background: rgb(142,176,218); }"));
    return combo;
}

// The list's fields: the unit's texts, the purchase's day and each cost's
// (its name, amount and day), and the sale state last.
constexpr int Fields = 16;
constexpr int DayFields = 4;
constexpr int DayField[DayFields] = {5, 8, 11, 14};
constexpr int StateField = 15;

// The day cells of one fill. A stored day in the shape the program writes
// ("yyyy-MM-dd", alone or before a blank or a 'T') has its text made from
// its bytes once; every later cell of that day, in any of the row's day
// columns, takes the cell that shows it. The days are kept by their ten
// bytes in a table that grows with them.
class SharedDayCells {
    static constexpr qsizetype DayBytes = 10;

public:
    enum Kind {
        Empty, // no day: an empty cell
        Made,  // the text was made here, to go into the cell
        Shown, // the cell at row, column shows it already
        Other, // not of the shape: the long way
    };
    struct Cell {
        Kind kind;
        int row;         // Shown
        int column;      // Shown
        const char* day; // Made: the stored bytes, valid until the next row
    };

    SharedDayCells() { m_slots.resize(InitialSlots); }

    // How the stored text's day goes into its cell; for Made, its text.
    void cellOf(QByteArrayView stored, char (&text)[ListDateTextBytes], Cell& cell) const
    {
        cell = {Empty, -1, -1, nullptr};
        // A null or an empty text reads as no day.
        if (stored.isEmpty())
            return;
        // What follows the day counts only in its first byte.
        if (stored.size() < DayBytes
            || (stored.size() > DayBytes && stored[DayBytes] != ' ' && stored[DayBytes] != 'T')) {
            cell.kind = Other;
            return;
        }
        const Slot& slot = m_slots[find(stored.data())];
        if (slot.row >= 0) {
            cell.kind = Shown;
            cell.row = slot.row;
            cell.column = slot.column;
            return;
        }
        if (!ListDateTextOfUtf8(stored, text)) {
            cell.kind = Other;
            return;
        }
        cell.kind = Made;
        cell.day = stored.data();
    }

    // The day made for `cell` now shows at row, column.
    void shown(const Cell& cell, int row, int column)
    {
        Slot& slot = m_slots[find(cell.day)];
        if (slot.row >= 0)
            return; // a cell of the same row shows it already
        std::memcpy(slot.day, cell.day, DayBytes);
        slot.row = row;
        slot.column = column;
        // Kept at most half full, so that a look-up goes a step or two.
        if (++m_count * 2 > m_slots.size())
            grow();
    }

private:
    static constexpr size_t InitialSlots = 1024;
    struct Slot {
        char day[DayBytes] = {};
        int row = -1; // -1: a free slot
        int column = -1;
    };
    static size_t hashOf(const char* day)
    {
        quint64 head;
        quint16 tail;
        std::memcpy(&head, day, sizeof(head));
        std::memcpy(&tail, day + sizeof(head), sizeof(tail));
        const quint64 mixed = (head ^ (quint64(tail) << 48) ^ (quint64(tail) * 0xC2B2AE3D27D4EB4Full))
                              * 0x9E3779B97F4A7C15ull;
        // The high half, which every byte of the day reaches.
        return size_t(mixed >> 32);
    }
    // The day's slot, or the free slot where it goes.
    size_t find(const char* day) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t at = hashOf(day) & mask;
        while (m_slots[at].row >= 0 && std::memcmp(m_slots[at].day, day, DayBytes) != 0)
            at = (at + 1) & mask;
        return at;
    }
    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.row >= 0)
                m_slots[find(slot.day)] = slot;
    }
    std::vector<Slot> m_slots; // a power of two of them
    size_t m_count = 0;
};

// The cells that show the last few distinct stored sale states of one fill:
// the state has a handful of values, and a row of one shown already takes
// that cell (its text is the same one).
class SharedStateCells {
public:
    struct Cell {
        char stored[32];
        qsizetype size = 0;
        int row = -1;
        int column = -1;
    };

    // The cell showing the stored text's state already, or nullptr.
    const Cell* cellOf(QByteArrayView stored) const
    {
        for (const Cell& cell : m_cells)
            if (cell.row >= 0 && cell.size == stored.size() && std::memcmp(cell.stored, stored.data(), size_t(cell.size)) == 0)
                return &cell;
        return nullptr;
    }

    // The stored text's state now shows at row, column.
    void shown(QByteArrayView stored, int row, int column)
    {
        if (stored.size() > qsizetype(sizeof(Cell::stored)))
            return;
        Cell& cell = m_cells[m_next];
        m_next = (m_next + 1) % std::size(m_cells);
        std::memcpy(cell.stored, stored.data(), size_t(stored.size()));
        cell.size = stored.size();
        cell.row = row;
        cell.column = column;
    }

private:
    Cell m_cells[4];
    size_t m_next = 0;
};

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
    Header();
    setBackColor(AaaaTheme::Colours().PictureTransaksi);
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
}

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
    LV1->Reserve(m_lastCount);
    ListDateCells dates;
    // The sale state as shown, once per stored text.
    ListFieldTexts states([](const QVariant& state) { return state.toString().toUpper(); });
    SharedDayCells days;
    SharedStateCells shownStates;
    int number = 0;
    while (query.isActive() && query.next()) {
        const int row = LV1->AddNumberedRow(++number);
        // Cell c holds field c - 1: texts, and a day in cells 6, 9, 12 and 15
        // (the purchase's and each cost's), the sale state in cell 16.
        // Left unset: utf8Texts sets every one it reads.
        union Texts {
            Texts() {}
            QByteArrayView view[Fields];
        } texts;
        if (!query.utf8Texts(0, Fields, texts.view)) {
            // A value that reads only the long way: each field by itself.
            SetListCells(*LV1, row, 1, query, 0, 5);
            for (int date = 6; date <= 15; date += 3) {
                dates.set(*LV1, row, date, query, date - 1);
                if (date < 15)
                    SetListCells(*LV1, row, date + 1, query, date, 2);
            }
            states.set(*LV1, row, 16, query, 15);
            continue;
        }
        // The row's texts go as one run; a day or a state shown already goes
        // in empty and then takes the cell that shows it.
        char dayTexts[DayFields][ListDateTextBytes];
        SharedDayCells::Cell dayCells[DayFields];
        for (int d = 0; d < DayFields; ++d) {
            QByteArrayView& text = texts.view[DayField[d]];
            days.cellOf(text, dayTexts[d], dayCells[d]);
            if (dayCells[d].kind == SharedDayCells::Made)
                text = QByteArrayView(dayTexts[d], ListDateTextBytes);
            else if (dayCells[d].kind != SharedDayCells::Empty)
                text = QByteArrayView();
        }
        const QByteArrayView storedState = texts.view[StateField];
        const SharedStateCells::Cell* state = storedState.isEmpty() ? nullptr : shownStates.cellOf(storedState);
        texts.view[StateField] = QByteArrayView();
        // A new row's cells are empty: the run ends with its last text (a
        // unit without costs has none after its purchase's day).
        int count = Fields;
        while (count > 0 && texts.view[count - 1].isEmpty())
            --count;
        LV1->SetCellsUtf8(row, 1, texts.view, count);
        for (int d = 0; d < DayFields; ++d) {
            const int column = DayField[d] + 1;
            const SharedDayCells::Cell& day = dayCells[d];
            switch (day.kind) {
            case SharedDayCells::Shown: LV1->CopyCell(row, column, day.row, day.column); break;
            case SharedDayCells::Made: days.shown(day, row, column); break;
            case SharedDayCells::Other: dates.set(*LV1, row, column, query, DayField[d]); break;
            case SharedDayCells::Empty: break;
            }
        }
        // An empty state (a null too) shows as the empty cell the run left.
        if (state) {
            LV1->CopyCell(row, 16, state->row, state->column);
        } else if (!storedState.isEmpty()) {
            states.set(*LV1, row, 16, query, StateField);
            shownStates.shown(storedState, row, 16);
        }
    }
    LV1->EndFill();
    m_lastCount = LV1->Count();
    ListReadCompletely(query, this);
}

void CcVAS::IsiLV1()
{
    ListQuery query(DatabaseConnection(),
                    CostListStatement(TxtKondisiBarang->currentText(), TxtStatusTerjual->currentText()));
    fill(query);
}

void CcVAS::LakukanPencarian()
{
    QSqlDatabase database = DatabaseConnection();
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
    const UnitLookup unit = FindUnit(DatabaseConnection(), LV1->Cell(row, 1));
    CcVASInput* entry = CcVASInput::Instance();
    entry->Isi(unit.row ? &*unit.row : nullptr);
    CcVASInput::ShowWindow();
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
    TxtInfo1->move(TxtInfo1->x(), Twips(h - 1000));
}

bool CcVAS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtCari && event->type() == QEvent::FocusIn && TxtCari->text() == Placeholder)
        TxtCari->clear();
    return Form::eventFilter(watched, event);
}
