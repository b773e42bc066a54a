/*
 * Signs an operator in before the main window opens. ShowWindow prepares the database and goes
 * straight to the main window when no operator is stored; otherwise it brings up the login window,
 * whose Form_Load fills the list of names. CekNamaDanPassword tests the entry against the operator
 * table, records the name in Globals::CurrentOperatorName and opens the main window, while Batal
 * ends the program. The flag s_prepared tells Form_Load that ShowWindow has already done the
 * database work.
 */
#include "shell/frmlogin.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/password.h"
#include "foundation/regionalsettings.h"
#include "foundation/schema.h"
#include "platform/choicebox.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/passwordbox.h"
#include "platform/programexit.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "shell/frmutama.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {

QLabel* loginLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    label->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: transparent;"));
    return label;
}

// Changes a copy of the button's palette and sets it back, so the other colours stay as they are.
void setButtonFace(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

} // namespace

namespace {

// What a sign-in needs of the database before anything is shown: the tables
// come first, so that on a new database the operator list is read from a
// table that exists and "no operator" is known, not guessed.
void PrepareSignIn()
{
    // The connection has to exist before the tables are created, and the tables before columns are
    // added to them.
    CheckRegionalSettings();
    ConnectDatabase();
    CreateAccessTables();
    AddMissingColumns();
}

// True only when the operator table was read and holds nobody.
bool NoOperatorStored()
{
    QSqlQuery query(DatabaseConnection());
    query.setForwardOnly(true);
    // A query that fails gives false, so the login window is loaded and TampilkanUserName reports
    // the error there.
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tbl::MASTERUSER))) && query.next()
           && query.value(0).toLongLong() == 0;
}

} // namespace

