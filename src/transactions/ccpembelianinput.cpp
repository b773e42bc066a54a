/*
 * Runs the entry window for one purchase, from typed boxes to stored row to printed note.
 * CmdSimpan_Click checks the boxes and asks for confirmation, and SIMPANDATABASE writes the row. A
 * stored row refreshes the purchase list, locks the boxes and only then enables printing, so the
 * note is printed from the same boxes that were saved. While the window is open a timer ticks the
 * serial counters, from which CmdAlternatif_Click draws a substitute serial.
 */
#include "transactions/ccpembelianinput.h"

#include "foundation/amount.h"
#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"
#include "transactions/notapembelian.h"
#include "transactions/serialcounters.h"
#include "transactions/unitrow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

void CcPembelianInput::ShowWindow()
{
    CcPembelianInput* window = Instance();
    // The window is placed before it is shown, so it does not appear in one spot and jump to
    // another.
    CentreOnScreen(window);
    ShowOwned(window);
    window->TxtNomorSeri->setFocus();
}

CcPembelianInput::CcPembelianInput()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Transaksi Pembelian"));
    setWindowIcon(ProgramIcon());
    setBackColor(EntryBackColor);
    // Sizes are in twips, 1440 to the inch: at 96 dots per inch 15 twips make a pixel, and 10200
    // by 6720 comes to 680 by 448 pixels.
    SizeInnerTwips(this, 10200, 6720);

    const int captionLeft = 120;
    const int captionWidth = 3480;
    const int boxLeft = 3720;
    // The captions share one column that ends at 3600 (120 + 3480), which leaves a gap of 120
    // before the boxes at 3720.
    auto caption = [&](const QString& text, int top, int height) {
        QLabel* label = EntryCaption(text, this);
        PlaceTwips(label, captionLeft, top, captionWidth, height);
        return label;
    };

    LblNomorSeri = caption(QStringLiteral("Nomor Seri/ IMEI / Angka Unik :"), 240, 435);
    TxtNomorSeri = EntryLineEdit(this, Qt::white, true);
    PlaceTwips(TxtNomorSeri, boxLeft, 240, 4815, 435);
    CmdAlternatif = new PushButton(QStringLiteral("Alternatif"), this);
    PlaceTwips(CmdAlternatif, 8640, 270, 1335, 375);

    LblNamaBarang = caption(QStringLiteral("Nama Barang :"), 780, 435);
    TxtNamaBarang = EntryLineEdit(this, Qt::white);
    PlaceTwips(TxtNamaBarang, boxLeft, 780, 6255, 435);

    LblKondisiBarang = caption(QStringLiteral("Kondisi :"), 1320, 360);
    TxtKondisiBarang = EditableCombo({QStringLiteral("BARU"), QStringLiteral("BEKAS"), QStringLiteral("REKONDISI")}, this);
    TxtKondisiBarang->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    PlaceTwips(TxtKondisiBarang, boxLeft, 1320, 2415, 360);

    LblDeskripsiBarang = caption(QStringLiteral("Penjelasan Barang :"), 1800, 435);
    TxtDeskripsiBarang = new QPlainTextEdit(this);
    TxtDeskripsiBarang->setFont(WinFont(QStringLiteral("Verdana"), 12));
    // Tab moves on to the seller's name instead of being typed into the description, where it
    // would break the tab chain set below.
    TxtDeskripsiBarang->setTabChangesFocus(true);
    PlaceTwips(TxtDeskripsiBarang, boxLeft, 1800, 6255, 1215);

    LblNamaPenjual = caption(QStringLiteral("Nama Penjual :"), 3120, 435);
    TxtNamaPenjual = EntryLineEdit(this, PartyBackColor);
    PlaceTwips(TxtNamaPenjual, boxLeft, 3120, 6255, 435);
    LblAlamatPenjual = caption(QStringLiteral("Alamat Penjual :"), 3660, 435);
    TxtAlamatPenjual = EntryLineEdit(this, PartyBackColor);
    // The address is a single line but is checked as a long text on saving, so its box is set up
    // apart from the name and phone boxes.
    TakeLongText(TxtAlamatPenjual);
    PlaceTwips(TxtAlamatPenjual, boxLeft, 3660, 6255, 435);
    LblNomorHPPenjual = caption(QStringLiteral("Nomor HP Penjual :"), 4200, 435);
    TxtNomorHPPenjual = EntryLineEdit(this, PartyBackColor);
    PlaceTwips(TxtNomorHPPenjual, boxLeft, 4200, 3015, 435);

    LblHarga = caption(QStringLiteral("Harga Beli :"), 4740, 435);
    TxtHargaBeli = EntryLineEdit(this, AmountBackColor, true);
    PlaceTwips(TxtHargaBeli, boxLeft, 4740, 3015, 435);
    LblHargaBeli = WordsLabel(QString(), this);
    LblHargaBeli->move(Twips(boxLeft), Twips(5220));

    const int bottom = 6000;
    CmdSimpan = new PushButton(QStringLiteral("SIMPAN"), this);
    PlaceTwips(CmdSimpan, boxLeft, bottom, 1215, 375);
    CmdCetak = new PushButton(QStringLiteral("CETAK"), this);
    PlaceTwips(CmdCetak, 5040, bottom, 1215, 375);
    CmdCetak->setEnabled(false);
    TxtStruk = EditableCombo({QStringLiteral("NOTA")}, this);
    PlaceTwips(TxtStruk, 6360, bottom, 1095, 375);
    TxtFontSize = EditableCombo({QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                 QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                                 QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22")},
                                this);
    PlaceTwips(TxtFontSize, 7560, bottom, 735, 375);
    for (QComboBox* choice : {TxtStruk, TxtFontSize})
        choice->setStyleSheet(QStringLiteral("QComboBox { color: rgb(0,0,255); background: rgb(200,226,255); }"));
    CmdKeluar = new PushButton(QStringLiteral("KELUAR"), this);
    PlaceTwips(CmdKeluar, 8520, bottom, 1215, 375);

    TimerAlternatif = new QTimer(this);
    // One millisecond is a request, not a promise: timeouts come through the event loop and arrive
    // late while it is busy.
    TimerAlternatif->setInterval(1);

    // Each call puts its second widget right after its first, so the calls must run in the order
    // of the chain. CmdAlternatif, created right after the serial box, is pushed behind SIMPAN by
    // this, and Tab goes from the serial straight to the name.
    setTabOrder(TxtNomorSeri, TxtNamaBarang);
    setTabOrder(TxtNamaBarang, TxtKondisiBarang);
    setTabOrder(TxtKondisiBarang, TxtDeskripsiBarang);
    setTabOrder(TxtDeskripsiBarang, TxtNamaPenjual);
    setTabOrder(TxtNamaPenjual, TxtAlamatPenjual);
    setTabOrder(TxtAlamatPenjual, TxtNomorHPPenjual);
    setTabOrder(TxtNomorHPPenjual, TxtHargaBeli);
    setTabOrder(TxtHargaBeli, CmdSimpan);

    connect(CmdAlternatif, &QPushButton::clicked, this, &CcPembelianInput::CmdAlternatif_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CcPembelianInput::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcPembelianInput::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcPembelianInput::CmdKeluar_Click);
    connect(TxtHargaBeli, &QLineEdit::textChanged, this, &CcPembelianInput::TxtHargaBeli_Change);
    // activated is sent for the user's choice and not for setEditText, so Form_Load can fill both
    // boxes without saving the settings straight back.
    connect(TxtStruk, &QComboBox::activated, this, &CcPembelianInput::TxtStruk_Click);
    connect(TxtFontSize, &QComboBox::activated, this, &CcPembelianInput::TxtFontSize_Click);
    connect(TimerAlternatif, &QTimer::timeout, this, &CcPembelianInput::TimerAlternatif_Timer);
}

