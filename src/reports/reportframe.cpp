/*
 * Builds the common report window and decides when its list is filled. The constructor makes and
 * connects the controls; Form_Load then sets the columns, colours, connection and dates, and has
 * to run before the first fill. Activation, a changed date, an edited or chosen condition and a
 * double-click on the condition text lead through Refill to the derived window's IsiLV1, which can
 * read the filters back through ConditionText, PeriodStart and PeriodEnd. While m_loading is set
 * Refill does nothing, and m_fillFromTyping tells the running fill whether the focus may move.
 * Printing goes to RunPrintRoutine, closing to UnloadWindow.
 */
#include "reports/reportframe.h"

#include "foundation/approutes.h"
#include "foundation/connection.h"
#include "foundation/globals.h"
#include "foundation/sqldialect.h"
#include "platform/clock.h"
#include "platform/choicebox.h"
#include "platform/datebox.h"
#include "platform/fonts.h"
#include "platform/listview.h"
#include "platform/pushbutton.h"
#include "platform/theme.h"
#include "platform/twips.h"
#include "reports/reportrules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

namespace {

const QString BlueTransparent = QStringLiteral("color: rgb(0,0,255); background: transparent;");

QLabel* blueLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    label->setStyleSheet(BlueTransparent);
    return label;
}

QLabel* autoSizedBlueLabel(const QString& caption, QWidget* parent, int left, int top)
{
    QLabel* label = blueLabel(caption, parent);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

QDateEdit* datePicker(QWidget* parent)
{
    auto* picker = new DateBox(parent);
    // The month shows in English, as in the lists, whatever the user's language.
    picker->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    picker->setCalendarPopup(true);
    picker->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    return picker;
}

QLineEdit* dateText(QWidget* parent)
{
    // The placeholder stands until Form_Load calls Timer1_Timer, which writes the picked day over
    // it.
    auto* text = new QLineEdit(QStringLiteral("Text1"), parent);
    text->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    text->setStyleSheet(QStringLiteral("background: white;"));
    // It lies hidden under its picker: the focus goes to the picker, where
    // the operator sees what he types.
    text->setFocusPolicy(Qt::NoFocus);
    return text;
}

} // namespace

