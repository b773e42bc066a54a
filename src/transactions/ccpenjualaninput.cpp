/*
 * Runs the entry window for one sale. Each change of the serial box makes TampilkanDataBarang look
 * for an unsold unit, show it in the read-only boxes and keep its key in m_kode, which the
 * suggested price and the save both work from. CmdSimpan_Click checks the entry and SIMPANDATABASE
 * records the sale under that key, then refreshes the sale list and locks the form. The receipt
 * takes its text from the boxes and not from the database.
 */
#include "transactions/ccpenjualaninput.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/ccpenjualaninputcari.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"
#include "transactions/strukpenjualan.h"
#include "transactions/suggestedprice.h"
#include "transactions/unitrow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The words labels hold these blanks until an amount is first put into words, so a receipt printed
// before any price is typed has them as its price in words.
const QString BlankWords = QString(37, QLatin1Char(' '));

// For boxes that only the program fills. Read-only rather than disabled, so the operator can still
// select and copy the text, while the form's own colour sets them apart from boxes to type in.
QLineEdit* readOnlyBox(QWidget* parent)
{
    QLineEdit* box = EntryLineEdit(parent, EntryBackColor);
    box->setReadOnly(true);
    return box;
}

} // namespace

void CcPenjualanInput::ShowWindow()
{
    CcPenjualanInput* window = Instance();
    CentreOnScreen(window);
    ShowOwned(window);
    window->TxtNomorSeri->setFocus();
}

