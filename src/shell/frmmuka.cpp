#include "shell/frmmuka.h"

#include "foundation/daydate.h"
#include "foundation/globals.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/ribbon.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "shell/frmutama.h"
#include "shell/wallpaper.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int ClockWidthTwips = 3615;
constexpr int ClockHeightTwips = 375;
constexpr int ClockTopTwips = 240;

} // namespace

FrmMuka* FrmMuka::SetFocus()
{
    FrmUtama* main = FrmUtama::Peek();
    // A main window that is going away takes its desktop with it.
    if (!main || main->IsClosing())
        return nullptr;
    FrmMuka* desktop = Instance();
    main->ShowChild(desktop);
    desktop->AturPosisi(false);
    return desktop;
}

FrmMuka::FrmMuka()
{
    setObjectName(QStringLiteral("FrmMuka"));
    setWindowTitle(QString());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    LblLihatSekarang = new QLabel(this);
    LblLihatSekarang->setObjectName(QStringLiteral("LblLihatSekarang"));
    LblLihatSekarang->setFont(WinFont(QStringLiteral("MS Sans Serif"), 13.5));
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    LblLihatSekarang->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblLihatSekarang->resize(Twips(ClockWidthTwips), Twips(ClockHeightTwips));
    LblLihatSekarang->hide();

    TimerJam = new QTimer(this);
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);
}

void FrmMuka::Form_Load()
{
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi);
    if (FrmUtama* main = FrmUtama::Peek()) {
        setPicture(main->RibbonBar->LoadBackground());
        setBackColor(main->RibbonBar->BackColor());
    } else {
        setPicture(RibbonLoadBackground(Globals::ThemeIndex));
        setBackColor(RibbonBackColor(Globals::ThemeIndex));
    }
    AturBackground();
    // The built-in picture is drawn only when there is no wallpaper to show.
    if (m_shown.isNull())
        showPicture(BuiltInPicture(), true);
    TimerJam->start();
}

void FrmMuka::AturBackground()
{
    // Read whole and let go of the file: the wallpaper changer replaces it
    // while the desktop shows what was read.
    QFile file(WallpaperFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return;
    showPicture(picture, false);
}

void FrmMuka::AturPenampilanJam()
{
    LblLihatSekarang->setText(FormatDayDateTime(Now()));
    LblLihatSekarang->show();
}

void FrmMuka::showPicture(const QImage& picture, bool builtIn)
{
    m_shown = picture;
    m_builtIn = builtIn;
    Image1->setPixmap(QPixmap::fromImage(picture));
}

void FrmMuka::AturPosisi(bool withPicture)
{
    LblLihatSekarang->move(width() - LblLihatSekarang->width(), Twips(ClockTopTwips));
    if (withPicture)
        Image1->setGeometry(0, 0, width(), height());
    LblLihatSekarang->raise();
}

void FrmMuka::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    AturPosisi(true);
}

QImage FrmMuka::BuiltInPicture()
{
    // Cleared memory is a transparent picture already: only the pages the
    // panels and the title touch are written, not the whole picture.
    constexpr int Width = 800;
    constexpr int Height = 450;
    constexpr qsizetype RowBytes = qsizetype(Width) * 4;
    auto* pixels = static_cast<uchar*>(std::calloc(size_t(RowBytes * Height), 1));
    QImage image = pixels ? QImage(pixels, Width, Height, RowBytes, QImage::Format_ARGB32_Premultiplied, std::free,
                                   pixels)
                          : QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    if (!pixels)
        image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QString title = Globals::ProductTitle.trimmed();
    if (title.isEmpty())
        title = QStringLiteral("SOFTWARE Merapu");
    const int split = title.indexOf(QLatin1Char(' '));
    const QString first = split > 0 ? title.left(split) : title;
    const QString second = split > 0 ? title.mid(split + 1) : QString();

    const QRectF upper(150, 120, 500, 90);
    const QRectF lower(210, 222, 380, 110);
    QPainterPath panel;
    panel.addRoundedRect(upper, 18, 18);
    painter.fillPath(panel, QColor(255, 128, 0, 230));
    if (!second.isEmpty()) {
        QPainterPath panel2;
        panel2.addRoundedRect(lower, 18, 18);
        painter.fillPath(panel2, QColor(21, 66, 139, 230));
    }
    painter.setPen(Qt::white);
    painter.setFont(WinFont(QStringLiteral("Verdana"), 40, true));
    painter.drawText(upper, Qt::AlignCenter, first);
    if (!second.isEmpty()) {
        painter.setFont(WinFont(QStringLiteral("Verdana"), 50, true));
        painter.drawText(lower, Qt::AlignCenter, second);
    }
    return image;
}
