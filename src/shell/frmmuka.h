#pragma once

#include "platform/form.h"
#include "platform/singleinstance.h"

#include <QImage>
#include <QRect>
#include <QSize>

class QLabel;
class QPainter;
class QTimer;

// The desktop: the child window behind all others in the main window, with
// the wallpaper stretched over it and the clock at its top right. The other
// windows hand the focus back to it.
class FrmMuka : public Form, public SingleWindow<FrmMuka> {
    Q_OBJECT
    friend class SingleWindow<FrmMuka>;

public:
    // Loads the desktop when it is not loaded and makes it the active child
    // window of the main window, in front of the others.
    static FrmMuka* SetFocus();
    static FrmMuka* Show() { return SetFocus(); }

    QLabel* Image1;
    QLabel* LblLihatSekarang;
    QTimer* TimerJam;

    // Reads the wallpaper file anew; when it cannot be read as a picture the
    // desktop keeps the picture it had.
    void AturBackground();
    void AturPenampilanJam();

    // The picture the desktop shows (before stretching).
    const QImage& ShownPicture() const;
    bool ShowsBuiltInPicture() const { return m_builtIn; }

    // The picture shown when there is no wallpaper: the product's name on
    // coloured panels, transparent around them, in BuiltInPictureSize. The
    // desktop draws it straight at its own size.
    static constexpr QSize BuiltInPictureSize{800, 450};
    static QImage BuiltInPicture();
    static void DrawBuiltInPicture(QPainter& painter, const QSize& size);
    // The same for the product's title given, for drawing off the GUI thread;
    // and only the part of it that has anything on it, drawn with at set to
    // where that part goes.
    static void DrawBuiltInPicture(QPainter& painter, const QSize& size, const QString& productTitle);
    static QImage BuiltInPicturePart(const QSize& size, const QString& productTitle, QPoint& at);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FrmMuka();
    void Form_Load();
    void AturPosisi(bool withPicture);
    void showPicture(const QImage& picture);
    static QRect PaintBuiltInPicture(QPainter* painter, const QSize& size, const QString& productTitle);

    mutable QImage m_shown; // made on demand for the built-in picture
    bool m_builtIn = true;
};
