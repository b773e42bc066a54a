#include "masterdata/goodsexport.h"

#include "foundation/amount.h"
#include "foundation/names.h"
#include "foundation/schema.h"
#include "foundation/sqldialect.h"
#include "platform/desktopopener.h"
#include "platform/printcanvas.h"
#include "platform/runtimelibrary.h"
#include "reports/reportrules.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace {

// The spreadsheet library's functions, the library opened the first time
// the goods are exported.
struct SheetLibrary {
#define MERAPU_SHEET_FUNCTIONS(F) \
    F(format_set_num_format) \
    F(lxw_strerror) \
    F(workbook_add_format) \
    F(workbook_add_worksheet) \
    F(workbook_close) \
    F(workbook_new_opt) \
    F(worksheet_set_column) \
    F(worksheet_write_datetime) \
    F(worksheet_write_number) \
    F(worksheet_write_string)
    MERAPU_SHEET_FUNCTIONS(MERAPU_RUNTIME_MEMBER)
    bool resolveFrom(const RuntimeLibrary& library)
    {
        bool whole = true;
        MERAPU_SHEET_FUNCTIONS(MERAPU_RUNTIME_RESOLVE)
        return whole;
    }
};

// Null when the library is not there or lacks a function, the operator's
// text for it then in `failure`.
const SheetLibrary* LoadedSheetLibrary(QString* failure)
{
    return LoadedFunctions<SheetLibrary>(MERAPU_XLSXWRITER_LIBRARY, RuntimeLibrary::Open::Load, failure);
}

// Excel holds no longer text in a cell, and no wider column.
constexpr qsizetype MaxCellText = 32767;
constexpr double MaxColumnWidth = 255;

// How each column of the result goes into the sheet, from the table's own
// column kinds; a column the registry does not know goes by its value.
std::vector<ColumnKind> columnKinds(const QSqlRecord& record)
{
    const TableDef* goods = FindTable(QString::fromLatin1(Tbl::MASTERBARANG));
    std::vector<ColumnKind> kinds(size_t(record.count()), ColumnKind::Text);
    if (!goods)
        return kinds;
    for (int i = 0; i < record.count(); ++i)
        for (const ColumnDef& column : goods->columns)
            if (column.name.compare(record.fieldName(i), Qt::CaseInsensitive) == 0)
                kinds[size_t(i)] = column.kind;
    return kinds;
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// "_xHHHH_" starts at the position (the x in either case).
bool escapeAt(const QString& text, qsizetype at)
{
    if (at + 7 > text.size() || text[at] != QLatin1Char('_') || text[at + 6] != QLatin1Char('_')
        || (text[at + 1] != QLatin1Char('x') && text[at + 1] != QLatin1Char('X')))
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i)
        if (!isHex(text[i]))
            return false;
    return true;
}

// A text as its cell holds it: escaped, and no longer than a cell takes.
// A longer one keeps the longest beginning whose escaped form fits; the cut
// never falls inside a character (the two halves of an emoji) nor inside
// the escape of an underscore, so the reader shows a beginning of the text
// as stored.
QString cellText(const QString& text)
{
    // Patterns start at least six characters apart, so escaping at most
    // doubles a text: most texts fit without counting.
    if (2 * text.size() + 6 <= MaxCellText)
        return SheetText(text);
    // Where each escape pattern of the text ends; its underscore grows by
    // six characters once the whole pattern lies within the beginning kept.
    std::vector<qsizetype> patternEnds;
    for (qsizetype at = text.indexOf(QLatin1Char('_')); at >= 0; at = text.indexOf(QLatin1Char('_'), at + 1))
        if (escapeAt(text, at))
            patternEnds.push_back(at + 7);
    qsizetype kept = std::min(text.size(), MaxCellText);
    auto whole = [&] {
        return qsizetype(std::upper_bound(patternEnds.begin(), patternEnds.end(), kept) - patternEnds.begin());
    };
    qsizetype escapes = whole();
    while (kept + 6 * escapes > MaxCellText) {
        --kept;
        escapes = whole();
    }
    if (kept > 0 && kept < text.size() && text[kept - 1].isHighSurrogate())
        --kept;
    return SheetText(kept == text.size() ? text : text.left(kept));
}

bool isNumberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// How a sheet holds its texts. Inline, each in its cell: the rows go out one
// after another and the library keeps only the current one in memory (a
// hundred thousand goods need no more than ten megabytes). Shared, in one
// table for the workbook: the only form in which every reader, also one that
// does not decode the escape in a cell's own text, shows an escaped text as
// stored; the whole sheet is then held until it is written.
enum class SheetTexts { Inline, Shared };

