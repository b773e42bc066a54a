/*
 * Shows the operators in a list and starts adding, editing and deleting them. IsiLV1 reads the
 * whole table and is the common end of each successful change: the editor calls it back, and a
 * deletion calls it directly. The selected row's name, taken from the list's second column, is the
 * key handed to the editor and to the lookup before a deletion. Header must have set up the
 * columns before the first fill, which the constructor sees to.
 */
#include "settings/operatorspage.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/names.h"
#include "foundation/operators.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"

#include <QPointer>
#include <QResizeEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The mask is the same for each operator, so it reveals neither the length of a password nor
// whether there is one.
const QString PasswordMask = QStringLiteral("   ?   ");
const QString FailureText = QStringLiteral("Eksekusi tidak dapat dijalankan..");

// The list shows the row's fields 3 to 29 by position, from its fourth column on.
constexpr int FirstFieldShown = 3;
// Fields are counted from 1 here, list columns from 0. Field 3 goes to column 3 and field 29 to
// column 29, the last of the 30 columns that Header adds.
constexpr int LastFieldShown = 29;
constexpr int FirstFieldColumn = 3;

PushButton* pageButton(const QString& caption, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setFont(WinFont(QStringLiteral("Microsoft Sans Serif"), 8.25));
    return button;
}

} // namespace

OperatorsPage::OperatorsPage(QWidget* parent)
    : QWidget(parent)
{
    // This runs before LV1 exists, while resizeEvent uses LV1. Qt holds back the resize event of a
    // widget until it is shown, and by then the list has been made.
    SizeTwips(this, 12375, 2175);
    LV1 = new ListView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));
    PlaceTwips(LV1, 120, 360, 12015, 1335);
    CmdBaru = pageButton(QStringLiteral("Tambah Operator Baru"), this);
    PlaceTwips(CmdBaru, 120, 1800, 2055, 255);
    CmdEdit = pageButton(QStringLiteral("Edit"), this);
    PlaceTwips(CmdEdit, 2280, 1800, 855, 255);
    CmdHapus = pageButton(QStringLiteral("Hapus"), this);
    PlaceTwips(CmdHapus, 3240, 1800, 855, 255);
    Header();

    connect(CmdBaru, &QPushButton::clicked, this, &OperatorsPage::TambahUserBaru);
    connect(CmdEdit, &QPushButton::clicked, this, &OperatorsPage::CmdEdit_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &OperatorsPage::HapusItemTerpilih);
    connect(LV1, &ListView::RowDoubleClicked, this, [this](int) { CmdEdit_Click(); });
}

void OperatorsPage::Header()
{
    LV1->AddColumn(QStringLiteral("No"), 800);
    LV1->AddColumn(QStringLiteral("Nama"), 1440);
    LV1->AddColumn(QStringLiteral("Psw"), 1440);
    // Columns 4 to 6, which receive fields 3 to 5, get width 0: their cells are filled but not
    // seen.
    for (int column = 4; column <= 30; ++column)
        LV1->AddColumn(QString(), column <= 6 ? 0 : 1440);
}

void OperatorsPage::IsiLV1()
{
    QSqlQuery query(DatabaseConnection());
    // Forward-only mode has to be set before exec to take effect; one pass over the rows is enough
    // here.
    query.setForwardOnly(true);
    const bool read = query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(Tbl::MASTERUSER)));
    LV1->BeginFill();
    if (read) {
        const QSqlRecord columns = query.record();
        const int nama = columns.indexOf(QLatin1String(Col::Nama));
        // The stored password (its one-way form) is never put in a cell, not
        // even a hidden one.
        const int password = columns.indexOf(QLatin1String(Col::Password));
        int position = 0;
        while (query.next()) {
            const int row = LV1->AddRow(QString::number(++position));
            LV1->SetCell(row, 1, query.value(nama).toString());
            LV1->SetCell(row, 2, PasswordMask);
            // The second limit stops at the table's real width: with 10 fields, only fields 3 to
            // 10 are filled. Values are read by index from 0, hence field - 1. The password's
            // column stays blank rather than being closed up, so later fields keep their places.
            for (int field = FirstFieldShown; field <= LastFieldShown && field <= columns.count(); ++field)
                if (field - 1 != password)
                    LV1->SetCell(row, FirstFieldColumn + field - FirstFieldShown, query.value(field - 1).toString());
        }
    }
    LV1->EndFill();
    if (read) {
        m_toldUnreadable = false;
    } else if (!m_toldUnreadable) {
        // The flag is set before the box opens, so a refill while it is open raises no second one.
        // After a failure the operator is told once; only a successful read makes the message
        // possible again.
        m_toldUnreadable = true;
        MsgBox({.text = QStringLiteral("Data operator tidak bisa dibaca dari database. \n") + query.lastError().text(),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
    }
}

void OperatorsPage::TambahUserBaru()
{
    // The callback may outlive this page. QPointer turns null when the page is destroyed, where a
    // captured this would dangle.
    QPointer<OperatorsPage> page(this);
    ShowOperatorEditor(OperatorEditorMode::New, QString(), [page] {
        if (page)
            page->IsiLV1();
    });
}

void OperatorsPage::EditingUserYangAda()
{
    const int row = LV1->SelectedRow();
    if (row < 0)
        return;
    QPointer<OperatorsPage> page(this);
    ShowOperatorEditor(OperatorEditorMode::Existing, LV1->Cell(row, 1), [page] {
        if (page)
            page->IsiLV1();
    });
}

void OperatorsPage::CmdEdit_Click()
{
    if (LV1->Count() == 0)
        return;
    EditingUserYangAda();
}

void OperatorsPage::HapusItemTerpilih()
{
    const int row = LV1->SelectedRow();
    // With no row selected the lookup stays empty and ends in the same message as a name that is
    // not found. The name used from here on comes from the lookup, not from the list, which may be
    // out of date.
    const OperatorLookup lookup =
        row < 0 ? OperatorLookup{} : FindOperatorLogin(DatabaseConnection(), LV1->Cell(row, 1));
    if (!lookup.row) {
        MsgBox({.text = FailureText, .title = QString(), .parent = this});
        return;
    }
    const QString nama = lookup.row->nama;
    if (MsgBox({.text = QStringLiteral("Yakin hapus:    ") + nama + QStringLiteral("   ??"),
                .title = QString(),
                .buttons = MsgButtons::YesNo,
                .parent = this})
        != MsgAnswer::Yes)
        return;
    const OperatorWriteOutcome outcome = DeleteOperator(DatabaseConnection(), nama);
    // This refusal is tested before the general failure because it has a message of its own that
    // tells the operator the reason.
    if (outcome.result == OperatorWriteResult::LastSettingsHolder) {
        MsgBox({.text = LastSettingsHolderDeleteMessage(),
                .title = QString(),
                .icon = MsgIcon::Exclamation,
                .parent = this});
        return;
    }
    if (!outcome.stored()) {
        MsgBox({.text = FailureText, .title = QString(), .parent = this});
        return;
    }
    IsiLV1();
}

void OperatorsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list keeps its left edge at 120 and takes the page width less 400, so 280 twips stay
    // free on the right: a width of 12375 gives 11975. Below 400 the result would be negative, and
    // the list keeps its last size.
    const int listWidth = PixelsToTwips(width()) - 400;
    if (listWidth >= 0)
        PlaceTwips(LV1, 120, 360, listWidth, 1335);
}
