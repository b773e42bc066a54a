#pragma once

#include "platform/childactivation.h"
#include "platform/form.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class ListView;
class PushButton;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class SqlDialect;

// The window that every list and report of transactions is built on: the
// title, the condition box, the optional two date pickers with their date
// texts for printing, the list, the print and close buttons. The frame owns
// no data: a window derived from it sets its columns in Header, fills the
// list, its totals and its title in IsiLV1, and prints what it shows in its
// print routine. The frame refills the list on every activation and on every
// change of a filter, at once and one fill per change.
class ReportFrame : public Form {
    Q_OBJECT
public:
    // What tells the windows on this frame apart.
    struct Design {
        QString caption;         // the title until the first fill
        bool dateFrame = true;   // the two date pickers and their timer
        int conditionLeft = 4560; // left edge of the condition box and its caption, twips
        bool pictureFootLine = true; // the background picture closed by its line
    };

    // Controls, with the names the shop's forms have always used.
    QLabel* TxtHeader = nullptr;        // the title
    QLabel* LblTunaiKredit = nullptr;   // caption of the condition box
    QComboBox* TxtKondisiBarang = nullptr;
    ListView* LV1 = nullptr;
    PushButton* CmdCetak = nullptr;
    PushButton* CmdKeluar = nullptr;
    // The date frame; all nullptr on a window without a period.
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* TxtTanggal1 = nullptr; // first day of the period
    QDateEdit* TxtTanggal2 = nullptr; // last day of the period
    QLineEdit* TxtTgl1 = nullptr;     // the first day as printed, kept by Timer1
    QLineEdit* TxtTgl2 = nullptr;     // the last day as printed, kept by Timer1
    QTimer* Timer1 = nullptr;

    // Sets the list's columns; the load calls it once.
    virtual void Header() = 0;
    // One complete fill of the list, its totals and its title from the filters.
    virtual void IsiLV1() = 0;

    // The load: columns, theme, connection, both pickers on today. The
    // window's Instance() runs it once, right after making the window.
    void Form_Load();

    // The condition box's text as it stands.
    QString ConditionText() const;
    // The picked days (invalid on a window without a period).
    QDate PeriodStart() const;
    QDate PeriodEnd() const;
    bool HasDateFrame() const { return m_design.dateFrame; }

    // Statement pieces the fills share. Each appends its bound values.
    // The rows of the period's days, both included, whatever time of day the
    // column holds.
    QString PeriodCondition(const SqlDialect& dialect, const QString& quotedColumn,
                            QVariantList& values) const;
    // Empty when the condition box asks for every unit; otherwise the
    // column equal to the box's text, untrimmed, as a bound value.
    QString ConditionFilter(const QString& quotedColumn, QVariantList& values) const;

    // Sets a label's caption; the label sizes itself to it.
    static void SetCaption(QLabel* label, const QString& text);
    void SetTitle(const QString& title) { SetCaption(TxtHeader, title); }

    // Moves the focus to the print button after a fill, except when the fill
    // came from typing in a filter box: the operator is still typing there.
    void FocusPrintButton();
    // True while a fill runs that typing in a filter box started.
    bool FillFromTyping() const { return m_fillFromTyping; }

protected:
    explicit ReportFrame(const Design& design, QWidget* parent = nullptr);

    // The window's print routine (the print button runs it and nothing else).
    virtual void RunPrintRoutine() = 0;
    // Closes the window through its single instance, so the next use loads
    // a fresh one.
    virtual void UnloadWindow() = 0;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    void Form_Resize();
    void Timer1_Timer();
    void CmdCetak_Click();
    void CmdKeluar_Click();
    // A fill asked for by a filter event.
    void Refill(bool fromTyping);

    Design m_design;
    // The list is refilled when the window becomes the active child window,
    // so that it shows the rows as they are then. The main window coming
    // back from another program or from an entry window, with this child
    // still the active one, is no such change.
    ChildWindowActivation m_activation{this, [this] { Form_Activate(); },
                                       ChildWindowActivation::Rule::FromAnotherChild};
    bool m_loading = false;
    bool m_fillFromTyping = false;
};