// Header and IsiLV1 are pure virtual and the derived part does not exist yet, so nothing here may
// set columns or start a fill. With design.dateFrame false, Frame1, its contents and Timer1 stay
// nullptr; code that runs on both kinds of window must test for them first.
ReportFrame::ReportFrame(const Design& design, QWidget* parent)
    : Form(parent)
    , m_design(design)
{
    setBackColor(QColor(142, 176, 218));
    setFont(WinFont(QStringLiteral("MS Sans Serif"), 8.25));

    TxtHeader = new QLabel(design.caption, this);
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->setFont(WinFont(QStringLiteral("Arial Black"), 15.75, true));
    TxtHeader->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    TxtHeader->move(Twips(120), 0);
    TxtHeader->adjustSize();

    if (design.dateFrame) {
        Frame1 = new QFrame(this);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        Frame1->setFrameShape(QFrame::StyledPanel);
        PlaceTwips(Frame1, 120, 480, 4335, 1335);
        Label1 = autoSizedBlueLabel(QStringLiteral("MULAI TANGGAL"), Frame1, 120, 240);
        Label2 = blueLabel(QStringLiteral("S/D TANGGAL"), Frame1);
        PlaceTwips(Label2, 120, 720, 1695, 255);
        // The date texts lie under the pickers, which hide them.
        TxtTgl1 = dateText(Frame1);
        TxtTgl1->setObjectName(QStringLiteral("TxtTgl1"));
        PlaceTwips(TxtTgl1, 1920, 240, 1815, 375);
        TxtTgl2 = dateText(Frame1);
        TxtTgl2->setObjectName(QStringLiteral("TxtTgl2"));
        PlaceTwips(TxtTgl2, 1920, 720, 1815, 375);
        // Qt stacks a later sibling above an earlier one, so the pickers have to be made after the
        // texts. Each picker shares its text's corner and height and is wider, 2175 twips against
        // 1815, which covers the text completely.
        TxtTanggal1 = datePicker(Frame1);
        TxtTanggal1->setObjectName(QStringLiteral("TxtTanggal1"));
        PlaceTwips(TxtTanggal1, 1920, 240, 2175, 375);
        TxtTanggal2 = datePicker(Frame1);
        TxtTanggal2->setObjectName(QStringLiteral("TxtTanggal2"));
        PlaceTwips(TxtTanggal2, 1920, 720, 2175, 375);
        // The timer is made here but started by Form_Load, once the pickers hold their first days.
        Timer1 = new QTimer(this);
        Timer1->setInterval(100);
        connect(Timer1, &QTimer::timeout, this, &ReportFrame::Timer1_Timer);
        for (QDateEdit* picker : {TxtTanggal1, TxtTanggal2})
            connect(picker, &QDateEdit::dateChanged, this, [this, picker] {
                // Keys and arrows in the picker itself count as typing there.
                Refill(picker->hasFocus());
            });
    }

    LblTunaiKredit = blueLabel(QStringLiteral("Kondisi Barang"), this);
    LblTunaiKredit->setObjectName(QStringLiteral("LblTunaiKredit"));
    PlaceTwips(LblTunaiKredit, design.conditionLeft, 1200, 1695, 255);

    TxtKondisiBarang = new QComboBox(this);
    TxtKondisiBarang->setObjectName(QStringLiteral("TxtKondisiBarang"));
    // The box filters on exactly what is typed: no completion, and Enter does
    // not add the text to the list.
    ConfigureChoiceBox(TxtKondisiBarang);
    TxtKondisiBarang->addItems({QStringLiteral("SEMUA"), QStringLiteral("BARU"), QStringLiteral("BEKAS"),
                                QStringLiteral("REKONDISI")});
    // This text is set before the signals below are connected, so it starts no fill.
    TxtKondisiBarang->setEditText(QStringLiteral("SEMUA"));
    TxtKondisiBarang->setFont(WinFont(QStringLiteral("MS Sans Serif"), 9.75));
    TxtKondisiBarang->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    PlaceTwips(TxtKondisiBarang, design.conditionLeft, 1440, 2055, 360);
    // textEdited reports the operator's edits and not setEditText. Each keystroke is a fill of its
    // own: typing BARU into an empty box fills for B, BA, BAR and BARU in turn.
    connect(TxtKondisiBarang->lineEdit(), &QLineEdit::textEdited, this, [this] { Refill(true); });
    // activated also comes when the entry already shown is chosen again, so picking it refreshes
    // the list.
    connect(TxtKondisiBarang, &QComboBox::activated, this, [this] { Refill(false); });
    TxtKondisiBarang->lineEdit()->installEventFilter(this);

    LV1 = new ListView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    PlaceTwips(LV1, 120, 1920, 495, 375);

    CmdCetak = new PushButton(QStringLiteral("Cetak"), this);
    CmdCetak->setObjectName(QStringLiteral("CmdCetak"));
    PlaceTwips(CmdCetak, 4560, 1920, 1215, 375);
    connect(CmdCetak, &QPushButton::clicked, this, &ReportFrame::CmdCetak_Click);

    CmdKeluar = new PushButton(QStringLiteral("Keluar"), this);
    CmdKeluar->setObjectName(QStringLiteral("CmdKeluar"));
    PlaceTwips(CmdKeluar, 6720, 1920, 1095, 375);
    connect(CmdKeluar, &QPushButton::clicked, this, &ReportFrame::CmdKeluar_Click);
}

void ReportFrame::Form_Load()
{
    // Until the flag is cleared at the end, every Refill returns at once, so no fill can run
    // against a list without columns or pickers without their days.
    m_loading = true;
    Header();
    // The theme's colour replaces the one from the constructor. It has to be set before the date
    // frame copies it through backColor() below.
    setBackColor(AaaaTheme::Colours(Globals::ThemeIndex).PictureTransaksi);
    TakeRibbonBackground(this, Globals::ThemeIndex, m_design.pictureFootLine);
    if (Frame1)
        SetBackColor(Frame1, backColor());
    // A window that cannot reach the database still opens; its fills then
    // tell the operator that the list could not be filled.
    ConnectDatabase();
    if (m_design.dateFrame) {
        // The activation that follows fills the list; setting the days here
        // needs no fill of its own.
        const QSignalBlocker block1(TxtTanggal1);
        const QSignalBlocker block2(TxtTanggal2);
        TxtTanggal1->setDate(Today());
        TxtTanggal2->setDate(Today());
        // The date texts go on the printed page: they hold the days from the
        // start, not only after the first tick.
        Timer1_Timer();
        Timer1->start();
    }
    m_loading = false;
}

