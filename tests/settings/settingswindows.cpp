#include "settingsfixture.h"

#include "settings/frmpengaturan.h"
#include "settings/frmpengaturan2.h"
#include "settings/frmpengaturandbhapus.h"

void SettingsTest::closeWindows()
{
    FrmPengaturanDBHapus::Unload();
    FrmPengaturan2::Unload();
    FrmPengaturan::Unload();
    settle();
}
