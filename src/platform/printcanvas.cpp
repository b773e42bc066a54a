/*
 * Runs a document's writer callback against a canvas and reports what became of the document. The
 * system service chooses a printer and draws on it; if there is none or the job is refused, it
 * runs the same writer again on a PDF canvas, so a writer must be able to run twice. The printer
 * canvas starts its job only at the first text, which lets an empty document be told from a failed
 * one. The recording canvas and service keep the drawn texts in memory instead, and the service
 * installs itself for as long as it lives.
 */
#include "platform/printcanvas.h"

#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

// Each boundary found closes the piece that began at the previous one. For "e", a combining accent
// and "x", the boundaries 2 and 3 give two entries, the accented letter and "x". An empty text
// gives an empty list.
QStringList Graphemes(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

// ---------------------------------------------------------------- PrinterCanvas

PrinterCanvas::PrinterCanvas(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
    // Both public ways of making a canvas pass through here, so m_font and m_metrics are never
    // null and measuring works before the caller sets a font.
    setFont(QStringLiteral("Courier New"), 10, false);
}

PrinterCanvas::PrinterCanvas(const QPrinterInfo& printer, const QString& documentName)
    : PrinterCanvas(std::make_unique<QPrinter>(printer, QPrinter::HighResolution))
{
    m_printer->setDocName(documentName);
}

std::unique_ptr<PrinterCanvas> PrinterCanvas::forPdf(const QString& filePath, const QString& documentName)
{
    // The format, file name and page setup must be in place before painting begins. The font
    // metrics also take their resolution from this printer.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(filePath);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(documentName);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PrinterCanvas>(new PrinterCanvas(std::move(printer)));
}

PrinterCanvas::~PrinterCanvas()
{
    // Covers a canvas dropped without endDocument. The painter is null when nothing was drawn, and
    // it has to end while m_printer still exists.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PrinterCanvas::setFont(const QString& windowsFamily, double pointSize, bool bold)
{
    auto font = std::make_unique<QFont>(WinFont(windowsFamily, pointSize, bold));
    // Unhinted outlines keep the advances of the font's design, so that the
    // characters of a fixed-pitch font stand exactly in their columns.
    font->setHintingPreference(QFont::PreferNoHinting);
    // Kerning would shift neighbouring letters, and a text's width would no longer be the sum of
    // its characters' advances.
    font->setKerning(false);
    m_font = std::move(font);
    // Measured for the printer, not the screen, so that widths and heights are in the units
    // drawText uses. A 10 point size is about 167 units at 1200 dpi but only about 13 at 96 dpi.
    m_metrics = std::make_unique<QFontMetricsF>(*m_font, m_printer.get());

    const double cell = m_metrics->horizontalAdvance(QLatin1Char('x'));
    // A narrow and a wide letter with the same advance mark the font as fixed-pitch; the fuzzy
    // comparison absorbs rounding.
    const bool fixedPitch = qFuzzyCompare(m_metrics->horizontalAdvance(QLatin1Char('i')),
                                          m_metrics->horizontalAdvance(QLatin1Char('W')));
    m_columnWidth = fixedPitch ? cell : m_metrics->averageCharWidth();
    // Keeps the column width above zero even for a font that reports no usable widths.
    if (m_columnWidth <= 0)
        m_columnWidth = cell > 0 ? cell : 1.0;

    // An active painter holds its own copy of the font. Before painting starts, ensureBegun hands
    // over the latest one.
    if (m_painter && m_painter->isActive())
        m_painter->setFont(*m_font);
}

void PrinterCanvas::setTextColour(const QColor& colour)
{
    m_colour = colour;
    if (m_painter && m_painter->isActive())
        m_painter->setPen(m_colour);
}

double PrinterCanvas::columnWidth() const
{
    return m_columnWidth;
}

double PrinterCanvas::lineHeight() const
{
    return m_metrics->lineSpacing();
}

double PrinterCanvas::textWidth(const QString& text) const
{
    return m_metrics->horizontalAdvance(text);
}

QSizeF PrinterCanvas::printableSize() const
{
    // The page without its margins, in device pixels, the same units as the font metrics.
    return m_printer->pageRect(QPrinter::DevicePixel).size();
}

// Starts the job on the first call and answers from the flags afterwards. A failure is final:
// later texts do not try to start the job again.
bool PrinterCanvas::ensureBegun()
{
    if (m_failed)
        return false;
    if (m_begun)
        return true;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_failed = true;
        return false;
    }
    m_begun = true;
    // begin() resets the painter, so the font and colour chosen before the first text have to be
    // applied now.
    m_painter->setFont(*m_font);
    m_painter->setPen(m_colour);
    return true;
}

void PrinterCanvas::drawText(const QPointF& topLeft, const QString& text)
{
    // Set before the job is started, so a document whose job cannot begin counts as refused and
    // not as empty; only a refused one gets the PDF fallback.
    m_drawn = true;
    if (!ensureBegun())
        return;
    // QPainter places text by its baseline, so the ascent is added to the top edge: y 0 with an
    // ascent of 130 draws at 130.
    m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + m_metrics->ascent()), text);
}

