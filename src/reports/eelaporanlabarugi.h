#pragma once

#include "platform/singleinstance.h"
#include "reports/printedlabarugi.h"
#include "reports/reportframe.h"
#include "reports/unitlistwindow.h"

#include <QDate>
#include <QString>

class QLabel;

// The profit-and-loss report (child window of the main window): every unit
// sold between two days, both included, of every condition or of one, with
// its costs, its profit and its position, each row in the colour of its
// profit's sign, and eight totals.
class EeLaporanLabaRugi : public ReportFrame, public SingleWindow<EeLaporanLabaRugi> {
    Q_OBJECT
    friend class SingleWindow<EeLaporanLabaRugi>;

public:
    // Loads the window when needed and makes it the active child window.
    static void BringForward();

    // The totals panel.
    QLabel* TxtTotalHargaBeli = nullptr;
    QLabel* TxtTotalBiayaSparePart = nullptr;
    QLabel* TxtTotalBiayaService = nullptr;
    QLabel* TxtTotalBiayaNilaiTambah = nullptr;
    QLabel* TxtTotalBiayaLainLain = nullptr;
    QLabel* TxtTotalSeluruhBiaya = nullptr;
    QLabel* TxtTotalHargaJual = nullptr;
    QLabel* TxtTotalLaba = nullptr;

    void Header() override;
    void IsiLV1() override;
    // Prints the report as the window shows it, at once on the default printer.
    void CetakLAPORAN2();
    // What the printed report takes from the window: its rows, title, date
    // texts and totals as they stand.
    PrintedLabaRugiData PrintedReport() const;

    // The query of one fill: the sold units of the days from..to whose
    // condition the text asks for, by sale day.
    static ListStatement Statement(const SqlDialect& dialect, const QDate& from, const QDate& to,
                                   const QString& conditionText);

protected:
    void RunPrintRoutine() override { CetakLAPORAN2(); }
    void UnloadWindow() override;

private:
    EeLaporanLabaRugi();
};