// The sheet being written, and the widest text of each of its columns.
class SheetWriter {
public:
    SheetWriter(const SheetLibrary& xlsx, lxw_workbook* workbook, lxw_worksheet* sheet, size_t columns, SheetTexts texts)
        : m_xlsx(xlsx)
        , m_sheet(sheet)
        , m_texts(texts)
        , m_widths(columns, 0)
    {
        m_dateFormat = m_xlsx.workbook_add_format(workbook);
        m_xlsx.format_set_num_format(m_dateFormat, "dd-mmm-yyyy");
    }

    void number(lxw_row_t row, lxw_col_t column, double value)
    {
        check(m_xlsx.worksheet_write_number(m_sheet, row, column, value, nullptr));
        // Prices repeat from row to row: each is measured once.
        auto found = m_numberWidths.constFind(value);
        if (found == m_numberWidths.constEnd())
            found = m_numberWidths.insert(value, NumberText(value).size());
        widen(column, *found);
    }

    void text(lxw_row_t row, lxw_col_t column, const QString& value)
    {
        if (value.isEmpty())
            return;
        if (m_texts == SheetTexts::Inline && HoldsSheetEscape(value)) {
            m_needsSharedTexts = true;
            return;
        }
        const QByteArray utf8 = cellText(value).toUtf8();
        check(m_xlsx.worksheet_write_string(m_sheet, row, column, utf8.constData(), nullptr));
        widen(column, std::min(value.size(), MaxCellText));
    }

    void date(lxw_row_t row, lxw_col_t column, const QVariant& stored)
    {
        // The embedded road keeps dates as text; each text is read once.
        std::optional<lxw_datetime> value;
        if (stored.typeId() == QMetaType::QString) {
            const QString key = stored.toString();
            auto found = m_dates.constFind(key);
            if (found == m_dates.constEnd())
                found = m_dates.insert(key, sheetDate(stored));
            value = *found;
        } else {
            value = sheetDate(stored);
        }
        if (!value)
            return text(row, column, stored.toString());
        check(m_xlsx.worksheet_write_datetime(m_sheet, row, column, &*value, m_dateFormat));
        widen(column, 11); // "dd-MMM-yyyy"
    }

    void fitColumns()
    {
        for (size_t column = 0; column < m_widths.size(); ++column)
            if (m_widths[column] > 0)
                m_xlsx.worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column),
                                     std::min(MaxColumnWidth, double(m_widths[column]) + 1), nullptr);
    }

    lxw_error error() const { return m_error; }
    // An inline sheet met a text that only the shared table holds right.
    bool needsSharedTexts() const { return m_needsSharedTexts; }

private:
    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = error;
    }
    void widen(lxw_col_t column, qsizetype width)
    {
        if (column < m_widths.size())
            m_widths[column] = std::max(m_widths[column], width);
    }

    // The sheet's calendar runs from 1900 to 9999; any other value is kept
    // as the text it is stored as.
    static std::optional<lxw_datetime> sheetDate(const QVariant& stored)
    {
        const QDateTime moment = ReadDateTime(stored);
        if (!moment.isValid() || moment.date().year() < 1900 || moment.date().year() > 9999)
            return std::nullopt;
        const QDate day = moment.date();
        const QTime time = moment.time();
        return lxw_datetime{day.year(), day.month(), day.day(), time.hour(), time.minute(), double(time.second())};
    }

    const SheetLibrary& m_xlsx;
    lxw_worksheet* m_sheet;
    SheetTexts m_texts;
    bool m_needsSharedTexts = false;
    lxw_format* m_dateFormat = nullptr;
    QHash<double, qsizetype> m_numberWidths;
    QHash<QString, std::optional<lxw_datetime>> m_dates;
    std::vector<qsizetype> m_widths;
    lxw_error m_error = LXW_NO_ERROR;
};

struct SheetOutcome {
    WorkbookOutcome workbook;
    bool needsSharedTexts = false; // an inline sheet met an escaped text and was not written
};

