/*
 * Runs a list's or report's statement and carries its rows into list cells with as little
 * conversion as the road allows. The ListQuery constructor picks the row reader: SQLite's own
 * statement when the connection yields a handle, else what MysqlListRows returns, else a plain
 * QSqlQuery. Once next() has moved to a row, the cell setters ask read() how the value is held and
 * fall back to value() only for Other. Text views point into the reader's current row, so they are
 * used up before the next next(). Open SQLite readers also stand in one process-wide register,
 * through which FinishListStatements ends them before their connection closes.
 */
#include "foundation/listquery.h"

#include "foundation/listrows.h"
#include "foundation/listtexts.h"
#include "foundation/sqlitehandle.h"

#include "foundation/mysqlrows.h"
#include "platform/listview.h"
#include "platform/storedtext.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The server road, and any connection without an SQLite handle.
class QueryRows final : public ListQuery::Rows {
public:
    // A closed database, a refused statement and a failed run all leave m_ran false; next() then
    // gives no row and field() gives -1.
    QueryRows(const QSqlDatabase& database, const ListStatement& statement)
        : m_query(database)
    {
        // Qt wants this set before the statement is prepared; it spares the driver from keeping
        // rows already passed.
        m_query.setForwardOnly(true);
        if (!database.isOpen() || !m_query.prepare(statement.sql))
            return;
        for (const QVariant& value : statement.values)
            m_query.addBindValue(value);
        m_ran = m_query.exec();
    }

    bool isActive() const override { return m_ran; }
    QString lastError() const override { return m_query.lastError().text(); }
    bool next() override { return m_ran && m_query.next(); }
    QVariant value(int column) const override { return m_query.value(column); }
    int field(const QString& name) const override { return m_ran ? int(m_query.record().indexOf(name)) : -1; }
    // Never answers Utf8 and leaves the view untouched: on this road a value that is not null is
    // read through value().
    Held read(int column, QByteArrayView& text) const override
    {
        Q_UNUSED(text);
        return m_query.isNull(column) ? Held::Null : Held::Other;
    }

private:
    QSqlQuery m_query;
    bool m_ran = false;
};

// Declared ahead because the register holds pointers to it, while finishOn(), which calls its
// methods, is defined only after the whole class.
class SqliteRows;

// The engine's statements that lists hold open. The driver lets its own
// statements go when its connection closes, but not these: one left open
// keeps the engine from closing the connection, whose file then stays open
// for the rest of the process.
class OpenStatements {
public:
    // The pointers are borrowed. A SqliteRows adds itself in its constructor and removes itself in
    // its destructor, so a listed pointer belongs to an object that still exists.
    void add(SqliteRows* rows)
    {
        const std::lock_guard lock(m_mutex);
        m_rows.push_back(rows);
    }
    void remove(SqliteRows* rows)
    {
        const std::lock_guard lock(m_mutex);
        m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), rows), m_rows.end());
    }
    void finishOn(sqlite3* handle);

private:
    std::mutex m_mutex;
    std::vector<SqliteRows*> m_rows;
};

// One register for the whole process, built at the first call; the language makes that first
// construction happen once even when threads arrive together.
OpenStatements& openStatements()
{
    static OpenStatements statements;
    return statements;
}

