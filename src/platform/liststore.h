#pragma once

// The rows of a list: their texts and colours. The list's own business,
// included by the list alone and never by a window.

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A region of memory that grows by moving its pages rather than copying its
// bytes where the system can, in large pages where it gives them: a fill of
// a hundred thousand rows takes few page faults and no copy of what it
// wrote already.
class ListRegion {
public:
    ListRegion() = default;
    ~ListRegion();
    ListRegion(const ListRegion&) = delete;
    ListRegion& operator=(const ListRegion&) = delete;

    char* data() const { return m_data; }
    // What the list may write without asking again.
    size_t capacity() const { return m_capacity; }
    // Room for at least `bytes`, keeping what it holds; false when the
    // system has no more memory.
    bool reserve(size_t bytes) { return bytes <= m_capacity || grow(bytes); }
    void release();

private:
    bool grow(size_t bytes);
    char* m_data = nullptr;
    size_t m_capacity = 0;
};

// Cells live in one flat array, row after row, stride() cells a row: a fill
// of many rows asks the system for memory a few times instead of once per
// row. A cell is where its text lies in the text store: the texts of all
// cells end to end, so that a cell costs its characters and no allocation of
// its own. A text of Latin-1 characters (every plain text of a shop) takes
// one byte a character, any other two (UTF-16); a text that replaces another
// leaves the old one unused in the store until the rows go. A text of up to
// seven Latin-1 characters (a count, a short code) lives in its cell itself:
// in the offset's four bytes and the length's low three, the length's high
// bits saying so and how many.
class ListStore {
public:
    int rows() const { return m_rows; }
    size_t stride() const { return m_stride; }
    bool holds(int row, int column) const
    {
        return unsigned(row) < unsigned(m_rows) && unsigned(column) < m_stride;
    }

    // Every row takes `stride` cells, the new ones empty; false when there
    // is no memory for them (the rows stay as they were).
    bool widen(size_t stride) { return stride <= m_stride || widenRows(stride); }
    // A row of empty cells at the end; false when there is no memory for it.
    bool addRow()
    {
        const size_t used = size_t(m_rows) * m_stride;
        if (!m_cells.reserve((used + m_stride) * sizeof(Cell)))
            return false;
        // Storage of an earlier fill holds old cells.
        std::fill_n(cells() + used, m_stride, Cell());
        ++m_rows;
        if (!m_colours.empty())
            m_colours.resize(used + m_stride);
        return true;
    }
    void reserveRows(int rows);
    // Every row goes; their memory stays for the next rows.
    void clearRows();
    // Every row goes, and the memory they held.
    void release();

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    void setLatin1(int row, int column, const char* text, size_t size) { storeNarrow(cellAt(row, column), text, size); }
    void setUtf8(int row, int column, QByteArrayView utf8) { storeUtf8(cellAt(row, column), utf8); }
    // Stores a plain (ASCII) text where the store has room for it; false,
    // storing nothing, for any other text or a cell that is not there.
    bool setPlain(int row, int column, QByteArrayView utf8)
    {
        return holds(row, column) && storePlain(cellAt(row, column), utf8);
    }
    // The texts into the row's cells from column on, all of them within the
    // row: the room for the plain ones is taken at once.
    void setUtf8Run(int row, int column, const QByteArrayView* texts, int count);
    // Both cells point at the same text: the store is only ever added to
    // until the rows go.
    void copy(int row, int column, int fromRow, int fromColumn)
    {
        cellAt(row, column) = cellAt(fromRow, fromColumn);
    }

    QColor colour(int row, int column) const;
    void setColour(int row, int column, const QColor& colour);
    // One colour for the row; the row's own cell colours give way to it.
    void setRowColour(int row, const QColor& colour);

    // The bytes of the text store in use.
    size_t textBytes() const { return m_textUsed; }

private:
    struct Cell {
        quint32 offset = 0; // in bytes
        quint32 length = 0; // in characters, with WideCell for UTF-16
    };
    static constexpr quint32 WideCell = 0x80000000u;
    static constexpr quint32 InlineCell = 0x40000000u;
    static constexpr int InlineShift = 27;
    static constexpr quint32 LengthMask = (1u << InlineShift) - 1;
    static constexpr size_t InlineChars = 7;
    // Offsets are 32 bits: a list of more than 4 GiB of text shows the rest
    // empty rather than wrong.
    static constexpr size_t MostText = 0xFFFFFFFFu;
    static constexpr quint64 HighBits = 0x8080808080808080ull;

    Cell* cells() const { return reinterpret_cast<Cell*>(m_cells.data()); }
    Cell& cellAt(int row, int column) const { return cells()[size_t(row) * m_stride + size_t(column)]; }
    // Room for `bytes` at the end of the store, aligned for UTF-16 when
    // `wide`; nullptr (and an empty cell) when the store cannot grow.
    char* allocate(Cell& cell, size_t bytes, bool wide);
    QString text(const Cell& cell) const;
    bool widenRows(size_t stride);
    // A text of Latin-1 characters, one byte each.
    template <class Unit>
    void storeNarrow(Cell& cell, const Unit* text, size_t size)
    {
        if (size == 0) {
            cell = Cell();
        } else if (size <= InlineChars) {
            quint64 packed = 0;
            for (size_t i = 0; i < size; ++i)
                packed |= quint64(quint8(text[i])) << (8 * i);
            packInline(cell, packed, size);
        } else if (char* out = allocate(cell, size, false)) {
            for (size_t i = 0; i < size; ++i)
                out[i] = char(text[i]);
        }
    }
    void storeUtf16(Cell& cell, const char16_t* units, qsizetype length);
    void storeUtf8(Cell& cell, QByteArrayView utf8);

    static void packInline(Cell& cell, quint64 packed, size_t size)
    {
        cell.offset = quint32(packed);
        cell.length = quint32(packed >> 32) | InlineCell | (quint32(size) << InlineShift);
    }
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
        packInline(cell, packed, size);
        return true;
    }
    // Copies a text of at least eight bytes to `to` and tells whether it is
    // plain, in one pass: sixteen bytes a step, the last step ending at the
    // text's end (overlapping bytes copied already), and a text of eight to
    // fifteen bytes as two words of eight, so that no byte outside the text
    // is read or written.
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
        std::memcpy(to, from, size);
        for (size_t i = 0; i < size; ++i)
            if (quint8(from[i]) & 0x80)
                return false;
        return true;
#endif
    }
    // What it copied past the store's end before it saw a high bit stays
    // unused.
    bool storePlain(Cell& cell, QByteArrayView utf8)
    {
        const size_t size = size_t(utf8.size());
        if (size == 0) {
            cell = Cell();
            return true;
        }
        if (size <= InlineChars)
            return packPlain(cell, utf8.data(), size);
        if (m_textUsed + size > m_text.capacity() || m_textUsed + size > MostText || size > LengthMask
            || !copyPlain(m_text.data() + m_textUsed, utf8.data(), size))
            return false;
        cell.offset = quint32(m_textUsed);
        cell.length = quint32(size);
        m_textUsed += size;
        return true;
    }

    ListRegion m_text;
    size_t m_textUsed = 0;
    ListRegion m_cells;
    std::vector<QColor> m_colours;    // empty until a cell's colour is set, then one a cell
    std::vector<QColor> m_rowColours; // empty until a row's colour is set, then one a row
    size_t m_stride = 1;
    int m_rows = 0;
};
