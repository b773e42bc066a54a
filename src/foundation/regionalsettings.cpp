#include "foundation/regionalsettings.h"

#include <QLocale>

void CheckRegionalSettings()
{
}

void ForceEnglishRegionalSettings()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
