#include "masterdata/aadokterinput.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/filledbox.h"
#include "masterdata/aadokter.h"
#include "masterdata/aadokterwindow.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QFont entryFont()
{
    return WinFont(QStringLiteral("MS Sans Serif"), 9.75);
}

QLabel* caption(const QString& text, int left, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(entryFont());
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    label->adjustSize();
    label->move(Twips(left), Twips(top) + (Twips(360) - label->height()) / 2);
    return label;
}

QLineEdit* lineBox(int left, int top, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFont(entryFont());
    PlaceTwips(box, left, top, width, 360);
    return box;
}

QPlainTextEdit* memoBox(int top, int height, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setFont(entryFont());
    box->setTabChangesFocus(true);
    PlaceTwips(box, 1680, top, 4695, height);
    return box;
}

PushButton* entryButton(const QString& text, int left, QWidget* parent)
{
    auto* button = new PushButton(text, parent);
    button->setFont(WinFont(QStringLiteral("Tahoma"), 9));
    PlaceTwips(button, left, 4920, 1215, 375);
    return button;
}

QFrame* redLine(int top, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    SetBackColor(line, QColor(255, 0, 0));
    line->setGeometry(Twips(240), Twips(top), Twips(6360 - 240), 2);
    return line;
}

QString boxText(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void message(QWidget* parent, const QString& text, MsgIcon icon)
{
    MsgBox({.text = text, .title = QString(), .icon = icon, .parent = parent});
}

} // namespace

void AaDokterInput::ShowWindow()
{
    AaDokterInput* window = Instance();
    CentreOnScreen(window);
    ShowOwned(window);
}

void AaDokterInput::Open(Mode mode, const ContactRow* contact)
{
    AaDokterInput* entry = Instance();
    if (contact)
        entry->Isi(*contact);
    entry->SetMode(mode);
    ShowWindow();
    SetMainWindowEnabled(false);
}

AaDokterInput::AaDokterInput()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Input Data Dokter"));
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, 6840, 5745);

    caption(QStringLiteral("Kode *"), 240, 120, this);
    TxtKode = lineBox(1680, 120, 2055, this);
    caption(QStringLiteral("Nama *"), 240, 600, this);
    TxtNama = lineBox(1680, 600, 4695, this);
    caption(QStringLiteral("Alamat"), 240, 1080, this);
    TxtAlamat = memoBox(1080, 600, this);
    caption(QStringLiteral("Telpon"), 240, 1800, this);
    TxtTelpon = lineBox(1680, 1800, 4695, this);
    caption(QStringLiteral("Email"), 240, 2280, this);
    TxtEmail = lineBox(1680, 2280, 4695, this);
    caption(QStringLiteral("Kontak Person"), 240, 2760, this);
    TxtKontak = lineBox(1680, 2760, 4695, this);
    caption(QStringLiteral("Rekening"), 240, 3240, this);
    TxtRekening = lineBox(1680, 3240, 4695, this);
    caption(QStringLiteral("Keterangan"), 240, 3720, this);
    TxtKeterangan = memoBox(3720, 840, this);

    // The debt balance lies beyond the right edge, hidden: the operator can
    // neither see nor change it here.
    LblSaldoHutang = caption(QStringLiteral("Saldo Hutang"), 7080, 3600, this);
    LblSaldoHutang->hide();
    TxtSaldoHutang = lineBox(8400, 3600, 1815, this);
    TxtSaldoHutang->setEnabled(false);
    TxtSaldoHutang->hide();
    CmdHutangPiutang = new PushButton(QStringLiteral("Rubah"), this);
    PlaceTwips(CmdHutangPiutang, 10320, 3720, 1215, 375);
    CmdHutangPiutang->hide();

    Line1 = redLine(4800, this);
    Line2 = redLine(5400, this);
    CmdSimpan = entryButton(QStringLiteral("&Simpan"), 1680, this);
    CmdSimpanEdit = entryButton(QStringLiteral("&Simpan"), 1680, this);
    CmdKeluar = entryButton(QStringLiteral("&Keluar"), 4680, this);

    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtEmail);
    setTabOrder(TxtEmail, TxtKontak);
    setTabOrder(TxtKontak, TxtRekening);
    setTabOrder(TxtRekening, TxtKeterangan);

    // The window sees every key before its boxes do.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(CmdSimpan, &QPushButton::clicked, this, &AaDokterInput::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &AaDokterInput::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &AaDokterInput::CmdKeluar_Click);
    connect(CmdHutangPiutang, &QPushButton::clicked, this, &AaDokterInput::CmdHutangPiutang_Click);
}

void AaDokterInput::Form_Load()
{
    setBackColor(AaaaTheme::Colours().PictureInput);
    SetBackColor(TxtSaldoHutang, backColor());
}