// The embedded road: SQLite's statement on the connection Qt's driver opened
// (the same library, linked once). Values are bound and read back the way
// the driver binds and reads them, so that both give the same rows.
class SqliteRows final : public ListQuery::Rows {
public:
    // Prepares and binds but takes no step. A refused statement or value shows in isActive(); an
    // error while the rows are worked out shows only when next() returns false and lastError() has
    // a text.
    SqliteRows(sqlite3* handle, const ListStatement& statement)
        : m_handle(handle)
    {
        // Registered before the prepare, so the destructor's removal matches on the early returns
        // too.
        openStatements().add(this);
        const QByteArray sql = statement.sql.toUtf8();
        if (sqlite3_prepare_v2(m_handle, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK) {
            fail();
            return;
        }
        // SQLite counts parameters from 1: two values go to indexes 1 and 2. A value beyond the
        // last parameter is refused by the engine and ends in fail(); a parameter left without a
        // value reads as NULL.
        int index = 1;
        for (const QVariant& value : statement.values) {
            if (!bind(index++, value)) {
                fail();
                return;
            }
        }
        m_active = true;
    }

    ~SqliteRows() override
    {
        // Out of the register first, so that finishOn() can no longer reach this object while its
        // statement goes. Finalizing a null statement, after a failed prepare or
        // connectionClosing(), does nothing.
        openStatements().remove(this);
        sqlite3_finalize(m_statement);
    }

    sqlite3* handle() const { return m_handle; }

    // The connection closes: the statement goes now, and no more rows come.
    void connectionClosing()
    {
        sqlite3_finalize(m_statement);
        // Cleared so that the destructor does not finalize the same statement a second time.
        m_statement = nullptr;
        // Only a reading cut short gets the message; one that had already ended keeps the error,
        // or the lack of one, that it ended with.
        if (m_active && !m_done)
            m_error = QStringLiteral("Koneksi database ditutup.");
        // Makes next() return before it would step the statement that is gone.
        m_done = true;
    }

    bool isActive() const override { return m_active; }
    QString lastError() const override { return m_error; }

    bool next() override
    {
        // The m_done test matters: stepping a statement again after its end would restart it in
        // SQLite and deliver the rows a second time.
        if (!m_active || m_done)
            return false;
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        // After the last row, or a failure mid-way: no more rows either way.
        if (result != SQLITE_DONE)
            m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
        m_done = true;
        return false;
    }

    QVariant value(int column) const override
    {
        // The type is asked before any accessor runs, since SQLite's accessors may convert the
        // value and the type is undefined afterwards.
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_statement, column));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
            // Copies the bytes, so the variant outlives the row. The pointer is fetched before the
            // length, so that the length belongs to the form the pointer shows.
            return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
        }
        default: {
            // Decoded as the engine's own conversion to UTF-16 decodes it,
            // which is what the driver reads: malformed bytes included.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
            return QVariant(StoredUtf8Text(QByteArrayView(text, sqlite3_column_bytes(m_statement, column))));
        }
        }
    }

    // With two columns of the same name the leftmost wins. The names are known once the statement
    // is prepared, so this works before the first next().
    int field(const QString& name) const override
    {
        if (!m_active)
            return -1;
        const int count = sqlite3_column_count(m_statement);
        for (int column = 0; column < count; ++column)
            if (QString::fromUtf8(sqlite3_column_name(m_statement, column)).compare(name, Qt::CaseInsensitive) == 0)
                return column;
        return -1;
    }

    // Serves whole numbers, reals and blobs; for a text or a null it returns false and leaves the
    // key alone, as ListQuery::key() has dealt with those by then. The whole number 5 gives nine
    // bytes, one for the kind and eight for the number, and so differs from the real 5.0.
    bool key(int column, QByteArray& key) const override
    {
        // A number or a blob by its own bytes after its kind, so that values
        // of different kinds never share a key.
        const int type = sqlite3_column_type(m_statement, column);
        QByteArray bytes(1, char(type));
        switch (type) {
        case SQLITE_INTEGER: {
            const qint64 number = sqlite3_column_int64(m_statement, column);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof(number));
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(m_statement, column);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof(number));
            break;
        }
        case SQLITE_BLOB:
            bytes.append(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                         sqlite3_column_bytes(m_statement, column));
            break;
        default: return false;
        }
        key = bytes;
        return true;
    }

    Held read(int column, QByteArrayView& text) const override
    {
        // One call into the connection for the value; the value's own
        // accessors take no lock, which is sound as a connection is used by
        // the thread that opened it alone.
        sqlite3_value* value = sqlite3_column_value(m_statement, column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_TEXT: {
            const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // A view into the engine's memory, not a copy: the next step or the finalize ends it.
            // The text is asked for before its length, so the length counts UTF-8 bytes.
            text = QByteArrayView(data, sqlite3_value_bytes(value));
            return Held::Utf8;
        }
        case SQLITE_NULL: return Held::Null;
        default: return Held::Other;
        }
    }

