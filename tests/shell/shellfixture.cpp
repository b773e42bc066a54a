/*
 * Sets up and clears away the surroundings of a shell test: globals, routes, a temporary program
 * folder with its database, scripted messages and a recorded program end. The folder has to exist
 * before the database is connected, and the windows are unloaded before anything they may still
 * use is released. Windows delete themselves through the event queue, so opening and unloading
 * both finish with settle().
 */
#include "shellfixture.h"

#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "masterdata/aabarang.h"
#include "masterdata/aabaranghapus.h"
#include "masterdata/aabaranginput.h"
#include "masterdata/aabarangkategori.h"
#include "masterdata/aabarangsatuan.h"
#include "masterdata/aadokter.h"
#include "masterdata/aadokterinput.h"
#include "masterdata/frmkatalog.h"
#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"
#include "platform/clock.h"
#include "shell/aaabout.h"
#include "shell/frmmuka.h"
#include "shell/frmoperator.h"
#include "shell/frmpassword.h"
#include "shell/frmrubahwallpaper.h"
#include "shell/frmukeluar.h"
#include "shell/frmutama.h"
#include "shell/shellroutes.h"

#include <QApplication>
#include <QSqlQuery>

void ShellTest::SetUp()
{
    ResetGlobals();
    InstallShellRoutes();
    folder = std::make_unique<TempProgramFolder>();
    folder->makeEmptyDatabase();
    // A failed ASSERT leaves SetUp here with messages and exits still null; TearDown runs all the
    // same, and reset() on a null pointer does nothing.
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(CreateAccessTables());
    messages = std::make_unique<ScriptedMessageBox>();
    exits = std::make_unique<RecordingExit>();
}

void ShellTest::TearDown()
{
    unloadShell();
    // An empty clock replaces one a test has set, so its fixed time does not reach the next test.
    setClockForTesting({});
    exits.reset();
    messages.reset();
    folder.reset();
    ResetGlobals();
}

void ShellTest::addOperator(const QString& name, const QStringList& heldRights, const QStringList& refusedRights)
{
    QSqlQuery insert(DatabaseConnection());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(Tbl::MASTERUSER), QLatin1String(Col::Nama)));
    insert.addBindValue(name);
    ASSERT_TRUE(insert.exec());
    // Table and column names cannot be bound as SQL values, so they go into the text, while the
    // value and the operator's name are bound.
    const auto set = [&](const QString& column, const char* text) {
        QSqlQuery update(DatabaseConnection());
        update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                           .arg(QLatin1String(Tbl::MASTERUSER), column, QLatin1String(Col::Nama)));
        update.addBindValue(QString::fromLatin1(text));
        update.addBindValue(name);
        // ASSERT returns from the lambda only; the loops below carry on with the next column.
        ASSERT_TRUE(update.exec());
    };
    for (const QString& column : heldRights)
        set(column, RightTrueText);
    // Written second, so a column named in both lists ends up refused.
    for (const QString& column : refusedRights)
        set(column, RightFalseText);
}

FrmUtama* ShellTest::openMainWindow(const QString& operatorName)
{
    // Set before the window loads, so code run while it loads already finds the name.
    Globals::CurrentOperatorName = operatorName;
    FrmUtama::ShowWindow();
    settle();
    return FrmUtama::Peek();
}

void ShellTest::unloadShell()
{
    Globals::MainCloseGuard = 0;
    // The windows the ribbon opens, the questions and editors over them first.
    AaDokterHapus::Unload();
    AaDokterInput::Unload();
    AaDokter::Unload();
    FrmKatalog::Unload();
    FrmOperator::Unload();
    FrmPengaturanDBHapus::Unload();
    FrmPengaturan2::Unload();
    FrmPengaturan::Unload();
    FrmPassword::Unload();
    AaBarangKategori::Unload();
    AaBarangSatuan::Unload();
    AaBarangHapus::Unload();
    AaBarangInput::Unload();
    AaBarang::Unload();
    FrmRubahWallpaper::Unload();
    AaAbout::Unload();
    FrmUKeluar::Unload();
    FrmUtama::Unload();
    settle();
}

void ShellTest::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so they are sent here for all objects;
    // the second pass runs what the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
