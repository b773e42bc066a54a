#include "platform/liststore.h"

#include "platform/storedtext.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// What a small list starts with.
constexpr size_t SmallRegion = size_t(64) << 10;
// The system's large page: a large region grows by whole ones, placed on
// their bounds so that the system can back it with them.
constexpr size_t LargePage = size_t(2) << 20;

size_t roundUp(size_t bytes, size_t to)
{
    return (bytes + to - 1) / to * to;
}

bool isLatin1(const char16_t* units, qsizetype length)
{
    char16_t high = 0;
    for (qsizetype i = 0; i < length; ++i)
        high |= units[i];
    return high < 0x100;
}

#if defined(__linux__)

// A fresh mapping of `bytes`, one of large pages (a multiple of LargePage)
// placed on their bound; null when the system gives none.
char* mapRegion(size_t bytes)
{
    if (bytes < LargePage) {
        void* raw = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return raw == MAP_FAILED ? nullptr : static_cast<char*>(raw);
    }
    void* raw = ::mmap(nullptr, bytes + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    char* base = static_cast<char*>(raw);
    char* aligned = reinterpret_cast<char*>(roundUp(reinterpret_cast<size_t>(base), LargePage));
    // The slack before and after the bound goes back.
    if (aligned > base)
        ::munmap(base, size_t(aligned - base));
    if (const size_t after = size_t(base + LargePage - aligned); after > 0)
        ::munmap(aligned + bytes, after);
    return aligned;
}

#endif

} // namespace

ListRegion::~ListRegion()
{
    release();
}

bool ListRegion::grow(size_t bytes)
{
    // At least doubled: a fill of n bytes grows O(log n) times.
    const size_t wanted = std::max(bytes, 2 * m_capacity);
    const size_t capacity = roundUp(wanted, wanted >= LargePage ? LargePage : SmallRegion);
#if defined(__linux__)
    char* grown = mapRegion(capacity);
    if (!grown)
        return false;
    // The pages written so far move over as they are, without a copy.
    if (m_data && ::mremap(m_data, m_capacity, m_capacity, MREMAP_MAYMOVE | MREMAP_FIXED, grown) == MAP_FAILED) {
        std::memcpy(grown, m_data, m_capacity);
        ::munmap(m_data, m_capacity);
    }
#ifdef MADV_HUGEPAGE
    // A large region, the part moved over included, is offered to the
    // system to back with large pages; a small list keeps to small ones, as
    // a large page would be taken whole at its first byte.
    if (capacity >= LargePage)
        ::madvise(grown, capacity, MADV_HUGEPAGE);
#endif
#else
    char* grown = static_cast<char*>(std::realloc(m_data, capacity));
    if (!grown)
        return false;
#endif
    m_data = grown;
    m_capacity = capacity;
    return true;
}

void ListRegion::release()
{
#if defined(__linux__)
    if (m_data)
        ::munmap(m_data, m_capacity);
#else
    std::free(m_data);
#endif
    m_data = nullptr;
    m_capacity = 0;
}

bool ListStore::widenRows(size_t stride)
{
    const size_t rows = size_t(m_rows);
    if (rows > 0 && !m_cells.reserve(rows * stride * sizeof(Cell)))
        return false;
    // From the last row back, so that no row is written over before it moved.
    Cell* all = cells();
    for (size_t row = rows; row-- > 0;) {
        std::memmove(all + row * stride, all + row * m_stride, m_stride * sizeof(Cell));
        std::fill(all + row * stride + m_stride, all + (row + 1) * stride, Cell());
    }
    if (!m_colours.empty()) {
        std::vector<QColor> colours(rows * stride);
        for (size_t row = 0; row < rows; ++row)
            std::copy_n(m_colours.begin() + qsizetype(row * m_stride), m_stride,
                        colours.begin() + qsizetype(row * stride));
        m_colours = std::move(colours);
    }
    m_stride = stride;
    return true;
}

void ListStore::reserveRows(int rows)
{
    m_cells.reserve(size_t(qMax(0, rows)) * m_stride * sizeof(Cell));
}

void ListStore::clearRows()
{
    m_rows = 0;
    m_textUsed = 0;
    m_colours.clear();
    m_rowColours.clear();
}

void ListStore::release()
{
    clearRows();
    m_cells.release();
    m_text.release();
    std::vector<QColor>().swap(m_colours);
    std::vector<QColor>().swap(m_rowColours);
}