QWidget* AaDokterInput::box(ContactField field) const
{
    QWidget* const boxes[ContactFieldCount] = {TxtKode,     TxtNama,        TxtAlamat,
                                               TxtTelpon,   TxtEmail,       TxtKontak,
                                               TxtRekening, TxtSaldoHutang, TxtKeterangan};
    return boxes[field];
}

void AaDokterInput::setBoxText(ContactField field, const QString& text)
{
    QWidget* target = box(field);
    if (auto* line = qobject_cast<QLineEdit*>(target))
        FillTextBox(line, text);
    else
        static_cast<QPlainTextEdit*>(target)->setPlainText(text);
}

void AaDokterInput::SetMode(Mode mode)
{
    CmdSimpan->setVisible(mode == Mode::Add);
    CmdSimpanEdit->setVisible(mode == Mode::Edit);
}

void AaDokterInput::Isi(const ContactRow& row)
{
    for (int field = 0; field < ContactFieldCount; ++field)
        if (const std::optional<QString>& value = row.values[size_t(field)])
            setBoxText(ContactField(field), *value);
    // The debt balance keeps its stored value beside its box: left alone, an
    // edit stores it again as it was, also a balance never set.
    const std::optional<QString>& debt = row.values[size_t(ContactSaldoHutang)];
    FillKeptBox(TxtSaldoHutang, debt.value_or(QString()), debt ? QVariant(*debt) : QVariant(QMetaType::fromType<QString>()));
}

ContactEntry AaDokterInput::Entry() const
{
    ContactEntry entry;
    for (int field = 0; field < ContactFieldCount; ++field)
        entry[size_t(field)] = boxText(box(ContactField(field)));
    if (const std::optional<QVariant> debt = KeptBoxValue(TxtSaldoHutang))
        entry[size_t(ContactSaldoHutang)] = debt->isNull() ? QString() : debt->toString();
    return entry;
}

void AaDokterInput::CmdSimpan_Click()
{
    save(false);
}

void AaDokterInput::CmdSimpanEdit_Click()
{
    save(true);
}

bool AaDokterInput::save(bool edit)
{
    const ContactEntry entry = Entry();
    if (const std::optional<ContactRefusal> refusal = CheckContactEntry(entry)) {
        RefuseEntry(this, refusal->message, box(refusal->field));
        return false;
    }
    WriteOutcome outcome;
    if (edit) {
        // The contact is the one selected in the list now; without one no
        // row may change.
        const AaDokter* list = AaDokter::Peek();
        if (!list || !list->HasSelection()) {
            message(this,
                    QStringLiteral("Data Dokter tidak disimpan: tidak ada Dokter yang dipilih di daftar Dokter. "),
                    MsgIcon::Exclamation);
            return false;
        }
        outcome = SaveContact(DatabaseConnection(), list->SelectedKode(), entry);
    } else {
        outcome = AddContact(DatabaseConnection(), entry);
    }
    switch (outcome.result) {
    case WriteResult::Stored:
        break;
    case WriteResult::KeyExists:
        RefuseEntry(this, QStringLiteral("Dokter dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
        return false;
    case WriteResult::NoRow:
        message(this, QStringLiteral("Data Dokter tidak disimpan: Dokter ini sudah tidak ada di database. "),
                MsgIcon::Exclamation);
        return false;
    case WriteResult::Failed:
        message(this, QStringLiteral("Data Dokter tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                MsgIcon::Exclamation);
        return false;
    }
    message(this, QStringLiteral("Data Dokter berhasil disimpan  "), MsgIcon::Information);
    if (AaDokter* list = AaDokter::Peek())
        list->IsiLV1();
    close();
    return true;
}

void AaDokterInput::CmdKeluar_Click()
{
    close();
}

void AaDokterInput::CmdHutangPiutang_Click()
{
    TxtSaldoHutang->setEnabled(true);
    SetBackColor(TxtSaldoHutang, TxtKode->palette().color(QPalette::Base));
}

bool AaDokterInput::eventFilter(QObject* watched, QEvent* event)
{
    if (ClaimCommandKey(event, "KS"))
        return true;
    if (event->type() == QEvent::KeyPress && !m_closing) {
        switch (CommandLetter(static_cast<QKeyEvent*>(event))) {
        case 'K':
            CmdKeluar_Click();
            return true;
        case 'S':
            if (!CmdSimpan->isHidden())
                CmdSimpan_Click();
            else if (!CmdSimpanEdit->isHidden())
                CmdSimpanEdit_Click();
            return true;
        default:
            break;
        }
    }
    return Form::eventFilter(watched, event);
}

void AaDokterInput::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    SetMainWindowEnabled(true);
    Forget();
    event->accept();
    Form::closeEvent(event);
}
