#include "masterdata/aabaranghapus.h"

#include "foundation/approutes.h"
#include "masterdata/aabarang.h"
#include "masterdata/goodsrow.h"
#include "platform/fonts.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <algorithm>

namespace {

// A fixed dialog border and a caption add this much to the client area.
constexpr int FrameWidthTwips = 90;
constexpr int FrameHeightTwips = 435;
constexpr int ClientWidthTwips = 6270 - FrameWidthTwips;
// The width of a value label.
constexpr int ValueWidthTwips = 5055;

QLabel* confirmLabel(const QString& text, double points, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), points, bold));
    label->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    return label;
}

} // namespace

AaBarangHapus::AaBarangHapus()
    : Form(nullptr, EntryWindowFlags())
{
    setWindowTitle(QStringLiteral("Konfirmasi"));
    setWindowIcon(ProgramIcon());
    setBackColor(QColor(255, 192, 192));
    SizeTwips(this, ClientWidthTwips, 1950 - FrameHeightTwips);
    setFixedSize(size());

    const struct {
        QLabel** title;
        QLabel** value;
        const char* caption;
        int top;
        double points;
        bool bold;
    } rows[] = {{&Label1, &TxtKode, "Barcode", 120, 13.5, false},
                {&Label2, &TxtNama, "Nama", 480, 12, true},
                {&Label4, &TxtKategori, "Kategori", 840, 12, true}};
    for (const auto& row : rows) {
        *row.title = confirmLabel(QString::fromLatin1(row.caption), 12, false, this);
        PlaceTwips(*row.title, 360, row.top, 1200, 360);
        *row.value = confirmLabel(QStringLiteral("-"), row.points, row.bold, this);
        PlaceTwips(*row.value, 1560, row.top, ValueWidthTwips, 360);
    }

    CmdHapus = new PushButton(QStringLiteral("HAPUS"), this);
    CmdHapus->setBrightColour(QColor(255, 192, 192));
    PlaceTwips(CmdHapus, 1560, 1320, 1335, 495);
    CmdBatal = new PushButton(QStringLiteral("BATAL"), this);
    PlaceTwips(CmdBatal, 3600, 1320, 1335, 495);
    connect(CmdHapus, &QPushButton::clicked, this, &AaBarangHapus::CmdHapus_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &AaBarangHapus::CmdBatal_Click);
    CentreOnScreen(this);
}

void AaBarangHapus::Isi(const GoodsRow& row)
{
    const struct {
        QLabel* label;
        const std::optional<QString>& value;
    } shown[] = {{TxtKode, row.kode}, {TxtNama, row.nama}, {TxtKategori, row.kategori}};
    int width = Twips(ClientWidthTwips);
    for (const auto& item : shown) {
        if (item.value)
            item.label->setText(*item.value);
        // A long name is shown whole before its goods are deleted: its
        // label, and the window with it, grow to the right as far as it needs.
        const int needed = item.label->sizeHint().width();
        item.label->resize(std::max(Twips(ValueWidthTwips), needed), item.label->height());
        width = std::max(width, item.label->x() + needed + Twips(120));
    }
    setFixedSize(width, height());
    CentreOnScreen(this);
}

void AaBarangHapus::CmdHapus_Click()
{
    if (AaBarang* list = AaBarang::Peek())
        list->HAPUSDELETETERPILIH();
    close();
}

void AaBarangHapus::CmdBatal_Click()
{
    close();
}

void AaBarangHapus::closeEvent(QCloseEvent* event)
{
    SetMainWindowEnabled(true);
    event->accept();
    Forget();
    Form::closeEvent(event);
}
