/*
 * Builds the entry window for one goods row and serves both adding and editing. The caller picks
 * the mode with OpenForNew or OpenForEdit and then shows the window; the mode decides which of two
 * save buttons in the same place is visible. A save collects the boxes in TypedForm, has them
 * checked, turns them into an entry and adds or updates the row. Two short timers keep the margin
 * and the expiry text in step with the boxes. Closing stops them and enables the main window
 * again.
 */
#include "masterdata/aabaranginput.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "foundation/names.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabarangkategori.h"
#include "masterdata/aabarangkeys.h"
#include "masterdata/aabarangtell.h"
#include "masterdata/aabarangsatuan.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/ownedwindow.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "reports/reportrules.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

const QDate FirstPickerDate = QDate(8889, 8, 31);

QFont boxFont()
{
    return WinFont(QStringLiteral("MS Sans Serif"), 9.75);
}

QLineEdit* lineBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QLineEdit(parent);
    box->setFont(boxFont());
    PlaceTwips(box, left, top, width, height);
    return box;
}

QComboBox* choiceBox(QWidget* parent, int left, int top)
{
    QComboBox* box = EditableCombo({}, parent);
    box->setFont(boxFont());
    PlaceTwips(box, left, top, 2055, 360);
    return box;
}

// A caption 120 twips from its frame's left edge, level with its box.
QLabel* caption(const QString& text, QWidget* box, int left = 120)
{
    // The label gets the box's own parent, so both are placed in the coordinates of the same
    // frame.
    auto* label = new QLabel(text, box->parentWidget());
    label->setFont(boxFont());
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    label->adjustSize();
    // The label is centred on the box's height, so the box must be placed before its caption is
    // made. A box at 16 with a height of 24 pixels and a label of 16 give 16 + 4 = 20.
    label->move(Twips(left), box->y() + (box->height() - label->height()) / 2);
    // Put below the box, so that a caption reaching past its left edge runs behind it and does not
    // cover it.
    label->lower();
    return label;
}

QFrame* frame(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    // Without this a frame would not paint the background colour that Form_Load gives it.
    box->setAutoFillBackground(true);
    PlaceTwips(box, left, top, width, height);
    return box;
}

// Replaces the entries; a list that could not be read leaves the box empty. A combo box makes the
// first entry added to an empty list its current one, so the index is set back to -1 and nothing
// counts as chosen.
void setRows(QComboBox* box, const std::optional<QStringList>& rows)
{
    box->clear();
    if (rows)
        box->addItems(*rows);
    box->setCurrentIndex(-1);
}

} // namespace

// The window is centred before it is shown, so the operator does not see it jump.
void AaBarangInput::ShowWindow()
{
    AaBarangInput* window = Instance();
    CentreOnScreen(window);
    ShowOwned(window);
}