void frmLogin::ShowWindow()
{
    // A window that is already loaded is only shown and raised again, without new database work.
    if (!IsLoaded()) {
        PrepareSignIn();
        // Nobody to sign in: the main window opens at once, and the sign-in
        // window is never built.
        if (NoOperatorStored()) {
            // Cleared before the main window opens, so that it starts with no operator's name.
            Globals::CurrentOperatorName.clear();
            FrmUtama::ShowWindow();
            return;
        }
        // Set before Instance(), because loading the window runs Form_Load, which reads the flag.
        s_prepared = true;
    }
    frmLogin* window = Instance();
    // The load can itself find the operator table empty and open the main window; the login window
    // must then stay hidden.
    if (!window || window->openedMainWindowAtLoad())
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

frmLogin::frmLogin()
    : Form(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Login User"));
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, 6870, 2685, NoFrame);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    SetBackColor(Frame1, QColor(255, 128, 0));
    PlaceTwips(Frame1, 120, 120, 6615, 2415);

    // Each panel's place counts from its parent. The name box at 1920 in Picture2 lies 1920 + 0 +
    // 120 + 120 = 2160 twips from the window's left edge, and so does the Login button at 1920 in
    // Picture1.
    Picture1 = new Form(Frame1);
    PlaceTwips(Picture1, 120, 120, 6405, 2175);
    Picture2 = new Form(Picture1);
    PlaceTwips(Picture2, 0, 240, 6375, 1335);

    Label2 = loginLabel(QStringLiteral("User Name"), Picture2);
    PlaceTwips(Label2, 480, 240, 1335, 375);
    TxtNama = new QComboBox(Picture2);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    // The name is signed in as typed, never completed to another operator's.
    ConfigureChoiceBox(TxtNama);
    TxtNama->setFont(WinFont(QStringLiteral("MS Sans Serif"), 12, true));
    TxtNama->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    PlaceTwips(TxtNama, 1920, 120, 2775, 420);

    Label3 = loginLabel(QStringLiteral("Password"), Picture2);
    PlaceTwips(Label3, 480, 720, 1215, 375);
    TxtPassword = new QLineEdit(Picture2);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    ShowAsPassword(TxtPassword);
    TxtPassword->setFont(WinFont(QStringLiteral("MS Sans Serif"), 13.5));
    TxtPassword->setStyleSheet(QStringLiteral("background: white;"));
    PlaceTwips(TxtPassword, 1920, 720, 2775, 400);

    CmdLogin = new QPushButton(QStringLiteral("Login"), Picture1);
    CmdLogin->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    PlaceTwips(CmdLogin, 1920, 1680, 1215, 375);
    CmdBatal = new QPushButton(QStringLiteral("Batal"), Picture1);
    CmdBatal->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    PlaceTwips(CmdBatal, 3360, 1680, 1215, 375);

    setTabOrder(TxtNama, TxtPassword);
    setTabOrder(TxtPassword, CmdLogin);
    setTabOrder(CmdLogin, CmdBatal);

    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CekNamaDanPassword);
    connect(TxtPassword, &QLineEdit::returnPressed, this, &frmLogin::CekNamaDanPassword);
    connect(CmdBatal, &QPushButton::clicked, this, &frmLogin::CmdBatal_Click);
    // A window left without its answer would leave the program running
    // with no window: the window manager's close is "Batal".
    setWindowManagerClose([this] { CmdBatal_Click(); });
    // The signal comes only from a choice by the user, so filling the list in TampilkanUserName
    // does not move the focus.
    connect(TxtNama, &QComboBox::activated, this, [this](int) { TxtPassword->setFocus(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmLogin::Form_Load()
{
    AturSKIN();
    // Loaded through ShowWindow the database was made ready just before.
    if (!s_prepared)
        PrepareSignIn();
    // The flag holds for one load; a later load that does not come through ShowWindow prepares the
    // database itself.
    s_prepared = false;
    TampilkanUserName();
}

void frmLogin::AturSKIN()
{
    const QColor colour = RibbonBackColor(Globals::ThemeIndex);
    // The picture is made for the window's present size, so the size must be set before this runs.
    const QImage picture = RibbonLoadBackground(Globals::ThemeIndex, width(), height());
    setBackColor(colour);
    setPicture(picture);
    Picture1->setBackColor(colour);
    Picture2->setBackColor(colour);
    Picture2->setPicture(picture);
    setButtonFace(CmdLogin, colour);
    setButtonFace(CmdBatal, colour);
}

// Gives false only when the table cannot be read. True covers both a filled list and an empty
// table, for which the main window has been opened instead.
bool frmLogin::TampilkanUserName()
{
    QSqlQuery query(DatabaseConnection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(Col::Nama), QLatin1String(Tbl::MASTERUSER)))) {
        // Only a table that was read and found empty opens the program
        // without a sign-in; one that cannot be read opens nothing.
        MsgBox({.text = QStringLiteral("Data operator tidak bisa dibaca dari database, login tidak bisa dilakukan.\n")
                        + query.lastError().text(),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return false;
    }
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    if (names.isEmpty()) {
        Globals::CurrentOperatorName.clear();
        hide();
        // ShowWindow looks at this after the load and then leaves the login window hidden.
        m_openedMainWindow = true;
        FrmUtama::ShowWindow();
        return true;
    }
    TxtNama->clear();
    TxtNama->addItems(names);
    // Preselects the last name read: with three names that is index 2. The list cannot be empty
    // here.
    TxtNama->setCurrentIndex(int(names.size()) - 1);
    TxtNama->setEditText(names.last());
    return true;
}

void frmLogin::CekNamaDanPassword()
{
    const QString typed = TxtNama->currentText();
    // Trimming serves only this test; the name is looked up exactly as typed, blanks included.
    if (typed.trimmed().isEmpty()) {
        MsgBox({.text = QStringLiteral("        Isikan Username Anda         "), .title = QString(), .parent = this});
        return;
    }
    QString storedName;
    QString storedPassword;
    bool found = false;
    {
        // The inner block ends the query and frees its result before the main window opens.
        QSqlQuery query(DatabaseConnection());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?")
                          .arg(QLatin1String(Col::Nama), QLatin1String(Col::Password), QLatin1String(Tbl::MASTERUSER)));
        // Bound as a value, so an apostrophe in the typed name stays part of the name instead of
        // ending the SQL text.
        query.addBindValue(typed);
        if (query.exec() && query.next()) {
            found = true;
            storedName = query.value(0).toString();
            storedPassword = query.value(1).toString();
        }
    }
    // The name is compared once more because some databases ignore trailing blanks in an equality:
    // "budi " may find the row "budi", but the two texts differ and the login is refused. Upper
    // and lower case may differ. The password is looked at only when the name matches.
    const bool accepted = found && storedName.toLower() == typed.toLower()
                          && VerifyPassword(TxtPassword->text(), storedPassword);
    if (accepted) {
        // Takes the spelling from the table, not the one typed, and is set before the main window
        // is shown.
        Globals::CurrentOperatorName = storedName;
        FrmUtama::ShowWindow();
        // Unloaded only after the main window is up, so the program is not left without a window
        // in between.
        Unload();
        return;
    }
    // An unknown name and a wrong password get the same message, which does not tell which of them
    // was wrong.
    MsgBox({.text = QStringLiteral("         Kombinasi Nama dan Password Salah        "), .title = QString(), .parent = this});
    TxtPassword->setFocus();
}

void frmLogin::CmdBatal_Click()
{
    programExit().EndAtOnce();
}

void frmLogin::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The name is already preselected, so the password is usually the next thing to type.
    TxtPassword->setFocus();
}

void frmLogin::changeEvent(QEvent* event)
{
    // Acts when the window becomes active, not when it loses activation, so coming back from
    // another window or a message puts the cursor in the password box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        TxtPassword->setFocus();
    Form::changeEvent(event);
}
