/*
 * Checks printing from drawing calls to finished output: text placed by column and line must read
 * back the same from an in-memory canvas and from a PDF. The document tests call PrintDocument
 * with a name and a drawing callback. No service is passed in, because a service object takes over
 * the printing for as long as it lives. Each result is then checked by the returned outcome, the
 * messages the scripted box caught and the files on disk. Service, message box and clock replace
 * program-wide state, so they are locals that must exist before the first PrintDocument call.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/printcanvas.h"
#include "support/pdftext.h"
#include "support/scripted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

// Draws each text at a character column and line of the canvas's font.
void DrawAt(PrintCanvas& canvas, int column, int line, const QString& text)
{
    canvas.drawText(QPointF((column - 1) * canvas.columnWidth(), line * canvas.lineHeight()), text);
}

// Holds the program's clock on one moment for the life of the object, so that file names built
// from the time can be compared exactly. Keep only one alive at a time: the destructor installs an
// empty function, not the clock that was set before.
class FixedClock {
public:
    // The lambda keeps its own copy of the moment, since the argument is often a temporary that is
    // gone before the clock is next read.
    explicit FixedClock(const QDateTime& moment) { setClockForTesting([moment] { return moment; }); }
    ~FixedClock() { setClockForTesting({}); }
};

} // namespace

TEST(RecordingCanvas, PagesReadBackAsLinesWithEachTextAtItsColumn)
{
    RecordingCanvas canvas(40, 10);
    canvas.setFont(QStringLiteral("Courier New"), 12, true);
    canvas.setTextColour(Qt::red);
    DrawAt(canvas, 1, 1, QStringLiteral("Nama"));
    DrawAt(canvas, 12, 1, QStringLiteral(":"));
    DrawAt(canvas, 14, 1, QStringLiteral("Budi "));
    DrawAt(canvas, 3, 3, QStringLiteral("e\u0301clair")); // an accent that is its own code point
    canvas.newPage();
    DrawAt(canvas, 1, 0, QStringLiteral("page two"));
    canvas.endDocument();

    EXPECT_EQ(canvas.pageCount(), 2);
    EXPECT_EQ(canvas.page(0), (QStringList{QString(), QStringLiteral("Nama       : Budi"), QString(),
                                           QStringLiteral("  e\u0301clair")}));
    EXPECT_EQ(canvas.page(1), QStringList{QStringLiteral("page two")});
    // The string holds seven UTF-16 units but six visible characters. The combining accent takes
    // no cell, or everything after it would be one column off.
    EXPECT_EQ(canvas.textWidth(QStringLiteral("e\u0301clair")), 6.0);
    // Four texts on the first page and one on the second: the list runs across pages. The ASSERT
    // stops the test before the indexing below could go past the end.
    ASSERT_EQ(canvas.texts().size(), 5);
    EXPECT_EQ(canvas.texts()[0].fontFamily, QStringLiteral("Courier New"));
    EXPECT_EQ(canvas.texts()[0].pointSize, 12.0);
    EXPECT_TRUE(canvas.texts()[0].bold);
    EXPECT_EQ(canvas.texts()[0].colour, QColor(Qt::red));
    EXPECT_EQ(canvas.endCount(), 1);
}

TEST(RecordingCanvas, NothingDrawnIsNoPage)
{
    RecordingCanvas canvas;
    canvas.endDocument();
    // Ending a document does not by itself create a page, so the count stays 0 and there is no
    // page 0 to read.
    EXPECT_FALSE(canvas.hasOutput());
    EXPECT_EQ(canvas.pageCount(), 0);
}

TEST(PrinterCanvas, PdfHoldsTheTextAtItsColumnsInTheMonospacedTwinOfCourierNew)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("columns.pdf"));
    auto canvas = PrinterCanvas::forPdf(path, QStringLiteral("Uji"));
    canvas->setFont(QStringLiteral("Courier New"), 10, false);
    // A fixed-pitch font's column is one character cell.
    EXPECT_NEAR(canvas->textWidth(QStringLiteral("0123456789")), 10 * canvas->columnWidth(),
                0.01 * canvas->columnWidth());
    DrawAt(*canvas, 1, 0, QStringLiteral("Nama"));
    DrawAt(*canvas, 12, 0, QStringLiteral(":"));
    DrawAt(*canvas, 14, 0, QStringLiteral("Budi Santoso"));
    DrawAt(*canvas, 1, 1, QStringLiteral("Harga beli"));
    DrawAt(*canvas, 12, 1, QStringLiteral(":"));
    DrawAt(*canvas, 14, 1, QStringLiteral("1.500.000"));
    canvas->newPage();
    DrawAt(*canvas, 5, 0, QStringLiteral("halaman dua"));
    canvas->endDocument();
    // Asked only after endDocument, and as an ASSERT, because the checks below read the finished
    // file back.
    ASSERT_TRUE(canvas->succeeded());

    const QList<QStringList> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    // Both colons must line up at column 12: "Nama" needs seven blanks before it, the ten letters
    // of "Harga beli" only one.
    EXPECT_EQ(pages[0], (QStringList{QStringLiteral("Nama       : Budi Santoso"),
                                     QStringLiteral("Harga beli : 1.500.000")}));
    EXPECT_EQ(pages[1], QStringList{QStringLiteral("halaman dua")});
    // Courier New was asked for, but the PDF must name a single font, Liberation Mono, whose
    // characters have the same widths, so the columns hold.
    const QStringList fonts = PdfFontNames(path);
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_TRUE(fonts[0].contains(QStringLiteral("LiberationMono"))) << fonts[0].toStdString();
}

TEST(PrinterCanvas, DocumentWithNothingDrawnWritesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    auto canvas = PrinterCanvas::forPdf(path, QStringLiteral("Uji"));
    canvas->setFont(QStringLiteral("Verdana"), 7, false);
    // Neither a font nor a page break counts as output. Only drawing does, so the file must not
    // appear even though a second page was begun.
    canvas->newPage();
    canvas->endDocument();
    EXPECT_FALSE(canvas->hasOutput());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrinterCanvas, PdfThatCannotBeWrittenIsAFailure)
{
    QTemporaryDir dir;
    auto canvas = PrinterCanvas::forPdf(dir.filePath(QStringLiteral("missing/folder/x.pdf")), QStringLiteral("Uji"));
    // Something has to be drawn here, since a document without output writes no file and would
    // never run into the missing folder.
    DrawAt(*canvas, 1, 0, QStringLiteral("x"));
    canvas->endDocument();
    EXPECT_FALSE(canvas->succeeded());
}

TEST(PrintService, WithoutAPrinterTheDocumentBecomesAPdfAndTheOperatorIsToldItsName)
{
    QTemporaryDir dir;
    // Only the temporary folder exists at this point. The subfolder has to be made on the way to
    // saving the PDF.
    const QString documents = dir.filePath(QStringLiteral("Dokumen saya"));
    PdfOnlyPrintService service(documents);
    ScriptedMessageBox messages;
    FixedClock clock(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)));

    const auto write = [](PrintCanvas& canvas) {
        canvas.setFont(QStringLiteral("Courier New"), 10, false);
        DrawAt(canvas, 1, 0, QStringLiteral("NOTA"));
    };
    const PrintOutcome first = PrintDocument(QStringLiteral("Nota Pembelian"), write);
    const PrintOutcome second = PrintDocument(QStringLiteral("Nota Pembelian"), write);

    const QString expected = QDir(documents).filePath(QStringLiteral("Nota Pembelian 2012-03-05 140709.pdf"));
    EXPECT_EQ(first.kind, PrintOutcome::Kind::SavedPdf);
    EXPECT_EQ(first.pdfPath, expected);
    // The clock stands still, so both documents get the stamp 140709. The second must take " (2)"
    // instead of overwriting the first.
    EXPECT_EQ(second.pdfPath,
              QDir(documents).filePath(QStringLiteral("Nota Pembelian 2012-03-05 140709 (2).pdf")));
    EXPECT_EQ(PdfPages(first.pdfPath), QList<QStringList>{QStringList{QStringLiteral("NOTA")}});
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Tidak ada printer yang terpasang. Dokumen disimpan sebagai file PDF:\n") + expected);
    EXPECT_EQ(messages.shown()[0].shownTitle(), QString());
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
}

TEST(PrintService, EmptyDocumentSendsNothingAndSaysNothing)
{
    QTemporaryDir dir;
    PdfOnlyPrintService service(dir.path());
    ScriptedMessageBox messages;
    const PrintOutcome outcome = PrintDocument(QStringLiteral("Tabel Penjualan"), [](PrintCanvas& canvas) {
        canvas.setFont(QStringLiteral("Verdana"), 7, false);
    });
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Nothing);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(PrintService, PdfThatCannotBeWrittenIsReportedAsNotSaved)
{
    QTemporaryFile blocker; // a file where the documents folder should be
    // Opening creates the file on disk and gives it its name. Before that, fileName() would be
    // empty and nothing would block the folder.
    ASSERT_TRUE(blocker.open());
    PdfOnlyPrintService service(blocker.fileName());
    ScriptedMessageBox messages;
    const PrintOutcome outcome = PrintDocument(QStringLiteral("Nota Pembelian"), [](PrintCanvas& canvas) {
        DrawAt(canvas, 1, 0, QStringLiteral("NOTA"));
    });
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Failed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(
        QStringLiteral("Tidak ada printer yang terpasang, dan dokumen tidak dapat disimpan sebagai file PDF:\n")));
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);
}

TEST(PrintService, PdfNamesKeepOutOfOtherFolders)
{
    FixedClock clock(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)));
    // The leading dots are dropped and each slash or colon becomes an underscore, so "../a/b:c"
    // turns into "_a_b_c" and the path stays inside the given folder.
    EXPECT_EQ(PdfFileFor(QStringLiteral("/tmp/d"), QStringLiteral("../a/b:c")),
              QStringLiteral("/tmp/d/_a_b_c 2012-03-05 140709.pdf"));
}

TEST(PrintService, RecordingServiceKeepsEveryDocumentAndPutsTheSystemBack)
{
    // Remembered so that the end of the inner scope can be shown to put back the very same service
    // object, not just an equal one.
    PrintService* before = &printService();
    {
        RecordingPrintService recording(30, 5);
        EXPECT_EQ(&printService(), &recording);
        PrintDocument(QStringLiteral("Satu"), [](PrintCanvas& canvas) { DrawAt(canvas, 2, 0, QStringLiteral("a")); });
        const PrintOutcome empty = PrintDocument(QStringLiteral("Dua"), [](PrintCanvas&) {});
        EXPECT_EQ(empty.kind, PrintOutcome::Kind::Nothing);
        // The empty "Dua" is counted as well, although its outcome is Nothing: the recorder keeps
        // it as a document with no pages.
        ASSERT_EQ(recording.documentCount(), 2);
        EXPECT_EQ(recording.document(0).page(0), QStringList{QStringLiteral(" a")});
        EXPECT_EQ(recording.documentNames(), (QStringList{QStringLiteral("Satu"), QStringLiteral("Dua")}));
        EXPECT_EQ(recording.last().pageCount(), 0);
    }
    EXPECT_EQ(&printService(), before);
}

namespace {

// The system's print road with printers made up by the test: their names,
// the default among them, and what each queue does with a job.
class ScriptedPrintersService : public PdfOnlyPrintService {
public:
    ScriptedPrintersService(const QString& documents, QStringList printers, QString defaultName,
                            QStringList refusing = {})
        : PdfOnlyPrintService(documents), m_printers(std::move(printers)), m_default(std::move(defaultName)),
          m_refusing(std::move(refusing))
    {
    }

    // The printer each job was handed to, with its document drawn.
    QStringList jobs;
    // Runs parallel to jobs, one entry for each, and holds only the first page of the document.
    QList<QStringList> drawn;

protected:
    QStringList installedPrinters() const override { return m_printers; }
    QString defaultPrinterName() const override { return m_default; }
    // Draws the document into a canvas of its own to learn whether there is anything to print. An
    // empty one returns before it is recorded, while a refused job is recorded like a taken one,
    // so tests can see which queue was tried.
    Job sendToPrinter(const QString& printer, const QString&, const DocumentWriter& write) override
    {
        RecordingCanvas canvas;
        write(canvas);
        if (!canvas.hasOutput())
            return Job::Empty;
        jobs.append(printer);
        drawn.append(canvas.page(0));
        return m_refusing.contains(printer) ? Job::Refused : Job::Taken;
    }

private:
    QStringList m_printers;
    QString m_default;
    QStringList m_refusing;
};

void DrawNota(PrintCanvas& canvas)
{
    canvas.setFont(QStringLiteral("Courier New"), 10, false);
    DrawAt(canvas, 1, 0, QStringLiteral("NOTA"));
}

} // namespace

TEST(PrintService, PrinterIsTheDefaultOrElseTheOnlyOneInstalled)
{
    // An empty chosen name means no printer. With two installed and no default, none is picked
    // rather than guessing at the first.
    const struct {
        QStringList installed;
        QString defaultName;
        QString chosen;
    } cases[] = {
        {{"Kasir", "Gudang"}, "Gudang", "Gudang"},
        {{"Kasir"}, "", "Kasir"},
        {{"Kasir"}, "Kasir", "Kasir"},
        {{"Kasir", "Gudang"}, "", ""},
        {{}, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePrinter(c.installed, c.defaultName), c.chosen) << c.installed.join(',').toStdString();
}

TEST(PrintService, OnlyPrinterWithoutDefaultPrintsThereAndSeveralWithoutDefaultSayWhichPdfWasWritten)
{
    QTemporaryDir dir;
    FixedClock clock(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("Nota Pembelian 2012-03-05 140709.pdf"));
    {
        ScriptedPrintersService service(dir.path(), {QStringLiteral("Kasir")}, QString());
        ScriptedMessageBox messages;
        const PrintOutcome outcome = PrintDocument(QStringLiteral("Nota Pembelian"), DrawNota);
        EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Printed);
        EXPECT_EQ(service.jobs, QStringList{QStringLiteral("Kasir")});
        EXPECT_EQ(service.drawn, QList<QStringList>{QStringList{QStringLiteral("NOTA")}});
        EXPECT_EQ(messages.count(), 0);
        // Also matters for the next block, which uses the same folder and moment: a PDF left here
        // would push its file name to " (2)".
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    {
        ScriptedPrintersService service(dir.path(), {QStringLiteral("Kasir"), QStringLiteral("Gudang")}, QString());
        ScriptedMessageBox messages;
        const PrintOutcome outcome = PrintDocument(QStringLiteral("Nota Pembelian"), DrawNota);
        EXPECT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
        EXPECT_EQ(outcome.pdfPath, pdf);
        EXPECT_TRUE(service.jobs.isEmpty());
        // This wording differs from the one for no printer at all, so the operator learns that
        // only the default is missing.
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("Tidak ada printer yang diatur sebagai printer default. Dokumen "
                                             "disimpan sebagai file PDF:\n")
                              + pdf});
        EXPECT_EQ(PdfPages(pdf), QList<QStringList>{QStringList{QStringLiteral("NOTA")}});
    }
}

TEST(PrintService, JobTheQueueRefusesIsToldWithThePdfWrittenInstead)
{
    QTemporaryDir dir;
    FixedClock clock(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)));
    ScriptedPrintersService service(dir.path(), {QStringLiteral("Kasir"), QStringLiteral("Gudang")},
                                    QStringLiteral("Kasir"), {QStringLiteral("Kasir")});
    ScriptedMessageBox messages;
    const PrintOutcome outcome = PrintDocument(QStringLiteral("Kwitansi Penjualan"), DrawNota);

    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("Kwitansi Penjualan 2012-03-05 140709.pdf"));
    // "Gudang" is installed too but must not be tried after the refusal: the document goes
    // straight to PDF.
    EXPECT_EQ(service.jobs, QStringList{QStringLiteral("Kasir")});
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::SavedPdf);
    EXPECT_EQ(outcome.pdfPath, pdf);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Dokumen tidak dapat dikirim ke printer \"Kasir\". Dokumen disimpan sebagai file PDF:\n")
                  + pdf);
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);
    // The callback ran once for the refused job and again for the PDF, so a document writer must
    // be able to draw the same content twice.
    EXPECT_EQ(PdfPages(pdf), QList<QStringList>{QStringList{QStringLiteral("NOTA")}});

    // An empty document is no job, refused or not.
    messages.clear();
    EXPECT_EQ(PrintDocument(QStringLiteral("Kosong"), [](PrintCanvas&) {}).kind, PrintOutcome::Kind::Nothing);
    EXPECT_EQ(messages.count(), 0);
}

TEST(PrintService, DocumentsOfATestRunStayInThatRunsOwnFolder)
{
    // Test programs run side by side: each writes its PDFs and workbooks into
    // a folder of its own, never into the user's documents.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Every path starts with an empty string, so without this check an unset variable would let
    // the next line pass and prove nothing.
    ASSERT_FALSE(config.isEmpty());
    EXPECT_TRUE(UserDocumentsFolder().startsWith(config)) << UserDocumentsFolder().toStdString();
}