AaBarangInput::AaBarangInput()
    : ::Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Input Data Barang"));
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, 8445, 5310);

    Frame1 = frame(this, 120, 120, 4935, 3135);
    TxtKode = lineBox(Frame1, 1440, 240, 2055, 360);
    caption(QStringLiteral("Kode"), TxtKode);
    CmdKodeAuto = new PushButton(QStringLiteral("Auto"), Frame1);
    PlaceTwips(CmdKodeAuto, 3600, 240, 615, 255);
    TxtNama = lineBox(Frame1, 1440, 720, 3375, 360);
    caption(QStringLiteral("Nama"), TxtNama);
    TxtKategori = choiceBox(Frame1, 1440, 1200);
    caption(QStringLiteral("Kategori"), TxtKategori);
    CmdKategori = new PushButton(QString(), Frame1);
    PlaceTwips(CmdKategori, 3600, 1320, 255, 255);
    TxtSatuan = choiceBox(Frame1, 1440, 1680);
    caption(QStringLiteral("Satuan"), TxtSatuan);
    CmdSatuan = new PushButton(QString(), Frame1);
    PlaceTwips(CmdSatuan, 3600, 1800, 255, 255);
    TxtHargaBeli = lineBox(Frame1, 1440, 2160, 1215, 360);
    caption(QStringLiteral("Harga Beli"), TxtHargaBeli);
    TxtJumlah = lineBox(Frame1, 1440, 2640, 735, 360);
    caption(QStringLiteral("Stok (Jumlah)"), TxtJumlah);

    Frame2 = frame(this, 5160, 120, 3135, 2655);
    TxtSuplierKode = choiceBox(Frame2, 960, 240);
    caption(QStringLiteral("Suplier"), TxtSuplierKode);
    TxtSuplierNama = lineBox(Frame2, 960, 720, 2055, 360);
    TxtSuplierNama->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(200,226,255); }"));
    TxtStokMin = lineBox(Frame2, 960, 1200, 615, 315);
    caption(QStringLiteral("Stok Min."), TxtStokMin);
    TxtExpired = new QDateEdit(Frame2);
    TxtExpired->setFont(boxFont());
    TxtExpired->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtExpired->setCalendarPopup(true);
    // The upper end of the range is the day that stands for no expiry, so the picker can hold that
    // day like any other.
    TxtExpired->setDateRange(QDate(100, 1, 1), NoExpiryDate);
    TxtExpired->setDate(FirstPickerDate);
    PlaceTwips(TxtExpired, 960, 1680, 1815, 375);
    caption(QStringLiteral("Expired"), TxtExpired);
    // The expiry shows as text over the picker's date; the picker's own
    // button stays free for the calendar.
    LblExpired = new QLineEdit(Frame2);
    // The text covers 1455 of the picker's 1815 twips and leaves 360 at the right edge for the
    // calendar button.
    PlaceTwips(LblExpired, 960, 1680, 1455, 390);
    LblExpired->raise();
    Cexpired = new QCheckBox(Frame2);
    Cexpired->setChecked(true);
    PlaceTwips(Cexpired, 2760, 1800, 255, 255);
    TxtLokasi = lineBox(Frame2, 960, 2160, 2055, 330);
    caption(QStringLiteral("Lokasi"), TxtLokasi);

    Frame3 = frame(this, 120, 3240, 4935, 855);
    TxtHargaJual = lineBox(Frame3, 1440, 240, 1215, 360);
    caption(QStringLiteral("Harga Jual"), TxtHargaJual);
    TxtLaba = lineBox(Frame3, 3240, 240, 615, 360);
    // The margin is worked out by Timer1_Timer, so the box takes neither typing nor focus.
    TxtLaba->setReadOnly(true);
    TxtLaba->setFocusPolicy(Qt::NoFocus);
    TxtLaba->setAlignment(Qt::AlignRight);
    TxtLaba->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(200,226,255); }"));
    // The blanks make room for the box: the caption begins at 2760, runs behind the box at 3240
    // and shows its percent sign to the right of it. The discount caption below works the same
    // way.
    LblLaba = caption(QStringLiteral("Laba               %"), TxtLaba, 2760);
    LblLaba->setStyleSheet(QStringLiteral("color: grey; background: transparent;"));

    Frame4 = frame(this, 5160, 2760, 3135, 855);
    TxtDiskonPersen = lineBox(Frame4, 960, 240, 735, 360);
    caption(QStringLiteral("Diskon                       %"), TxtDiskonPersen);

    // Hidden, yet its text is saved with the goods. New goods are therefore stored as "BARANG",
    // while an edit keeps the stored kind that OpenForEdit puts here.
    TxtBarangJasa = choiceBox(this, 5160, 3720);
    TxtBarangJasa->addItems({QStringLiteral("BARANG"), QStringLiteral("JASA")});
    TxtBarangJasa->setEditText(QStringLiteral("BARANG"));
    TxtBarangJasa->hide();

    for (QFrame** line : {&Line1, &Line2}) {
        *line = new QFrame(this);
        (*line)->setFrameShape(QFrame::NoFrame);
        (*line)->setAutoFillBackground(true);
        SetBackColor(*line, Qt::red);
    }
    Line1->setGeometry(Twips(120), Twips(4440), Twips(8280 - 120), 2);
    Line2->setGeometry(Twips(120), Twips(5040), Twips(8280 - 120), 2);

    CmdSimpan = new PushButton(QStringLiteral("&Simpan"), this);
    PlaceTwips(CmdSimpan, 1560, 4560, 1215, 375);
    // Lies exactly on CmdSimpan. OpenForNew and OpenForEdit each show one of the two and hide the
    // other, and one of them must run before the window is used.
    CmdSimpanEdit = new PushButton(QStringLiteral("&Simpan"), this);
    PlaceTwips(CmdSimpanEdit, 1560, 4560, 1215, 375);
    CmdKeluar = new PushButton(QStringLiteral("&Keluar"), this);
    PlaceTwips(CmdKeluar, 6120, 4560, 1215, 375);

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    TimerExpired = new QTimer(this);
    TimerExpired->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &AaBarangInput::Timer1_Timer);
    connect(TimerExpired, &QTimer::timeout, this, &AaBarangInput::TimerExpired_Timer);

    connect(CmdKodeAuto, &QPushButton::clicked, this, &AaBarangInput::CmdKodeAuto_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &AaBarangInput::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &AaBarangInput::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &AaBarangInput::CmdKeluar_Click);
    connect(CmdKategori, &QPushButton::clicked, this, &AaBarangInput::CmdKategori_Click);
    connect(CmdSatuan, &QPushButton::clicked, this, &AaBarangInput::CmdSatuan_Click);
    // Connected to clicked and not to toggled, because TimerExpired_Timer also sets the tick. With
    // toggled, a day picked in the calendar would be replaced at once by the day Cexpired_Click
    // sets.
    connect(Cexpired, &QCheckBox::clicked, this, &AaBarangInput::Cexpired_Click);
    connect(TxtSuplierKode, &QComboBox::editTextChanged, this, &AaBarangInput::lookUpSupplier);
    connect(TxtSuplierKode, &QComboBox::activated, this, &AaBarangInput::lookUpSupplier);
    // Enter after a code moves on to the name; with an empty code the focus stays where it is.
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        if (!TxtKode->text().isEmpty())
            TxtNama->setFocus();
    });

    // Two commands share the S key. Each asks whether its own button is visible, so the key saves
    // in the mode the window was opened in.
    auto visible = [](PushButton* button) { return [button] { return !button->isHidden(); }; };
    m_keys = new WindowKeys(this, {{Qt::Key_K, nullptr, [this] { CmdKeluar_Click(); }},
                                   {Qt::Key_S, visible(CmdSimpan), [this] { CmdSimpan_Click(); }},
                                   {Qt::Key_S, visible(CmdSimpanEdit), [this] { CmdSimpanEdit_Click(); }}});

    // Amounts stand to the right, as in every entry of the shop.
    for (QLineEdit* amount : {TxtHargaBeli, TxtHargaJual, TxtJumlah, TxtStokMin, TxtDiskonPersen})
        amount->setAlignment(Qt::AlignRight);

    // The order runs across the frames: the selling price in the third frame comes before the
    // supplier in the second. Each pair begins with the box that ended the one before; a pair out
    // of order would break the chain.
    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtKategori);
    setTabOrder(TxtKategori, TxtSatuan);
    setTabOrder(TxtSatuan, TxtHargaBeli);
    setTabOrder(TxtHargaBeli, TxtJumlah);
    setTabOrder(TxtJumlah, TxtHargaJual);
    setTabOrder(TxtHargaJual, TxtSuplierKode);
    setTabOrder(TxtSuplierKode, TxtSuplierNama);
    setTabOrder(TxtSuplierNama, TxtStokMin);
    setTabOrder(TxtStokMin, TxtExpired);
    setTabOrder(TxtExpired, TxtLokasi);
    setTabOrder(TxtLokasi, TxtDiskonPersen);
    setTabOrder(TxtDiskonPersen, CmdSimpan);
}

