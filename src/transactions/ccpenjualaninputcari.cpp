/*
 * Lets the operator look through the unsold units and hand one serial to the sale entry. Form_Load
 * sets up the columns and runs the full list; a search later replaces the rows, and both go
 * through fill, so the cell positions are the same either way. A double click, Enter on the list
 * or the button ends in Pilih, which writes the serial and closes the window. Closing by any path
 * enables the sale entry again. The sale entry is looked up with Peek at that moment and may be
 * absent.
 */
#include "transactions/ccpenjualaninputcari.h"

#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "foundation/listquery.h"
#include "foundation/listread.h"
#include "foundation/sqldialect.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/ownedwindow.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/ccpenjualaninput.h"
#include "transactions/entrywidgets.h"
#include "transactions/unitrow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QResizeEvent>

namespace {

// This is real text in the box, not a Qt placeholder, so text() returns it. The button and the
// focus filter compare with it to tell an untouched box from a search.
const QString Placeholder = QStringLiteral("Cari...");

// The picker's fields: the serial, the name and the condition shown without
// their blanks at both ends, then the description, the added value and the
// sale state as stored.
constexpr int PickerFields = 6;
constexpr int TrimmedFields = 3;

} // namespace

void CcPenjualanInputCari::ShowWindow(QWidget* owner)
{
    CcPenjualanInputCari* window = Instance();
    CentreOnScreen(window);
    ShowOwnedWindow(window, owner);
}

CcPenjualanInputCari::CcPenjualanInputCari()
    : Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(QStringLiteral("Pencarian Barang"));
    setWindowIcon(ProgramIcon());
    setBackColor(EntryBackColor);

    LV1 = new ListView(this);
    PlaceTwips(LV1, 120, 120, 11295, 3975);
    TxtCari = new QLineEdit(Placeholder, this);
    TxtCari->setFont(WinFont(QStringLiteral("MS Sans Serif"), 12));
    TxtCari->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    PlaceTwips(TxtCari, 120, 4320, 5175, 495);
    CmdCari = new PushButton(QStringLiteral("Cari"), this);
    PlaceTwips(CmdCari, 5520, 4320, 975, 495);
    CmdPilih = new PushButton(QStringLiteral("Pilih"), this);
    PlaceTwips(CmdPilih, 6600, 4320, 975, 495);
    CmdClose = new PushButton(QStringLiteral("Close"), this);
    PlaceTwips(CmdClose, 8040, 4320, 975, 495);

    TxtCari->installEventFilter(this);
    connect(TxtCari, &QLineEdit::returnPressed, this, &CcPenjualanInputCari::LakukanPencarian);
    connect(CmdCari, &QPushButton::clicked, this, &CcPenjualanInputCari::CmdCari_Click);
    connect(CmdPilih, &QPushButton::clicked, this, &CcPenjualanInputCari::Pilih);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(LV1, &ListView::RowDoubleClicked, this, [this](int) { Pilih(); });
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tested.
    connect(LV1, &ListView::KeyPressed, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Pilih();
    });

    // Comes after the controls are created, because resizeEvent moves the list, the box and the
    // buttons.
    SizeFromOuterTwips(this, 11640, 5055, SizableFrame, WindowSizing::Sizable);
}

void CcPenjualanInputCari::Form_Load()
{
    Header();
    IsiLV1();
}

void CcPenjualanInputCari::Header()
{
    // The running number has no width but still takes cell 0. That makes the serial cell 1, the
    // one Pilih reads.
    LV1->AddColumn(QStringLiteral("NO"), 0);
    LV1->AddColumn(QStringLiteral("NOMOR SERI"), 2000);
    LV1->AddColumn(QStringLiteral("NAMA BARANG"), 3500);
    LV1->AddColumn(QStringLiteral("KONDISI"), 2000);
    LV1->AddColumn(QStringLiteral("DESKRIPSI"), 2000);
    LV1->AddColumn(QStringLiteral("NILAI TAMBAH"), 2000);
    LV1->AddColumn(QStringLiteral("SARAN HARGA JUAL"), 2000);
    LV1->AddColumn(QStringLiteral("STATUS"), 2000);
}

