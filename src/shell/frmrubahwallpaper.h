#pragma once

#include "platform/form.h"

class PushButton;

// Lets the operator pick a JPEG picture as the desktop's new wallpaper.
class FrmRubahWallpaper : public Form {
    Q_OBJECT
public:
    static FrmRubahWallpaper* Instance(); // loads the window when it is not loaded
    static FrmRubahWallpaper* Peek();
    static bool IsLoaded();
    static void Unload();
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