void PrinterCanvas::newPage()
{
    // A page break before the first text is dropped and leaves no blank page in front.
    if (!m_begun || m_failed)
        return;
    if (!m_printer->newPage())
        m_failed = true;
}

void PrinterCanvas::endDocument()
{
    // m_begun implies that m_painter exists. A second call finds the painter inactive and does
    // nothing.
    if (!m_begun || !m_painter->isActive())
        return;
    if (!m_painter->end())
        m_failed = true;
}

// -------------------------------------------------------------- RecordingCanvas

RecordingCanvas::RecordingCanvas(int columns, int lines)
    : m_columns(columns), m_lines(lines)
{
}

void RecordingCanvas::setFont(const QString& windowsFamily, double pointSize, bool bold)
{
    m_family = windowsFamily;
    m_pointSize = pointSize;
    m_bold = bold;
}

void RecordingCanvas::setTextColour(const QColor& colour)
{
    m_colour = colour;
}

double RecordingCanvas::textWidth(const QString& text) const
{
    return double(Graphemes(text).size());
}

void RecordingCanvas::drawText(const QPointF& topLeft, const QString& text)
{
    // Pages count from first use, so an untouched canvas has none.
    if (m_pageCount == 0)
        m_pageCount = 1;
    Text item;
    item.page = m_pageCount - 1;
    item.line = int(std::lround(topLeft.y()));
    item.column = int(std::lround(topLeft.x())) + 1;
    item.text = text;
    item.fontFamily = m_family;
    item.pointSize = m_pointSize;
    item.bold = m_bold;
    item.colour = m_colour;
    m_texts.append(item);
}

void RecordingCanvas::newPage()
{
    // A break before any text still counts the page it leaves, so the count goes from 0 to 2.
    if (m_pageCount == 0)
        m_pageCount = 1;
    ++m_pageCount;
}

// Rebuilds the page as a grid of cells, padding with blanks up to each text's column. "AB" at
// column 1 and "C" at column 5 give "AB  C". Where texts overlap, the one drawn later wins; lines
// without text between others come out empty.
QStringList RecordingCanvas::page(int index) const
{
    std::vector<QStringList> cells; // per line, one grapheme a cell
    for (const Text& item : m_texts) {
        if (item.page != index || item.line < 0)
            continue;
        if (size_t(item.line) >= cells.size())
            cells.resize(size_t(item.line) + 1);
        QStringList& line = cells[size_t(item.line)];
        // Back to a cell index from 0; a text starting left of the page is moved to the first
        // cell.
        int at = std::max(0, item.column - 1);
        for (const QString& g : Graphemes(item.text)) {
            while (line.size() <= at)
                line.append(QStringLiteral(" "));
            line[at++] = g;
        }
    }
    QStringList out;
    for (const QStringList& line : cells) {
        QString text = line.join(QString());
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out.append(text);
    }
    return out;
}

QList<QStringList> RecordingCanvas::pages() const
{
    QList<QStringList> out;
    for (int i = 0; i < m_pageCount; ++i)
        out.append(page(i));
    return out;
}

// --------------------------------------------------------------- print services

namespace {

SystemPrintService systemService;
PrintService* currentService = &systemService;

// Path separators become "_", so the name stays a single path component: "Nota 12/3" gives "Nota
// 12_3". Leading dots go because they would hide the file on Unix, and a name with nothing left
// becomes "Dokumen".
QString SafeFileName(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("Dokumen") : out;
}

} // namespace

PrintService& printService()
{
    return *currentService;
}

void setPrintService(PrintService* service)
{
    currentService = service ? service : &systemService;
}

PrintOutcome PrintDocument(const QString& documentName, const DocumentWriter& write)
{
    return printService().print(documentName, write);
}

QString PdfFileFor(const QString& folder, const QString& documentName)
{
    return DatedFileFor(folder, documentName, QStringLiteral(".pdf"));
}

QString DatedFileFor(const QString& folder, const QString& documentName, const QString& suffix)
{
    const QString stem = SafeFileName(documentName) + QLatin1Char(' ')
                       + Now().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    const QDir dir(folder);
    QString path = dir.filePath(stem + suffix);
    // Only looks for a free name and creates nothing. The number is filled into its own piece, so
    // a "%1" in the document name stays as it is.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral(" (%1)").arg(n) + suffix);
    return path;
}

QString UserDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString ChoosePrinter(const QStringList& installed, const QString& defaultPrinter)
{
    // The default is returned without a look at the installed list; sendToPrinter refuses a name
    // the system does not know. Two printers and no default give an empty name.
    if (!defaultPrinter.isEmpty())
        return defaultPrinter;
    // One printer and no default set: there is no other it could mean.
    return installed.size() == 1 ? installed.first() : QString();
}

QStringList SystemPrintService::installedPrinters() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrintService::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