SheetOutcome writeSheet(QSqlDatabase database, const ListStatement& statement, const QString& path, SheetTexts texts)
{
    SheetOutcome result;
    WorkbookOutcome& outcome = result.workbook;
    QSqlQuery query(database);
    if (!RunListStatement(query, database, statement)) {
        outcome.read = false;
        outcome.error = query.lastError().text();
        return result;
    }

    const SheetLibrary* xlsx = LoadedSheetLibrary(&outcome.error);
    if (!xlsx) {
        outcome.library = false;
        return result;
    }
    // Rows go out one after another, so the library keeps only the current
    // one in memory: a hundred thousand goods need no more than ten.
    lxw_workbook_options options{};
    options.constant_memory = texts == SheetTexts::Inline ? LXW_TRUE : LXW_FALSE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = xlsx->workbook_new_opt(file.constData(), &options);
    if (!workbook) {
        outcome.error = QStringLiteral("workbook");
        return result;
    }
    lxw_worksheet* sheet = xlsx->workbook_add_worksheet(workbook, "Sheet1");
    const QSqlRecord record = query.record();
    const std::vector<ColumnKind> kinds = columnKinds(record);
    const int columns = record.count();
    SheetWriter writer(*xlsx, workbook, sheet, size_t(columns), texts);
    lxw_row_t row = 0;
    while (!writer.needsSharedTexts() && query.next()) {
        for (int i = 0; i < columns; ++i) {
            const QVariant value = query.value(i);
            if (value.isNull())
                continue;
            const lxw_col_t column = lxw_col_t(i);
            switch (kinds[size_t(i)]) {
            case ColumnKind::Number:
                if (const std::optional<double> number = StoredNumber(value))
                    writer.number(row, column, *number);
                break;
            case ColumnKind::DateTime: writer.date(row, column, value); break;
            default:
                if (isNumberValue(value))
                    writer.number(row, column, value.toDouble());
                else
                    writer.text(row, column, value.toString());
            }
        }
        ++row;
    }
    if (writer.needsSharedTexts()) {
        result.needsSharedTexts = true;
        xlsx->workbook_close(workbook);
        QFile::remove(path);
        return result;
    }
    writer.fitColumns();
    const lxw_error closed = xlsx->workbook_close(workbook);
    outcome.rows = int(row);
    const lxw_error error = writer.error() != LXW_NO_ERROR ? writer.error() : closed;
    if (error != LXW_NO_ERROR || !QFile::exists(path)) {
        outcome.error = QString::fromUtf8(xlsx->lxw_strerror(error));
        QFile::remove(path);
        return result;
    }
    outcome.written = true;
    return result;
}

} // namespace

bool HoldsSheetEscape(const QString& text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('_')); at >= 0; at = text.indexOf(QLatin1Char('_'), at + 1))
        if (escapeAt(text, at))
            return true;
    return false;
}

QString SheetText(const QString& text)
{
    if (!HoldsSheetEscape(text))
        return text;
    // Every underscore that starts a pattern, also one that ends the pattern
    // before it ("_x0041_x0042_"), is escaped.
    QString out;
    out.reserve(text.size() + 14);
    for (qsizetype at = 0; at < text.size(); ++at) {
        out += text[at];
        if (escapeAt(text, at))
            out += QStringLiteral("x005F_");
    }
    return out;
}

WorkbookOutcome WriteGoodsWorkbook(QSqlDatabase database, const ListStatement& statement, const QString& path)
{
    // Nearly every export holds no escaped text and goes out row by row; one
    // that does is written again with its texts in the shared table.
    SheetOutcome written = writeSheet(database, statement, path, SheetTexts::Inline);
    if (written.needsSharedTexts)
        written = writeSheet(database, statement, path, SheetTexts::Shared);
    return written.workbook;
}

QString ExportFileFor(const QString& folder)
{
    return DatedFileFor(folder, QStringLiteral("Barang"), QStringLiteral(".xlsx"));
}

ExportOutcome ExportGoods(QSqlDatabase database, const GoodsFilters& filters)
{
    ExportOutcome outcome;
    const QString folder = UserDocumentsFolder();
    QDir().mkpath(folder);
    outcome.path = ExportFileFor(folder);
    const WorkbookOutcome written =
        WriteGoodsWorkbook(database, GoodsListStatement(SqlDialect::forDatabase(database), filters), outcome.path);
    outcome.error = written.error;
    if (!written.read || !written.library) {
        outcome.kind = written.read ? ExportOutcome::Kind::NoLibrary : ExportOutcome::Kind::NotRead;
        outcome.path.clear();
        return outcome;
    }
    if (!written.written) {
        outcome.kind = ExportOutcome::Kind::NotWritten;
        return outcome;
    }
    outcome.kind = OpenWithDesktop(outcome.path) ? ExportOutcome::Kind::Opened : ExportOutcome::Kind::NotOpened;
    return outcome;
}

QString ExportFailureMessage(const ExportOutcome& outcome)
{
    const QString file = QDir::toNativeSeparators(outcome.path);
    switch (outcome.kind) {
    case ExportOutcome::Kind::Opened: return QString();
    case ExportOutcome::Kind::NotRead:
        return QStringLiteral("Data barang tidak dapat dibaca dari database, tidak ada yang dieksport. ");
    case ExportOutcome::Kind::NoLibrary:
        return QStringLiteral("Tidak ada yang dieksport. ") + outcome.error;
    case ExportOutcome::Kind::NotWritten:
        return QStringLiteral("File eksport tidak dapat ditulis:\n") + file;
    case ExportOutcome::Kind::NotOpened:
        return QStringLiteral("File eksport sudah disimpan, tetapi tidak ada program untuk membukanya:\n") + file;
    }
    return QString();
}
