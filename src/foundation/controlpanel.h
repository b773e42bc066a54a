#pragma once

#include <QString>
#include <QStringList>

// Opens a desktop settings tool by its applet number. Which program each
// number starts is the user's own choice, kept in the per-user settings of
// "KRM17", section "ControlPanel", key = the number (e.g. "16", the regional
// settings), value = the command line: the program and its arguments,
// separated by blanks, double quotes around one that holds blanks. Nothing is
// configured out of the box, and the command never passes through a shell.

inline constexpr char ControlPanelSettingsApp[] = "KRM17";
inline constexpr char ControlPanelSettingsSection[] = "ControlPanel";

// Starts programs apart from this one; tests install one that records.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program with the arguments, without waiting for it; false
    // when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments);
};

ProgramStarter& programStarter();
void setProgramStarter(ProgramStarter* starter); // nullptr: the real one; the caller keeps ownership

// True when the number has a command among the applets (0 to 4, 7 to 19) and
// it was started. The shell shortcuts 5 and 6, the optional applet 20 and
// every other number do nothing.
bool ShowControlPanelApplet(int number);
