#include "transactions/printmodel.h"

#include <QRegularExpression>

namespace {

// Positions closer than this share a place: widths summed from a font's
// advances do not always meet a column's start exactly.
constexpr double Tolerance = 1e-3;

// A continuation keeps its column only when this many characters fit there.
constexpr int MinimumHangColumns = 10;

bool IsBlankOnly(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace

PrintModel::PrintModel(PrintCanvas& canvas)
    : m_canvas(canvas)
{
    m_columnWidth = m_canvas.columnWidth();
    m_lineHeight = m_canvas.lineHeight();
}

void PrintModel::setFont(const QString& windowsFamily, double pointSize, bool bold)
{
    m_canvas.setFont(windowsFamily, pointSize, bold);
    m_columnWidth = m_canvas.columnWidth();
    m_lineHeight = m_canvas.lineHeight();
}

void PrintModel::setTextColour(const QColor& colour)
{
    m_canvas.setTextColour(colour);
}

void PrintModel::home()
{
    m_x = 0;
    m_y = 0;
}

double PrintModel::columnStart(int column) const
{
    return double(std::max(column, 1) - 1) * m_columnWidth;
}

void PrintModel::nextLine()
{
    m_x = 0;
    m_y += m_lineHeight;
}

void PrintModel::tabTo(int column)
{
    const double start = columnStart(column);
    if (m_x > start + Tolerance * m_columnWidth)
        nextLine();
    m_x = start;
}

void PrintModel::emitText(const QString& text)
{
    const double bottom = m_canvas.printableSize().height();
    if (m_y > 0 && m_y + m_lineHeight > bottom + Tolerance * m_lineHeight) {
        // The line would begin below the page: it begins at the top of the
        // next one, which only starts when something is printed on it.
        if (m_pageHasContent)
            m_pageRequested = true;
        m_y = 0;
    }
    if (!IsBlankOnly(text)) {
        if (m_pageRequested) {
            m_canvas.newPage();
            m_pageRequested = false;
            m_pageHasContent = false;
        }
        m_canvas.drawText(QPointF(m_x, m_y), text);
        m_pageHasContent = true;
    }
    m_x += m_canvas.textWidth(text);
}

void PrintModel::printSegment(const QString& segment, double hangX)
{
    const double right = m_canvas.printableSize().width();
    QString rest = segment;
    while (!rest.isEmpty()) {
        const double room = right - m_x;
        if (right <= 0 || m_canvas.textWidth(rest) <= room + Tolerance * m_columnWidth) {
            emitText(rest);
            return;
        }
        // Take the characters that fit, breaking after a blank when there is one.
        const QStringList chars = Graphemes(rest);
        int fit = fittingCount(chars, room);
        if (fit == 0) {
            if (m_x > Tolerance * m_columnWidth) {
                nextLine();
                m_x = hangX;
                if (m_x + m_canvas.textWidth(chars[0]) > right)
                    m_x = 0;
                continue;
            }
            fit = 1; // not even one character fits a whole line: print it anyway
        }
        int cut = fit;
        if (fit < chars.size() && chars[fit] != QLatin1String(" ")) {
            for (int i = fit - 1; i > 0; --i) {
                if (chars[i] == QLatin1String(" ")) {
                    cut = i + 1;
                    break;
                }
            }
        }
        QString line = chars.mid(0, cut).join(QString());
        while (line.endsWith(QLatin1Char(' ')) && line.size() > 1)
            line.chop(1);
        emitText(line);
        rest = chars.mid(cut).join(QString());
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
        if (rest.isEmpty())
            return;
        nextLine();
        m_x = hangX;
    }
}

void PrintModel::printAt(int column, const QString& text)
{
    tabTo(column);
    const double start = columnStart(column);
    const double right = m_canvas.printableSize().width();
    const double hangX = (start + MinimumHangColumns * m_columnWidth <= right) ? start : 0.0;

    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            nextLine();
            m_x = hangX;
        }
        printSegment(lines[i], hangX);
    }
}

QString PrintModel::NumberText(qint64 number)
{
    const QString digits = QString::number(number);
    return (number < 0 ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

void PrintModel::printNumberAt(int column, qint64 number)
{
    printAt(column, NumberText(number));
}

void PrintModel::printLineAt(int column, const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString line = text;
    line.replace(lineBreak, QStringLiteral(" "));
    tabTo(column);
    const double room = m_canvas.printableSize().width() - m_x;
    if (m_canvas.textWidth(line) <= room + Tolerance * m_columnWidth) {
        emitText(line);
        return;
    }
    const QStringList chars = Graphemes(line);
    emitText(chars.mid(0, fittingCount(chars, room)).join(QString()));
}

int PrintModel::fittingCount(const QStringList& chars, double room) const
{
    int fit = 0;
    double width = 0;
    while (fit < chars.size()) {
        const double next = width + m_canvas.textWidth(chars[fit]);
        if (next > room + Tolerance * m_columnWidth)
            break;
        width = next;
        ++fit;
    }
    return fit;
}

void PrintModel::lineEnd()
{
    emitText(QStringLiteral(" "));
    nextLine();
}

void PrintModel::newPage()
{
    if (m_pageHasContent)
        m_pageRequested = true;
    home();
}

void PrintModel::endDocument()
{
    m_canvas.endDocument();
}

void PrintShopHeader(PrintModel& out, const ShopHeader& header, int column)
{
    if (!header.found)
        return;
    for (const QString& line : header.lines)
        out.printAt(column, line);
}
