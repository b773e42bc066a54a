#include "shell/frmpassword.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/operators.h"
#include "foundation/password.h"
#include "platform/choicebox.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSqlQuery>

namespace {

const QString FailureText = QStringLiteral("Eksekusi tidak dapat dijalankan..");

QLabel* nameLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    label->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    return label;
}

QLineEdit* passwordBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFont(WinFont(QStringLiteral("MS Sans Serif"), 18, true));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    ShowAsPassword(box);
    return box;
}

void tellFailure(QWidget* parent)
{
    MsgBox({.text = FailureText, .title = QString(), .parent = parent});
}

} // namespace

void FrmPassword::BringForward()
{
    FrmPassword* window = Instance();
    window->m_activation.bringForward([window] { ShowChild(window); });
}

FrmPassword::FrmPassword()
    : Form(nullptr)
{
    setWindowTitle(QStringLiteral("PASSWORD"));

    Label7 = new QLabel(QStringLiteral("PASSWORD"), this);
    Label7->setFont(WinFont(QStringLiteral("Arial Black"), 26.25, true));
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->adjustSize();
    Label7->move(Twips(240), Twips(120));

    FrameNama = new QFrame(this);
    FrameNama->setFrameShape(QFrame::StyledPanel);
    FrameNama->setAutoFillBackground(true);
    PlaceTwips(FrameNama, 240, 1080, 6855, 3360);

    Label4 = nameLabel(QStringLiteral("Nama"), FrameNama);
    PlaceTwips(Label4, 240, 300, 1800, 300);
    TxtNama = new QComboBox(FrameNama);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    ConfigureChoiceBox(TxtNama);
    TxtNama->setFont(WinFont(QStringLiteral("Verdana"), 9.75));
    TxtNama->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    PlaceTwips(TxtNama, 2160, 240, 4455, 375);

    const auto passwordLine = [this](QLabel*& label, QLineEdit*& box, const QString& caption, const char* name,
                                     int top) {
        label = nameLabel(caption, FrameNama);
        PlaceTwips(label, 240, top + 120, 1800, 300);
        box = passwordBox(FrameNama);
        box->setObjectName(QString::fromLatin1(name));
        PlaceTwips(box, 2160, top, 4455, 540);
    };
    passwordLine(Label1, TxtPasswordLama, QStringLiteral("Password Lama"), "TxtPasswordLama", 780);
    passwordLine(Label2, TxtPasswordBaru1, QStringLiteral("Password Baru"), "TxtPasswordBaru1", 1380);
    passwordLine(Label3, TxtPasswordBaru2, QStringLiteral("Password Baru"), "TxtPasswordBaru2", 1980);

    CmdRubah = new PushButton(QStringLiteral("Rubah"), FrameNama);
    PlaceTwips(CmdRubah, 2160, 2760, 1215, 375);
    CmdBatal = new PushButton(QStringLiteral("Batal"), FrameNama);
    PlaceTwips(CmdBatal, 3480, 2760, 1215, 375);
    CmdKeluar = new PushButton(QStringLiteral("Keluar"), this);
    SizeTwips(CmdKeluar, 1215, 375);

    setTabOrder(TxtPasswordLama, TxtPasswordBaru1);
    setTabOrder(TxtPasswordBaru1, TxtPasswordBaru2);
    setTabOrder(TxtPasswordBaru2, CmdRubah);
    setTabOrder(CmdRubah, CmdBatal);
    setTabOrder(CmdBatal, TxtNama);
    setTabOrder(TxtNama, CmdKeluar);

    connect(CmdRubah, &QPushButton::clicked, this, &FrmPassword::CekPasswordLamaApakahBenar);
    connect(CmdBatal, &QPushButton::clicked, this, &FrmPassword::CmdBatal_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPassword::CmdKeluar_Click);
}

void FrmPassword::Form_Load()
{
    const QColor transaksi = AaaaTheme::Colours().PictureTransaksi;
    setBackColor(transaksi);
    SetBackColor(FrameNama, transaksi);
    setPicture(RibbonLoadBackground(Globals::ThemeIndex));
    setBackColor(RibbonBackColor(Globals::ThemeIndex));
    ConnectDatabase();
    TxtNama->setEditText(Globals::CurrentOperatorName);
}

void FrmPassword::Form_Activate()
{
    TxtPasswordLama->setFocus();
    TampilkanUserName();
}

void FrmPassword::TampilkanUserName()
{
    QSqlQuery query(DatabaseConnection());
    query.setForwardOnly(true);
    QStringList names;
    if (query.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(Col::Nama), QLatin1String(Tbl::MASTERUSER))))
        while (query.next())
            names << query.value(0).toString();
    TxtNama->clear();
    TxtNama->addItems(names);
    TxtNama->setEditText(Globals::CurrentOperatorName);
}

void FrmPassword::CekPasswordLamaApakahBenar()
{
    const QString typedName = TxtNama->currentText();
    const OperatorLookup lookup = FindOperatorLogin(DatabaseConnection(), typedName);
    if (!lookup.readable || !lookup.row)
        return tellFailure(this);
    // The name must be typed as stored, letter case counting, and the current
    // password must match its one-way form.
    if (lookup.row->nama != typedName || !VerifyPassword(TxtPasswordLama->text(), lookup.row->password)) {
        MsgBox({.text = QStringLiteral(" Password Lama Salah !!!          "),
                .title = QStringLiteral("GAGAL"),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        TxtPasswordLama->setFocus();
        return;
    }
    TernyataPasswordLamaBenar(lookup.row->nama);
}

void FrmPassword::TernyataPasswordLamaBenar(const QString& storedName)
{
    if (TxtPasswordBaru1->text() != TxtPasswordBaru2->text()) {
        MsgBox({.text = QStringLiteral("     Password baru harus diketik dua kali yang sama      "),
                .title = QString(),
                .parent = this});
        return;
    }
    // The one-way form has a fixed length, so a password of any length fits.
    const QString hash = HashPassword(TxtPasswordBaru1->text());
    if (hash.isEmpty() || !StorePasswordHash(DatabaseConnection(), storedName, hash).stored())
        return tellFailure(this);
    MsgBox({.text = QStringLiteral("  Password berhasil dirubah          "),
            .title = QString(),
            .icon = MsgIcon::Information,
            .parent = this});
    TxtPasswordLama->clear();
    TxtPasswordBaru1->clear();
    TxtPasswordBaru2->clear();
    ShowDesktop();
}

void FrmPassword::CmdBatal_Click()
{
    ShowDesktop();
}

void FrmPassword::CmdKeluar_Click()
{
    ShowDesktop();
    close();
}

void FrmPassword::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    CmdKeluar->move(Twips(PixelsToTwips(width()) - 1600), Twips(PixelsToTwips(height()) - 1000));
}
