#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QByteArrayView>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <memory>
#include <vector>

// The list view in report view that every list window uses: columns with a
// title and a width in twips, rows whose first cell is the row's own text and
// whose further cells are its sub-items, a text colour per cell. Rows live in
// a plain model, so a fill of a hundred thousand rows tells the view once.

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int widthTwips = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The view asks these of every row when it lays the list out: answered
    // straight from the counts, without the base's round of virtual calls.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void addColumn(const Column& column);
    const std::vector<Column>& columns() const { return m_columns; }

    // Every row goes, and the memory they held.
    void clear();
    // Every row goes; their memory stays for the next rows.
    void clearRows();
    // Between beginFill and endFill rows change without telling the view.
    void beginFill();
    void endFill();
    int addRow(const QString& text);
    // A row whose own text is the number, written without a text of its own.
    int addNumberedRow(int number);
    void reserve(int rows);
    void setCell(int row, int column, const QString& text);
    // The same from UTF-8 text, decoded straight into the list's storage.
    void setCellUtf8(int row, int column, QByteArrayView utf8)
    {
        // A fill's plain text goes straight in; anything else the long way.
        if (m_filling && row >= 0 && row < m_rowCount && column >= 0 && size_t(column) < m_stride
            && storePlain(cells()[at(row, column)], utf8))
            return;
        setCellUtf8Slowly(row, column, utf8);
    }
    // The texts into the row's cells from column on, as setCellUtf8 puts
    // each: during a fill, the room for them all is taken at once.
    void setCellsUtf8(int row, int column, const QByteArrayView* texts, int count);
    QString cell(int row, int column) const;
    // Gives the cell the text of another cell of the list, sharing its
    // storage (a text repeated on many rows is kept once).
    void copyCell(int row, int column, int fromRow, int fromColumn)
    {
        // A fill's cells within the rows and columns there are: the cell
        // alone; anything else the long way.
        if (m_filling && unsigned(row) < unsigned(m_rowCount) && unsigned(fromRow) < unsigned(m_rowCount)
            && unsigned(column) < m_stride && unsigned(fromColumn) < m_stride) {
            cells()[at(row, column)] = cells()[at(fromRow, fromColumn)];
            return;
        }
        copyCellSlowly(row, column, fromRow, fromColumn);
    }
    void setCellColour(int row, int column, const QColor& colour);
    void setRowColour(int row, const QColor& colour);
    QColor cellColour(int row, int column) const;
    int count() const { return m_rowCount; }

    // What the rows' texts hold: the bytes of the store in use (one a
    // character for a text of Latin-1 characters, two otherwise), and the
    // store and cells together as mapped from the system.
    qsizetype textBytes() const { return qsizetype(m_textUsed); }
    qsizetype heldBytes() const { return qsizetype(m_text.held() + m_cellStore.held()); }

    // A region of memory taken straight from the system that grows without
    // copying (in place within the room it takes first, its pages moved
    // beyond), in large pages where the system gives them: a fill of a
    // hundred thousand rows takes few page faults, and the pages it grows by
    // are faulted in beside it.
    class Region {
    public:
        Region() = default;
        ~Region();
        Region(const Region&) = delete;
        Region& operator=(const Region&) = delete;
        char* data() const { return m_data; }
        // What the list may write without asking again.
        size_t capacity() const { return m_capacity; }
        // What it holds of the system's memory, the pages made ready ahead
        // of the list included.
        size_t held() const { return m_capacity > m_populated ? m_capacity : m_populated; }
        // Room for at least `bytes`, keeping what it holds; false when the
        // system has no more memory.
        bool reserve(size_t bytes) { return bytes <= m_capacity || grow(bytes); }
        // Takes the address room it grows in, when it has none yet. Taking
        // room waits for any pages being made ready beside a fill (the
        // system maps one change at a time), so a fill takes the room of
        // all its regions before the first of them has pages made ready.
        void takeRoom();
        void release();

    private:
        bool grow(size_t bytes);
        char* m_data = nullptr;
        size_t m_capacity = 0;  // what the list may use before it asks again
        size_t m_mapped = 0;    // what is mapped at m_data
        size_t m_populated = 0; // what is faulted in (or asked to be)
        bool m_inRoom = false; // m_data is the room it grows in, in place
    };

