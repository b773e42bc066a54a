/*
 * Edits the spare-part, service, added-value and other costs of one unit. The opener calls Isi to
 * fill the boxes and then ShowWindow; from there a hidden box carries the unit's key until the
 * save. CmdSimpan_Click checks everything and asks for confirmation before SIMPANDATABASE writes.
 * A cost box still as it was filled counts as kept: it skips the amount check and is reported to
 * SaveCosts as such. Closing by any path enables the main window, which the opener disabled.
 */
#include "transactions/ccvasinput.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"
#include "transactions/unitrow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Stands in a words label until the amount box beside it changes for the first time.
const QString BlankWords = QStringLiteral("   ");

QPlainTextEdit* descriptionBox(QWidget* parent, const QColor& back)
{
    auto* box = new QPlainTextEdit(parent);
    box->setFont(WinFont(QStringLiteral("Verdana"), 12));
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(back.name()));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character; without it the tab order
    // set in the constructor would stop at the first of these boxes.
    box->setTabChangesFocus(true);
    return box;
}

// A cost that is not stored becomes a null QVariant of string type, not an empty text, so the
// difference between the two is still there for FillNumberBox.
QVariant storedCost(const std::optional<QString>& stored)
{
    return stored ? QVariant(*stored) : QVariant(QMetaType::fromType<QString>());
}

} // namespace

// Shows the one instance with whatever its boxes hold, so Isi has to run before this.
void CcVASInput::ShowWindow()
{
    CcVASInput* window = Instance();
    CentreOnScreen(window);
    ShowOwned(window);
}