private:
    bool bind(int index, const QVariant& value)
    {
        // Tested before the type, so a null variant of any type binds as NULL instead of as 0 or
        // an empty text.
        if (value.isNull())
            return sqlite3_bind_null(m_statement, index) == SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int: return sqlite3_bind_int(m_statement, index, value.toInt()) == SQLITE_OK;
        // The 64-bit call is needed for unsigned values too: 3000000000 fits a UInt but not the
        // int of the branch above.
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(m_statement, index, value.toLongLong()) == SQLITE_OK;
        case QMetaType::Double:
        case QMetaType::Float: return sqlite3_bind_double(m_statement, index, value.toDouble()) == SQLITE_OK;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT has the engine copy the bytes at once; the local array is gone when
            // this returns, long before the first step.
            return sqlite3_bind_blob(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT)
                   == SQLITE_OK;
        }
        case QMetaType::QDateTime: return bindText(index, value.toDateTime().toString(Qt::ISODateWithMs));
        // Five past seven in the evening binds as "19:05:00.000": fixed width, so such texts sort
        // in the order of the times.
        case QMetaType::QTime: return bindText(index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
        default: return bindText(index, value.toString());
        }
    }

    bool bindText(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The length is passed in bytes, not characters, and the engine copies the text because
        // utf8 ends with this call.
        return sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
               == SQLITE_OK;
    }

    void fail()
    {
        // Read at once, because a later call on the same connection replaces the engine's message.
        // The statement itself is left to the destructor.
        m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
        m_active = false;
    }

    // Borrowed from the driver's connection; this class never closes it.
    sqlite3* m_handle;
    // Null until the prepare succeeds, and again after connectionClosing().
    sqlite3_stmt* m_statement = nullptr;
    bool m_active = false; // prepared and bound
    bool m_done = false;   // past the last row
    QString m_error;
};

// The lock is held for the whole walk; connectionClosing() must therefore not call add() or
// remove(), which take the same mutex. The readers stay listed until their own destructors run.
void OpenStatements::finishOn(sqlite3* handle)
{
    const std::lock_guard lock(m_mutex);
    for (SqliteRows* rows : m_rows)
        if (rows->handle() == handle)
            rows->connectionClosing();
}

} // namespace

void FinishListStatements(const QSqlDatabase& database)
{
    // A connection that yields no SQLite handle has nothing in the register, so nothing happens.
    if (sqlite3* handle = SqliteHandle(database))
        openStatements().finishOn(handle);
}

ListQuery::ListQuery(const QSqlDatabase& database, const ListStatement& statement)
{
    if (sqlite3* handle = SqliteHandle(database)) {
        m_rows = std::make_unique<SqliteRows>(handle, statement);
        // Set only together with a SqliteRows: the static casts in read() and utf8Texts() rely on
        // this pairing.
        m_engine = true;
    } else if (!(m_rows = MysqlListRows(database, statement)))
        m_rows = std::make_unique<QueryRows>(database, statement);
}

// Defined here, where Rows is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
ListQuery::~ListQuery() = default;

ListQuery::Held ListQuery::read(int column, QByteArrayView& text) const
{
    // The class-qualified call skips the virtual dispatch, which counts when it runs for each cell
    // of a long list.
    if (m_engine)
        return static_cast<const SqliteRows*>(m_rows.get())->SqliteRows::read(column, text);
    return m_rows ? m_rows->read(column, text) : Held::Null;
}

namespace {

// The run's texts through the reading of the rows given, called directly.
template<typename Read>
bool readTexts(int first, int count, QByteArrayView* texts, Read read)
{
    // Stops at the first Other value. With a number in the second of three fields, texts[0] is
    // already filled when false comes back, so the caller has to read the whole run another way.
    for (int i = 0; i < count; ++i) {
        QByteArrayView text;
        switch (read(first + i, text)) {
        case ListQuery::Held::Utf8: texts[i] = text; break;
        case ListQuery::Held::Null: texts[i] = QByteArrayView(); break;
        case ListQuery::Held::Other: return false;
        }
    }
    return true;
}

} // namespace

bool ListQuery::utf8Texts(int first, int count, QByteArrayView* texts) const
{
    if (m_engine) {
        // The engine's reading inlined into the run's loop.
        const auto* rows = static_cast<const SqliteRows*>(m_rows.get());
        return readTexts(first, count, texts,
                         [rows](int column, QByteArrayView& text) { return rows->SqliteRows::read(column, text); });
    }
    return readTexts(first, count, texts, [this](int column, QByteArrayView& text) { return read(column, text); });
}

bool ListQuery::isActive() const
{
    return m_rows && m_rows->isActive();
}

QString ListQuery::lastError() const
{
    return m_rows ? m_rows->lastError() : QString();
}

bool ListQuery::next()
{
    return m_rows && m_rows->next();
}

QVariant ListQuery::value(int column) const
{
    return m_rows ? m_rows->value(column) : QVariant();
}

int ListQuery::field(const QString& name) const
{
    return m_rows ? m_rows->field(name) : -1;
}

bool ListQuery::utf8(int column, QByteArrayView& text) const
{
    return read(column, text) == Held::Utf8;
}

// Also true after finish(), as read() answers Null when there are no rows to read.
bool ListQuery::isNull(int column) const
{
    QByteArrayView text;
    return read(column, text) == Held::Null;
}

