#pragma once

// Reads back what a workbook holds: one member of the zip file, and the cells
// and column widths of a sheet's XML. Enough to check an export, no more.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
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

struct Cell {
    QString type;  // "n" for a number (also a date), "inlineStr" or "s" for a text
    QString value; // the number's text, or the text itself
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
            sheet.cells.insert(reference, cell);
        }
    }
    return sheet;
}

} // namespace xlsx