CcVASInput::CcVASInput()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Input Sparepart, Service, Value Added"));
    setWindowIcon(ProgramIcon());
    setBackColor(EntryBackColor);
    SizeFromOuterTwips(this, 11460, 8985);

    // Italic captions mark the facts of the unit, which are read-only here; upright ones mark what
    // the operator enters. Long captions wrap within the fixed width of 4200, so the caller gives
    // a height that matches the box beside them.
    auto caption = [&](const QString& text, int top, int height, bool italic) {
        QLabel* label = EntryCaption(text, this, italic);
        label->setWordWrap(true);
        PlaceTwips(label, 120, top, 4200, height);
        return label;
    };
    // These boxes are read-only and have the window's own back colour, so they look like plain
    // text rather than fields to fill in.
    auto unitBox = [&](int top, int width) {
        QLineEdit* box = EntryLineEdit(this, EntryBackColor);
        box->setReadOnly(true);
        PlaceTwips(box, 4440, top, width, 375);
        return box;
    };
    auto amountBox = [&](int top) {
        QLineEdit* box = EntryLineEdit(this, AmountBackColor, true);
        PlaceTwips(box, 4440, top, 1575, 375);
        return box;
    };
    auto wordsLabel = [&](int top) {
        QLabel* label = WordsLabel(BlankWords, this);
        label->move(Twips(6120), Twips(top));
        return label;
    };

    // Stays hidden: it only carries the key from Isi to SIMPANDATABASE, which finds the unit by it
    // and not by the serial.
    TxtKode = new QLineEdit(this);
    TxtKode->setReadOnly(true);
    PlaceTwips(TxtKode, 0, 0, 6375, 375);
    TxtKode->hide();

    caption(QStringLiteral("Nomor Seri :"), 120, 375, true);
    TxtNomorSeri = unitBox(120, 6375);
    caption(QStringLiteral("Nama Barang :"), 600, 375, true);
    TxtNamaBarang = unitBox(600, 6375);
    caption(QStringLiteral("Deskripsi Barang :"), 1080, 480, true);
    TxtDeskripsiBarang = descriptionBox(this, EntryBackColor);
    TxtDeskripsiBarang->setReadOnly(true);
    TxtDeskripsiBarang->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PlaceTwips(TxtDeskripsiBarang, 4440, 1080, 6375, 480);
    caption(QStringLiteral("Kondisi :"), 1680, 375, true);
    TxtKondisiBarang = unitBox(1680, 1575);

    caption(QStringLiteral("Daftar sparepart yang dibutuhkan sampai produk siap jual :"), 2160, 840, false);
    TxtNamaSparepart = descriptionBox(this, Qt::white);
    PlaceTwips(TxtNamaSparepart, 4440, 2160, 6375, 840);
    caption(QStringLiteral("Total biaya sparepart :"), 3120, 375, false);
    TxtBiayaSparepart = amountBox(3120);
    LblBiayaSparepart = wordsLabel(3120);

    caption(QStringLiteral("Daftar service yang dilakukan :"), 3600, 825, false);
    TxtNamaService = descriptionBox(this, Qt::white);
    PlaceTwips(TxtNamaService, 4440, 3600, 6375, 825);
    caption(QStringLiteral("Total biaya service :"), 4560, 375, false);
    TxtBiayaService = amountBox(4560);
    LblBiayaService = wordsLabel(4560);

    caption(QStringLiteral("Daftar nilai tambah yang diberikan :"), 5040, 840, false);
    TxtNamaNilaiTambah = descriptionBox(this, Qt::white);
    PlaceTwips(TxtNamaNilaiTambah, 4440, 5040, 6375, 840);
    caption(QStringLiteral("Total biaya nilai tambah :"), 6000, 375, false);
    TxtBiayaNilaiTambah = amountBox(6000);
    LblBiayaNilaiTambah = wordsLabel(6000);

    caption(QStringLiteral("Penjelasan lain-lain :"), 6480, 840, false);
    txtNamaLainlain = descriptionBox(this, Qt::white);
    PlaceTwips(txtNamaLainlain, 4440, 6480, 6375, 840);
    caption(QStringLiteral("Total Biaya Lain-lain :"), 7440, 375, false);
    TxtBiayaLainlain = amountBox(7440);
    LblBiayaLainlain = wordsLabel(7440);

    // The loop runs over the addresses of the two members, so the assignment sets Line1 and Line2
    // themselves. A frame without a border but with a filled background shows as a plain bar. It
    // is placed 15 twips high, which is one pixel at 96 dpi.
    for (QFrame** line : {&Line1, &Line2}) {
        *line = new QFrame(this);
        (*line)->setFrameShape(QFrame::NoFrame);
        (*line)->setAutoFillBackground(true);
        SetBackColor(*line, QColor(238, 255, 255));
    }
    PlaceTwips(Line1, 4440, 8160, 6360, 15);
    PlaceTwips(Line2, 4440, 8760, 6360, 15);

    CmdSimpan = new PushButton(QStringLiteral("SIMPAN"), this);
    PlaceTwips(CmdSimpan, 4440, 8280, 1215, 375);
    CmdKeluar = new PushButton(QStringLiteral("KELUAR"), this);
    PlaceTwips(CmdKeluar, 9600, 8280, 1215, 375);

    const struct {
        QLineEdit* box;
        QLabel* words;
    } amounts[] = {{TxtBiayaSparepart, LblBiayaSparepart},
                   {TxtBiayaService, LblBiayaService},
                   {TxtBiayaNilaiTambah, LblBiayaNilaiTambah},
                   {TxtBiayaLainlain, LblBiayaLainlain}};
    for (const auto& amount : amounts) {
        // The two pointers are copied out because the lambda outlives both the loop variable and
        // the array. The connection is in place before Isi runs, so an amount that changes a box
        // while filling also updates its words.
        QLineEdit* box = amount.box;
        QLabel* words = amount.words;
        connect(box, &QLineEdit::textChanged, this, [box, words] { ShowAmountInWords(words, box->text()); });
    }
    connect(CmdSimpan, &QPushButton::clicked, this, &CcVASInput::CmdSimpan_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcVASInput::CmdKeluar_Click);

    // From top to bottom: each list, then its cost, and the save button last.
    setTabOrder(TxtNamaSparepart, TxtBiayaSparepart);
    setTabOrder(TxtBiayaSparepart, TxtNamaService);
    setTabOrder(TxtNamaService, TxtBiayaService);
    setTabOrder(TxtBiayaService, TxtNamaNilaiTambah);
    setTabOrder(TxtNamaNilaiTambah, TxtBiayaNilaiTambah);
    setTabOrder(TxtBiayaNilaiTambah, txtNamaLainlain);
    setTabOrder(txtNamaLainlain, TxtBiayaLainlain);
    setTabOrder(TxtBiayaLainlain, CmdSimpan);
}

void CcVASInput::Isi(const UnitRow* row)
{
    // Without a row the boxes keep what they hold.
    if (!row)
        return;
    // Key, serial and name lose the blanks at both ends; the condition and the longer texts are
    // shown as stored. The costs go in through FillNumberBox, and saving later asks KeptBoxValue
    // whether each of those boxes is still as it was filled.
    FillTextBox(TxtKode, TrimBlanks(row->kode));
    FillTextBox(TxtNomorSeri, TrimBlanks(row->nomorSeri));
    FillTextBox(TxtNamaBarang, TrimBlanks(row->namaBarang));
    TxtDeskripsiBarang->setPlainText(row->deskripsiBarang);
    FillTextBox(TxtKondisiBarang, row->kondisiBarang);
    TxtNamaSparepart->setPlainText(row->namaSparePart);
    FillNumberBox(TxtBiayaSparepart, storedCost(row->biayaSparePart));
    TxtNamaService->setPlainText(row->namaService);
    FillNumberBox(TxtBiayaService, storedCost(row->biayaService));
    TxtNamaNilaiTambah->setPlainText(row->namaNilaiTambah);
    FillNumberBox(TxtBiayaNilaiTambah, storedCost(row->biayaNilaiTambah));
    txtNamaLainlain->setPlainText(row->namaLainlain);
    FillNumberBox(TxtBiayaLainlain, storedCost(row->biayaLainlain));
}

