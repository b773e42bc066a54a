#pragma once

#include "foundation/shopheader.h"
#include "platform/printcanvas.h"

#include <QColor>
#include <QString>

// The text printer every printed document of the shop writes to: a print
// position that moves over lines and tab columns, as the shop's documents have
// always been laid out.
//
// - Column n begins n - 1 column widths from the left edge (the average
//   character width of the current font).
// - printAt(n, text) goes to column n: on the same line when the position is
//   at or left of the column's start, otherwise on the next line. The text is
//   printed there and the position stays right after it, with the line open;
//   an empty text only moves.
// - lineEnd() prints one blank and moves to column 1 of the next line.
// - A line that would begin below the bottom of the page begins at the top of
//   the next one. A page is only started by text on it, so a requested new
//   page that nothing follows, or a document that prints nothing, sends no
//   page.
//
// Text with line breaks continues on the following lines at its own column,
// and text that would run past the right edge goes on at its column on the
// next line (at column 1 when the column leaves too little room), so nothing
// printed is lost off the paper. Rules, and the lines of a document that
// prints one line per item, are cut at the right edge instead.
class PrintModel {
public:
    explicit PrintModel(PrintCanvas& canvas);

    PrintCanvas& canvas() { return m_canvas; }

    void setFont(const QString& windowsFamily, double pointSize, bool bold = false);
    void setTextColour(const QColor& colour);
    // The print position to the top-left corner of the page.
    void home();

    void printAt(int column, const QString& text);
    // A number item: its digits with a blank (or the minus sign) before them
    // and a blank after them.
    void printNumberAt(int column, qint64 number);
    // Text kept on one line: what passes the right edge is cut there, never
    // carried to the next line; a line break in it prints as a blank.
    void printLineAt(int column, const QString& text);
    // A rule of repeated characters, cut where the page ends.
    void printRuleAt(int column, const QString& rule) { printLineAt(column, rule); }
    void lineEnd();
    // A requested page break.
    void newPage();
    void endDocument();

    static QString NumberText(qint64 number);

private:
    double columnStart(int column) const;
    void tabTo(int column);
    void nextLine();
    void printSegment(const QString& segment, double hangX);
    // How many of the characters, from the first, fit in the room left.
    int fittingCount(const QStringList& chars, double room) const;
    void emitText(const QString& text);

    PrintCanvas& m_canvas;
    double m_columnWidth = 1;
    double m_lineHeight = 1;
    double m_x = 0;
    double m_y = 0;
    bool m_pageHasContent = false;
    bool m_pageRequested = false;
};

// The shop's three header lines, each at the column: an empty line takes no
// line of its own, and without a header row nothing is printed.
void PrintShopHeader(PrintModel& out, const ShopHeader& header, int column);
