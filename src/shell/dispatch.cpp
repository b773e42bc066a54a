#include "shell/dispatch.h"

#include "foundation/approutes.h"
#include "foundation/controlpanel.h"
#include "foundation/globals.h"
#include "masterdata/aabarang.h"
#include "masterdata/aadokter.h"
#include "masterdata/frmkatalog.h"
#include "platform/usersettings.h"
#include "reports/ccpembelian.h"
#include "reports/ccpenjualan.h"
#include "reports/eelaporanbarangbelumlaku.h"
#include "reports/eelaporanlabarugi.h"
#include "settings/frmpengaturan2.h"
#include "shell/aaabout.h"
#include "shell/frmpassword.h"
#include "transactions/ccpembelianinput.h"
#include "transactions/ccpenjualaninput.h"
#include "transactions/ccvas.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

using Action = void (*)();

struct Command {
    const char* key;
    Action action; // nullptr: its window is not in the program yet
};

// One line per key. A child window is brought forward inside the main
// window (ShowChild / its BringForward); an entry or settings window is shown
// with ShowOwnedOverDisabledMain.
const Command Commands[] = {
    // goods list: AaBarang brought forward
    {"barang", [] { AaBarang::BringForward(); }},
    // contacts list: AaDokter brought forward
    {"dokter", [] { AaDokter::BringForward(); }},
    // the purchase list comes forward, the purchase entry over the disabled main window
    {"pembelian", [] {
         CcPembelian::BringForward();
         CcPembelianInput::ShowWindow();
         SetMainWindowEnabled(false);
     }},
    // the sale list comes forward, the sale entry over the disabled main window
    {"penjualan", [] {
         CcPenjualan::BringForward();
         CcPenjualanInput::ShowWindow();
         SetMainWindowEnabled(false);
     }},
    // units with their value-added costs
    {"vas", [] { CcVAS::BringForward(); }},
    // price catalogue FrmKatalog, a top-level window of its own (no owner),
    // the main window staying usable
    {"katalog", [] { FrmKatalog::ShowWindow(); }},
    // profit-and-loss report: EeLaporanLabaRugi brought forward
    {"laporanlabarugi", [] { EeLaporanLabaRugi::BringForward(); }},
    // unsold-units report: EeLaporanBarangBelumLaku brought forward
    {"laporanbarangbelumlaku", [] { EeLaporanBarangBelumLaku::BringForward(); }},
    {"kalkulator", [] { StartCalculator(); }},
    // password change: FrmPassword brought forward
    {"password", [] { FrmPassword::BringForward(); }},
    // short settings window FrmPengaturan2 over the disabled main window
    {"pengaturan", [] { ShowOwnedOverDisabledMain(FrmPengaturan2::Instance()); }},
    // the main window stays usable under the about box
    {"about", [] { ShowOwned(AaAbout::Instance()); }},
};

const Command* findCommand(const QString& key)
{
    for (const Command& command : Commands)
        if (key == QLatin1String(command.key))
            return &command;
    return nullptr;
}

} // namespace

bool DispatchCommand(const QString& key)
{
    const Command* command = findCommand(key);
    if (!command || !command->action)
        return false;
    command->action();
    return true;
}

QStringList CommandKeys()
{
    QStringList keys;
    for (const Command& command : Commands)
        keys << QLatin1String(command.key);
    return keys;
}

bool CommandHasAction(const QString& key)
{
    const Command* command = findCommand(key);
    return command && command->action;
}

void ShowOwnedOverDisabledMain(QWidget* window)
{
    if (!window)
        return;
    ShowOwned(window);
    SetMainWindowEnabled(false);
}

QString FindCalculator(const QString& configured)
{
    const QString wanted = configured.trimmed();
    if (!wanted.isEmpty()) {
        if (wanted.contains(QLatin1Char('/'))) {
            const QFileInfo file(wanted);
            return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
        }
        return QStandardPaths::findExecutable(wanted);
    }
    for (const QString& name : DesktopCalculators) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool StartCalculator()
{
    const QString configured = GetSetting(Globals::RegistryAppName, QLatin1String(CalculatorSettingsSection),
                                          QLatin1String(CalculatorSettingsKey));
    const QString program = FindCalculator(configured);
    if (program.isEmpty())
        return false;
    return programStarter().startDetached(program, {});
}
