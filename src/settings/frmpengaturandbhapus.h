#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

#include <QList>

class PushButton;
class QFrame;
class QLabel;

// "Clear Database": tools that each empty one table of the shop after a
// question, and the backup and restore of the database file. Shown over the
// disabled main window, which it enables again however it closes.
class FrmPengaturanDBHapus : public Form, public SingleWindow<FrmPengaturanDBHapus> {
    Q_OBJECT
    friend class SingleWindow<FrmPengaturanDBHapus>;

public:
    // Asks the two questions (the first one given) and, on two Yes, shows
    // the window over the disabled main window. True when it was shown.
    static bool OpenAfterQuestions(QWidget* asker, const QString& firstQuestion);

    QFrame* Frame1;
    QLabel* Header;
    QLabel* Label5;
    QLabel* A1;
    QList<QLabel*> Tools; // A1..A12
    PushButton* CmdClose;
    PushButton* CmdBackup;
    PushButton* CmdRestore;

    // Runs the tool (0 for A1): its question, then the clearing; a refused
    // clearing is told and asked again until the operator answers No.
    void RunTool(int index);

    void FungsiBackUpDatabase();
    void FungsiRestoreDatabase();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmPengaturanDBHapus();
};
