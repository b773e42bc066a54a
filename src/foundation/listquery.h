#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A statement with its bound values, in order.
struct ListStatement {
    QString sql;
    QVariantList values;
};

// Runs the statement forward only on a query of the general machinery (for
// reading it column by column through QSqlQuery's record); false when the
// database is not open or the statement was refused.
bool RunListStatement(QSqlQuery& query, const QSqlDatabase& database, const ListStatement& statement);

// Runs a list's or a report's statement forward only and hands over its rows.
// On the embedded road the rows come straight from SQLite's own statement on
// the connection's handle (a hundred thousand rows read in a fraction of
// what the general query machinery takes); on the server through the
// client library's prepared statement on the driver's connection, its rows
// streamed. Either way a value reads as QSqlQuery::value() gives it on that
// road (on the embedded one: text, whole numbers as qlonglong, reals as
// double, a null as a null QString; a stored text that is not well-formed
// UTF-8 as the engine's own conversion reads it (StoredUtf8Text), in value()
// and in the list's cells alike).
class ListView;

class ListQuery {
public:
    ListQuery(const QSqlDatabase& database, const ListStatement& statement);
    ~ListQuery();
    ListQuery(const ListQuery&) = delete;
    ListQuery& operator=(const ListQuery&) = delete;

    // False when the database is not open or the statement was refused.
    bool isActive() const;
    QString lastError() const;
    // Moves to the next row; false after the last one or on a failure.
    bool next();
    QVariant value(int column) const;
    // Where the result's column of the name stands, letter case ignored as
    // QSqlRecord::indexOf ignores it; -1 when the result has none.
    int field(const QString& name) const;
    // The value's text as UTF-8 when the road holds it so (a text on the
    // embedded road), valid until next(); false otherwise (read value()).
    bool utf8(int column, QByteArrayView& text) const;
    bool isNull(int column) const;
    // How the value reads at the least cost: its UTF-8 text as utf8() gives
    // it, a null (no call of value() needed), or only through value().
    enum class Held { Utf8, Null, Other };
    Held read(int column, QByteArrayView& text) const;
    // The texts of `count` fields from `first` as read() gives them, a null
    // as an empty text, into texts[0] to texts[count - 1]: one call for a
    // row's run of text fields. False when one of them reads only through
    // value() (what texts then holds is of no use).
    bool utf8Texts(int first, int count, QByteArrayView* texts) const;
    // A key of the value, for keeping what a fill works out of it once per
    // distinct value: the engine's own text where it has one (valid until
    // next(); copy it with QByteArray(key.constData(), key.size()) to keep
    // it), else the value's own bytes (a number's or a blob's after its
    // kind, a date-time's parts) or the UTF-8 of its text; null for a null
    // value. Keys of one column compare as their values do.
    QByteArray key(int column) const;
    // Lets the statement go before the query does.
    void finish();

    class Rows; // the reading of one road

private:
    std::unique_ptr<Rows> m_rows;
    // The rows are the engine's own statement: read without a virtual call.
    bool m_engine = false;
};

// Lets every list statement still open on the connection go: called before
// the connection closes, as the engine closes no connection that still has
// a statement. The queries that held them read no more rows.
void FinishListStatements(const QSqlDatabase& database);

// Puts the field's text, as value(field).toString() reads it, into a cell of
// the list; on the embedded road straight from the engine's text.
void SetListCell(ListView& list, int row, int column, const ListQuery& query, int field);

// The fields first to first + count - 1 into the cells from column on, each
// as SetListCell puts it, the run's texts stored together.
void SetListCells(ListView& list, int row, int column, const ListQuery& query, int first, int count);

// A stored text without the blanks at both ends (only blanks, as the
// database's TRIM sees them): a blank is one byte in UTF-8 and never part of
// another character.
inline QByteArrayView StoredTextWithoutBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
    return text.sliced(from, to - from);
}

// The same without the blanks at both ends (only blanks, as the database's
// TRIM sees them).
void SetTrimmedListCell(ListView& list, int row, int column, const ListQuery& query, int field);
// And a run of them, as SetListCells puts a run.
void SetTrimmedListCells(ListView& list, int row, int column, const ListQuery& query, int first, int count);

// The cells of one fill whose text is made from the stored value (an
// amount as a list shows it, a day, a state in capitals): each text is made
// once per distinct value, as key() tells values apart, and every later
// cell of that value shares the cell that shows it; a text that Write makes
// from the stored bytes alone is shared only while it is one of its
// column's last few values.
// For one fill, whose cells set here stay as they are.
class ListValueCells {
public:
    using Make = QString (*)(const QVariant& value);
    // Writes the cell's text of a stored text straight into `text` (at
    // most TextBytes bytes of ASCII) and gives its length, without a
    // look-up; -1 for a text to be made by Make.
    static constexpr qsizetype TextBytes = 16;
    using Write = qsizetype (*)(QByteArrayView stored, char* text);
    explicit ListValueCells(Make make, Write write = nullptr)
        : m_make(make)
        , m_write(write)
    {
    }
    void set(ListView& list, int row, int column, const ListQuery& query, int field);

private:
    struct Shown {
        int row = -1;
        int column = -1;
    };
    // The cell of each value shown so far, by its key.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using ShownByKey = std::unordered_map<std::string, Shown, KeyHash, std::equal_to<>>;
    static Shown& shownOf(ShownByKey& shown, QByteArrayView key);
    // Rows come in the list's order, and a column's value mostly repeats
    // one of the last few rows' (one day's purchases, a sale state of two
    // values by turns): the few latest distinct stored values of each
    // column, with the cells that show them, are known without a look-up.
    struct Recent {
        static constexpr qsizetype Bytes = 32;
        char key[Bytes];
        qsizetype size = -1; // -1: none kept
        bool text = false;
        Shown shown;
        bool holds(QByteArrayView value, bool isText) const
        {
            return size == value.size() && text == isText && std::memcmp(key, value.data(), size_t(size)) == 0;
        }
    };
    struct Column {
        static constexpr int Kept = 4;
        Recent recent[Kept];
        int next = 0;
        const Recent* find(QByteArrayView value, bool isText) const
        {
            for (const Recent& kept : recent)
                if (kept.holds(value, isText))
                    return &kept;
            return nullptr;
        }
        void keep(QByteArrayView value, bool isText, Shown cell);
    };
    Column& columnOf(int column);
    Make m_make;
    Write m_write;
    ShownByKey m_texts;
    ShownByKey m_others;
    Shown m_null;
    std::vector<Column> m_columns;
};

// The day cells of one fill, "dd-MMM-yyyy" as ListDateText shows a stored
// day (a text on the embedded road, a date-time on the server): a day in the
// shape the program writes is written from its bytes, any other made once.
ListValueCells ListDayCells();
