#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

class PushButton;

// Lets the operator pick a JPEG picture as the desktop's new wallpaper.
class FrmRubahWallpaper : public Form, public SingleWindow<FrmRubahWallpaper> {
    Q_OBJECT
    friend class SingleWindow<FrmRubahWallpaper>;

public:
    // Shows the window owned by the given window (the main window when none).
    static void ShowOwnedBy(QWidget* owner);

    PushButton* CmdWallpaper;
    PushButton* CmdClose;

    // Asks for the picture, makes it the wallpaper and shows it on the
    // desktop at once, then closes. A cancel or a file that cannot be the
    // wallpaper leaves everything as it was and the window open.
    void FungsiRubahWallpaper();

    // The file dialog's filter.
    static QString FilterText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrmRubahWallpaper();
};
