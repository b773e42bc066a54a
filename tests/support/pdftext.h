#pragma once

#include "platform/printcanvas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <string>

// Reading printed PDF files back, for end-to-end tests of documents.

// The pages of a PDF as pdftotext -layout lays them out, one list of lines a
// page, trailing blanks dropped and the empty lines at the end of a page left
// out. Empty when the file cannot be read. A document in a fixed-pitch font
// reads back at its exact columns when the character width (in points) is
// given; the page margin's indent common to all lines is then taken off.
QList<QStringList> PdfPages(const QString& path, double fixedPitchPoints = 0);

// The names of the fonts the PDF embeds (as pdffonts lists them).
QStringList PdfFontNames(const QString& path);

// The line with every run of blanks made one blank and the ends trimmed, for
// comparing lines laid out in a proportional font.
QString Squeezed(const QString& line);
QStringList Squeezed(const QStringList& lines);

// The system's print road with no printer installed and the documents folder
// given: every document becomes a PDF file there.
class PdfOnlyPrintService : public SystemPrintService {
public:
    explicit PdfOnlyPrintService(const QString& documentsFolder);
    ~PdfOnlyPrintService() override;

protected:
    QStringList installedPrinters() const override { return {}; }
    QString defaultPrinterName() const override { return {}; }
    QString documentsFolder() const override { return m_folder; }

private:
    QString m_folder;
};

// Lines, or pages of lines, as one text, so that a failed comparison shows
// them readably.
std::string Lines(const QStringList& lines);
std::string Lines(const QList<QStringList>& pages);