void CcPenjualanInputCari::fill(ListQuery& query)
{
    // The list is emptied first: a refused statement leaves it empty.
    LV1->BeginFill();
    const QString saranHarga = QStringLiteral("Saran harga");
    // Kept in a variable for the whole loop: the view put into texts[5] points into these bytes
    // and does not own them.
    const QByteArray saranHargaUtf8 = saranHarga.toUtf8();
    int number = 0;
    while (query.isActive() && query.next()) {
        const int row = LV1->AddNumberedRow(++number);
        // Cells 1 to 3 hold fields 0 to 2 without their blanks at both ends,
        // 4 and 5 fields 3 and 4, 6 the same words on every row and 7 field
        // 5.
        QByteArrayView texts[PickerFields + 1];
        if (query.utf8Texts(0, PickerFields, texts)) {
            for (int i = 0; i < TrimmedFields; ++i)
                texts[i] = StoredTextWithoutBlanks(texts[i]);
            // Entry i of texts goes to cell i + 1, so field 5 would land in cell 6. It moves to
            // entry 6, which is cell 7, before entry 5 is overwritten with the fixed words.
            texts[6] = texts[5];
            // The words are kept once: every later row takes the first row's
            // cell.
            texts[5] = row == 0 ? QByteArrayView(saranHargaUtf8) : QByteArrayView();
            LV1->SetCellsUtf8(row, 1, texts, PickerFields + 1);
            // Must follow SetCellsUtf8, which was given an empty text for cell 6 on these rows.
            if (row != 0)
                LV1->CopyCell(row, 6, 0, 6);
            continue;
        }
        // A value that reads only the long way: each field by itself.
        SetTrimmedListCells(*LV1, row, 1, query, 0, TrimmedFields);
        SetListCells(*LV1, row, 4, query, 3, 2);
        if (row == 0)
            LV1->SetCell(row, 6, saranHarga);
        else
            LV1->CopyCell(row, 6, 0, 6);
        SetListCell(*LV1, row, 7, query, 5);
    }
    LV1->EndFill();
    ListReadCompletely(query, this);
}

void CcPenjualanInputCari::IsiLV1()
{
    ListQuery query(DatabaseConnection(), UnsoldUnitsStatement());
    fill(query);
}

// Enter in the box comes straight here, while the button first passes CmdCari_Click. The focus
// goes to the list afterwards, so that Enter can then choose a row.
void CcPenjualanInputCari::LakukanPencarian()
{
    QSqlDatabase database = DatabaseConnection();
    ListQuery query(database, SearchUnsoldUnitsStatement(SqlDialect::forDatabase(database), TxtCari->text()));
    fill(query);
    LV1->setFocus();
}

void CcPenjualanInputCari::CmdCari_Click()
{
    // The untouched prompt is not a search word: this click only empties the box and puts the
    // cursor there. A further click with the box still empty does search, with an empty text.
    if (TxtCari->text() == Placeholder) {
        TxtCari->clear();
        TxtCari->setFocus();
        return;
    }
    LakukanPencarian();
}

void CcPenjualanInputCari::Pilih()
{
    CcPenjualanInput* sale = CcPenjualanInput::Peek();
    if (sale) {
        sale->setEnabled(true);
        // Emptied before the selection is looked at: with no row selected the serial box stays
        // empty and the picker closes all the same.
        sale->TxtNomorSeri->setText(QString());
        const int row = LV1->SelectedRow();
        if (row >= 0)
            FillTextBox(sale->TxtNomorSeri, LV1->Cell(row, 1));
    }
    close();
}

void CcPenjualanInputCari::closeEvent(QCloseEvent* event)
{
    if (CcPenjualanInput* sale = CcPenjualanInput::Peek()) {
        // Enabled first, then activated, since a disabled window cannot take the keyboard focus.
        sale->setEnabled(true);
        sale->activateWindow();
    }
    event->accept();
    Form::closeEvent(event);
}

void CcPenjualanInputCari::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The layout follows the window's outer size.
    const int w = PixelsToTwips(width()) + SizableFrame.widthTwips;
    // At the opening size of 11640 by 5055 the list becomes 11140 by 3555 and ends at 3675, and
    // the controls below start at 3810. A window smaller than the margins keeps the list's last
    // size in that direction, never a negative one.
    const int h = PixelsToTwips(height()) + SizableFrame.heightTwips;
    const int listLeft = 120;
    const int listTop = 120;
    int listWidth = PixelsToTwips(LV1->width());
    int listHeight = PixelsToTwips(LV1->height());
    if (w - 500 >= 0)
        listWidth = w - 500;
    if (h - 1500 >= 0)
        listHeight = h - 1500;
    PlaceTwips(LV1, listLeft, listTop, listWidth, listHeight);
    const int top = h - 1245;
    for (QWidget* control : {static_cast<QWidget*>(TxtCari), static_cast<QWidget*>(CmdCari), static_cast<QWidget*>(CmdPilih)})
        control->move(control->x(), Twips(top));
    // Lines up with the right edge of the list, so the list must already have its new place. These
    // positions are pixels; only top is converted from twips.
    CmdClose->move(LV1->x() + LV1->width() - CmdClose->width(), Twips(top));
}

bool CcPenjualanInputCari::eventFilter(QObject* watched, QEvent* event)
{
    // Only the prompt is cleared, so a search word survives leaving the box and coming back. The
    // event is passed on, and the box still takes the focus in the usual way.
    if (watched == TxtCari && event->type() == QEvent::FocusIn && TxtCari->text() == Placeholder)
        TxtCari->clear();
    return Form::eventFilter(watched, event);
}
