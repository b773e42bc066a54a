/*
 * Runs the category editor and the unit editor from the same code; a PickEditorDesign constant
 * supplies the table, the layout, the message texts and the goods entry's refill method. Adding
 * and deleting go straight to the database, and IsiLV1 then reads the whole list again instead of
 * patching the rows. The same reading happens whenever the window is shown or activated. Closing
 * forgets the window first and then hands control back to the goods entry.
 */
#include "masterdata/pickeditor.h"

#include "masterdata/aabaranginput.h"
#include "masterdata/aabarangkategori.h"
#include "masterdata/aabarangsatuan.h"
#include "masterdata/aabarangtell.h"

#include "foundation/connection.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "platform/windowfit.h"
#include "transactions/entrychecks.h"
#include "transactions/entrywidgets.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace {

PushButton* smallButton(const QString& caption, int left, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setFont(WinFont(QStringLiteral("Verdana"), 8.25));
    PlaceTwips(button, left, 5640, 375, 375);
    return button;
}

} // namespace

// The design is kept by reference, not copied, so it must outlive the window; the two passed in
// below are constants at namespace scope.
PickListEditor::PickListEditor(const PickEditorDesign& design)
    : Form(nullptr, EntryWindowFlags()), m_design(design)
{
    setWindowTitle(design.caption);
    setWindowIcon(ProgramIcon());
    SizeFromOuterTwips(this, design.widthTwips, design.heightTwips);

    LV1 = new ListView(this);
    PlaceTwips(LV1, 120, 120, design.listWidthTwips, 5415);
    // Column 0 has no width and holds the running number; the entry's text stands in column 1,
    // where CmdHapus1_Click reads it.
    LV1->AddColumn(QString(), 0);
    LV1->AddColumn(design.columnTitle, design.columnWidthTwips);
    EntryBox = new QLineEdit(this);
    EntryBox->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    PlaceTwips(EntryBox, 120, 5640, design.boxWidthTwips, 360);
    CmdTambah1 = smallButton(QStringLiteral("+"), design.addLeftTwips, this);
    CmdHapus1 = smallButton(QStringLiteral("-"), design.deleteLeftTwips, this);
    connect(CmdTambah1, &QPushButton::clicked, this, &PickListEditor::CmdTambah1_Click);
    connect(CmdHapus1, &QPushButton::clicked, this, &PickListEditor::CmdHapus1_Click);
    CentreOnScreen(this);
}

void PickListEditor::Form_Load()
{
    setBackColor(AaaaTheme::Colours().PictureInput);
}

void PickListEditor::IsiLV1()
{
    const std::optional<QStringList> entries =
        ColumnValues(DatabaseConnection(), m_design.list.table, m_design.list.column, false);
    LV1->BeginFill();
    if (entries)
        for (qsizetype i = 0; i < entries->size(); ++i) {
            const int row = LV1->AddRow(QString::number(i + 1));
            LV1->SetCell(row, 1, entries->at(i));
        }
    LV1->EndFill();
}

void PickListEditor::CmdTambah1_Click()
{
    // Trimming comes first, so a box of blanks counts as empty and the length check measures the
    // text that will be stored.
    const QString text = TrimBlanks(EntryBox->text());
    if (text.isEmpty())
        return RefuseEntry(this, m_design.emptyMessage, EntryBox);
    if (!FitsTextColumn(text))
        return RefuseEntry(this, TooLongMessage(m_design.what, TextColumnLength), EntryBox);
    const WriteOutcome outcome = AddPickEntry(DatabaseConnection(), m_design.list, text);
    if (!outcome.stored()) {
        // The typed text stays in the box after a failure, so the operator can press "+" again.
        TellOperator(this, m_design.what + QStringLiteral(" tidak tersimpan ke database, silakan coba lagi. \n") + outcome.error,
                     MsgIcon::Exclamation);
        return;
    }
    IsiLV1();
    EntryBox->clear();
}

void PickListEditor::CmdHapus1_Click()
{
    // Without a selected entry there is nothing to ask about.
    const int row = LV1->SelectedRow();
    if (LV1->Count() == 0 || row < 0)
        return;
    // The text is copied before the question: when the window becomes active again IsiLV1 rebuilds
    // the rows, and the row number may then stand for another entry.
    const QString text = LV1->Cell(row, 1);
    if (MsgBox({.text = QStringLiteral("Hapus ") + text + QStringLiteral("  ?"),
                .title = QString(),
                .buttons = MsgButtons::YesNo,
                .icon = MsgIcon::Question,
                .parent = this})
        != MsgAnswer::Yes)
        return;
    const WriteOutcome outcome = DeletePickEntry(DatabaseConnection(), m_design.list, text);
    if (outcome.stored())
        TellOperator(this, m_design.deletedMessage, MsgIcon::Information);
    else if (outcome.result == WriteResult::NoRow)
        TellOperator(this, m_design.what + QStringLiteral(" ini sudah tidak ada di database, tidak ada yang dihapus. "),
                     MsgIcon::Exclamation);
    else
        TellOperator(this, m_design.what + QStringLiteral(" tidak dapat dihapus dari database. \n") + outcome.error,
                     MsgIcon::Exclamation);
    // Refilled after a failure too, so an entry already deleted elsewhere leaves the list.
    IsiLV1();
}

bool PickListEditor::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        IsiLV1();
    return Form::event(event);
}

// ForgetWindow must leave this object alive, since m_design and the base class are still used
// after it.
void PickListEditor::closeEvent(QCloseEvent* event)
{
    event->accept();
    ForgetWindow();
    // The goods entry takes input again and offers what was added or deleted.
    if (AaBarangInput* entry = AaBarangInput::Peek()) {
        entry->setEnabled(true);
        (entry->*m_design.refillEntry)();
    }
    Form::closeEvent(event);
}

namespace {

// The values follow the field order of PickEditorDesign. In twips, the delete button ends at 3000
// + 375 = 3375, which is also the list's right edge, 120 + 3255.
const PickEditorDesign KategoriDesign{
    QStringLiteral("Input Kategori"),  3510, 6135, KategoriList, QStringLiteral("Kategori"), 2295, 2520, 3000,
    3255, QStringLiteral("Kategori"), 3000, QStringLiteral("Masukkan kategori"),
    QStringLiteral("Kategori berhasil dihapus "), &AaBarangInput::IsiKategori};

const PickEditorDesign SatuanDesign{
    QStringLiteral("Input Satuan"),  3180, 6150, SatuanList, QStringLiteral("Satuan"), 1935, 2160, 2640,
    2895, QStringLiteral("Satuan "), 2600, QStringLiteral("Masukkan satuan "),
    QStringLiteral("Satuan  berhasil dihapus "), &AaBarangInput::IsiSatuan};

} // namespace

// The base is built first, so EntryBox already exists when it is given its second name.
AaBarangKategori::AaBarangKategori()
    : PickEditorWindow(KategoriDesign), TxtKategori1(EntryBox)
{
}

AaBarangSatuan::AaBarangSatuan()
    : PickEditorWindow(SatuanDesign), TxtSatuan1(EntryBox)
{
}
