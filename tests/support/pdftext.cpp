/*
 * Turns PDF files into lines and font names by running pdftotext and pdffonts, and tidies text for
 * comparison. Both readers go through Run, whose empty answer on failure becomes an empty list.
 * PdfOnlyPrintService is separate: it puts itself in as the print service while it lives.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Gives the program's standard output, or a null string if it does not start, crashes, exits with
// another code than 0 or takes over 30 seconds.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QList<QStringList> PdfPages(const QString& path, double fixedPitchPoints)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (fixedPitchPoints > 0)
        arguments << QStringLiteral("-fixed") << QString::number(fixedPitchPoints, 'f', 4);
    arguments << path << QStringLiteral("-");
    const QString text = Run(QStringLiteral("pdftotext"), arguments);
    // Splitting an empty text still gives one empty page; the check below drops it, so a failed
    // run ends as no pages.
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> out;
    for (const QString& page : pages) {
        QStringList lines = page.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // Blank lines do not count, or they would make the indent 0. Lines starting with 6, 4 and
        // 9 blanks take indent from -1 to 6, then 4, and it stays 4; they keep 2, 0 and 5.
        if (fixedPitchPoints > 0) {
            qsizetype indent = -1;
            for (const QString& line : lines) {
                if (line.isEmpty())
                    continue;
                qsizetype blanks = 0;
                while (blanks < line.size() && line[blanks] == QLatin1Char(' '))
                    ++blanks;
                indent = indent < 0 ? blanks : std::min(indent, blanks);
            }
            // On a page without text indent is still -1, and max makes it 0.
            for (QString& line : lines)
                line.remove(0, std::max<qsizetype>(indent, 0));
        }
        out.append(lines);
    }
    return out;
}

QStringList PdfFontNames(const QString& path)
{
    const QStringList lines = Run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    QStringList names;
    for (int i = 2; i < lines.size(); ++i) { // after the heading and its rule
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString Squeezed(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral(" +"));
    return QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
}

QStringList Squeezed(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out.append(Squeezed(line));
    return out;
}

PdfOnlyPrintService::PdfOnlyPrintService(const QString& documentsFolder)
    : m_folder(documentsFolder)
{
    setPrintService(this);
}

PdfOnlyPrintService::~PdfOnlyPrintService()
{
    // Leaves no pointer to a destroyed object behind.
    setPrintService(nullptr);
}

std::string Lines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string Lines(const QList<QStringList>& pages)
{
    std::string out;
    for (const QStringList& page : pages)
        out += Lines(page) + "\n<new page>\n";
    return out;
}
