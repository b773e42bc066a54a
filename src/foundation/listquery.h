#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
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
    // it), else the UTF-8 of the value's text (a date-time's own parts);
    // null for a null value. Keys of one column compare as their values do.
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

// The texts of one fill made from the stored values of fields, each made
// once per distinct value (as key() gives it) and shared by the rows that
// hold it.
class ListFieldTexts {
public:
    using Make = QString (*)(const QVariant& value);
    explicit ListFieldTexts(Make make)
        : m_make(make)
    {
    }
    // The text of the field's value in the query's row.
    const QString& text(const ListQuery& query, int field) { return text(query, field, query.key(field)); }
    // The same for the value's key read already.
    const QString& text(const ListQuery& query, int field, const QByteArray& key);
    // Puts the text of the field's value into a cell of the list; a value
    // as one of the last few rows' shares that row's cell (so a fill must
    // leave the cells it set here as they are).
    void set(ListView& list, int row, int column, const ListQuery& query, int field);

private:
    // The value of the field's previous row: rows mostly come by day and
    // repeat their neighbour's texts, so a comparison with it spares most of
    // the look-ups.
    struct Last {
        QByteArray key;
        QString text;
    };
    // The cells set last with the field's few latest distinct values: a
    // field of a handful of values (a state) mostly repeats one of them.
    struct Shown {
        QByteArray key;
        int row = -1;
        int column = -1;
    };
    static constexpr size_t Recent = 4;
    struct Recently {
        Shown cells[Recent];
        size_t next = 0;
    };
    Make m_make;
    QHash<QByteArray, QString> m_texts;
    std::vector<Last> m_last; // by field
    std::vector<Recently> m_shown; // by field
};

// The day texts of one fill ("dd-MMM-yyyy"), each made once per distinct
// stored value and put into the cells of the rows that hold it.
class ListDateCells {
public:
    // A day as the previous row's shares that row's cell (so a fill must
    // leave the cells it set here as they are).
    void set(ListView& list, int row, int column, const ListQuery& query, int field);

private:
    // The UTF-8 of each day's text, by the stored value's key, put into the
    // cells as it is (a text made here is well-formed, so it reads back
    // exactly); and the day of each field's previous row, which spares most
    // of the look-ups.
    QHash<QByteArray, QByteArray> m_texts;
    struct Last {
        QByteArray key;
        QByteArray utf8;
        bool engineText = false; // the key is the engine's own text
        // The stored day's ten bytes when its text was made from them.
        char day[10] = {};
        bool dayShape = false;
        int row = -1; // where it went last
        int column = -1;
    };
    std::vector<Last> m_last; // by field
};
