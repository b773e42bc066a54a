#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The main window's commands: each ribbon key opens the window that carries
// it out. The table of keys is in dispatch.cpp; a window that gets a key adds
// its action to that key's line there.

// Runs the command of the key, compared exactly, letter case counting. A key
// that names no command, or a command whose window is not there yet, does
// nothing. True when an action ran.
bool DispatchCommand(const QString& key);

// Every key of the table, in table order.
QStringList CommandKeys();
// Whether the key's command has an action.
bool CommandHasAction(const QString& key);

// Shows an entry or settings window owned by the main window and then makes
// the main window take no input; the shown window enables it again when it
// closes. (A window over a usable main window is shown with ShowOwned.)
void ShowOwnedOverDisabledMain(QWidget* window);

// The calculator is the desktop's own unless the user names another program
// in the per-user settings (section and key below; a program name looked up
// on the path, or a full path). It is started without arguments and never
// through a shell.
inline constexpr char CalculatorSettingsSection[] = "PROGRAM";
inline constexpr char CalculatorSettingsKey[] = "Kalkulator";
inline const QStringList DesktopCalculators = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                               QStringLiteral("galculator"), QStringLiteral("xcalc")};
// The program to start: the configured one, else the first desktop calculator
// found on the path; empty when there is none.
QString FindCalculator(const QString& configured);
// False when no calculator could be started.
bool StartCalculator();