private:
    // Cells live in one flat array, row after row, m_stride cells a row: a
    // fill of many rows asks the system for memory a few times instead of
    // once per row. A cell is where its text lies in the text store: the
    // texts of all cells end to end, so that a cell costs its characters and
    // no allocation of its own. A text of Latin-1 characters (every plain
    // text of a shop) takes one byte a character, any other two (UTF-16); a
    // text that replaces another leaves the old one unused in the store
    // until the list is cleared. A text of up to seven Latin-1 characters (a
    // count, a short code) lives in its cell itself: in the offset's four
    // bytes and the length's low three, the length's high bits saying so and
    // how many.
    struct Cell {
        quint32 offset = 0; // in bytes
        quint32 length = 0; // in characters, with WideCell for UTF-16
    };
    static constexpr quint32 WideCell = 0x80000000u;
    static constexpr quint32 InlineCell = 0x40000000u;
    static constexpr int InlineShift = 27;
    static constexpr quint32 LengthMask = (1u << InlineShift) - 1;
    static constexpr size_t InlineChars = 7;
    static void packInline(Cell& cell, const char* bytes, size_t size)
    {
        quint64 packed = 0;
        for (size_t i = 0; i < size; ++i)
            packed |= quint64(quint8(bytes[i])) << (8 * i);
        cell.offset = quint32(packed);
        cell.length = quint32(packed >> 32) | InlineCell | (quint32(size) << InlineShift);
    }
    void restride(size_t stride);
    size_t at(int row, int column) const { return size_t(row) * m_stride + size_t(column); }
    Cell* cells() const { return reinterpret_cast<Cell*>(m_cellStore.data()); }
    // Room for `bytes` at the end of the store, aligned for UTF-16 when
    // `wide`; nullptr (and an empty cell) when the store cannot grow.
    char* allocate(Cell& cell, size_t bytes, bool wide);
    QString text(const Cell& cell) const;
    void store(int row, int column, const QString& text);
    void storeUtf8(Cell& cell, QByteArrayView utf8);
    void setCellUtf8Slowly(int row, int column, QByteArrayView utf8);
    void copyCellSlowly(int row, int column, int fromRow, int fromColumn);
    static constexpr quint64 HighBits = 0x8080808080808080ull;
    static quint64 load64(const char* bytes)
    {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        return word;
    }
    static quint32 load32(const char* bytes)
    {
        quint32 word;
        std::memcpy(&word, bytes, 4);
        return word;
    }
    // Whether no byte has its high bit set, eight bytes at a time.
    static bool isAscii(const char* bytes, size_t size)
    {
        quint64 high = 0;
        size_t i = 0;
        for (; i + 8 <= size; i += 8)
            high |= load64(bytes + i);
        if (i < size) {
            if (size >= 8) {
                // The last eight bytes, some of them looked at already.
                high |= load64(bytes + size - 8);
            } else {
                for (; i < size; ++i)
                    high |= quint8(bytes[i]);
            }
        }
        return (high & HighBits) == 0;
    }
    // Packs a plain text of 1 to InlineChars bytes into its cell, reading
    // no byte outside it; false, leaving the cell as it was, when a byte has
    // its high bit set.
    static bool packPlain(Cell& cell, const char* bytes, size_t size)
    {
        quint64 packed;
        if (size >= 4) {
            // Two words of four, overlapping where the text is shorter than
            // eight: the bytes they share are the same bytes.
            packed = quint64(load32(bytes)) | (quint64(load32(bytes + size - 4)) << (8 * (size - 4)));
        } else {
            const size_t middle = size / 2;
            packed = quint64(quint8(bytes[0])) | (quint64(quint8(bytes[middle])) << (8 * middle))
                     | (quint64(quint8(bytes[size - 1])) << (8 * (size - 1)));
        }
        if (packed & HighBits)
            return false;
        cell.offset = quint32(packed);
        cell.length = quint32(packed >> 32) | InlineCell | (quint32(size) << InlineShift);
        return true;
    }
    // Copies a text of at least eight bytes to `to` and tells whether it is
    // plain, in one pass: sixteen bytes a step, the last step ending at the
    // text's end (overlapping bytes copied already), and a text of eight to
    // fifteen bytes as two such words of eight, so that no byte outside the
    // text is read or written.
    static bool copyPlain(char* to, const char* from, size_t size)
    {
        if (size < 16) {
            const quint64 first = load64(from);
            const quint64 last = load64(from + size - 8);
            std::memcpy(to, &first, 8);
            std::memcpy(to + size - 8, &last, 8);
            return ((first | last) & HighBits) == 0;
        }
#if defined(__SSE2__)
        __m128i high = _mm_setzero_si128();
        for (size_t i = 0; i + 16 < size; i += 16) {
            const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), word);
            high = _mm_or_si128(high, word);
        }
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + size - 16), last);
        return _mm_movemask_epi8(_mm_or_si128(high, last)) == 0;