void AaBarangInput::Form_Load()
{
    const QColor back = AaaaTheme::Colours().PictureInput;
    setBackColor(back);
    // The frames paint their own background, so the window's colour does not show through and each
    // needs it set.
    for (QFrame* box : {Frame1, Frame2, Frame3, Frame4})
        SetBackColor(box, back);
    ConnectDatabase();
    IsiKategori();
    IsiSatuan();
    IsiSuplier();
    Timer1->start();
    TimerExpired->start();
    // Both handlers are run once by hand, so the margin and the expiry text are right before the
    // first tick.
    Timer1_Timer();
    TimerExpired_Timer();
}

void AaBarangInput::IsiKategori()
{
    // Refilling the entries clears the text, so what the operator has typed is kept and put back.
    // The list can thus be read again in the middle of an entry.
    const QString typed = TxtKategori->currentText();
    setRows(TxtKategori, ColumnValues(DatabaseConnection(), Tbl::Kategori, Col::Kategori, true));
    TxtKategori->setEditText(typed);
}

void AaBarangInput::IsiSatuan()
{
    const QString typed = TxtSatuan->currentText();
    setRows(TxtSatuan, ColumnValues(DatabaseConnection(), Tbl::Satuan, Col::satuan, true));
    TxtSatuan->setEditText(typed);
}