QByteArray ListQuery::key(int column) const
{
    QByteArray own;
    // A reader other than the engine's is asked for its own key first; only if it declines are the
    // text, the null and the long way tried.
    if (!m_engine && m_rows && m_rows->key(column, own))
        return own;
    QByteArrayView text;
    switch (read(column, text)) {
    // An empty text gets an empty but non-null array, which keeps it apart from a null value's
    // null key. Other texts are wrapped without a copy.
    case Held::Utf8: return text.isEmpty() ? QByteArray("") : QByteArray::fromRawData(text.data(), text.size());
    case Held::Null: return QByteArray();
    case Held::Other: break;
    }
    // Reached for a number or a blob, since texts and nulls have returned above.
    if (m_engine && m_rows->key(column, own))
        return own;
    const QVariant stored = value(column);
    if (stored.isNull())
        return QByteArray();
    if (stored.typeId() == QMetaType::QDateTime) {
        // The moment itself, without writing it out as text.
        const QDateTime moment = stored.toDateTime();
        // The day number and the milliseconds since midnight, sixteen bytes in all: half past
        // midnight gives 1800000 as the second part.
        const qint64 parts[2] = {moment.date().toJulianDay(), moment.time().msecsSinceStartOfDay()};
        return QByteArray(reinterpret_cast<const char*>(parts), sizeof(parts));
    }
    return stored.toString().toUtf8();
}

void ListQuery::finish()
{
    m_rows.reset();
    // Cleared along with the rows; left true, read() would call into a SqliteRows that no longer
    // exists. After this isActive() and next() are false and value() gives an invalid variant.
    m_engine = false;
}

void SetListCell(ListView& list, int row, int column, const ListQuery& query, int field)
{
    QByteArrayView text;
    switch (query.read(field, text)) {
    case ListQuery::Held::Utf8: list.SetCellUtf8(row, column, text); break;
    // A null reads as an empty text.
    case ListQuery::Held::Null: list.SetCellUtf8(row, column, QByteArrayView()); break;
    case ListQuery::Held::Other: list.SetCell(row, column, query.value(field).toString()); break;
    }
}

namespace {

// The fields' texts, a run at a time, into the row's cells; each field of a
// run with a value that reads only the long way goes one by one.
template<bool Trimmed>
void setCellRuns(ListView& list, int row, int column, const ListQuery& query, int first, int count)
{
    // The views sit in a fixed array on the stack, so a row costs no allocation here. Forty fields
    // go as runs of 16, 16 and 8.
    constexpr int Run = 16;
    QByteArrayView texts[Run];
    while (count > 0) {
        const int n = std::min(count, Run);
        if (query.utf8Texts(first, n, texts)) {
            // Trimming only narrows the views; the engine's bytes stay as they are.
            if constexpr (Trimmed)
                for (int i = 0; i < n; ++i)
                    texts[i] = StoredTextWithoutBlanks(texts[i]);
            list.SetCellsUtf8(row, column, texts, n);
        } else {
            // One number among sixteen fields sends all sixteen this way, the texts included; the
            // next run tries the quick way again.
            for (int i = 0; i < n; ++i) {
                if constexpr (Trimmed)
                    SetTrimmedListCell(list, row, column + i, query, first + i);
                else
                    SetListCell(list, row, column + i, query, first + i);
            }
        }
        column += n;
        first += n;
        count -= n;
    }
}

} // namespace

void SetListCells(ListView& list, int row, int column, const ListQuery& query, int first, int count)
{
    setCellRuns<false>(list, row, column, query, first, count);
}

void SetTrimmedListCells(ListView& list, int row, int column, const ListQuery& query, int first, int count)
{
    setCellRuns<true>(list, row, column, query, first, count);
}

void SetTrimmedListCell(ListView& list, int row, int column, const ListQuery& query, int field)
{
    QByteArrayView text;
    const ListQuery::Held held = query.read(field, text);
    if (held == ListQuery::Held::Null) {
        list.SetCellUtf8(row, column, QByteArrayView());
        return;
    }
    if (held == ListQuery::Held::Utf8) {
        list.SetCellUtf8(row, column, StoredTextWithoutBlanks(text));
        return;
    }
    list.SetCell(row, column, TrimBlanks(query.value(field).toString()));
}

