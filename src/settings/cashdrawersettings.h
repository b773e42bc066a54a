#pragma once

#include <QString>
#include <QStringList>

// The port the shop's cash drawer hangs on and its opening code, as the
// settings window offers and stores them (per user, "CashDrawer").

inline constexpr char CashDrawerSection[] = "CashDrawer";
inline constexpr char CashDrawerPortKey[] = "Port";
inline constexpr char CashDrawerKodeKey[] = "Kode";

// "NO", "LPT1".."LPT25", "COM1".."COM25".
QStringList CashDrawerPorts();
// The opening codes of the drawers the shop is likely to meet, "NO" first.
QStringList CashDrawerCodes();
// The code the code box shows before anything is stored.
QString DesignedCashDrawerCode();

struct CashDrawerSettings {
    QString port;
    QString kode;
};

// The stored pair, each trimmed; "NO" for a value never stored.
CashDrawerSettings ReadCashDrawerSettings();

// The pair as it is stored: upper case, trimmed.
CashDrawerSettings StoredForm(const QString& port, const QString& kode);

// Why the pair (in its stored form) cannot be stored; empty when it can. A
// port must be one of the list, every code item a byte value (0 to 255).
QString CashDrawerProblem(const CashDrawerSettings& settings);

// Stores the pair; false when the settings could not be written.
bool StoreCashDrawerSettings(const CashDrawerSettings& settings);