// Unlike the two lists above, this one drops the text in the box, so it has to run before a row is
// filled in.
void AaBarangInput::IsiSuplier()
{
    setRows(TxtSuplierKode, ColumnValues(DatabaseConnection(), Tbl::MASTERSUPLIER, Col::Kode, true, Col::Kode));
    TxtSuplierKode->setEditText(QString());
}

// Runs at every change of the supplier code. A code that is not found leaves the name as it
// stands, so a name typed by hand is not wiped out.
void AaBarangInput::lookUpSupplier()
{
    if (const std::optional<QString> name = SupplierName(DatabaseConnection(), TxtSuplierKode->currentText()))
        FillTextBox(TxtSuplierNama, *name);
}

// Sets the mode only and leaves the boxes as they are. The kept code and expiry are emptied so
// that nothing from an earlier edit can reach a save.
void AaBarangInput::OpenForNew()
{
    m_shownKode.clear();
    m_storedExpiry = QVariant();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
}

void AaBarangInput::OpenForEdit(const QString& shownKode, const GoodsRow* row)
{
    // The code from the list is kept apart from the box, because the operator may change the code
    // itself. UpdateGoods finds the row by the old code and writes the new one.
    m_shownKode = shownKode;
    if (row) {
        // A value the row does not hold leaves its box untouched.
        auto setText = [](QLineEdit* box, const std::optional<QString>& value) {
            if (value)
                FillTextBox(box, TrimBlanks(*value));
        };
        auto setChoice = [](QComboBox* box, const std::optional<QString>& value) {
            if (value)
                box->setEditText(TrimBlanks(*value));
        };
        auto setNumber = [](QLineEdit* box, const QVariant& value) { FillNumberBox(box, value); };
        setText(TxtKode, row->kode);
        setText(TxtNama, row->nama);
        setChoice(TxtKategori, row->kategori);
        setChoice(TxtSatuan, row->satuan);
        setNumber(TxtHargaBeli, row->hargaBeli);
        setNumber(TxtHargaJual, row->hargaJual);
        setNumber(TxtJumlah, row->jumlah);
        // The code has to come before the name. Setting it runs lookUpSupplier, which fills in the
        // supplier's present name; the next line then puts back the name stored with the goods.
        // The other way round, the stored name would be lost.
        setChoice(TxtSuplierKode, row->suplierKode);
        setText(TxtSuplierNama, row->suplierNama);
        setNumber(TxtStokMin, row->stokMin);
        m_storedExpiry = QVariant();
        if (const QDate day = ExpiryDay(row->expired); day.isValid()) {
            // A date outside the picker's range is brought to its nearest end, so a day past the
            // upper end shows as no expiry.
            TxtExpired->setDate(std::clamp(day, TxtExpired->minimumDate(), TxtExpired->maximumDate()));
            m_storedExpiry = row->expired;
            // Read back from the picker and not taken from the row, so the comparison in TypedForm
            // also holds for a date that was clamped.
            m_filledExpiry = TxtExpired->date();
        }
        setText(TxtLokasi, row->lokasi);
        setNumber(TxtDiskonPersen, row->diskonPersen);
        if (row->barangJasa)
            TxtBarangJasa->setEditText(*row->barangJasa);
    }
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    // Brings the text and the tick in line with the new date now, not at the next tick.
    TimerExpired_Timer();
}