namespace {

// Whether the printer's queue takes new jobs: a stopped queue or one that
// rejects jobs would swallow the document without printing it.
bool QueueAcceptsJobs(const QPrinterInfo& printer)
{
    if (printer.state() == QPrinter::Aborted || printer.state() == QPrinter::Error)
        return false;
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    // Without lpstat the printer state checked above is all there is to go by.
    if (lpstat.isEmpty())
        return true;
    QProcess query;
    // The answer is read in the print system's own words, not translated.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    query.setProcessEnvironment(environment);
    query.start(lpstat, {QStringLiteral("-a"), printer.printerName()});
    // Blocks for at most five seconds. A failed start, a timeout, a crash and an error code all
    // count as accepting.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true; // no answer from the print system: the job itself will tell
    const QString answer = QString::fromLocal8Bit(query.readAllStandardOutput());
    // The negative phrase is searched for because "accepting" alone would match both answers.
    return !answer.contains(QStringLiteral("not accepting"));
}

} // namespace

SystemPrintService::Job SystemPrintService::sendToPrinter(const QString& printer, const QString& documentName,
                                                          const DocumentWriter& write)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    // Checked before the writer runs, so a refused queue costs no drawing.
    if (info.isNull() || !QueueAcceptsJobs(info))
        return Job::Refused;
    PrinterCanvas canvas(info, documentName);
    write(canvas);
    // Must come before succeeded(), since finishing the job can still fail.
    canvas.endDocument();
    if (!canvas.hasOutput())
        return Job::Empty;
    return canvas.succeeded() ? Job::Taken : Job::Refused;
}

QString SystemPrintService::documentsFolder() const
{
    return UserDocumentsFolder();
}

PrintOutcome SystemPrintService::print(const QString& documentName, const DocumentWriter& write)
{
    const QStringList installed = installedPrinters();
    const QString printer = ChoosePrinter(installed, defaultPrinterName());
    if (printer.isEmpty())
        return saveAsPdf(installed.isEmpty() ? QStringLiteral("Tidak ada printer yang terpasang")
                                             : QStringLiteral("Tidak ada printer yang diatur sebagai printer default"),
                         MsgIcon::Information, documentName, write);
    switch (sendToPrinter(printer, documentName, write)) {
    // An empty document ends here as Nothing, with no PDF and no message.
    case Job::Empty: return {};
    case Job::Taken: return {PrintOutcome::Kind::Printed, QString()};
    case Job::Refused: break;
    }
    // The clerk must not hand over nothing believing it printed.
    return saveAsPdf(QStringLiteral("Dokumen tidak dapat dikirim ke printer \"%1\"").arg(printer),
                     MsgIcon::Exclamation, documentName, write);
}

PrintOutcome SystemPrintService::saveAsPdf(const QString& reason, MsgIcon icon, const QString& documentName,
                                           const DocumentWriter& write)
{
    // The document is kept as a file the operator can print elsewhere, and
    // is told where it is.
    const QString folder = documentsFolder();
    // The folder may not exist yet, and the PDF cannot be opened without it.
    QDir().mkpath(folder);
    const QString path = PdfFileFor(folder, documentName);
    auto canvas = PrinterCanvas::forPdf(path, documentName);
    write(*canvas);
    canvas->endDocument();
    if (!canvas->hasOutput())
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    // The file itself is checked as well, so the operator is not sent to a path that holds
    // nothing.
    if (canvas->succeeded() && QFileInfo::exists(path)) {
        // The title is given but empty, which differs from leaving it out: the bar stays blank
        // instead of showing ApplicationTitle.
        MsgBox({.text = reason + QStringLiteral(". Dokumen disimpan sebagai file PDF:\n") + shown,
                .title = QString(),
                .icon = icon});
        return {PrintOutcome::Kind::SavedPdf, path};
    }
    MsgBox({.text = reason + QStringLiteral(", dan dokumen tidak dapat disimpan sebagai file PDF:\n") + shown,
            .title = QString(),
            .icon = MsgIcon::Exclamation});
    return {PrintOutcome::Kind::Failed, path};
}

RecordingPrintService::RecordingPrintService(int columns, int lines)
    : m_columns(columns), m_lines(lines), m_previous(&printService())
{
    setPrintService(this);
}

RecordingPrintService::~RecordingPrintService()
{
    setPrintService(m_previous);
}

PrintOutcome RecordingPrintService::print(const QString& documentName, const DocumentWriter& write)
{
    auto canvas = std::make_unique<RecordingCanvas>(m_columns, m_lines);
    write(*canvas);
    canvas->endDocument();
    const bool output = canvas->hasOutput();
    // Added together with the name, empty documents included, so both lists share an index. Each
    // canvas has its own allocation, so references from document() stay valid as more are
    // recorded.
    m_documents.push_back(std::move(canvas));
    m_names.append(documentName);
    return {output ? PrintOutcome::Kind::Printed : PrintOutcome::Kind::Nothing, QString()};
}
