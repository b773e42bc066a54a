#include "foundation/mysqlrows.h"

#include "foundation/listrows.h"
#include "platform/runtimelibrary.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>

#include <mysql.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// The client library's functions, taken from the library the Qt driver
// loaded for its connection (so that a program on the embedded database
// never loads it, nor the secure-socket libraries it needs, at its start).
struct ClientLibrary {
#define MERAPU_CLIENT_FUNCTIONS(F) \
    F(mysql_error) \
    F(mysql_fetch_fields) \
    F(mysql_free_result) \
    F(mysql_num_fields) \
    F(mysql_stmt_bind_param) \
    F(mysql_stmt_bind_result) \
    F(mysql_stmt_close) \
    F(mysql_stmt_errno) \
    F(mysql_stmt_error) \
    F(mysql_stmt_execute) \
    F(mysql_stmt_fetch) \
    F(mysql_stmt_fetch_column) \
    F(mysql_stmt_init) \
    F(mysql_stmt_param_count) \
    F(mysql_stmt_prepare) \
    F(mysql_stmt_result_metadata)
    MERAPU_CLIENT_FUNCTIONS(MERAPU_RUNTIME_MEMBER)
    bool resolveFrom(const RuntimeLibrary& library)
    {
        bool whole = true;
        MERAPU_CLIENT_FUNCTIONS(MERAPU_RUNTIME_RESOLVE)
        return whole;
    }
};

// Null when the library is not loaded or lacks a function.
const ClientLibrary* LoadedClientLibrary()
{
    return LoadedFunctions<ClientLibrary>(MERAPU_MARIADB_LIBRARY, RuntimeLibrary::Open::OnlyWhenLoaded);
}

// How a column's values are fetched and given.
enum class Kind {
    Integer,  // fetched as a 64-bit whole number, given as the column's integer type
    Real,     // fetched as the library's text, given as double (as the driver reads decimals)
    Double,   // a real without fixed decimals, fetched as double (see realValue())
    Day,      // fetched as the library's date
    Moment,   // fetched as the library's date and time
    Text,     // UTF-8 text
    Bytes,    // binary text or blob
};

// The decimals the server names for a real written with as many as it
// needs; and the least width of such a column's text for which the library
// writes every double whose shortest exact text is at most 15 characters
// with at least as many digits (so that its text reads back as the same
// double).
constexpr unsigned int FreeDecimals = 31;
constexpr unsigned long WidestShortDouble = 22;
constexpr int ShortDoubleText = 15;

struct Column {
    Kind kind = Kind::Text;
    unsigned long textRoom = 0; // the driver's buffer for a real's text
    QMetaType type; // as the driver types the column's values
    std::vector<char> buffer;
    unsigned long length = 0;
    my_bool null = 0;
    my_bool truncated = 0;
};

// The Qt type the driver gives a column of the server's type, and how to
// fetch it so; false for a kind this reading leaves to the driver.
bool DescribeColumn(const MYSQL_FIELD& field, Column& column)
{
    const bool isUnsigned = field.flags & UNSIGNED_FLAG;
    auto integer = [&](QMetaType::Type signedType, QMetaType::Type unsignedType) {
        column.kind = Kind::Integer;
        column.type = QMetaType(isUnsigned ? unsignedType : signedType);
    };
    switch (field.type) {
    case MYSQL_TYPE_TINY: integer(QMetaType::Char, QMetaType::UChar); break;
    case MYSQL_TYPE_SHORT: integer(QMetaType::Short, QMetaType::UShort); break;
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24: integer(QMetaType::Int, QMetaType::UInt); break;
    case MYSQL_TYPE_YEAR:
        column.kind = Kind::Integer;
        column.type = QMetaType(QMetaType::Int);
        break;
    case MYSQL_TYPE_LONGLONG: integer(QMetaType::LongLong, QMetaType::ULongLong); break;
    case MYSQL_TYPE_BIT: return false;
    case MYSQL_TYPE_DOUBLE:
        column.kind = field.decimals >= FreeDecimals && field.length >= WidestShortDouble ? Kind::Double : Kind::Real;
        column.type = QMetaType(QMetaType::Double);
        column.textRoom = field.length + 1;
        break;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        column.kind = Kind::Real;
        column.type = QMetaType(QMetaType::Double);
        break;
    case MYSQL_TYPE_DATE:
        column.kind = Kind::Day;
        column.type = QMetaType(QMetaType::QDate);
        break;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        column.kind = Kind::Moment;
        column.type = QMetaType(QMetaType::QDateTime);
        break;
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_GEOMETRY:
    case MYSQL_TYPE_JSON: {
        // A binary collation's text and a blob read as bytes, as the driver has them.
        const bool binary = field.flags & BINARY_FLAG;
        column.kind = binary ? Kind::Bytes : Kind::Text;
        column.type = QMetaType(binary ? QMetaType::QByteArray : QMetaType::QString);
        break;
    }
    default:
        // Times of day among them: the driver gives their text, as their
        // range (hours beyond a day, negative ones) is wider than a QTime's.
        column.kind = Kind::Text;
        column.type = QMetaType(QMetaType::QString);
        break;
    }
    return true;
}

