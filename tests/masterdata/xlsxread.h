#pragma once

// Reads back what a workbook holds: one member of the zip file, and the cells
// and column widths of a sheet's XML. Enough to check an export, no more.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

#include <zlib.h>

namespace xlsx {

inline quint32 le(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

// The member of the zip file by its name, found through the central
// directory; nullopt when it is not there or cannot be read.
inline std::optional<QByteArray> Member(const QString& path, const QString& member)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray zip = file.readAll();
    qsizetype end = zip.size() - 22;
    while (end >= 0 && le(zip, end, 4) != 0x06054b50)
        --end;
    if (end < 0)
        return std::nullopt;
    qsizetype at = le(zip, end + 16, 4);
    const int entries = int(le(zip, end + 10, 2));
    for (int i = 0; i < entries && le(zip, at, 4) == 0x02014b50; ++i) {
        const int method = int(le(zip, at + 10, 2));
        const quint32 packed = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const int nameLength = int(le(zip, at + 28, 2));
        const int extra = int(le(zip, at + 30, 2));
        const int comment = int(le(zip, at + 32, 2));
        const qsizetype local = le(zip, at + 42, 4);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        at += 46 + nameLength + extra + comment;
        if (name != member)
            continue;
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        if (method == 0)
            return zip.mid(data, size);
        QByteArray out(qsizetype(size), '\0');
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
        stream.avail_in = packed;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = size;
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END)
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

// A cell's text as a reader that follows the format shows it: "_xHHHH_" is
// the character of that code, read left to right.
inline QString Decoded(const QString& text)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(last, match.capturedStart() - last);
        out += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

// The workbook's shared texts, decoded, in their order.
inline QStringList SharedTexts(const QString& path)
{
    QStringList texts;
    const std::optional<QByteArray> xml = Member(path, QStringLiteral("xl/sharedStrings.xml"));
    if (!xml)
        return texts;
    QXmlStreamReader reader(*xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            current.clear();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            current += reader.readElementText();
        else if (reader.isEndElement() && reader.name() == QLatin1String("si"))
            texts << Decoded(current);
    }
    return texts;
}

struct Cell {
    QString type;  // "n" for a number (also a date), "inlineStr" or "s" for a text
    QString value; // the number's text, or the text itself (a shared one looked up, escapes decoded)
    int style = 0; // 0: no format; a date carries its date format
};

struct Sheet {
    bool read = false;
    QMap<QString, Cell> cells;      // by reference: "A1", "K12"
    QMap<int, double> widths;       // by column, from 1
    int rows = 0;
};

inline Sheet ReadSheet(const QString& path, const QString& member = QStringLiteral("xl/worksheets/sheet1.xml"))
{
    Sheet sheet;
    const std::optional<QByteArray> xml = Member(path, member);
    if (!xml)
        return sheet;
    sheet.read = true;
    const QStringList shared = SharedTexts(path);
    QXmlStreamReader reader(*xml);
    QString reference;
    Cell cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            const QXmlStreamAttributes a = reader.attributes();
            if (name == QLatin1String("row"))
                ++sheet.rows;
            else if (name == QLatin1String("c")) {
                reference = a.value(QLatin1String("r")).toString();
                cell = Cell{a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString()
                                                               : QStringLiteral("n"),
                            QString(), a.value(QLatin1String("s")).toInt()};
            } else if (name == QLatin1String("v") || name == QLatin1String("t"))
                cell.value = reader.readElementText();
            else if (name == QLatin1String("col")) {
                const int first = a.value(QLatin1String("min")).toInt();
                const int last = a.value(QLatin1String("max")).toInt();
                for (int column = first; column <= last; ++column)
                    sheet.widths[column] = a.value(QLatin1String("width")).toDouble();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            if (cell.type == QLatin1String("s"))
                cell.value = shared.value(cell.value.toInt());
            else if (cell.type == QLatin1String("inlineStr"))
                cell.value = Decoded(cell.value);
            sheet.cells.insert(reference, cell);
        }
    }
    return sheet;
}

// What a second reader, written by others, makes of the workbook: Debian's
// openpyxl in a child process. Each cell that holds a value, by reference:
// the reader's cell type ("n", "s", "d" ...) and the value, a number as
// Python writes the float it read ("2.5", "1e+308"), a date-time in ISO form.
struct OtherReading {
    bool read = false;
    QString error; // what the reader said when it could not open the file
    QMap<QString, std::pair<QString, QString>> cells;
    QMap<QString, double> widths; // by column letter
};

inline OtherReading ReadWithOpenpyxl(const QString& path)
{
    static const char* const script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book["Sheet1"]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        v = cell.value
        if v is None:
            continue
        if isinstance(v, (int, float)) and not isinstance(v, bool):
            text = repr(float(v))
        elif hasattr(v, "isoformat"):
            text = v.isoformat()
        else:
            text = str(v)
        cells[cell.coordinate] = [cell.data_type, text]
widths = {k: d.width for k, d in sheet.column_dimensions.items() if d.width}
print(json.dumps({"cells": cells, "widths": widths}))
)";
    OtherReading reading;
    QProcess python;
    // The system's own Python, which the set-up scripts give openpyxl.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        reading.error = QString::fromUtf8(python.readAllStandardError());
        return reading;
    }
    const QJsonObject all = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    const QJsonObject cells = all.value(QLatin1String("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonArray pair = it.value().toArray();
        reading.cells.insert(it.key(), {pair.at(0).toString(), pair.at(1).toString()});
    }
    const QJsonObject widths = all.value(QLatin1String("widths")).toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        reading.widths.insert(it.key(), it.value().toDouble());
    reading.read = true;
    return reading;
}

} // namespace xlsx