// Collects the boxes as typed, with no checking or conversion; CheckGoodsForm and GoodsEntryFrom
// work on the result. The kept values go along beside the texts of the amounts.
GoodsForm AaBarangInput::TypedForm() const
{
    GoodsForm form;
    form.kode = TxtKode->text();
    form.nama = TxtNama->text();
    form.kategori = TxtKategori->currentText();
    form.satuan = TxtSatuan->currentText();
    form.hargaBeli = TxtHargaBeli->text();
    form.hargaJual = TxtHargaJual->text();
    form.jumlah = TxtJumlah->text();
    form.suplierKode = TxtSuplierKode->currentText();
    form.suplierNama = TxtSuplierNama->text();
    form.stokMin = TxtStokMin->text();
    form.expired = TxtExpired->date();
    form.lokasi = TxtLokasi->text();
    form.diskonPersen = TxtDiskonPersen->text();
    form.barangJasa = TxtBarangJasa->currentText();
    form.keptHargaBeli = KeptBoxValue(TxtHargaBeli);
    form.keptHargaJual = KeptBoxValue(TxtHargaJual);
    form.keptJumlah = KeptBoxValue(TxtJumlah);
    form.keptStokMin = KeptBoxValue(TxtStokMin);
    form.keptDiskonPersen = KeptBoxValue(TxtDiskonPersen);
    // The picker holds a day only: while it shows the stored day, the
    // stored value keeps its time of day.
    if (m_storedExpiry.isValid() && TxtExpired->date() == m_filledExpiry)
        form.keptExpired = m_storedExpiry;
    return form;
}

QWidget* AaBarangInput::box(GoodsBox which) const
{
    // Having no default lets a compiler that checks enumerations report a box added to GoodsBox
    // but not here. None gives null, so there is no box to put the focus on.
    switch (which) {
    case GoodsBox::Kode: return TxtKode;
    case GoodsBox::Nama: return TxtNama;
    case GoodsBox::Kategori: return TxtKategori;
    case GoodsBox::Satuan: return TxtSatuan;
    case GoodsBox::HargaBeli: return TxtHargaBeli;
    case GoodsBox::HargaJual: return TxtHargaJual;
    case GoodsBox::Jumlah: return TxtJumlah;
    case GoodsBox::SuplierKode: return TxtSuplierKode;
    case GoodsBox::SuplierNama: return TxtSuplierNama;
    case GoodsBox::StokMin: return TxtStokMin;
    case GoodsBox::Lokasi: return TxtLokasi;
    case GoodsBox::DiskonPersen: return TxtDiskonPersen;
    case GoodsBox::None: break;
    }
    return nullptr;
}

void AaBarangInput::CmdKodeAuto_Click()
{
    ConnectDatabase();
    const AutoCode code = NextAutoCode(DatabaseConnection());
    // An empty code is the sign of failure; the box then keeps what it held.
    if (code.code.isEmpty()) {
        TellOperator(this, QStringLiteral("Kode otomatis tidak dapat dibuat, database tidak dapat dipakai. \n") + code.error,
                     MsgIcon::Exclamation);
        return;
    }
    // The code is only put in the box and not reserved. If it is stored elsewhere before this
    // entry is saved, save reports it as already existing.
    TxtKode->setText(code.code);
}

