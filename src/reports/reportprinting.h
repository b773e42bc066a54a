#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"
#include "transactions/printmodel.h"

#include <QColor>
#include <QString>
#include <functional>

// The frame every printed list and report shares: Verdana 7 in black from the
// top-left corner, then passes of rows or blocks, each pass opened by a head
// with the shop's header lines, the title, the period and the section rule.

// What sets one document apart from another.
struct ReportLayout {
    int headLineEnds = 1; // line ends that open every head
    int leftColumn = 2;   // column of the head's lines
    int dateColumn = 0;   // column of the period's dates; 0 for a document without them
    int passLimit = 59;   // largest pass count at which one more row or block is printed
};

// What the window shows for the head.
struct ReportHeadTexts {
    QString title;     // the title label's caption; printed in capitals
    QString startDate; // the start date text ("dd MMMM yyyy")
    QString endDate;   // the end date text
};

QString SectionRule(); // 110 underscores
QString BlockRule();   // 150 hyphens

class ReportPrinting {
public:
    struct Steps {
        // After the head, before the first row of a pass (totals, banner).
        std::function<void(ReportPrinting&)> restOfHead;
        // One row or block; the running number counts from 1 over the document.
        std::function<void(ReportPrinting&, int runningNumber)> item;
        // After the last row of a pass, with the number of rows it printed.
        std::function<void(ReportPrinting&, int passCount)> passEnd;
        // After the last pass, before the document ends.
        std::function<void(ReportPrinting&)> closing;
    };

    ReportPrinting(PrintCanvas& canvas, const ShopHeader& header, const ReportLayout& layout);

    PrintModel& out() { return m_out; }
    const ReportLayout& layout() const { return m_layout; }

    // Sets the printer state, prints every pass for itemCount rows and ends
    // the document. With no rows nothing is printed and no page comes out.
    void run(int itemCount, const ReportHeadTexts& head, const Steps& steps);

    // The head of one pass.
    void printHead(const ReportHeadTexts& head);

private:
    PrintModel m_out;
    ShopHeader m_header;
    ReportLayout m_layout;
};