void CcPembelianInput::Form_Load()
{
    // Set as edit text rather than by list index, so a stored value that the list lacks, such as a
    // font size of 13, still shows.
    TxtStruk->setEditText(NotaStyleSetting());
    TxtFontSize->setEditText(NotaFontSizeSetting());
    TimerAlternatif->start();
}

void CcPembelianInput::TimerAlternatif_Timer()
{
    // This window ticks the counters only between Form_Load, which starts the timer, and
    // closeEvent, which stops it.
    SerialCounters::OfThisRun().Tick();
}

void CcPembelianInput::CmdAlternatif_Click()
{
    // Asked first because a Yes overwrites whatever serial has been typed.
    if (MsgBox({.text = QStringLiteral("Ingin menggunakan nomor acak sebagai alternatif Nomor Seri/IMEI/Angka Unik ?"),
                .title = QStringLiteral("Nomor Seri Alternatif"),
                .buttons = MsgButtons::YesNo,
                .icon = MsgIcon::Question,
                .parent = this})
        != MsgAnswer::Yes)
        return;
    // The drawn serial gets no exemption: on saving it passes the same blank, length and duplicate
    // checks as a typed one.
    TxtNomorSeri->setText(SerialCounters::OfThisRun().AlternativeSerial());
}

void CcPembelianInput::TxtHargaBeli_Change()
{
    // Runs on every change of the text, so the words keep up with the figure. The printed note
    // depends on this, since it takes the label's text and does not convert the amount again.
    ShowAmountInWords(LblHargaBeli, TxtHargaBeli->text());
}

