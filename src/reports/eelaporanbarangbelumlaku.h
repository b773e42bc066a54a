#pragma once

#include "platform/singleinstance.h"
#include "reports/printedbelumlaku.h"
#include "reports/reportframe.h"
#include "reports/unitlistwindow.h"

#include <QString>

class QLabel;

// The unsold-units report (child window of the main window): every unit not
// sold yet, whatever its dates, of every condition or of one, with its
// costs, its total cost and six totals: what the stock on hand has cost the
// shop.
class EeLaporanBarangBelumLaku : public ReportFrame, public SingleWindow<EeLaporanBarangBelumLaku> {
    Q_OBJECT
    friend class SingleWindow<EeLaporanBarangBelumLaku>;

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

    void Header() override;
    void IsiLV1() override;
    // Prints the report as the window shows it, at once on the default printer.
    void CetakLAPORAN2();
    // What the printed report takes from the window: its rows, title and
    // totals as they stand.
    PrintedBelumLakuData PrintedReport() const;

    // The query of one fill: the unsold units whose condition the text asks
    // for, in the order they were bought.
    static ListStatement Statement(const SqlDialect& dialect, const QString& conditionText);

protected:
    void RunPrintRoutine() override { CetakLAPORAN2(); }
    void UnloadWindow() override;

private:
    EeLaporanBarangBelumLaku();
};
