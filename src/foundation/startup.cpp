/*
 * Sets the default globals, lets the command line replace the database type, then opens the
 * database on one of two roads and goes on to the login. A road that cannot connect opens its
 * settings window instead and stops there. SetStartupGlobals has to run before ApplyCommandLine,
 * as it would overwrite a type chosen there.
 */
#include "foundation/startup.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/frmlokasidatabase.h"
#include "foundation/frmservermysql.h"
#include "foundation/globals.h"
#include "foundation/schema.h"
#include "platform/messagebox.h"
#include "platform/programexit.h"
#include "platform/theme.h"

void SetStartupGlobals()
{
    Globals::ThemeIndex = 1;
    AaaaTheme::Load(Globals::ThemeIndex);
    Globals::RegistryAppName = QStringLiteral("KRM17");
    Globals::ProductTitle = QStringLiteral("SOFTWARE Merapu");
    Globals::VersionText = QStringLiteral("  Versi 10 Maret 2012");
    Globals::DatabaseType = QStringLiteral("access");
}

void ApplyCommandLine(const QStringList& arguments)
{
    // Counting starts at 1 because the first argument is by convention the program's own path. A
    // repeated option is simply assigned again, so the last one counts.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--database-type") && i + 1 < arguments.size())
            Globals::DatabaseType = arguments[++i];
        else if (argument.startsWith(QLatin1String("--database-type=")))
            Globals::DatabaseType = argument.mid(int(sizeof("--database-type=")) - 1);
    }
}

void RunStartup()
{
    if (IsMySqlRoad())
        StartWithMySql();
    else
        StartWithAccess();
}

void StartWithAccess()
{
    ReadDatabaseIni();
    if (!ConnectDatabase()) {
        FrmLokasiDatabase::ShowWindow();
        return;
    }
    Run(Shell().ShowLogin);
}

void StartWithMySql()
{
    ReadMySqlSettings();
    PrepareMySqlDatabase();
}

void PrepareMySqlDatabase()
{
    if (!OpenMySqlServer()) {
        FrmServerMySQL::Unload();
        FrmServerMySQL::ShowWindow(QStringLiteral("Server MySQL tidak bisa dihubungi: ") + LastConnectionError());
        return;
    }
    // The server is reached before its database is opened, so the database can be created in
    // between; the connection that follows shows whether it can be used.
    CreateMySqlDatabase();
    // Without its database the program can do nothing on the server: the
    // operator is sent back to the server settings with the reason.
    if (!ConnectDatabase()) {
        FrmServerMySQL::Unload();
        FrmServerMySQL::ShowWindow(QStringLiteral("Database %1 tidak bisa dibuka: %2")
                                       .arg(Globals::MySqlDatabaseName, LastConnectionError()));
        return;
    }
    CreateMySqlTables();
    AddMissingColumns();
    FrmServerMySQL::Unload();
    Run(Shell().ShowLogin);
}

void ReportConnectionFailure()
{
    MsgBox({.text = QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "),
            .title = QStringLiteral("Koneksi Gagal"),
            .buttons = MsgButtons::Ok,
            .icon = MsgIcon::Exclamation});
    programExit().StartNewInstance();
    // The new instance is started first, since nothing could be started once this process has
    // ended.
    programExit().EndAtOnce();
}