// Tries the cheapest source first: the one shared null cell, the column's recent values, Write,
// and last the maps of all values made so far. For A, B, A down a column the first two cells are
// made and the third is copied from the first. Copying needs the earlier cell to still show what
// was put there.
void ListValueCells::set(ListView& list, int row, int column, const ListQuery& query, int field)
{
    // Texts, and values of other kinds by their keys, apart: a text never
    // stands for a number whose key has the same bytes.
    QByteArrayView stored;
    // Owns the bytes that `stored` views for a value of another kind, so it has to live until the
    // end of the method.
    QByteArray other;
    bool isText = false;
    switch (query.read(field, stored)) {
    case ListQuery::Held::Utf8: isText = true; break;
    case ListQuery::Held::Other:
        other = query.key(field);
        stored = other;
        break;
    case ListQuery::Held::Null: break;
    }
    if (stored.isNull()) {
        // Row -1 means no null was met yet. The first one is made by Make, and later ones share
        // its cell whatever their column.
        if (m_null.row < 0) {
            list.SetCell(row, column, m_make(query.value(field)));
            m_null = {row, column};
        } else {
            list.CopyCell(row, column, m_null.row, m_null.column);
        }
        return;
    }
    Column& recent = columnOf(column);
    // The kind is compared along with the bytes, so a text is never taken for a number whose key
    // happens to match.
    if (const Recent* kept = recent.find(stored, isText)) {
        list.CopyCell(row, column, kept->shown.row, kept->shown.column);
        return;
    }
    // Texts written here enter the recent values but not m_texts: one that returns after being
    // pushed out is simply written again. A negative size falls through to Make.
    if (isText && m_write) {
        char text[TextBytes];
        if (const qsizetype size = m_write(stored, text); size >= 0) {
            list.SetCellUtf8(row, column, QByteArrayView(text, size));
            recent.keep(stored, isText, {row, column});
            return;
        }
    }
    // A reference into the map, so filling it below records the cell for every later row. A new
    // entry comes with row -1, which marks it as not yet made.
    Shown& shown = shownOf(isText ? m_texts : m_others, stored);
    if (shown.row < 0) {
        list.SetCell(row, column, m_make(query.value(field)));
        shown = {row, column};
    } else {
        list.CopyCell(row, column, shown.row, shown.column);
    }
    recent.keep(stored, isText, shown);
}

// Grows on demand: asking for column 5 first makes six entries. A later growth may move them, so
// the reference is good only until the next call with a higher column.
ListValueCells::Column& ListValueCells::columnOf(int column)
{
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    return m_columns[size_t(column)];
}

void ListValueCells::Column::keep(QByteArrayView value, bool isText, Shown cell)
{
    // A value of more than 32 bytes is not remembered here; for one that Make has made, the maps
    // still find it.
    if (value.size() > Recent::Bytes)
        return;
    Recent& kept = recent[next];
    // Goes 0, 1, 2, 3 and back to 0, so the fifth distinct value replaces the oldest. set() calls
    // this only after find() came back empty, so no value takes two places.
    next = (next + 1) % Kept;
    std::memcpy(kept.key, value.data(), size_t(value.size()));
    kept.size = value.size();
    kept.text = isText;
    kept.shown = cell;
}

ListValueCells::Shown& ListValueCells::shownOf(ShownByKey& shown, QByteArrayView key)
{
    // Looked up through a view, which KeyHash and equal_to<> allow; a std::string is built only
    // for a key not met before.
    const std::string_view bytes(key.data(), size_t(key.size()));
    auto found = shown.find(bytes);
    // The key kept is a copy: the query's is valid until next().
    if (found == shown.end())
        found = shown.emplace(std::string(bytes), Shown{}).first;
    return found->second;
}

// Date-times are not held as UTF-8 text, so they never reach the Write function and are made by
// ListDateText, once per distinct moment.
ListValueCells ListDayCells()
{
    static_assert(ListDateTextBytes <= ListValueCells::TextBytes, "a day's text fits the room Write is given");
    // A day in the shape the program writes is written from its bytes.
    return ListValueCells([](const QVariant& stored) { return ListDateText(stored); },
                          [](QByteArrayView stored, char* text) {
                              char day[ListDateTextBytes];
                              // A stored text of another shape answers -1, which sends set() on to
                              // Make.
                              if (!ListDateTextOfUtf8(stored, day))
                                  return qsizetype(-1);
                              std::memcpy(text, day, sizeof(day));
                              return ListDateTextBytes;
                          });
}

bool RunListStatement(QSqlQuery& query, const QSqlDatabase& database, const ListStatement& statement)
{
    // Has to come before prepare(), and the values are added in the order of the statement's
    // placeholders. The query belongs to the caller, who reads the rows from it afterwards.
    query.setForwardOnly(true);
    if (!database.isOpen() || !query.prepare(statement.sql))
        return false;
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    return query.exec();
}