void CcVASInput::CmdSimpan_Click()
{
    // The serial and name boxes are read-only, so these two checks really ask whether Isi filled
    // them from a unit. A unit whose stored name is blank is refused as well.
    if (TrimBlanks(TxtNomorSeri->text()).isEmpty())
        return RefuseEntry(this, QStringLiteral("Nomor seri silakan diisi atau dipilih ! "), TxtNomorSeri);
    if (TrimBlanks(TxtNamaBarang->text()).isEmpty())
        return RefuseEntry(this, QStringLiteral("Nonor seri yang diisikan belum sesuai dengan data di database "), TxtNomorSeri);
    // An empty box stores 0; anything else must be a plain amount.
    const struct {
        QString what;
        QLineEdit* box;
    } amounts[] = {{QStringLiteral("Total biaya sparepart"), TxtBiayaSparepart},
                   {QStringLiteral("Total biaya service"), TxtBiayaService},
                   {QStringLiteral("Total biaya nilai tambah"), TxtBiayaNilaiTambah},
                   {QStringLiteral("Total biaya lain-lain"), TxtBiayaLainlain}};
    // The first refusal ends the save and names its box: if both the service cost and the other
    // cost are wrong, the operator hears about the service cost first. A kept box is skipped
    // before its text is looked at, so an old amount that the check would refuse does not block
    // saving the rest.
    for (const auto& amount : amounts)
        if (KeptBoxValue(amount.box))
            continue; // left as it was filled: the stored amount stays
        else if (const QString refused = AmountCheckMessage(amount.what, amount.box->text(), AmountBox::Cost);
            !refused.isEmpty())
            return RefuseEntry(this, refused, amount.box);
    const struct {
        QString what;
        QPlainTextEdit* box;
    } names[] = {{QStringLiteral("Daftar sparepart"), TxtNamaSparepart},
                 {QStringLiteral("Daftar service"), TxtNamaService},
                 {QStringLiteral("Daftar nilai tambah"), TxtNamaNilaiTambah},
                 {QStringLiteral("Penjelasan lain-lain"), txtNamaLainlain}};
    // The lengths are tested ahead of the confirmation, so the operator is not asked to confirm an
    // entry that would then be refused.
    for (const auto& name : names)
        if (!FitsLongTextColumn(name.box->toPlainText()))
            return RefuseEntry(this, LongTextTooLongMessage(name.what), name.box);
    if (!ConfirmSave(this))
        return;
    SIMPANDATABASE();
}

// Returns true only when the costs were stored, and closes the window in that case alone. After a
// failure the window stays open with everything typed still in it, ready for another try.
bool CcVASInput::SIMPANDATABASE()
{
    // Each cost travels as the text of its box together with whether that box was kept. Designated
    // initialisers must follow the order in which CostEntry declares its members, so a new field
    // has to go in at the matching place.
    const CostEntry entry{.namaSparePart = TxtNamaSparepart->toPlainText(),
                          .biayaSparePart = TxtBiayaSparepart->text(),
                          .namaService = TxtNamaService->toPlainText(),
                          .biayaService = TxtBiayaService->text(),
                          .namaNilaiTambah = TxtNamaNilaiTambah->toPlainText(),
                          .biayaNilaiTambah = TxtBiayaNilaiTambah->text(),
                          .namaLainlain = txtNamaLainlain->toPlainText(),
                          .biayaLainlain = TxtBiayaLainlain->text(),
                          .keptSparePart = KeptBoxValue(TxtBiayaSparepart),
                          .keptService = KeptBoxValue(TxtBiayaService),
                          .keptNilaiTambah = KeptBoxValue(TxtBiayaNilaiTambah),
                          .keptLainlain = KeptBoxValue(TxtBiayaLainlain)};
    const WriteOutcome outcome = SaveCosts(DatabaseConnection(), TrimBlanks(TxtKode->text()), entry);
    switch (outcome.result) {
    case WriteResult::Stored:
        break;
    // The save found no unit with this key, so trying again would not help; the message says the
    // unit is gone instead of asking for a retry.
    case WriteResult::NoRow:
        MsgBox({.text = QStringLiteral("Data biaya tidak tersimpan: barang ini sudah tidak ada di database. "),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    // Takes every other result, including ones added to WriteResult later, and shows the error
    // text that came with it.
    default:
        MsgBox({.text = QStringLiteral("Data biaya tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    MsgBox({.text = QStringLiteral("Pencatatan sparepart, service, nilai tambah, lain-lain pada barang berhasil disimpan ! "),
            .title = QString(),
            .icon = MsgIcon::Information,
            .parent = this});
    // Comes after the message, which has this window as its parent. The close event then enables
    // the main window.
    close();
    return true;
}

void CcVASInput::CmdKeluar_Click()
{
    // Closes without a question, and nothing typed since the unit was loaded is written.
    close();
}

void CcVASInput::closeEvent(QCloseEvent* event)
{
    // Done while this window is still up: on Windows a disabled main window could not become
    // active when this one goes, and the focus could pass to another program.
    SetMainWindowEnabled(true);
    event->accept();
    Form::closeEvent(event);
}