CcPenjualanInput::CcPenjualanInput()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Transaksi Penjualan"));
    setWindowIcon(ProgramIcon());
    setBackColor(EntryBackColor);
    SizeInnerTwips(this, 10200, 7200);

    const int boxLeft = 3720;
    // Italic marks the captions of the boxes that the operator does not fill: the unit's details
    // and the suggested price.
    auto caption = [&](const QString& text, int top, int height, bool italic = false) {
        QLabel* label = EntryCaption(text, this, italic);
        PlaceTwips(label, 120, top, 3480, height);
        return label;
    };

    LblNomorSeri = caption(QStringLiteral("Nomor Seri/ IMEI / Angka Unik :"), 240, 435);
    TxtNomorSeri = EntryLineEdit(this, Qt::white);
    PlaceTwips(TxtNomorSeri, boxLeft, 240, 4815, 435);
    CmdCari = new PushButton(QStringLiteral("Cari"), this);
    PlaceTwips(CmdCari, 8640, 270, 1335, 375);

    LblNamaBarang = caption(QStringLiteral("Nama Barang :"), 780, 435, true);
    TxtNamaBarang = readOnlyBox(this);
    PlaceTwips(TxtNamaBarang, boxLeft, 780, 6255, 435);
    LblDeskripsiBarang = caption(QStringLiteral("Keterangan Barang :"), 1320, 435, true);
    TxtDeskripsiBarang = new QPlainTextEdit(this);
    // readOnlyBox makes line edits only, so the same look and behaviour are set by hand for this
    // multi-line box.
    TxtDeskripsiBarang->setReadOnly(true);
    TxtDeskripsiBarang->setFont(WinFont(QStringLiteral("Verdana"), 12));
    TxtDeskripsiBarang->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(EntryBackColor.name()));
    TxtDeskripsiBarang->setTabChangesFocus(true);
    PlaceTwips(TxtDeskripsiBarang, boxLeft, 1320, 6255, 975);
    LblKondisiBarang = caption(QStringLiteral("Kondisi :"), 2400, 435, true);
    TxtKondisiBarang = readOnlyBox(this);
    PlaceTwips(TxtKondisiBarang, boxLeft, 2400, 2415, 435);

    LblSaran = caption(QStringLiteral("Harga Jual Yang Disarankan :"), 2940, 435, true);
    TxtSaranHargaJual = readOnlyBox(this);
    // Masked with "*" rather than the style's bullet.
    TxtSaranHargaJual->setStyleSheet(QStringLiteral("QLineEdit { background: %1; lineedit-password-character: 42; }")
                                         .arg(EntryBackColor.name()));
    ShowAsPassword(TxtSaranHargaJual);
    PlaceTwips(TxtSaranHargaJual, boxLeft, 2940, 3015, 435);
    CmdSaranHargaJual = new PushButton(QStringLiteral("show"), this);
    PlaceTwips(CmdSaranHargaJual, 6840, 2970, 735, 375);
    LblSaranHargaJual = WordsLabel(BlankWords, this);
    LblSaranHargaJual->move(Twips(boxLeft), Twips(3420));
    // The words would give the price away while its box is masked, so the label is shown and
    // hidden together with the mask.
    LblSaranHargaJual->hide();

    LblNamaPembeli = caption(QStringLiteral("Nama Pembeli :"), 3840, 435);
    TxtNamaPembeli = EntryLineEdit(this, PartyBackColor);
    PlaceTwips(TxtNamaPembeli, boxLeft, 3840, 6255, 435);
    LblAlamatPembeli = caption(QStringLiteral("Alamat Pembeli :"), 4380, 435);
    TxtAlamatPembeli = EntryLineEdit(this, PartyBackColor);
    TakeLongText(TxtAlamatPembeli);
    PlaceTwips(TxtAlamatPembeli, boxLeft, 4380, 6255, 435);
    LblNomorHPPembeli = caption(QStringLiteral("Nomor HP Pembeli :"), 4920, 435);
    TxtNomorHPPembeli = EntryLineEdit(this, PartyBackColor);
    PlaceTwips(TxtNomorHPPembeli, boxLeft, 4920, 3015, 435);

    LblHarga = caption(QStringLiteral("Harga Jual Yang Disepakati :"), 5460, 435);
    TxtHargaJual = EntryLineEdit(this, AmountBackColor, true);
    PlaceTwips(TxtHargaJual, boxLeft, 5460, 3015, 435);
    LblHargaJual = WordsLabel(BlankWords, this);
    LblHargaJual->move(Twips(boxLeft), Twips(5940));

    const int bottom = 6480;
    CmdSimpan = new PushButton(QStringLiteral("SIMPAN"), this);
    PlaceTwips(CmdSimpan, boxLeft, bottom, 1215, 375);
    // Unlike in the purchase window, CETAK is enabled from the start, so a receipt can be printed
    // before the sale is saved.
    CmdCetak = new PushButton(QStringLiteral("CETAK"), this);
    PlaceTwips(CmdCetak, 5040, bottom, 1215, 375);
    TxtStruk = EditableCombo({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")}, this);
    TxtStruk->setStyleSheet(QStringLiteral("QComboBox { color: rgb(0,0,255); background: rgb(200,226,255); }"));
    // Stands only until Form_Load puts in the stored size.
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    PlaceTwips(TxtStruk, 6360, bottom, 1455, 375);
    CmdKeluar = new PushButton(QStringLiteral("KELUAR"), this);
    PlaceTwips(CmdKeluar, 8520, bottom, 1215, 375);

    // Tab goes from the serial straight to the buyer's name, since the boxes between them only
    // show the unit. They and the Cari and show buttons come after SIMPAN in the chain.
    setTabOrder(TxtNomorSeri, TxtNamaPembeli);
    setTabOrder(TxtNamaPembeli, TxtAlamatPembeli);
    setTabOrder(TxtAlamatPembeli, TxtNomorHPPembeli);
    setTabOrder(TxtNomorHPPembeli, TxtHargaJual);
    setTabOrder(TxtHargaJual, CmdSimpan);

    // textChanged is sent for setText as well as for typing, so a serial put in by code is looked
    // up too. Typing ABC makes three lookups, for A, AB and ABC, and the boxes follow the last.
    connect(TxtNomorSeri, &QLineEdit::textChanged, this, &CcPenjualanInput::TampilkanDataBarang);
    connect(CmdCari, &QPushButton::clicked, this, &CcPenjualanInput::CmdCari_Click);
    connect(CmdSaranHargaJual, &QPushButton::clicked, this, &CcPenjualanInput::CmdSaranHargaJual_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CcPenjualanInput::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcPenjualanInput::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcPenjualanInput::CmdKeluar_Click);
    connect(TxtHargaJual, &QLineEdit::textChanged, this, &CcPenjualanInput::TxtHargaJual_Change);
    connect(TxtSaranHargaJual, &QLineEdit::textChanged, this, &CcPenjualanInput::TxtSaranHargaJual_Change);
    connect(TxtStruk, &QComboBox::activated, this, &CcPenjualanInput::TxtStruk_Click);
}

void CcPenjualanInput::Form_Load()
{
    TxtStruk->setEditText(ReceiptSizeSetting());
}

// m_kode and the three unit boxes are changed together or not at all, so the key belongs to the
// unit shown. Keep it so when adding a box, because the sale is recorded by the key and not by
// what the boxes say.
void CcPenjualanInput::TampilkanDataBarang()
{
    // Nothing is sold without a serial; a blank box needs no lookup.
    UnitLookup lookup;
    // An ok lookup without a row sends a blank serial down the same path as one that finds
    // nothing: the boxes and the key are emptied.
    if (TrimBlanks(TxtNomorSeri->text()).isEmpty())
        lookup.ok = true;
    else
        lookup = FindUnsoldUnit(DatabaseConnection(), TxtNomorSeri->text());
    if (lookup.ok) {
        if (lookup.row) {
            FillTextBox(TxtNamaBarang, lookup.row->namaBarang);
            TxtDeskripsiBarang->setPlainText(lookup.row->deskripsiBarang);
            FillTextBox(TxtKondisiBarang, lookup.row->kondisiBarang);
            m_kode = lookup.row->kode;
        } else {
            TxtNamaBarang->clear();
            TxtDeskripsiBarang->clear();
            TxtKondisiBarang->clear();
            m_kode.clear();
        }
    }
    // The suggestion was worked out for the unit shown before, so it is dropped whatever the
    // lookup gave. The next press of the show button works out a new one.
    TxtSaranHargaJual->setText(QString());
}

void CcPenjualanInput::CmdCari_Click()
{
    TxtNomorSeri->setFocus();
    CcPenjualanInputCari::ShowWindow(this);
    // While the picker is up this form takes no input, so the serial cannot be changed, nor the
    // sale saved, behind it.
    setEnabled(false);
}

// The box's echo mode is itself the record of whether the price is hidden; there is no separate
// flag to keep in step with it.
bool CcPenjualanInput::SaranHargaJualMasked() const
{
    return TxtSaranHargaJual->echoMode() == QLineEdit::Password;
}

void CcPenjualanInput::CmdSaranHargaJual_Click()
{
    // Read anew at each press and not kept, so changed percentages count from the next press on.
    const MarkupPercentages markups = ReadMarkupPercentages(DatabaseConnection());
    // The price of the unit on screen, not of whichever unit the serial finds now.
    double cost = 0;
    // The cost stays 0 when no unit is on screen or its row is not found, and the suggestion is
    // then worked out from 0.
    if (!m_kode.isEmpty()) {
        const UnitLookup unit = FindUnit(DatabaseConnection(), m_kode);
        if (unit.row)
            cost = UnitCost(*unit.row);
    }
    // Worked out on every press, for hiding as well as showing, and put in before the mask comes
    // off, so an older figure is not uncovered.
    TxtSaranHargaJual->setText(SuggestedPriceText(cost, TxtKondisiBarang->text(), markups));
    // The button's caption names what the next press will do: it reads Hide while the price can be
    // read.
    if (SaranHargaJualMasked()) {
        TxtSaranHargaJual->setEchoMode(QLineEdit::Normal);
        CmdSaranHargaJual->setText(QStringLiteral("Hide"));
        LblSaranHargaJual->show();
    } else {
        TxtSaranHargaJual->setEchoMode(QLineEdit::Password);
        CmdSaranHargaJual->setText(QStringLiteral("Show"));
        LblSaranHargaJual->hide();
    }
    // setText sends no textChanged when the text is the same as before, so the words are brought
    // up to date here in any case.
    TxtSaranHargaJual_Change();
}

void CcPenjualanInput::TxtHargaJual_Change()
{
    // The receipt prints this label's text, so it has to follow every change of the price.
    ShowAmountInWords(LblHargaJual, TxtHargaJual->text());
}

void CcPenjualanInput::TxtSaranHargaJual_Change()
{
    ShowAmountInWords(LblSaranHargaJual, TxtSaranHargaJual->text());
}

// The first check that fails ends the save with its own message. The buyer's boxes are checked for
// length only, so a sale without a buyer's name is not stopped here.
void CcPenjualanInput::CmdSimpan_Click()
{
    if (TrimBlanks(TxtNomorSeri->text()).isEmpty())
        return RefuseEntry(this, QStringLiteral("Nomor seri silakan diisi atau dipilih ! "), TxtNomorSeri);
    // The name box is read-only, so a blank one means that no unit was found for the serial. The
    // key is tested as well because SaveSale goes by it alone.
    if (TrimBlanks(TxtNamaBarang->text()).isEmpty() || m_kode.isEmpty())
        return RefuseEntry(this, QStringLiteral("Nonor seri yang diisikan belum sesuai dengan data di database "), TxtNomorSeri);
    // The agreed price is not compared with the suggested one; a sale below the suggestion goes
    // through.
    if (const QString refused = AmountCheckMessage(QStringLiteral("Harga jual"), TxtHargaJual->text(), AmountBox::Price);
        !refused.isEmpty())
        return RefuseEntry(this, refused, TxtHargaJual);
    // Only the buyer's texts need a length check: SaleEntry carries no serial and no unit details,
    // as those are in the database already.
    if (!FitsTextColumn(TxtNamaPembeli->text()))
        return RefuseEntry(this, TooLongMessage(QStringLiteral("Nama pembeli"), TextColumnLength), TxtNamaPembeli);
    if (!FitsTextColumn(TxtNomorHPPembeli->text()))
        return RefuseEntry(this, TooLongMessage(QStringLiteral("Nomor HP pembeli"), TextColumnLength), TxtNomorHPPembeli);
    if (!FitsLongTextColumn(TxtAlamatPembeli->text()))
        return RefuseEntry(this, LongTextTooLongMessage(QStringLiteral("Alamat pembeli")), TxtAlamatPembeli);
    if (!ConfirmSave(this))
        return;
    SIMPANDATABASE();
}

bool CcPenjualanInput::SIMPANDATABASE()
{
    const SaleEntry entry{.hargaJual = TxtHargaJual->text(),
                          .namaPembeli = TxtNamaPembeli->text(),
                          .alamatPembeli = TxtAlamatPembeli->text(),
                          .nomorHPPembeli = TxtNomorHPPembeli->text()};
    // The sale is recorded under the unit's existing key, so the day is enough here, whereas a
    // purchase needs the time to the second to make its key.
    const WriteOutcome outcome = SaveSale(DatabaseConnection(), m_kode, entry, Today());
    switch (outcome.result) {
    case WriteResult::Stored:
        break;
    case WriteResult::NoRow:
        // Sold at another terminal since it was shown (or no longer there):
        // the boxes show what the serial finds now.
        MsgBox({.text = QStringLiteral("Transaksi tidak tersimpan: barang ini sudah terjual atau sudah tidak ada "
                                       "di database. "),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        // If the serial no longer finds an unsold unit, this empties m_kode, and another press of
        // SIMPAN is refused before it reaches the database.
        TampilkanDataBarang();
        return false;
    // The boxes and m_kode are left alone, so another try aims at the same unit.
    default:
        MsgBox({.text = QStringLiteral("Transaksi tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    MsgBox({.text = QStringLiteral("Pencatatan transaksi penjualan barang berhasil disimpan ! "),
            .title = QString(),
            .icon = MsgIcon::Information,
            .parent = this});
    // Does nothing when no sale list is open.
    Run(Shell().RefreshSaleList);
    DisableIsian();
    return true;
}

// With the serial box disabled the unit can no longer change, so receipts printed from here on
// show the sale that was stored. The size box, CETAK and KELUAR stay usable, so the same sale can
// be printed in more than one size.
void CcPenjualanInput::DisableIsian()
{
    for (QWidget* control : std::initializer_list<QWidget*>{CmdCari, CmdSaranHargaJual, TxtNomorSeri, TxtNamaBarang,
                                                            TxtKondisiBarang, TxtDeskripsiBarang, TxtNamaPembeli,
                                                            TxtAlamatPembeli, TxtNomorHPPembeli, TxtHargaJual, CmdSimpan})
        control->setEnabled(false);
    CmdCetak->setEnabled(true);
}

void CcPenjualanInput::CmdCetak_Click()
{
    const QString size = TxtStruk->currentText();
    // The size box can be typed in, so case is ignored and anything unknown falls to the small
    // receipt: besar prints BESAR, while a blank or misspelt size prints KECIL.
    if (size.compare(QLatin1String("SEDANG"), Qt::CaseInsensitive) == 0)
        CetakStrukSEDANG();
    else if (size.compare(QLatin1String("BESAR"), Qt::CaseInsensitive) == 0)
        CetakStrukBESAR();
    else
        CetakStrukKECIL();
}

// The three print methods differ only in the size they pass on; each reads the boxes anew through
// receiptData.
void CcPenjualanInput::CetakStrukKECIL()
{
    CetakStrukKePrinter(receiptData(), ReceiptSize::Kecil);
}

void CcPenjualanInput::CetakStrukSEDANG()
{
    CetakStrukKePrinter(receiptData(), ReceiptSize::Sedang);
}

void CcPenjualanInput::CetakStrukBESAR()
{
    CetakStrukKePrinter(receiptData(), ReceiptSize::Besar);
}

SaleReceiptData CcPenjualanInput::receiptData() const
{
    // The receipt prints the boxes as they stand, saved or not.
    return {.namaPembeli = TxtNamaPembeli->text(),
            .alamatPembeli = TxtAlamatPembeli->text(),
            .nomorHPPembeli = TxtNomorHPPembeli->text(),
            .nomorSeri = TxtNomorSeri->text(),
            .namaBarang = TxtNamaBarang->text(),
            .deskripsiBarang = TxtDeskripsiBarang->toPlainText(),
            .kondisiBarang = TxtKondisiBarang->text(),
            .hargaJual = TxtHargaJual->text(),
            .hargaJualTerbilang = LblHargaJual->text()};
}

void CcPenjualanInput::CmdKeluar_Click()
{
    // Leads to closeEvent, where the picker is unloaded and the main window enabled.
    close();
}

void CcPenjualanInput::TxtStruk_Click()
{
    // The size is stored as soon as it is chosen, even if nothing is printed, and Form_Load shows
    // it at the next opening.
    SaveReceiptSize(TxtStruk->currentText());
    if (CmdCetak->isEnabled())
        CmdCetak->setFocus();
}

void CcPenjualanInput::closeEvent(QCloseEvent* event)
{
    // The picker belongs to this form and goes with it.
    CcPenjualanInputCari::Unload();
    // The main window is enabled while this one is still up, so that it can take the activation
    // when this one goes.
    SetMainWindowEnabled(true);
    event->accept();
    Form::closeEvent(event);
}
