/*
 * Asks whether the chosen goods are to be deleted, showing their code, name and category. Isi
 * fills the labels from the row that the list window has read. "HAPUS" deletes nothing itself but
 * calls the open list window, which deletes the goods of its selected row. Both buttons end in
 * close, and closeEvent gives the main window back.
 */
#include "masterdata/aabaranghapus.h"

#include "foundation/approutes.h"
#include "masterdata/aabarang.h"
#include "masterdata/deletequestion.h"
#include "masterdata/goodsrow.h"
#include "platform/fonts.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

// A value label's least size and the buttons' top.
constexpr QuestionLayout Layout{5055, 360, 1320};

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
    SizeFromOuterTwips(this, 6270, 1950);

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
    // Each value starts as a dash, which stays when the goods were not found and Isi is not
    // called.
    for (const auto& row : rows) {
        *row.title = confirmLabel(QString::fromLatin1(row.caption), 12, false, this);
        PlaceTwips(*row.title, 360, row.top, 1200, 360);
        *row.value = confirmLabel(QStringLiteral("-"), row.points, row.bold, this);
        PlaceTwips(*row.value, 1560, row.top, Layout.valueWidthTwips, Layout.valueHeightTwips);
    }

    CmdHapus = new PushButton(QStringLiteral("HAPUS"), this);
    CmdHapus->setBrightColour(QColor(255, 192, 192));
    PlaceTwips(CmdHapus, 1560, Layout.buttonsTopTwips, 1335, 495);
    CmdBatal = new PushButton(QStringLiteral("BATAL"), this);
    PlaceTwips(CmdBatal, 3600, Layout.buttonsTopTwips, 1335, 495);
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
    // A long name is shown whole before its goods are deleted, as far as the
    // screen allows. A value the row does not hold leaves the label as it was.
    QList<std::pair<QLabel*, QString>> values;
    // A missing value falls back on the label's tooltip, or on its text when there is no tooltip.
    // With no category in the row, a fresh window thus goes on showing the dash.
    for (const auto& item : shown)
        values.append({item.label, item.value ? *item.value
                                              : (item.label->toolTip().isEmpty() ? item.label->text()
                                                                                 : item.label->toolTip())});
    ShowQuestionValues(this, values, {CmdHapus, CmdBatal}, Layout);
    // The window may have grown for a long value, so it is centred a second time.
    CentreOnScreen(this);
}

void AaBarangHapus::CmdHapus_Click()
{
    // Peek gives null when no list window is open; nothing is deleted then and the question just
    // closes. Otherwise the result is told before the close, while the main window is still
    // disabled.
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
    // Enabled before this window goes, so that the main window can take the activation back.
    SetMainWindowEnabled(true);
    event->accept();
    Forget();
    Form::closeEvent(event);
}