// The box checks run first, then the confirmation, then the database lookup. The first failure
// ends the save with one message and names the box at fault to RefuseEntry. Nothing is written
// before SIMPANDATABASE, so any return above it leaves the entry as typed.
void CcPembelianInput::CmdSimpan_Click()
{
    const QString serial = TxtNomorSeri->text();
    // Blanks are trimmed for this test only. A serial of three blanks is refused, while one with a
    // blank at its end passes and is handed on with that blank.
    if (TrimBlanks(serial).isEmpty())
        return RefuseEntry(this, QStringLiteral("Nomor seri silakan diisi ! "), TxtNomorSeri);
    if (TrimBlanks(TxtNamaBarang->text()).isEmpty())
        return RefuseEntry(this, QStringLiteral("Nama barang silakan diisi ! "), TxtNamaBarang);
    if (TrimBlanks(TxtKondisiBarang->currentText()).isEmpty())
        return RefuseEntry(this, QStringLiteral("Kondisi barang silakan diisi ! "), TxtKondisiBarang);
    // An empty message means that the amount is accepted. The price stays text all the way into
    // the PurchaseEntry.
    if (const QString refused = AmountCheckMessage(QStringLiteral("Harga beli"), TxtHargaBeli->text(), AmountBox::Price);
        !refused.isEmpty())
        return RefuseEntry(this, refused, TxtHargaBeli);
    // The serial is part of the transaction key, so its limit is set by the key and not by a text
    // column.
    if (!SerialFitsKey(serial))
        return RefuseEntry(this, SerialTooLongMessage(), TxtNomorSeri);
    // Each row ties a text to the name used in the message and to the box to return to, so a new
    // short field needs only a row here.
    const struct {
        QString what;
        QString text;
        QWidget* box;
    } texts[] = {{QStringLiteral("Nama barang"), TxtNamaBarang->text(), TxtNamaBarang},
                 {QStringLiteral("Kondisi barang"), TxtKondisiBarang->currentText(), TxtKondisiBarang},
                 {QStringLiteral("Nama penjual"), TxtNamaPenjual->text(), TxtNamaPenjual},
                 {QStringLiteral("Nomor HP penjual"), TxtNomorHPPenjual->text(), TxtNomorHPPenjual}};
    for (const auto& field : texts)
        if (!FitsTextColumn(field.text))
            return RefuseEntry(this, TooLongMessage(field.what, TextColumnLength), field.box);
    // These two have the larger limit and come after the short texts: if both the name and the
    // description are too long, the name is reported first.
    const struct {
        QString what;
        QString text;
        QWidget* box;
    } longTexts[] = {{QStringLiteral("Deskripsi barang"), TxtDeskripsiBarang->toPlainText(), TxtDeskripsiBarang},
                     {QStringLiteral("Alamat penjual"), TxtAlamatPenjual->text(), TxtAlamatPenjual}};
    for (const auto& field : longTexts)
        if (!FitsLongTextColumn(field.text))
            return RefuseEntry(this, LongTextTooLongMessage(field.what), field.box);

    if (!ConfirmSave(this))
        return;

    // A lookup that cannot be made warns of nothing; the save goes on.
    const std::optional<std::vector<EarlierPurchase>> earlier = EarlierPurchases(DatabaseConnection(), serial);
    // The question is a warning and not a bar: after a Yes the same serial is stored once more.
    if (earlier && !earlier->empty()) {
        if (MsgBox({.text = DuplicateWarningText(serial, *earlier),
                    .title = QString(),
                    .buttons = MsgButtons::YesNo,
                    .icon = MsgIcon::Question,
                    .parent = this})
            != MsgAnswer::Yes)
            return;
    }
    SIMPANDATABASE();
}

