#pragma once

#include <gtest/gtest.h>

#include "support/databases.h"
#include "support/scripted.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class FrmUtama;

// A program folder with a database whose tables exist, the shell's routes,
// scripted message boxes and a recorded program end. Every shell window is
// gone again after each test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An operator row with the given rights set to the true text, every other
    // right column left null.
    void addOperator(const QString& name, const QStringList& heldRights,
                     const QStringList& refusedRights = {});
    // Signs the operator in (as the sign-in leaves it) and loads the main window
    // shown maximised.
    FrmUtama* openMainWindow(const QString& operatorName = QString());
    // Closes every shell window, the main window included.
    static void unloadShell();
    // Lets deferred deletions and queued events run.
    static void settle();

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<ScriptedMessageBox> messages;
    std::unique_ptr<RecordingExit> exits;
};