// Room a text column starts with: a row's value mostly fits, and a longer
// one is fetched again whole into a grown buffer.
constexpr unsigned long FirstTextRoom = 256;

class MysqlRows final : public ListQuery::Rows {
public:
    MysqlRows(const ClientLibrary& client, MYSQL* handle)
        : m_client(&client)
        , m_handle(handle)
    {
    }

    ~MysqlRows() override
    {
        // Closing reads off whatever rows the server still sends, so that the
        // connection is free for the next statement.
        if (m_statement)
            m_client->mysql_stmt_close(m_statement);
        if (m_meta)
            m_client->mysql_free_result(m_meta);
    }

    // Prepares the statement and learns its columns; false when one of them
    // is of a kind left to the driver (the statement not yet run).
    bool prepare(const ListStatement& statement)
    {
        m_statement = m_client->mysql_stmt_init(m_handle);
        if (!m_statement) {
            m_error = QString::fromUtf8(m_client->mysql_error(m_handle));
            m_error += QLatin1String(" Unable to prepare statement");
            return true;
        }
        const QByteArray sql = statement.sql.toUtf8();
        if (m_client->mysql_stmt_prepare(m_statement, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
            return fail("Unable to prepare statement");
        m_meta = m_client->mysql_stmt_result_metadata(m_statement);
        if (!m_meta) {
            // A statement without rows is the driver's to run.
            if (m_client->mysql_stmt_errno(m_statement) == 0)
                return false;
            return fail("Unable to prepare statement");
        }
        const unsigned int count = m_client->mysql_num_fields(m_meta);
        m_columns = std::vector<Column>(count);
        m_binds = std::vector<MYSQL_BIND>(count);
        m_names.reserve(count);
        const MYSQL_FIELD* fields = m_client->mysql_fetch_fields(m_meta);
        for (unsigned int i = 0; i < count; ++i) {
            if (!DescribeColumn(fields[i], m_columns[i]))
                return false;
            m_names.push_back(QString::fromUtf8(fields[i].name, fields[i].name_length));
            describeBind(i, fields[i]);
        }
        m_prepared = true;
        return true;
    }

    // Binds the values and runs the statement.
    void run(const QVariantList& values)
    {
        if (!m_prepared)
            return;
        const unsigned long marks = m_client->mysql_stmt_param_count(m_statement);
        if (marks != static_cast<unsigned long>(values.size())) {
            // Too few or too many values: the row filter is not guessed.
            m_error = QStringLiteral("No data supplied for parameters in prepared statement");
            return;
        }
        BoundValues bound(values);
        if (marks > 0 && m_client->mysql_stmt_bind_param(m_statement, bound.binds.data()) != 0) {
            fail("Unable to bind value");
            return;
        }
        if (m_client->mysql_stmt_execute(m_statement) != 0) {
            fail("Unable to execute statement");
            return;
        }
        if (m_client->mysql_stmt_bind_result(m_statement, m_binds.data()) != 0) {
            fail("Unable to bind outvalues");
            return;
        }
        m_active = true;
    }

    bool isActive() const override { return m_active; }
    QString lastError() const override { return m_error; }

    bool next() override
    {
        if (!m_active || m_done)
            return false;
        const int result = m_client->mysql_stmt_fetch(m_statement);
        if (result == 0)
            return true;
        if (result == MYSQL_DATA_TRUNCATED && fetchWhole())
            return true;
        // After the last row, or a failure mid-way (the server lost, say):
        // no more rows either way.
        if (result != MYSQL_NO_DATA && m_error.isEmpty())
            noteError("Unable to fetch data");
        m_done = true;
        return false;
    }

    QVariant value(int index) const override
    {
        if (index < 0 || size_t(index) >= m_columns.size())
            return QVariant();
        const Column& column = m_columns[size_t(index)];
        if (column.null)
            return QVariant(column.type);
        const char* data = column.buffer.data();
        switch (column.kind) {
        case Kind::Integer: return integer(column);
        case Kind::Real: return real(data, column.length);
        case Kind::Double: return realValue(index, column);
        case Kind::Day:
        case Kind::Moment: {
            MYSQL_TIME moment;
            std::memcpy(&moment, data, sizeof(moment));
            const QDate day(int(moment.year), int(moment.month), int(moment.day));
            if (column.kind == Kind::Day)
                return QVariant(day);
            return QVariant(QDateTime(day, QTime(int(moment.hour), int(moment.minute), int(moment.second),
                                                 int(moment.second_part / 1000))));
        }
        case Kind::Bytes: return QVariant(QByteArray(data, qsizetype(column.length)));
        case Kind::Text: break;
        }
        return QVariant(QString::fromUtf8(data, qsizetype(column.length)));
    }

    int field(const QString& name) const override
    {
        if (!m_active)
            return -1;
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    Held read(int index, QByteArrayView& text) const override
    {
        if (index < 0 || size_t(index) >= m_columns.size())
            return Held::Null;
        const Column& column = m_columns[size_t(index)];
        if (column.null)
            return Held::Null;
        if (column.kind != Kind::Text)
            return Held::Other;
        text = QByteArrayView(column.buffer.data(), qsizetype(column.length));
        return Held::Utf8;
    }

    bool key(int index, QByteArray& key) const override
    {
        if (index < 0 || size_t(index) >= m_columns.size())
            return false;
        const Column& column = m_columns[size_t(index)];
        if (column.null) {
            key = QByteArray();
            return true;
        }
        switch (column.kind) {
        case Kind::Day:
        case Kind::Moment: {
            // The moment's own parts: no local time is worked out for it.
            MYSQL_TIME moment;
            std::memcpy(&moment, column.buffer.data(), sizeof(moment));
            const quint64 parts[2] = {quint64(moment.year) << 40 | quint64(moment.month) << 32 | moment.day,
                                      quint64(moment.hour) << 48 | quint64(moment.minute) << 40
                                          | quint64(moment.second) << 32 | moment.second_part};
            key = QByteArray(reinterpret_cast<const char*>(parts), sizeof(parts));
            return true;
        }
        case Kind::Integer:
        case Kind::Double: key = QByteArray(column.buffer.data(), sizeof(qint64)); return true;
        // The server writes each number one way, so its text is the number's key.
        case Kind::Real:
        case Kind::Text:
        case Kind::Bytes:
            key = column.length == 0 ? QByteArray("")
                                     : QByteArray::fromRawData(column.buffer.data(), qsizetype(column.length));
            return true;
        }
        return false;
    }

private:
    // The statement's values, bound as the driver binds them.
    struct BoundValues {
        explicit BoundValues(const QVariantList& values)
            : binds(size_t(values.size()))
            , nulls(size_t(values.size()))
            , texts(size_t(values.size()))
            , times(size_t(values.size()))
            , numbers(size_t(values.size()))
            , reals(size_t(values.size()))
        {
            for (size_t i = 0; i < binds.size(); ++i)
                bind(i, values[qsizetype(i)]);
        }

        void bind(size_t i, const QVariant& value)
        {
            MYSQL_BIND& b = binds[i];
            std::memset(&b, 0, sizeof(b));
            nulls[i] = value.isNull() ? 1 : 0;
            b.is_null = &nulls[i];
            switch (value.typeId()) {
            case QMetaType::QByteArray:
                texts[i] = value.toByteArray();
                b.buffer_type = MYSQL_TYPE_BLOB;
                b.buffer = texts[i].data();
                b.buffer_length = static_cast<unsigned long>(texts[i].size());
                return;
            case QMetaType::QTime:
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                MYSQL_TIME& moment = times[i];
                std::memset(&moment, 0, sizeof(moment));
                QDate day;
                QTime time;
                if (value.typeId() == QMetaType::QTime) {
                    time = value.toTime();
                    b.buffer_type = MYSQL_TYPE_TIME;
                    moment.time_type = MYSQL_TIMESTAMP_TIME;
                } else if (value.typeId() == QMetaType::QDate) {
                    day = value.toDate();
                    b.buffer_type = MYSQL_TYPE_DATE;
                    moment.time_type = MYSQL_TIMESTAMP_DATE;
                } else {
                    const QDateTime at = value.toDateTime();
                    day = at.date();
                    time = at.time();
                    b.buffer_type = MYSQL_TYPE_DATETIME;
                    moment.time_type = MYSQL_TIMESTAMP_DATETIME;
                }
                if (time.isValid()) {
                    moment.hour = unsigned(time.hour());
                    moment.minute = unsigned(time.minute());
                    moment.second = unsigned(time.second());
                    moment.second_part = static_cast<unsigned long>(time.msec()) * 1000;
                }
                if (day.isValid()) {
                    moment.year = unsigned(day.year());
                    moment.month = unsigned(day.month());
                    moment.day = unsigned(day.day());
                }
                b.buffer = &moment;
                b.buffer_length = sizeof(moment);
                return;
            }
            case QMetaType::Bool:
                numbers[i] = value.toBool() ? 1 : 0;
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &numbers[i];
                return;
            case QMetaType::Int:
            case QMetaType::LongLong:
                numbers[i] = value.toLongLong();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &numbers[i];
                return;
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                numbers[i] = qint64(value.toULongLong());
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &numbers[i];
                b.is_unsigned = 1;
                return;
            case QMetaType::Double:
                reals[i] = value.toDouble();
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &reals[i];
                return;
            default:
                texts[i] = value.toString().toUtf8();
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = texts[i].data();
                b.buffer_length = static_cast<unsigned long>(texts[i].size());
                return;
            }
        }

        std::vector<MYSQL_BIND> binds;
        std::vector<my_bool> nulls;
        std::vector<QByteArray> texts;
        std::vector<MYSQL_TIME> times;
        std::vector<qint64> numbers;
        std::vector<double> reals;
    };

    void describeBind(unsigned int i, const MYSQL_FIELD& field)
    {
        Column& column = m_columns[i];
        MYSQL_BIND& b = m_binds[i];
        std::memset(&b, 0, sizeof(b));
        switch (column.kind) {
        case Kind::Integer:
            column.buffer.assign(sizeof(qint64), 0);
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.is_unsigned = (field.flags & UNSIGNED_FLAG) ? 1 : 0;
            break;
        case Kind::Double:
            column.buffer.assign(sizeof(double), 0);
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            break;
        case Kind::Day:
        case Kind::Moment:
            column.buffer.assign(sizeof(MYSQL_TIME), 0);
            b.buffer_type = column.kind == Kind::Day ? MYSQL_TYPE_DATE : MYSQL_TYPE_DATETIME;
            break;
        case Kind::Real:
        case Kind::Text:
        case Kind::Bytes:
            column.buffer.assign(std::clamp<unsigned long>(field.length, 1, FirstTextRoom) + 1, 0);
            b.buffer_type = column.kind == Kind::Bytes ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
            break;
        }
        b.buffer = column.buffer.data();
        b.buffer_length = static_cast<unsigned long>(column.buffer.size());
        b.length = &column.length;
        b.is_null = &column.null;
        b.error = &column.truncated;
    }

    // The row held values longer than their buffers: each such value is
    // fetched again whole into a buffer grown to it, kept for later rows.
    bool fetchWhole()
    {
        bool grown = false;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            Column& column = m_columns[i];
            if (!column.truncated)
                continue;
            column.buffer.resize(size_t(column.length) + 1);
            MYSQL_BIND& b = m_binds[i];
            b.buffer = column.buffer.data();
            b.buffer_length = static_cast<unsigned long>(column.buffer.size());
            if (m_client->mysql_stmt_fetch_column(m_statement, &b, unsigned(i), 0) != 0) {
                noteError("Unable to fetch data");
                return false;
            }
            column.truncated = 0;
            grown = true;
        }
        if (grown && m_client->mysql_stmt_bind_result(m_statement, m_binds.data()) != 0) {
            noteError("Unable to bind outvalues");
            return false;
        }
        return true;
    }

    // The server's text of a number read as the driver reads it; the common
    // decimal form by the standard library's exact reading (the same double
    // as Qt's), anything else by Qt's own.
    static QVariant real(const char* data, unsigned long length)
    {
        double number = 0;
        const auto [end, error] = std::from_chars(data, data + length, number);
        if (error == std::errc() && end == data + length)
            return QVariant(number);
        bool ok = false;
        number = QByteArrayView(data, qsizetype(length)).toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }

    // The driver reads a real through the library's text of it, written in
    // the width of the column: a double whose shortest exact text is short
    // reads back as itself, so it is given straight; any other is fetched
    // again as that text and read from it, as the driver reads it.
    QVariant realValue(int index, const Column& column) const
    {
        double number = 0;
        std::memcpy(&number, column.buffer.data(), sizeof(number));
        char shortest[32];
        const auto [end, error] = std::to_chars(shortest, shortest + sizeof(shortest), number);
        if (error == std::errc() && end - shortest <= ShortDoubleText)
            return QVariant(number);
        std::vector<char> text(column.textRoom + 1, 0);
        unsigned long length = 0;
        MYSQL_BIND b;
        std::memset(&b, 0, sizeof(b));
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = text.data();
        b.buffer_length = column.textRoom;
        b.length = &length;
        if (m_client->mysql_stmt_fetch_column(m_statement, &b, unsigned(index), 0) != 0)
            return QVariant();
        return real(text.data(), std::min(length, column.textRoom));
    }

    static QVariant integer(const Column& column)
    {
        qint64 number = 0;
        std::memcpy(&number, column.buffer.data(), sizeof(number));
        switch (column.type.id()) {
        // The driver gives the smallest whole numbers as int and uint.
        case QMetaType::Char:
        case QMetaType::Int: return QVariant(int(number));
        case QMetaType::UChar:
        case QMetaType::UInt: return QVariant(uint(number));
        case QMetaType::Short: return QVariant::fromValue(short(number));
        case QMetaType::UShort: return QVariant::fromValue(ushort(number));
        case QMetaType::ULongLong: return QVariant(qulonglong(number));
        default: return QVariant(qlonglong(number));
        }
    }

    // The server's account of the failure and what failed, as the driver
    // words a failed statement.
    void noteError(const char* what)
    {
        m_error = QString::fromUtf8(m_client->mysql_stmt_error(m_statement)) + QLatin1Char(' ') + QLatin1String(what);
    }

    bool fail(const char* what)
    {
        noteError(what);
        m_active = false;
        return true;
    }

    const ClientLibrary* m_client;
    MYSQL* m_handle;
    MYSQL_STMT* m_statement = nullptr;
    MYSQL_RES* m_meta = nullptr;
    std::vector<Column> m_columns;
    std::vector<MYSQL_BIND> m_binds;
    std::vector<QString> m_names;
    bool m_prepared = false;
    bool m_active = false; // run, its rows to be read
    bool m_done = false;   // past the last row
    QString m_error;
};

MYSQL* MysqlHandle(const QSqlDatabase& database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    // The driver hands its connection over as a pointer to the library's own type.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "st_mysql*") != 0)
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.constData());
}

} // namespace

std::unique_ptr<ListQuery::Rows> MysqlListRows(const QSqlDatabase& database, const ListStatement& statement)
{
    MYSQL* handle = MysqlHandle(database);
    const ClientLibrary* client = handle ? LoadedClientLibrary() : nullptr;
    if (!client)
        return nullptr;
    auto rows = std::make_unique<MysqlRows>(*client, handle);
    if (!rows->prepare(statement))
        return nullptr;
    rows->run(statement.values);
    return rows;
}
