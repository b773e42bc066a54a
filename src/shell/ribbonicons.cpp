#include "shell/ribbonicons.h"

#include "shell/drawingworker.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int Size = 32;
const QColor Ink(21, 66, 139);
const QColor Paper(250, 252, 255);
const QColor Orange(255, 140, 0);
const QColor Green(40, 150, 70);
const QColor Red(200, 40, 40);

// Drawn on a picture rather than a pixmap, so that a worker thread can draw
// them too.
QImage draw(const std::function<void(QPainter&)>& paint)
{
    QImage pixmap(Size, Size, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.5));
    paint(painter);
    return pixmap;
}

// A phone with an arrow going in (bought) or out (sold).
QImage phoneWithArrow(bool inward, const QColor& arrow)
{
    return draw([=](QPainter& p) {
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(4, 3, 15, 26), 3, 3);
        p.setBrush(QColor(176, 237, 255));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6.5, 6.5, 10, 16));
        p.setBrush(arrow);
        QPainterPath path;
        if (inward) {
            path.moveTo(31, 13);
            path.lineTo(24, 13);
            path.lineTo(24, 9);
            path.lineTo(17, 16);
            path.lineTo(24, 23);
            path.lineTo(24, 19);
            path.lineTo(31, 19);
        } else {
            path.moveTo(17, 13);
            path.lineTo(24, 13);
            path.lineTo(24, 9);
            path.lineTo(31, 16);
            path.lineTo(24, 23);
            path.lineTo(24, 19);
            path.lineTo(17, 19);
        }
        path.closeSubpath();
        p.drawPath(path);
    });
}

QImage report()
{
    return draw([](QPainter& p) {
        p.setBrush(Paper);
        p.drawRect(QRectF(6, 3, 20, 26));
        p.setPen(Qt::NoPen);
        const QColor bars[] = {Green, Orange, Ink};
        const double heights[] = {8, 14, 11};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(bars[i]);
            p.drawRect(QRectF(9 + i * 5.5, 25 - heights[i], 4, heights[i]));
        }
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(9, 7), QPointF(23, 7));
    });
}

QImage gear()
{
    return draw([](QPainter& p) {
        p.translate(16, 16);
        p.setBrush(QColor(120, 140, 170));
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-2.5, -14, 5, 7));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 9.5, 9.5);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(0, 0), 4, 4);
    });
}

QImage valueAdded()
{
    return draw([](QPainter& p) {
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(3, 3, 15, 26), 3, 3);
        p.setBrush(Green);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(22, 20), 9, 9);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(20.5, 14, 3, 12));
        p.drawRect(QRectF(16, 18.5, 12, 3));
    });
}

QImage box()
{
    return draw([](QPainter& p) {
        p.setBrush(QColor(214, 170, 110));
        QPolygonF front({QPointF(4, 11), QPointF(18, 15), QPointF(18, 30), QPointF(4, 25)});
        QPolygonF side({QPointF(18, 15), QPointF(29, 10), QPointF(29, 25), QPointF(18, 30)});
        QPolygonF top({QPointF(4, 11), QPointF(15, 6), QPointF(29, 10), QPointF(18, 15)});
        p.drawPolygon(front);
        p.setBrush(QColor(190, 145, 90));
        p.drawPolygon(side);
        p.setBrush(QColor(235, 200, 145));
        p.drawPolygon(top);
    });
}

QImage person()
{
    return draw([](QPainter& p) {
        p.setBrush(QColor(90, 140, 210));
        p.drawEllipse(QPointF(16, 10), 6, 6);
        QPainterPath body;
        body.moveTo(4, 30);
        body.cubicTo(4, 18, 28, 18, 28, 30);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QImage book()
{
    return draw([](QPainter& p) {
        p.setBrush(Red);
        p.drawRoundedRect(QRectF(6, 3, 21, 26), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(10, 7, 13, 6));
        p.setPen(QPen(Paper, 2));
        p.drawLine(QPointF(8, 4), QPointF(8, 28));
    });
}

QImage calculator()
{
    return draw([](QPainter& p) {
        p.setBrush(QColor(70, 80, 95));
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
        p.setBrush(QColor(200, 230, 200));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(9, 5, 14, 6));
        p.setBrush(Paper);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
    });
}

QImage key()
{
    return draw([](QPainter& p) {
        p.setBrush(QColor(230, 180, 40));
        p.drawEllipse(QPointF(10, 16), 7, 7);
        p.drawRect(QRectF(16, 14.5, 14, 3.5));
        p.drawRect(QRectF(25, 18, 3, 5));
        p.drawRect(QRectF(20, 18, 3, 4));
        p.setBrush(Paper);
        p.drawEllipse(QPointF(9, 16), 2.5, 2.5);
    });
}

QImage information()
{
    return draw([](QPainter& p) {
        p.setBrush(QColor(40, 110, 210));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    });
}

using DrawnIcons = QList<std::pair<int, QImage>>;

DrawnIcons drawIcons()
{
    return {
        {RibbonIcon::Laporan, report()},
        {RibbonIcon::Pengaturan, gear()},
        {RibbonIcon::Pembelian, phoneWithArrow(true, Green)},
        {RibbonIcon::Vas, valueAdded()},
        {RibbonIcon::Penjualan, phoneWithArrow(false, Orange)},
        {RibbonIcon::Barang, box()},
        {RibbonIcon::Dokter, person()},
        {RibbonIcon::Katalog, book()},
        {RibbonIcon::Kalkulator, calculator()},
        {RibbonIcon::Password, key()},
        {RibbonIcon::About, information()},
    };
}

// Icons a worker is drawing for the next MainRibbonImages; only the GUI
// thread touches this.
WorkerDrawing<DrawnIcons>& iconsBeingDrawn()
{
    static WorkerDrawing<DrawnIcons> icons;
    return icons;
}

} // namespace

void StartDrawingMainRibbonImages()
{
    if (!iconsBeingDrawn().pending())
        iconsBeingDrawn().start(drawIcons);
}

ImageList MainRibbonImages()
{
    const DrawnIcons icons = iconsBeingDrawn().pending() ? iconsBeingDrawn().take() : drawIcons();
    ImageList images;
    for (const auto& [index, icon] : icons)
        images.Add(index, QPixmap::fromImage(icon));
    return images;
}
