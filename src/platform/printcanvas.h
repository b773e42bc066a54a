#pragma once

#include "platform/messagebox.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QPrinterInfo>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QPainter;
class QFont;
class QFontMetricsF;

// The user-perceived characters of a text, one a list entry: a letter with its
// accents, or a character outside the basic plane, is one character on paper.
QStringList Graphemes(const QString& text);

// The surface a printed document is drawn on: text placed at a position in a
// font, pages and the end of the document. The print model above it keeps the
// print position, the tab columns and the line ends; a canvas only draws and
// measures. Positions and sizes are in the canvas's own units, (0, 0) being
// the top-left corner of the printable area.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The font by its Windows name (mapped to an installed twin), its size in
    // points and its weight.
    virtual void setFont(const QString& windowsFamily, double pointSize, bool bold) = 0;
    virtual void setTextColour(const QColor& colour) = 0;

    // The width of one tab column in the current font: the average character
    // width, which for a fixed-pitch font is one character cell.
    virtual double columnWidth() const = 0;
    // The distance from one line of text to the next in the current font.
    virtual double lineHeight() const = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual QSizeF printableSize() const = 0;

    // Draws the text with its top-left corner at the given place.
    virtual void drawText(const QPointF& topLeft, const QString& text) = 0;
    // Finishes the current page; later text goes on a fresh one.
    virtual void newPage() = 0;
    // Finishes the last page and hands the document on. A document on which
    // nothing was drawn produces no page and no job.
    virtual void endDocument() = 0;

    // True once anything was drawn.
    virtual bool hasOutput() const = 0;
};

// A canvas on a QPrinter: a printer of the system, or a PDF file. The print
// job (or the file) begins with the first text drawn, so a document that
// draws nothing sends nothing.
class PrinterCanvas : public PrintCanvas {
public:
    // The given printer, with its own paper, orientation and margins.
    PrinterCanvas(const QPrinterInfo& printer, const QString& documentName);
    // A PDF file in A4 portrait.
    static std::unique_ptr<PrinterCanvas> forPdf(const QString& filePath, const QString& documentName);
    ~PrinterCanvas() override;

    void setFont(const QString& windowsFamily, double pointSize, bool bold) override;
    void setTextColour(const QColor& colour) override;
    double columnWidth() const override;
    double lineHeight() const override;
    double textWidth(const QString& text) const override;
    QSizeF printableSize() const override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    void newPage() override;
    void endDocument() override;
    bool hasOutput() const override { return m_drawn; }

    // False when the job could not be started or finished.
    bool succeeded() const { return !m_failed; }

private:
    explicit PrinterCanvas(std::unique_ptr<QPrinter> printer);
    bool ensureBegun();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QFont> m_font;
    std::unique_ptr<QFontMetricsF> m_metrics;
    double m_columnWidth = 0;
    QColor m_colour = Qt::black;
    bool m_drawn = false; // text was given, whether or not the job took it
    bool m_begun = false;
    bool m_failed = false;
};

// A canvas for tests: every character is one unit wide and every line one
// unit high, whatever the font, so a page reads back as lines of text with
// each item at its column. It keeps every text with the font and colour it
// was drawn in.
class RecordingCanvas : public PrintCanvas {
public:
    struct Text {
        int page = 0;       // from 0
        int line = 0;       // from 0
        int column = 0;     // from 1
        QString text;
        QString fontFamily; // the Windows name asked for
        double pointSize = 0;
        bool bold = false;
        QColor colour;
    };

    // The printable area in characters and lines.
    explicit RecordingCanvas(int columns = 200, int lines = 100);

    void setFont(const QString& windowsFamily, double pointSize, bool bold) override;
    void setTextColour(const QColor& colour) override;
    double columnWidth() const override { return 1.0; }
    double lineHeight() const override { return 1.0; }
    double textWidth(const QString& text) const override;
    QSizeF printableSize() const override { return QSizeF(m_columns, m_lines); }
    void drawText(const QPointF& topLeft, const QString& text) override;
    void newPage() override;
    void endDocument() override { ++m_endCount; }
    bool hasOutput() const override { return !m_texts.isEmpty(); }