char* ListStore::allocate(Cell& cell, size_t bytes, bool wide)
{
    const size_t offset = wide ? roundUp(m_textUsed, 2) : m_textUsed;
    const size_t length = wide ? bytes / 2 : bytes;
    if (offset + bytes > MostText || length > LengthMask || !m_text.reserve(offset + bytes)) {
        cell = Cell();
        return nullptr;
    }
    cell.offset = quint32(offset);
    cell.length = quint32(length) | (wide ? WideCell : 0);
    m_textUsed = offset + bytes;
    return m_text.data() + offset;
}

QString ListStore::text(int row, int column) const
{
    return holds(row, column) ? text(cellAt(row, column)) : QString();
}

QString ListStore::text(const Cell& cell) const
{
    if (cell.length & InlineCell) {
        const quint64 packed = cell.offset | (quint64(cell.length & 0xFFFFFFu) << 32);
        const size_t size = (cell.length >> InlineShift) & 7u;
        char bytes[InlineChars];
        for (size_t i = 0; i < size; ++i)
            bytes[i] = char(packed >> (8 * i));
        return QString::fromLatin1(bytes, qsizetype(size));
    }
    const quint32 length = cell.length & LengthMask;
    if (length == 0)
        return QString();
    const char* at = m_text.data() + cell.offset;
    if (cell.length & WideCell)
        return QString(reinterpret_cast<const QChar*>(at), qsizetype(length));
    return QString::fromLatin1(at, qsizetype(length));
}

void ListStore::setText(int row, int column, const QString& text)
{
    storeUtf16(cellAt(row, column), reinterpret_cast<const char16_t*>(text.constData()), text.size());
}

void ListStore::storeUtf16(Cell& cell, const char16_t* units, qsizetype length)
{
    if (isLatin1(units, length))
        storeNarrow(cell, units, size_t(length));
    else if (char* out = allocate(cell, size_t(length) * 2, true))
        std::memcpy(out, units, size_t(length) * 2);
}

void ListStore::storeUtf8(Cell& cell, QByteArrayView utf8)
{
    // Most of a shop's texts are plain ASCII: kept as their bytes.
    const char* bytes = utf8.data();
    const size_t size = size_t(utf8.size());
    if (std::none_of(bytes, bytes + size, [](char c) { return quint8(c) & 0x80; })) {
        storeNarrow(cell, bytes, size);
        return;
    }
    // Any other byte: decoded whole as the database driver decodes it, then
    // kept one byte a character when every character is Latin-1.
    QVarLengthArray<char16_t, 512> decoded(utf8.size());
    storeUtf16(cell, decoded.constData(), DecodeStoredUtf8(utf8, decoded.data()));
}

void ListStore::setUtf8Run(int row, int column, const QByteArrayView* texts, int count)
{
    // What the store may take without growing: a text beyond it, like one
    // not plain, goes the long way with the rest of the run.
    const size_t room = std::min(m_text.capacity(), MostText);
    Cell* out = &cellAt(row, column);
    char* store = m_text.data();
    size_t used = m_textUsed;
    for (int i = 0; i < count; ++i) {
        const char* from = texts[i].data();
        const size_t size = size_t(texts[i].size());
        bool stored;
        if (size == 0) {
            out[i] = Cell();
            stored = true;
        } else if (size <= InlineChars) {
            stored = packPlain(out[i], from, size);
        } else if (used <= room && size <= room - used && size <= LengthMask) {
            stored = copyPlain(store + used, from, size);
            if (stored) {
                out[i].offset = quint32(used);
                out[i].length = quint32(size);
                used += size;
            }
        } else {
            stored = false;
        }
        if (!stored) {
            // Decoded, or given room, the long way, which takes room as it
            // needs it.
            m_textUsed = used;
            for (int j = i; j < count; ++j)
                storeUtf8(out[j], texts[j]);
            return;
        }
    }
    m_textUsed = used;
}

QColor ListStore::colour(int row, int column) const
{
    if (!holds(row, column))
        return QColor();
    const size_t cell = size_t(row) * m_stride + size_t(column);
    if (cell < m_colours.size() && m_colours[cell].isValid())
        return m_colours[cell];
    return size_t(row) < m_rowColours.size() ? m_rowColours[size_t(row)] : QColor();
}

void ListStore::setColour(int row, int column, const QColor& colour)
{
    if (m_colours.empty())
        m_colours.resize(size_t(m_rows) * m_stride);
    m_colours[size_t(row) * m_stride + size_t(column)] = colour;
}

void ListStore::setRowColour(int row, const QColor& colour)
{
    if (m_rowColours.size() < size_t(m_rows))
        m_rowColours.resize(size_t(m_rows));
    m_rowColours[size_t(row)] = colour;
    if (!m_colours.empty())
        std::fill_n(m_colours.begin() + qsizetype(size_t(row) * m_stride), m_stride, QColor());
}
