#include "shell/frmmuka.h"

#include "foundation/daydate.h"
#include "foundation/globals.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/ribbon.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "shell/drawingworker.h"
#include "shell/frmutama.h"
#include "shell/wallpaper.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTimer>

namespace {

// The desktop's picture: a picture stretched over the label, or the built-in
// picture drawn at the label's size. The built-in picture's big lettering
// takes a few milliseconds to draw, so it is drawn on a worker thread as soon
// as the label has its size, while the rest of the main window is built; the
// paint takes it from there, or draws it itself when the label's size or the
// title has changed since.
class PictureLabel final : public QLabel {
public:
    explicit PictureLabel(QWidget* parent)
        : QLabel(parent)
    {
    }
    void setBuiltIn(bool builtIn)
    {
        m_builtIn = builtIn;
        m_drawn = {};
        m_drawing.drop();
        if (builtIn)
            startDrawing();
        update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (m_builtIn)
            startDrawing();
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_builtIn) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        if (!fits(m_drawn) && m_drawing.pending() && fits(m_drawingFor))
            m_drawn = m_drawing.take();
        if (fits(m_drawn) && devicePixelRatioF() == 1.0)
            painter.drawImage(m_drawn.at, m_drawn.part);
        else
            FrmMuka::DrawBuiltInPicture(painter, size());
    }

private:
    void startDrawing()
    {
        const QSize size = this->size();
        if (size.isEmpty() || fits(m_drawn) || (m_drawing.pending() && fits(m_drawingFor)))
            return;
        // A drawing asked for a size the label no longer has is dropped.
        const QString title = Globals::ProductTitle;
        m_drawingFor = {QImage(), QPoint(), size, title};
        m_drawing.start([size, title] {
            Drawn drawn{QImage(), QPoint(), size, title};
            drawn.part = FrmMuka::BuiltInPicturePart(size, title, drawn.at);
            return drawn;
        });
    }

    bool m_builtIn = false;
    // The part of the picture with anything on it, where it goes, and the
    // label's size and product title it was drawn for.
    struct Drawn {
        QImage part;
        QPoint at;
        QSize size;
        QString title;
    };
    bool fits(const Drawn& drawn) const { return drawn.size == size() && drawn.title == Globals::ProductTitle; }

    Drawn m_drawn;
    WorkerDrawing<Drawn> m_drawing;
    Drawn m_drawingFor;
};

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

    Image1 = new PictureLabel(this);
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
    if (m_builtIn)
        static_cast<PictureLabel*>(Image1)->setBuiltIn(true);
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
    showPicture(picture);
}

void FrmMuka::AturPenampilanJam()
{
    LblLihatSekarang->setText(FormatDayDateTime(Now()));
    LblLihatSekarang->show();
}

void FrmMuka::showPicture(const QImage& picture)
{
    m_shown = picture;
    m_builtIn = false;
    static_cast<PictureLabel*>(Image1)->setBuiltIn(false);
    Image1->setPixmap(QPixmap::fromImage(picture));
}

const QImage& FrmMuka::ShownPicture() const
{
    if (m_builtIn && m_shown.isNull())
        m_shown = BuiltInPicture();
    return m_shown;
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
    QImage image(BuiltInPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawBuiltInPicture(painter, BuiltInPictureSize);
    return image;
}

void FrmMuka::DrawBuiltInPicture(QPainter& painter, const QSize& size)
{
    DrawBuiltInPicture(painter, size, Globals::ProductTitle);
}

void FrmMuka::DrawBuiltInPicture(QPainter& painter, const QSize& size, const QString& productTitle)
{
    PaintBuiltInPicture(&painter, size, productTitle);
}

QImage FrmMuka::BuiltInPicturePart(const QSize& size, const QString& productTitle, QPoint& at)
{
    // Only the part with anything on it is drawn, moved by whole pixels, so
    // that its pixels are those of the whole.
    const QRect part = PaintBuiltInPicture(nullptr, size, productTitle);
    at = part.topLeft();
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-part.topLeft());
    PaintBuiltInPicture(&painter, size, productTitle);
    return image;
}

// Draws the picture when given a painter, and gives the part of it that has
// anything on it (measured alike without a painter).
QRect FrmMuka::PaintBuiltInPicture(QPainter* painter, const QSize& size, const QString& productTitle)
{
    // The picture's places stretched to the size; the title's letters keep
    // their shape, grown with the height.
    const double across = size.width() / double(BuiltInPictureSize.width());
    const double down = size.height() / double(BuiltInPictureSize.height());
    auto place = [&](double x, double y, double width, double height) {
        return QRectF(x * across, y * down, width * across, height * down);
    };
    auto titleFont = [&](double points) { return WinFont(QStringLiteral("Verdana"), points * down, true); };

    QString title = productTitle.trimmed();
    if (title.isEmpty())
        title = QStringLiteral("SOFTWARE Merapu");
    const int split = title.indexOf(QLatin1Char(' '));
    const QString first = split > 0 ? title.left(split) : title;
    const QString second = split > 0 ? title.mid(split + 1) : QString();

    const QRectF upper = place(150, 120, 500, 90);
    const QRectF lower = place(210, 222, 380, 110);
    QRectF painted = upper;
    auto text = [&](const QRectF& place, double points, const QString& line) {
        const QFont font = titleFont(points);
        if (painter) {
            painter->setFont(font);
            painter->drawText(place, Qt::AlignCenter, line);
        }
        painted |= QFontMetricsF(font).boundingRect(place, Qt::AlignCenter, line);
    };
    if (painter) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        QPainterPath panel;
        panel.addRoundedRect(upper, 18 * across, 18 * down);
        painter->fillPath(panel, QColor(255, 128, 0, 230));
        if (!second.isEmpty()) {
            QPainterPath panel2;
            panel2.addRoundedRect(lower, 18 * across, 18 * down);
            painter->fillPath(panel2, QColor(21, 66, 139, 230));
        }
        painter->setPen(Qt::white);
    }
    text(upper, 40, first);
    if (!second.isEmpty()) {
        painted |= lower;
        text(lower, 50, second);
    }
    // A little more round the letters, for their antialiased edges.
    return painted.toAlignedRect().adjusted(-4, -4, 4, 4) & QRect(QPoint(), size);
}