bool CcPembelianInput::SIMPANDATABASE()
{
    // The boxes are read here without further checks, so this must be called only after those in
    // CmdSimpan_Click have passed.
    const PurchaseEntry entry{.nomorSeri = TxtNomorSeri->text(),
                              .namaBarang = TxtNamaBarang->text(),
                              .kondisiBarang = TxtKondisiBarang->currentText(),
                              .deskripsiBarang = TxtDeskripsiBarang->toPlainText(),
                              .hargaBeli = TxtHargaBeli->text(),
                              .namaPenjual = TxtNamaPenjual->text(),
                              .alamatPenjual = TxtAlamatPenjual->text(),
                              .nomorHPPenjual = TxtNomorHPPenjual->text()};
    // Now() supplies the time in the key. A serial saved at 10:15:07 and again at 10:15:08 makes
    // two rows; both at 10:15:07 give KeyExists for the second.
    const WriteOutcome outcome = AddPurchase(DatabaseConnection(), entry, Now());
    switch (outcome.result) {
    case WriteResult::Stored:
        break;
    case WriteResult::KeyExists:
        // The key holds the second of the save: the same serial saved twice
        // within one second. The form stays open for another try.
        MsgBox({.text = QStringLiteral("Transaksi tidak tersimpan: kode transaksi yang sama (nomor seri yang sama "
                                       "pada detik yang sama) sudah ada di database. Silakan simpan sekali lagi. "),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    // The boxes and SIMPAN stay enabled after a failure, so the operator can try again without
    // typing anything anew.
    default:
        MsgBox({.text = QStringLiteral("Transaksi tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    MsgBox({.text = QStringLiteral("Pencatatan transaksi pembelian barang berhasil disimpan ! "),
            .title = QString(),
            .icon = MsgIcon::Information,
            .parent = this});
    // The route does nothing when no purchase list is open.
    Run(Shell().RefreshPurchaseList);
    // Locking the boxes and SIMPAN keeps a second press from storing the same unit again under a
    // later second.
    DisableIsian();
    return true;
}

// This is one-way: nothing in the class enables the boxes again. The style and font size boxes and
// KELUAR are left out, so the note can still be adjusted and printed more than once.
void CcPembelianInput::DisableIsian()
{
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which no common type is deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{CmdAlternatif, TxtNomorSeri, TxtNamaBarang, TxtKondisiBarang,
                                                            TxtDeskripsiBarang, TxtNamaPenjual, TxtAlamatPenjual,
                                                            TxtNomorHPPenjual, TxtHargaBeli, CmdSimpan})
        control->setEnabled(false);
    CmdCetak->setEnabled(true);
}

void CcPembelianInput::CmdCetak_Click()
{
    CetakStrukNOTA();
}

void CcPembelianInput::CetakStrukNOTA()
{
    // Every style prints the same note; the boxes as they stand are its text.
    CetakNotaKePrinter({.namaPenjual = TxtNamaPenjual->text(),
                        .alamatPenjual = TxtAlamatPenjual->text(),
                        .nomorHPPenjual = TxtNomorHPPenjual->text(),
                        .nomorSeri = TxtNomorSeri->text(),
                        .namaBarang = TxtNamaBarang->text(),
                        .deskripsiBarang = TxtDeskripsiBarang->toPlainText(),
                        .kondisiBarang = TxtKondisiBarang->currentText(),
                        .hargaBeli = TxtHargaBeli->text(),
                        .hargaBeliTerbilang = LblHargaBeli->text(),
                        .ukuranFont = TxtFontSize->currentText()});
}

void CcPembelianInput::CmdKeluar_Click()
{
    // Goes through closeEvent, like the title bar's close button, so the clean-up there is not
    // repeated here.
    close();
}

void CcPembelianInput::TxtStruk_Click()
{
    SaveNotaStyle(TxtStruk->currentText());
    // Until the purchase is stored CETAK is disabled and cannot take the focus, so the focus stays
    // on the box.
    if (CmdCetak->isEnabled())
        CmdCetak->setFocus();
}

void CcPembelianInput::TxtFontSize_Click()
{
    // Stored at the moment of choice, whether or not a note is printed; Form_Load reads it back at
    // the next opening.
    SaveNotaFontSize(TxtFontSize->currentText());
    if (CmdCetak->isEnabled())
        CmdCetak->setFocus();
}

void CcPembelianInput::closeEvent(QCloseEvent* event)
{
    // Closing a Qt window by itself only hides it, so a running timer could go on ticking behind
    // it.
    TimerAlternatif->stop();
    // Done while this window is still up: on Windows, closing an owned window whose owner is
    // disabled can hand the activation to another program.
    SetMainWindowEnabled(true);
    event->accept();
    Form::closeEvent(event);
}