// Returns true only when the row was stored. On every other outcome the window stays open with all
// its boxes, so the operator can correct the entry or try again.
bool AaBarangInput::save(bool asNew)
{
    const GoodsForm form = TypedForm();
    const GoodsCheck check = CheckGoodsForm(form);
    // The check comes before the database is touched, and the box at fault is passed along with
    // the message.
    if (!check.passed()) {
        RefuseEntry(this, check.message, box(check.focus));
        return false;
    }
    const GoodsEntry entry = GoodsEntryFrom(form);
    // Adding goes by the code in the entry alone; updating also needs the code the row had when it
    // was opened.
    const WriteOutcome outcome = asNew ? AddGoods(DatabaseConnection(), entry)
                                       : UpdateGoods(DatabaseConnection(), m_shownKode, entry);
    switch (outcome.result) {
    case WriteResult::Stored:
        break;
    case WriteResult::KeyExists:
        RefuseEntry(this, QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   "), TxtKode);
        return false;
    case WriteResult::NoRow:
        TellOperator(this, QStringLiteral("Data barang tidak tersimpan: barang ini sudah tidak ada di database. "),
                     MsgIcon::Exclamation);
        return false;
    case WriteResult::Failed:
        TellOperator(this, QStringLiteral("Data barang tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                     MsgIcon::Exclamation);
        return false;
    }
    TellOperator(this, QStringLiteral("Data barang berhasil disimpan  "), MsgIcon::Information);
    // The list window may have been closed, in which case there is nothing to refill.
    if (AaBarang* list = AaBarang::Peek())
        list->IsiLV1();
    close();
    return true;
}

void AaBarangInput::CmdSimpan_Click()
{
    save(true);
}

void AaBarangInput::CmdSimpanEdit_Click()
{
    save(false);
}

void AaBarangInput::CmdKeluar_Click()
{
    close();
}

// This window is disabled while the category editor is open, as the main window is during the
// entry. Nothing in this class enables it again, so that is left to the editor.
void AaBarangInput::CmdKategori_Click()
{
    ShowOwnedWindow(AaBarangKategori::Instance(), this);
    setEnabled(false);
}

void AaBarangInput::CmdSatuan_Click()
{
    ShowOwnedWindow(AaBarangSatuan::Instance(), this);
    setEnabled(false);
}

// Ticking proposes a day 365 days ahead, so 1 January 2024 gives 31 December 2024; unticking sets
// the day that stands for no expiry. The date is changed within the click, so the next tick of the
// timer already finds box and date in agreement.
void AaBarangInput::Cexpired_Click()
{
    TxtExpired->setDate(Cexpired->isChecked() ? Today().addDays(365) : NoExpiryDate);
}

// Works out the margin from the two price texts every 10 milliseconds, which covers typing as well
// as values filled in by code. The box is written only when the text differs, so it is not redrawn
// at each tick.
void AaBarangInput::Timer1_Timer()
{
    const QString margin = MarginText(TxtHargaBeli->text(), TxtHargaJual->text());
    if (TxtLaba->text() != margin)
        TxtLaba->setText(margin);
}

// The picker's date is what counts; the text over it and the tick follow. Anything typed into the
// text is therefore overwritten at the next tick.
void AaBarangInput::TimerExpired_Timer()
{
    const QDate day = TxtExpired->date();
    if (!IsNoExpiry(day)) {
        const QString shown = ListDateText(day);
        if (LblExpired->text() != shown)
            LblExpired->setText(shown);
        // A day picked in the calendar ticks the box and stays the day.
        Cexpired->setChecked(true);
        return;
    }
    if (LblExpired->text() != NoExpiryText)
        LblExpired->setText(NoExpiryText);
    // The date means no expiry but the box is still ticked, as after such a day was picked in the
    // calendar. The tick is removed and the date set to the one agreed day; the next tick finds
    // the box clear and skips this.
    if (Cexpired->isChecked()) {
        Cexpired->setChecked(false);
        TxtExpired->setDate(NoExpiryDate);
    }
}

void AaBarangInput::closeEvent(QCloseEvent* event)
{
    // An open editor goes with its goods entry.
    AaBarangKategori::Unload();
    AaBarangSatuan::Unload();
    // Stopped before the window is let go, so no further tick works on its boxes.
    Timer1->stop();
    TimerExpired->stop();
    SetMainWindowEnabled(true);
    event->accept();
    Forget();
    ::Form::closeEvent(event);
}