QString ReportFrame::ConditionText() const
{
    return TxtKondisiBarang->currentText();
}

// Testing the picker rather than the design keeps this usable on a window without a period, where
// the result is a null QDate. PeriodEnd does the same.
QDate ReportFrame::PeriodStart() const
{
    return TxtTanggal1 ? TxtTanggal1->date() : QDate();
}

QDate ReportFrame::PeriodEnd() const
{
    return TxtTanggal2 ? TxtTanggal2->date() : QDate();
}

// The values are appended to the caller's list, so the pieces must be joined into the statement in
// the order in which they were asked for. A window without pickers passes two invalid days on from
// here.
QString ReportFrame::PeriodCondition(const SqlDialect& dialect, const QString& quotedColumn,
                                     QVariantList& values) const
{
    return PeriodConditionSql(dialect, quotedColumn, PeriodStart(), PeriodEnd(), values);
}

QString ReportFrame::ConditionFilter(const QString& quotedColumn, QVariantList& values) const
{
    return ConditionFilterSql(quotedColumn, ConditionText(), values);
}

// A null label is accepted and skipped. Without adjustSize a text longer than the previous one
// would be cut off at the old width.
void ReportFrame::SetCaption(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setText(text);
    label->adjustSize();
}

// The flag holds a fill's origin just while Refill runs IsiLV1. Called outside a fill, this finds
// it false and moves the focus.
void ReportFrame::FocusPrintButton()
{
    if (!m_fillFromTyping)
        CmdCetak->setFocus(Qt::OtherFocusReason);
}

// The previous flag is put back rather than cleared, so a fill started from inside another one
// leaves the outer fill's answer to FillFromTyping unchanged.
void ReportFrame::Refill(bool fromTyping)
{
    if (m_loading)
        return;
    const bool outer = m_fillFromTyping;
    m_fillFromTyping = fromTyping;
    IsiLV1();
    m_fillFromTyping = outer;
}

void ReportFrame::Form_Activate()
{
    Refill(false);
}

// Inside the main window the activation comes through m_activation, which has to follow each
// change of parent. ActivationChange is also sent when a window loses activation, hence the
// isActiveWindow test. The event goes on to Form in every case.
bool ReportFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        m_activation.follow();
        break;
    case QEvent::ActivationChange:
        // Shown as a window of its own rather than inside the main window.
        if (isWindow() && isActiveWindow())
            Form_Activate();
        break;
    default:
        break;
    }
    return Form::event(event);
}

// A double-click on the condition text repeats the fill with the filters unchanged. It does not
// count as typing, and the click is still handed on to Form's filter.
bool ReportFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtKondisiBarang->lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        Refill(false);
    return Form::eventFilter(watched, event);
}

void ReportFrame::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

// Works in twips and converts back for each control. With a window of 12000 by 9000 twips the list
// becomes 11500 by 5900; starting at 1920 it ends at 7820, and the buttons stand below it at 8000.
// A window 3000 high would give a list height of -100, so the old height is kept.
void ReportFrame::Form_Resize()
{
    const float h = float(PixelsToTwips(height()));
    const float w = float(PixelsToTwips(width()));
    // A size a control cannot take (a window too small for the list) leaves
    // that control as it was; the buttons still follow the lower edge.
    const float listHeight = h - 3100.0f;
    const float listWidth = w - 500.0f;
    QRect list = LV1->geometry();
    if (listHeight >= 0)
        list.setHeight(Twips(int(listHeight)));
    if (listWidth >= 0)
        list.setWidth(Twips(int(listWidth)));
    LV1->setGeometry(list);
    CmdKeluar->move(Twips(int(w - 1600.0f)), Twips(int(h - 1000.0f)));
    CmdCetak->move(CmdCetak->x(), Twips(int(h - 1000.0f)));
}

// Copies both picked days as long date texts. It uses the pickers unchecked, so it may run just on
// a window with the date frame. Between ticks the texts can lag a change by about a tenth of a
// second.
void ReportFrame::Timer1_Timer()
{
    TxtTgl1->setText(LongDateText(TxtTanggal1->date()));
    TxtTgl2->setText(LongDateText(TxtTanggal2->date()));
}

void ReportFrame::CmdCetak_Click()
{
    RunPrintRoutine();
}

void ReportFrame::CmdKeluar_Click()
{
    // UnloadWindow stays last because it closes this very window; no member should be used after
    // it.
    ShowDesktop();
    UnloadWindow();
}
