/*
 * Guards, shows and runs the destructive database work: emptying single tables, and copying or
 * replacing the database file. OpenAfterQuestions is the guarded way in and disables the main
 * window; closeEvent enables it again. The constructor makes one clickable label for each entry of
 * ClearingTools, and the label's position in Tools is the index that eventFilter passes to
 * RunTool. Backup and restore work on the file at Globals::AccessDatabasePath and offer no button
 * when the database is on a server.
 */
#include "settings/frmpengaturandbhapus.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "platform/clock.h"
#include "platform/filedialog.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "settings/databasebackup.h"
#include "settings/settingswidgets.h"
#include "settings/tableclearing.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// Each question must be answered Yes before anything happens: a No to either returns false with no
// window shown and the main window still in its former state.
bool FrmPengaturanDBHapus::OpenAfterQuestions(QWidget* asker, const QString& firstQuestion)
{
    if (!AskYesNo(asker, firstQuestion, QStringLiteral("Peringatan"), MsgIcon::Exclamation, true))
        return false;
    if (!AskYesNo(asker,
                  QStringLiteral("Klik YES untuk melanjutkan masuk ke manage database, klik NO untuk membatalkan "),
                  QString(), MsgIcon::None, true))
        return false;
    ShowOwned(Instance());
    SetMainWindowEnabled(false);
    return true;
}

