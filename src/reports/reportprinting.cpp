/*
 * Drives a printed document from start to end: run sets the font and colour, then alternates
 * printHead with passes of items and calls the caller's Steps in between. The caller supplies what
 * a row looks like, and the layout how many fit a pass.
 */
#include "reports/reportprinting.h"

QString SectionRule()
{
    return QString(110, QLatin1Char('_'));
}

QString BlockRule()
{
    return QString(150, QLatin1Char('-'));
}

ReportPrinting::ReportPrinting(PrintCanvas& canvas, const ShopHeader& header, const ReportLayout& layout)
    : m_out(canvas), m_header(header), m_layout(layout)
{
}

void ReportPrinting::printHead(const ReportHeadTexts& head)
{
    const int left = m_layout.leftColumn;
    for (int i = 0; i < m_layout.headLineEnds; ++i)
        m_out.lineEnd();
    PrintShopHeader(m_out, m_header, left);
    m_out.lineEnd();
    m_out.lineEnd();
    m_out.printAt(left, head.title.toUpper());
    m_out.lineEnd();
    m_out.lineEnd();
    if (m_layout.dateColumn > 0) {
        m_out.printAt(left, QStringLiteral("MULAI TANGGAL"));
        m_out.printAt(m_layout.dateColumn, head.startDate);
        m_out.printAt(left, QStringLiteral("S/D TANGGAL"));
        m_out.printAt(m_layout.dateColumn, head.endDate);
    }
    m_out.printRuleAt(left, SectionRule());
}

// With passLimit 59 a pass takes counts 0 to 59, so 130 items print as 60, 60 and 10. A negative
// limit would never advance. The loop itself asks for no new page. item must be set; the other
// steps may be empty.
void ReportPrinting::run(int itemCount, const ReportHeadTexts& head, const Steps& steps)
{
    m_out.setFont(QStringLiteral("Verdana"), 7, false);
    m_out.setTextColour(QColor(0, 0, 0));
    m_out.home();

    int running = 1;
    while (running <= itemCount) {
        printHead(head);
        if (steps.restOfHead)
            steps.restOfHead(*this);
        int pass = 0;
        while (pass <= m_layout.passLimit && running <= itemCount) {
            steps.item(*this, running);
            ++pass;
            ++running;
        }
        if (steps.passEnd)
            steps.passEnd(*this, pass);
    }
    if (steps.closing)
        steps.closing(*this);
    m_out.endDocument();
}