#else
        quint64 high = 0;
        for (size_t i = 0; i + 16 < size; i += 16) {
            const quint64 first = load64(from + i);
            const quint64 second = load64(from + i + 8);
            std::memcpy(to + i, &first, 8);
            std::memcpy(to + i + 8, &second, 8);
            high |= first | second;
        }
        const quint64 first = load64(from + size - 16);
        const quint64 second = load64(from + size - 8);
        std::memcpy(to + size - 16, &first, 8);
        std::memcpy(to + size - 8, &second, 8);
        return ((high | first | second) & HighBits) == 0;
#endif
    }
    // Stores a plain (ASCII) text where the store has room for it; false,
    // storing nothing, for any other (what it copied past the store's end
    // before it saw a high bit stays unused).
    bool storePlain(Cell& cell, QByteArrayView utf8)
    {
        const size_t size = size_t(utf8.size());
        if (size == 0) {
            cell = Cell();
            return true;
        }
        if (size <= InlineChars)
            return packPlain(cell, utf8.data(), size);
        if (m_textUsed + size > m_text.capacity() || m_textUsed + size > 0xFFFFFFFFu || size > LengthMask
            || !copyPlain(m_text.data() + m_textUsed, utf8.data(), size))
            return false;
        cell.offset = quint32(m_textUsed);
        cell.length = quint32(size);
        m_textUsed += size;
        return true;
    }
    bool appendRow();

    Region m_text;
    size_t m_textUsed = 0;
    Region m_cellStore;
    size_t m_cellCount = 0; // cells in use, m_rowCount * m_stride
    std::vector<Column> m_columns;
    std::vector<QColor> m_colours; // empty until a cell's colour is set, then one a cell
    std::vector<QColor> m_rowColours; // empty until a row's colour is set, then one a row
    size_t m_stride = 1;
    int m_rowCount = 0;
    bool m_filling = false;
};

// Paints a list's cells as the style paints an item of a view, with the text
// laid out once: the style lays a cell's text out three times (for its size,
// for its eliding and to draw it), which on a list of a window's width and
// height costs more than stepping ten thousand rows. A cell it cannot paint
// so (an icon, a check box, wrapped or edited text, a style of its own) is
// painted by the style.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListCellDelegate(QObject* parent = nullptr);
    ~ListCellDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct LaidOutText;
    class LaidOutTexts;
    const LaidOutText& laidOut(const QStyleOptionViewItem& cell, int width) const;
    std::unique_ptr<LaidOutTexts> m_texts;
};

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Adds a column; a width of 0 hides it (it still holds its values).
    int AddColumn(const QString& title, int widthTwips, Qt::Alignment alignment = Qt::AlignLeft);
    int ColumnCount() const;
    QString ColumnTitle(int column) const;
    int ColumnWidthTwips(int column) const;

    void Clear();
    // Starts a fill: the rows go, their memory stays for the new ones.
    void BeginFill();
    // Ends a fill; the first row becomes the selected row.
    void EndFill();
    int AddRow(const QString& text);
    // A row whose own text is its running number (1, 2, ...).
    int AddNumberedRow(int number) { return m_model->addNumberedRow(number); }
    void Reserve(int rows);
    // Column 0 is the row's own text, 1.. its sub-items.
    void SetCell(int row, int column, const QString& text) { m_model->setCell(row, column, text); }
    void SetCellUtf8(int row, int column, QByteArrayView utf8) { m_model->setCellUtf8(row, column, utf8); }
    // Texts into the cells column, column + 1, ... of the row.
    void SetCellsUtf8(int row, int column, const QByteArrayView* texts, int count)
    {
        m_model->setCellsUtf8(row, column, texts, count);
    }
    QString Cell(int row, int column) const;
    // The text of another cell, kept once for both.
    void CopyCell(int row, int column, int fromRow, int fromColumn)
    {
        m_model->copyCell(row, column, fromRow, fromColumn);
    }
    void SetCellColour(int row, int column, const QColor& colour);
    void SetRowColour(int row, const QColor& colour);
    QColor CellColour(int row, int column) const;
    int Count() const;

    int SelectedRow() const; // -1 when none
    void SelectRow(int row);

    ListModel* listModel() const { return m_model; }

Q_SIGNALS:
    void RowDoubleClicked(int row);
    void KeyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ListModel* m_model;
};