FrmPengaturanDBHapus::FrmPengaturanDBHapus()
    : Form(nullptr, EntryWindowFlags())
{
    setObjectName(QStringLiteral("FrmPengaturanDBHapus"));
    setWindowTitle(QString());
    setWindowIcon(ProgramIcon());
    setBackColor(QColor(192, 192, 192));
    setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    SizeInnerTwips(this, 4995, 1830);

    // The panel clips what lies below its edge: only the first tool shows.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    SetBackColor(Frame1, SettingsBackColor);
    // The height of 975 decides which tools can be seen. The first label starts at 600, the second
    // already at 960, and the third at 1320 lies wholly outside.
    PlaceTwips(Frame1, 0, 0, 5040, 975);

    Header = new QLabel(Frame1);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setScaledContents(true);
    // The picture is requested in the label's own size, 5040 by 435 twips, so the two sizes should
    // change together. Label5 is created later and therefore lies above it, with a transparent
    // background that lets the picture through.
    Header->setPixmap(QPixmap::fromImage(RibbonLoadBackground(Globals::ThemeIndex, Twips(5040), Twips(435))));
    PlaceTwips(Header, 0, 0, 5040, 435);

    Label5 = new QLabel(QStringLiteral("Clear Database"), Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(WinFont(QStringLiteral("Verdana"), 12, true));
    Label5->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    PlaceTwips(Label5, 120, 120, 2295, 375);

    const QList<ClearingTool>& tools = ClearingTools();
    // Tools must keep the order of ClearingTools without gaps, because a click is turned into an
    // index into both lists. Skipping an entry here would make a label empty the table of another
    // tool.
    for (int i = 0; i < tools.size(); ++i) {
        QLabel* tool = TransparentLabel(QLatin1String(tools[i].caption), Frame1, 120, i == 0 ? 600 : 600 + 360 * i,
                                        QColor(0, 0, 255));
        tool->setObjectName(QLatin1String(tools[i].name));
        if (i > 0) {
            tool->resize(tool->width(), Twips(255));
            // Below the panel's edge it shows none of its letters: hidden,
            // it keeps its place without claiming a text on the screen.
            tool->hide();
        }
        tool->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the window watches the label's mouse events itself.
        tool->installEventFilter(this);
        Tools << tool;
    }
    // first() needs a filled list, so ClearingTools must have at least one entry.
    A1 = Tools.first();

    CmdClose = new PushButton(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    PlaceTwips(CmdClose, 1920, 1200, 1095, 375);
    CmdBackup = new PushButton(QStringLiteral("Backup Database"), this);
    CmdBackup->setObjectName(QStringLiteral("CmdBackup"));
    PlaceTwips(CmdBackup, 120, 1200, 1695, 375);
    CmdRestore = new PushButton(QStringLiteral("Restore Database"), this);
    CmdRestore->setObjectName(QStringLiteral("CmdRestore"));
    PlaceTwips(CmdRestore, 3120, 1200, 1755, 375);
    // A server is backed up with the server's own tools.
    CmdBackup->setVisible(!IsMySqlRoad());
    CmdRestore->setVisible(!IsMySqlRoad());

    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdBackup, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiBackUpDatabase);
    connect(CmdRestore, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiRestoreDatabase);

    for (PushButton* push : findChildren<PushButton*>())
        FitTextToWidth(push);
    CentreOnScreen(this);
}

// Turns the release of the left button on a tool label into a run of that tool and consumes the
// event. Other buttons, other events and objects that are not in Tools go on to Form.
bool FrmPengaturanDBHapus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The cast serves only to compare pointers; an object that is not one of the labels gives
        // -1.
        const int index = int(Tools.indexOf(static_cast<QLabel*>(watched)));
        if (index >= 0) {
            RunTool(index);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// The index must be valid for ClearingTools. The loop ends on a No, on a cleared table or on a
// missing one; only a failed clearing goes round again, and the question is then asked anew before
// the next attempt.
void FrmPengaturanDBHapus::RunTool(int index)
{
    const ClearingTool& tool = ClearingTools().at(index);
    for (;;) {
        if (!AskYesNo(this, ClearingQuestion(tool), QStringLiteral("Peringatan"), MsgIcon::Exclamation, true))
            return;
        QString why;
        switch (ClearTable(DatabaseConnection(), QLatin1String(tool.table), &why)) {
        case ClearResult::Cleared:
            MsgBox(
                {.text = tool.successText, .title = tool.successTitle, .icon = MsgIcon::Information, .parent = this});
            return;
        // A missing table will not appear by trying again, so this case ends the run instead of
        // repeating it.
        case ClearResult::MissingTable:
            Tell(this, QStringLiteral("Tabel %1 tidak ada di database ini, tidak ada data yang dihapus  ")
                           .arg(QLatin1String(tool.table)), MsgIcon::Exclamation);
            return;
        case ClearResult::Failed:
            // Nothing was deleted: the operator may try again once the
            // database is free.
            MsgBox({.text = QStringLiteral("Proses hapus gagal, tidak ada data yang terhapus (%1), silakan diulangi  ")
                                .arg(why),
                    .title = QStringLiteral("Ulangi"),
                    .parent = this});
            // This break leaves the switch only, so the loop starts over with the question.
            break;
        }
    }
}

void FrmPengaturanDBHapus::FungsiBackUpDatabase()
{
    FileDialogRequest request;
    request.save = true;
    request.suggestedName = ProposedBackupName(Today());
    request.parent = this;
    // An empty result means no file was chosen; the backup then ends without a message and before
    // BackupDatabase is called.
    const std::optional<QString> target = fileDialogService().choose(request);
    if (!target)
        return;
    const FileOutcome outcome = BackupDatabase(Globals::AccessDatabasePath, *target);
    if (!outcome.done) {
        Tell(this, outcome.message, MsgIcon::Exclamation);
        return;
    }
    Tell(this, QStringLiteral("Database berhasil dibackup"), MsgIcon::Information);
}

// The file is chosen first and both confirmations follow, so the operator agrees to a choice
// already made. RestoreDatabase is reached only after a file, a Yes and an OK.
void FrmPengaturanDBHapus::FungsiRestoreDatabase()
{
    FileDialogRequest request;
    request.mustExist = true;
    request.parent = this;
    const std::optional<QString> source = fileDialogService().choose(request);
    if (!source)
        return;
    if (!AskYesNo(this,
                  QStringLiteral(
                      "Anda akan me-Restore file database dari hasil Backup sebelumnya, Database yang ada akan dihapus "
                      "Total dan akan diganti dengan Database back up yang telah Anda pilih, untuk melanjutkan tekan "
                      "YES, untuk membatalkan tekan NO "),
                  QStringLiteral("PERINGATAN !!!"), MsgIcon::Exclamation, true))
        return;
    // Any answer other than OK cancels, and the present database has not been touched up to this
    // point.
    if (MsgBox({.text = QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   "),
                .title = QStringLiteral("Konfirmasi Ulang"),
                .buttons = MsgButtons::OkCancel,
                .icon = MsgIcon::Exclamation,
                .defaultButton = 1,
                .parent = this})
        != MsgAnswer::Ok)
        return;
    const FileOutcome outcome = RestoreDatabase(Globals::AccessDatabasePath, *source, Now());
    if (!outcome.done) {
        Tell(this, outcome.message, MsgIcon::Exclamation);
        return;
    }
    MsgBox({.text = QStringLiteral("Database berhasil di-Restore  "), .title = QStringLiteral("Berhasil"),
            .icon = MsgIcon::Information, .parent = this});
}

// Forget comes before the main window is enabled, so this instance is already given up when the
// operator can work there again.
void FrmPengaturanDBHapus::closeEvent(QCloseEvent* event)
{
    Forget();
    event->accept();
    SetMainWindowEnabled(true);
}