    int pageCount() const { return m_pageCount; }
    // The page as lines of text, trailing blanks of each line dropped, from
    // its first line to its last line holding text.
    QStringList page(int index) const;
    QList<QStringList> pages() const;
    const QList<Text>& texts() const { return m_texts; }
    int endCount() const { return m_endCount; }

private:
    int m_columns;
    int m_lines;
    QString m_family;
    double m_pointSize = 0;
    bool m_bold = false;
    QColor m_colour = Qt::black;
    int m_pageCount = 0;
    int m_endCount = 0;
    QList<Text> m_texts;
};

// What became of one document.
struct PrintOutcome {
    enum class Kind {
        Nothing,   // nothing was drawn: no job, no file
        Printed,   // sent to the printer
        SavedPdf,  // no printer, or its queue refused the job: written to pdfPath
        Failed,    // the printer or the file refused the document
    };
    Kind kind = Kind::Nothing;
    QString pdfPath;
};

// Draws one document on a canvas.
using DocumentWriter = std::function<void(PrintCanvas&)>;

// Where documents go. The windows print through PrintDocument; tests install
// a recording service instead.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual PrintOutcome print(const QString& documentName, const DocumentWriter& write) = 0;
};

// The system's printers, with no dialog: the default printer, or the only
// printer when there is one and none is set as the default. When there is no
// printer to print on, or its queue does not take the job, the document
// becomes a PDF file in the user's documents folder and the operator is told
// why and the file's name.
class SystemPrintService : public PrintService {
public:
    PrintOutcome print(const QString& documentName, const DocumentWriter& write) override;

protected:
    // The names of the installed printers.
    virtual QStringList installedPrinters() const;
    // The printer set as the default; empty when none is.
    virtual QString defaultPrinterName() const;
    // Draws the document for the named printer and hands the job to its
    // queue. Taken only when the queue accepted the whole job.
    enum class Job { Empty, Taken, Refused };
    virtual Job sendToPrinter(const QString& printer, const QString& documentName, const DocumentWriter& write);
    virtual QString documentsFolder() const;

private:
    // Writes the PDF fallback and tells the operator why it was written.
    PrintOutcome saveAsPdf(const QString& reason, MsgIcon icon, const QString& documentName,
                           const DocumentWriter& write);
};

// The printer a document goes to: the default printer, else the only one
// installed; empty when there is none of either.
QString ChoosePrinter(const QStringList& installed, const QString& defaultPrinter);

// The service in use: the system's unless a test installed another.
PrintService& printService();
// nullptr puts the system's service back. The caller keeps ownership.
void setPrintService(PrintService* service);

PrintOutcome PrintDocument(const QString& documentName, const DocumentWriter& write);

// The file a PDF fallback writes: "<name> yyyy-MM-dd HHmmss.pdf" in the
// folder, with " (2)", " (3)"... added when that name is taken.
QString PdfFileFor(const QString& folder, const QString& documentName);
// The same for a file of any kind: the suffix (".xlsx") ends the name.
QString DatedFileFor(const QString& folder, const QString& documentName, const QString& suffix);
// The user's documents folder (the home folder when the desktop names none).
QString UserDocumentsFolder();

// Records every document printed while it lives, each on its own canvas.
class RecordingPrintService : public PrintService {
public:
    explicit RecordingPrintService(int columns = 200, int lines = 100);
    ~RecordingPrintService() override;

    PrintOutcome print(const QString& documentName, const DocumentWriter& write) override;

    int documentCount() const { return int(m_documents.size()); }
    // Documents on which something was drawn count; empty ones are kept too.
    const RecordingCanvas& document(int index) const { return *m_documents[size_t(index)]; }
    const RecordingCanvas& last() const { return *m_documents.back(); }
    const QStringList& documentNames() const { return m_names; }

private:
    int m_columns;
    int m_lines;
    std::vector<std::unique_ptr<RecordingCanvas>> m_documents;
    QStringList m_names;
    PrintService* m_previous = nullptr;
};
