#include "platform/listview.h"

#include "platform/storedtext.h"
#include "platform/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QtEndian>

#include <sys/mman.h>

#include <algorithm>
#include <bitset>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

// The system's large page: a region grows by whole ones, and is placed on
// their bounds so that the system can back it with them.
constexpr size_t LargePage = size_t(2) << 20;
// What a small list starts with.
constexpr size_t SmallRegion = size_t(64) << 10;

size_t roundUp(size_t bytes, size_t to)
{
    return (bytes + to - 1) / to * to;
}

// A fresh mapping of `bytes` placed on a large page's bound, with the flags
// given; null when the system gives none.
char* mapOnLargeBound(size_t bytes, int flags)
{
    void* raw = ::mmap(nullptr, bytes + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    char* base = static_cast<char*>(raw);
    char* aligned = reinterpret_cast<char*>(roundUp(reinterpret_cast<size_t>(base), LargePage));
    // The slack before and after the bound goes back.
    if (aligned > base)
        ::munmap(base, size_t(aligned - base));
    const size_t after = size_t(base + LargePage - aligned);
    if (after > 0)
        ::munmap(aligned + bytes, after);
    return aligned;
}

// Offers the pages to the system to back with large ones.
void offerLargePages(char* from, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    ::madvise(from, bytes, MADV_HUGEPAGE);
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}

// A fresh mapping of `bytes`; one of large pages (a multiple of LargePage)
// is placed on their bound and offered to the system to back with them. A
// small list keeps to small pages: a large one would be taken whole at its
// first byte.
char* mapRegion(size_t bytes)
{
    if (bytes < LargePage) {
        void* raw = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return raw == MAP_FAILED ? nullptr : static_cast<char*>(raw);
    }
    char* aligned = mapOnLargeBound(bytes, 0);
    if (aligned)
        offerLargePages(aligned, bytes);
    return aligned;
}

// The address room a region takes at its first growth: enough for the
// texts or the cells of a million rows, so that it grows in place. Only what
// is used takes memory; the room itself is address space, not reserved from
// the system's memory.
constexpr size_t RegionRoom = size_t(256) << 20;
// How far ahead of the fill a region in its room has its pages made ready:
// far enough for the thread that makes them to keep ahead of the fill.
constexpr size_t AheadStep = size_t(64) << 10;

// The room, placed on a large page's bound: its first large page stays in
// small pages (a small list takes only the pages it writes), the rest is
// offered to the system to back with large ones. Null when the system gives
// no such room.
char* reserveRoom()
{
    char* aligned = mapOnLargeBound(RegionRoom, MAP_NORESERVE);
    if (aligned)
        offerLargePages(aligned + LargePage, RegionRoom - LargePage);
    return aligned;
}

// Faults in the pages a region has grown by, on a thread of its own, while
// the fill writes the part it had: the system's work for a new page (a good
// part of a first fill on a fresh window) is then done beside the fill
// instead of in it. A page the fill reaches first it faults in itself, as
// it would without; faulting in changes no byte either way.
class PagePopulator {
public:
    static PagePopulator& instance()
    {
        // Never destroyed: a list may go after the program's statics.
        static PagePopulator* populator = new PagePopulator;
        return *populator;
    }

    void populate(const void* owner, char* from, size_t bytes)
    {
#ifdef MADV_POPULATE_WRITE
        if (bytes == 0)
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            m_jobs.push_back({owner, from, bytes});
        }
        m_work.notify_one();
#else
        Q_UNUSED(owner);
        Q_UNUSED(from);
        Q_UNUSED(bytes);
#endif
    }

    // Drops what is still to do for the owner and waits for the part being
    // done now, so that the owner may unmap or move its pages.
    void forget(const void* owner)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::erase_if(m_jobs, [owner](const Job& job) { return job.owner == owner; });
        m_idle.wait(lock, [&] { return m_running != owner; });
    }

private:
    struct Job {
        const void* owner;
        char* from;
        size_t bytes;
    };
    // A piece at a time, so that forget() waits for one piece at most.
    static constexpr size_t Piece = size_t(256) << 10;

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return !m_jobs.empty(); });
            Job& job = m_jobs.front();
            const size_t bytes = std::min(job.bytes, Piece);
            char* from = job.from;
            m_running = job.owner;
            job.from += bytes;
            job.bytes -= bytes;
            if (job.bytes == 0)
                m_jobs.pop_front();
            lock.unlock();
#ifdef MADV_POPULATE_WRITE
            ::madvise(from, bytes, MADV_POPULATE_WRITE);
#endif
            lock.lock();
            m_running = nullptr;
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    const void* m_running = nullptr;
    std::thread m_thread;
};

bool isLatin1(const QChar* text, qsizetype length)
{
    char16_t high = 0;
    const auto* units = reinterpret_cast<const char16_t*>(text);
    for (qsizetype i = 0; i < length; ++i)
        high |= units[i];
    return high < 0x100;
}

} // namespace

ListModel::Region::~Region()
{
    release();
}

void ListModel::Region::takeRoom()
{
    if (!m_data && (m_data = reserveRoom())) {
        m_mapped = RegionRoom;
        m_inRoom = true;
    }
}

bool ListModel::Region::grow(size_t bytes)
{
    takeRoom();
    if (m_inRoom && bytes + AheadStep <= m_mapped) {
        // In place. The pages up to a step past what is asked for are
        // faulted in beside the fill, which comes back for more a step
        // before their end: the fill writes pages made ready while it wrote
        // the ones before, and a list holds little more than it uses.
        const size_t grain = bytes + AheadStep > LargePage ? LargePage : SmallRegion;
        const size_t ready = std::min(m_mapped, roundUp(bytes + AheadStep, grain));
        if (ready > m_populated) {
            PagePopulator::instance().populate(this, m_data + m_populated, ready - m_populated);
            m_populated = ready;
        }
        m_capacity = std::max(bytes, m_populated - AheadStep);
        return true;
    }
    // At least doubled: a fill of n bytes maps O(log n) times.
    const size_t wanted = std::max(bytes, 2 * m_capacity);
    const size_t capacity = roundUp(wanted, wanted >= LargePage ? LargePage : SmallRegion);
    // Past its room (or with none): a mapping of its own, the pages moved
    // over as they are, without a copy.
    char* grown = mapRegion(capacity);
    if (!grown)
        return false;
    size_t moved = 0;
    if (m_data) {
        PagePopulator::instance().forget(this);
        if (::mremap(m_data, m_capacity, m_capacity, MREMAP_MAYMOVE | MREMAP_FIXED, grown) == MAP_FAILED) {
            std::memcpy(grown, m_data, m_capacity);
            ::munmap(m_data, m_mapped);
        } else if (m_mapped > m_capacity) {
            ::munmap(m_data + m_capacity, m_mapped - m_capacity);
        }
        moved = m_capacity;
    }
#ifdef MADV_POPULATE_WRITE
    // The new part of a small region is faulted in whole at once (one call
    // instead of a fault a page); the part moved over has its pages. A
    // large one takes a large page at a time as it is written.
    if (capacity < LargePage)
        ::madvise(grown + moved, capacity - moved, MADV_POPULATE_WRITE);
#endif
    m_data = grown;
    m_capacity = capacity;
    m_mapped = capacity;
    m_populated = capacity;
    m_inRoom = false;
    return true;
}

void ListModel::Region::release()
{
    if (m_data) {
        PagePopulator::instance().forget(this);
        ::munmap(m_data, m_mapped);
    }
    m_data = nullptr;
    m_capacity = 0;
    m_mapped = 0;
    m_populated = 0;
    m_inRoom = false;
}

char* ListModel::allocate(Cell& cell, size_t bytes, bool wide)
{
    const size_t offset = wide ? roundUp(m_textUsed, 2) : m_textUsed;
    // Offsets are 32 bits: a list of more than 4 GiB of text shows the rest
    // empty rather than wrong.
    if (offset + bytes > 0xFFFFFFFFu || (wide ? bytes / 2 : bytes) > LengthMask || !m_text.reserve(offset + bytes)) {
        cell = Cell();
        return nullptr;
    }
    cell.offset = quint32(offset);
    cell.length = quint32(wide ? bytes / 2 : bytes) | (wide ? WideCell : 0);
    m_textUsed = offset + bytes;
    return m_text.data() + offset;
}

QString ListModel::text(const Cell& cell) const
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

void ListModel::store(int row, int column, const QString& text)
{
    Cell& cell = cells()[at(row, column)];
    if (text.isEmpty()) {
        cell = Cell();
        return;
    }
    const qsizetype length = text.size();
    const QChar* units = text.constData();
    if (isLatin1(units, length)) {
        char shortText[InlineChars];
        char* out = size_t(length) <= InlineChars ? shortText : allocate(cell, size_t(length), false);
        if (out)
            for (qsizetype i = 0; i < length; ++i)
                out[i] = char(units[i].unicode());
        if (out == shortText)
            packInline(cell, shortText, size_t(length));
    } else if (char* out = allocate(cell, size_t(length) * 2, true)) {
        std::memcpy(out, units, size_t(length) * 2);
    }
}

void ListModel::storeUtf8(Cell& cell, QByteArrayView utf8)
{
    if (utf8.isEmpty()) {
        cell = Cell();
        return;
    }
    // Most of a shop's texts are plain ASCII: kept as their bytes.
    const char* bytes = utf8.data();
    const size_t size = size_t(utf8.size());
    if (isAscii(bytes, size)) {
        if (size <= InlineChars)
            packInline(cell, bytes, size);
        else if (char* out = allocate(cell, size, false))
            std::memcpy(out, bytes, size);
        return;
    }
    // Any other byte: decoded whole as the database driver decodes it, then
    // kept one byte a character when every character is Latin-1.
    QVarLengthArray<char16_t, 512> decoded(utf8.size());
    const qsizetype length = DecodeStoredUtf8(utf8, decoded.data());
    if (isLatin1(reinterpret_cast<const QChar*>(decoded.constData()), length)) {
        char shortText[InlineChars];
        char* out = size_t(length) <= InlineChars ? shortText : allocate(cell, size_t(length), false);
        if (out)
            for (qsizetype i = 0; i < length; ++i)
                out[i] = char(decoded[i]);
        if (out == shortText)
            packInline(cell, shortText, size_t(length));
    } else if (char* out = allocate(cell, size_t(length) * 2, true)) {
        std::memcpy(out, decoded.constData(), size_t(length) * 2);
    }
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || size_t(index.column()) >= m_stride)
        return {};
    const size_t cell = at(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return text(cells()[cell]);
    case Qt::ForegroundRole:
        if (const QColor colour = cellColour(index.row(), index.column()); colour.isValid())
            return colour;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[size_t(index.column())].alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[size_t(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[size_t(section)].alignment | Qt::AlignVCenter);
    return {};
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rowCount || column < 0 || size_t(column) >= m_columns.size())
        return {};
    return createIndex(row, column);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListModel::restride(size_t stride)
{
    if (stride <= m_stride)
        return;
    const size_t count = size_t(m_rowCount) * stride;
    std::vector<Cell> moved(count);
    std::vector<QColor> colours(m_colours.empty() ? 0 : count);
    for (int row = 0; row < m_rowCount; ++row)
        for (size_t column = 0; column < m_stride; ++column) {
            moved[size_t(row) * stride + column] = cells()[at(row, int(column))];
            if (!colours.empty())
                colours[size_t(row) * stride + column] = m_colours[at(row, int(column))];
        }
    if (count > 0 && !m_cellStore.reserve(count * sizeof(Cell)))
        return;
    if (count > 0)
        std::memcpy(cells(), moved.data(), count * sizeof(Cell));
    m_cellCount = count;
    m_colours = std::move(colours);
    m_stride = stride;
}

void ListModel::addColumn(const Column& column)
{
    const int position = int(m_columns.size());
    beginInsertColumns(QModelIndex(), position, position);
    m_columns.push_back(column);
    restride(m_columns.size());
    endInsertColumns();
}

void ListModel::clear()
{
    if (!m_filling)
        beginResetModel();
    // The memory goes with the rows.
    m_cellStore.release();
    m_text.release();
    m_cellCount = 0;
    m_textUsed = 0;
    std::vector<QColor>().swap(m_colours);
    std::vector<QColor>().swap(m_rowColours);
    m_rowCount = 0;
    if (!m_filling)
        endResetModel();
}

void ListModel::clearRows()
{
    if (!m_filling)
        beginResetModel();
    // The storage stays for the rows that follow: a refill of as many rows
    // asks the system for no memory.
    m_cellCount = 0;
    m_textUsed = 0;
    m_colours.clear();
    m_rowColours.clear();
    m_rowCount = 0;
    if (!m_filling)
        endResetModel();
}

void ListModel::beginFill()
{
    if (m_filling)
        return;
    beginResetModel();
    m_filling = true;
    // A list just made or cleared takes its room now, while no pages of it
    // are being made ready.
    m_cellStore.takeRoom();
    m_text.takeRoom();
}

void ListModel::endFill()
{
    if (!m_filling)
        return;
    m_filling = false;
    endResetModel();
}

void ListModel::reserve(int rows)
{
    m_cellStore.reserve(size_t(qMax(0, rows)) * m_stride * sizeof(Cell));
}

bool ListModel::appendRow()
{
    const size_t count = m_cellCount + m_stride;
    if (!m_cellStore.reserve(count * sizeof(Cell)))
        return false;
    // Storage of an earlier fill holds old cells.
    std::fill_n(cells() + m_cellCount, m_stride, Cell());
    m_cellCount = count;
    if (!m_colours.empty())
        m_colours.resize(m_cellCount);
    return true;
}

int ListModel::addRow(const QString& text)
{
    const int row = m_rowCount;
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    if (appendRow()) {
        store(row, 0, text);
        ++m_rowCount;
    }
    if (!m_filling)
        endInsertRows();
    return row;
}

int ListModel::addNumberedRow(int number)
{
    const int row = m_rowCount;
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    if (appendRow()) {
        Cell& cell = cells()[at(row, 0)];
        if (number >= 0 && number < 10000000) {
            // Up to seven digits, made two at a time from the last and
            // packed into the cell as they are made: each pair goes before
            // the digits made already (the first digit in the lowest byte),
            // all in a register.
            static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324"
                                            "25262728293031323334353637383940414243444546474849"
                                            "50515253545556575859606162636465666768697071727374"
                                            "75767778798081828384858687888990919293949596979899";
            quint64 packed = 0;
            size_t length = 0;
            quint32 rest = quint32(number);
            while (rest >= 100) {
                packed = (packed << 16) | qFromLittleEndian<quint16>(Pairs + 2 * (rest % 100));
                rest /= 100;
                length += 2;
            }
            if (rest >= 10) {
                packed = (packed << 16) | qFromLittleEndian<quint16>(Pairs + 2 * rest);
                length += 2;
            } else {
                packed = (packed << 8) | quint64('0' + rest);
                length += 1;
            }
            cell.offset = quint32(packed);
            cell.length = quint32(packed >> 32) | InlineCell | (quint32(length) << InlineShift);
        } else {
            char digits[16];
            size_t length = 0;
            const bool negative = number < 0;
            quint64 rest = negative ? quint64(-qint64(number)) : quint64(number);
            do {
                digits[length++] = char('0' + rest % 10);
                rest /= 10;
            } while (rest != 0);
            if (negative)
                digits[length++] = '-';
            char text[sizeof(digits)];
            std::reverse_copy(digits, digits + length, text);
            if (length <= InlineChars)
                packInline(cell, text, length);
            else if (char* out = allocate(cell, length, false))
                std::memcpy(out, text, length);
        }
        ++m_rowCount;
    }
    if (!m_filling)
        endInsertRows();
    return row;
}

void ListModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    if (size_t(column) >= m_stride)
        restride(size_t(column) + 1);
    if (size_t(column) >= m_stride)
        return;
    store(row, column, text);
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListModel::setCellUtf8Slowly(int row, int column, QByteArrayView utf8)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    if (size_t(column) >= m_stride)
        restride(size_t(column) + 1);
    if (size_t(column) >= m_stride)
        return;
    storeUtf8(cells()[at(row, column)], utf8);
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListModel::setCellsUtf8(int row, int column, const QByteArrayView* texts, int count)
{
    if (count <= 0)
        return;
    // What the store may take without growing (offsets are 32 bits): a
    // text beyond it, like one not plain, goes the long way with the rest
    // of the run.
    const size_t room = std::min<size_t>(m_text.capacity(), 0xFFFFFFFFu);
    // Outside a fill each cell goes its own way.
    if (!m_filling || row < 0 || row >= m_rowCount || column < 0 || size_t(column) + size_t(count) > m_stride
        || m_textUsed > room) {
        for (int i = 0; i < count; ++i)
            setCellUtf8(row, column + i, texts[i]);
        return;
    }
    Cell* out = cells() + at(row, column);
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
        } else if (size <= room - used && size <= LengthMask) {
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

QString ListModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || size_t(column) >= m_stride)
        return QString();
    return text(cells()[at(row, column)]);
}

void ListModel::copyCellSlowly(int row, int column, int fromRow, int fromColumn)
{
    if (row < 0 || row >= m_rowCount || column < 0 || fromRow < 0 || fromRow >= m_rowCount || fromColumn < 0)
        return;
    if (size_t(std::max(column, fromColumn)) >= m_stride)
        restride(size_t(std::max(column, fromColumn)) + 1);
    if (size_t(std::max(column, fromColumn)) >= m_stride)
        return;
    // The store is only ever added to until the rows go, so both cells may
    // point at the same text.
    cells()[at(row, column)] = cells()[at(fromRow, fromColumn)];
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListModel::setCellColour(int row, int column, const QColor& colour)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    restride(size_t(column) + 1);
    if (size_t(column) >= m_stride)
        return;
    if (m_colours.empty())
        m_colours.resize(m_cellCount);
    m_colours[at(row, column)] = colour;
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::ForegroundRole});
}

void ListModel::setRowColour(int row, const QColor& colour)
{
    if (row < 0 || row >= m_rowCount)
        return;
    // One colour for the row; the row's own cell colours give way to it.
    if (m_rowColours.size() < size_t(m_rowCount))
        m_rowColours.resize(size_t(m_rowCount));
    m_rowColours[size_t(row)] = colour;
    if (!m_colours.empty())
        for (size_t column = 0; column < m_stride; ++column)
            m_colours[at(row, int(column))] = QColor();
    if (!m_filling && !m_columns.empty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), {Qt::ForegroundRole});
}

QColor ListModel::cellColour(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || size_t(column) >= m_stride)
        return QColor();
    const size_t cell = at(row, column);
    if (cell < m_colours.size() && m_colours[cell].isValid())
        return m_colours[cell];
    return size_t(row) < m_rowColours.size() ? m_rowColours[size_t(row)] : QColor();
}

namespace {

// Whether the cell is one the style would paint as a background and one line
// of text in the whole cell, and the style one that paints items so.
bool PaintsAsPlainText(const QStyleOptionViewItem& cell, const QStyle* style)
{
    constexpr auto Extras = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::WrapText;
    if ((cell.features & Extras) || (cell.state & (QStyle::State_Editing | QStyle::State_HasFocus))
        || cell.direction != Qt::LeftToRight || !cell.showDecorationSelected)
        return false;
    // A line break of any kind, or a text of several lengths to choose from.
    for (const QChar c : cell.text) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t') || unit == 0x85 || unit == 0x9c || unit == QChar::LineSeparator
            || unit == QChar::ParagraphSeparator)
            return false;
    }
    // Only these two, not a style made from them: one of those may paint an
    // item its own way (a hover, a style sheet's rules).
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    if (!style)
        return false;
    const char* name = style->metaObject()->className();
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0;
}

// The text as one line in `width`, its glyphs kept for drawing it again.
std::unique_ptr<QTextLayout> LaidOutLine(const QString& text, const QFont& font, const QTextOption& option,
                                         int width)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

} // namespace

// A cell's text as drawn: laid out in the cell's width, cut short where it
// does not fit, with the height of the text as it stands in the cell.
struct ListCellDelegate::LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    QSize bounds;
};

class ListCellDelegate::LaidOutTexts {
public:
    struct Key {
        QString text;
        QFont font;
        int width = 0;
        int alignment = 0;
        int elideMode = 0;
        bool operator==(const Key& other) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const noexcept
        {
            return qHashMulti(0, key.text, key.font, key.width, key.alignment, key.elideMode);
        }
    };
    // A list's columns repeat their words (a state, a condition, a date) from
    // row to row; about what a window shows at once is kept, no more.
    static constexpr size_t Most = 1024;
    std::unordered_map<Key, LaidOutText, Hash> texts;

    // Which printable ASCII characters and whether the ellipsis a font's own
    // face draws, without a fallback face (three dots stand in for a missing
    // ellipsis).
    struct Face {
        QFont font;
        std::bitset<128> ascii;
        bool ellipsis = false;
    };
    const Face& face(const QFont& font)
    {
        for (const Face& known : faces)
            if (known.font == font)
                return known;
        if (faces.size() >= 8)
            faces.clear();
        Face made{font, {}, false};
        const QRawFont raw = QRawFont::fromFont(font);
        for (char16_t c = 0x20; c < 0x7f; ++c)
            made.ascii[c] = raw.supportsCharacter(QChar(c));
        made.ellipsis = raw.supportsCharacter(QChar(0x2026));
        faces.push_back(std::move(made));
        return faces.back();
    }
    std::vector<Face> faces;
    // The widths whose last new text was cut short: a column of long
    // serial numbers cuts every one.
    std::unordered_map<int, bool> cutAtWidth;
};

namespace {

// Whether the face draws every character of the text itself, all of them
// printable ASCII (or the ellipsis), so that the text is one run of one
// face whose line is as high as the face.
bool OneFaceAscii(const QString& text, const std::bitset<128>& ascii, bool ellipsis)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0x2026 ? !ellipsis : unit >= 0x80 || !ascii[unit])
            return false;
    }
    return true;
}

} // namespace

ListCellDelegate::ListCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_texts(std::make_unique<LaidOutTexts>())
{
}

ListCellDelegate::~ListCellDelegate() = default;

const ListCellDelegate::LaidOutText& ListCellDelegate::laidOut(const QStyleOptionViewItem& cell, int width) const
{
    LaidOutTexts::Key key{cell.text, cell.font, width, int(cell.displayAlignment), int(cell.textElideMode)};
    auto& texts = m_texts->texts;
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    if (texts.size() >= LaidOutTexts::Most)
        texts.clear();
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    LaidOutText text;
    bool& cut = m_texts->cutAtWidth[width];
    // Where the last text of this width was cut short, this one is cut first
    // and only the cut text laid out: the same cut the full line's layout
    // leads to (the fonts' measure of the whole text and the line's natural
    // width agree for a text of one face without tabs or trailing blanks),
    // and as high a line, the ellipsis being the same face's.
    if (cut && cell.text.size() > 1 && !cell.text.endsWith(u' ')) {
        const LaidOutTexts::Face& face = m_texts->face(cell.font);
        if (OneFaceAscii(cell.text, face.ascii, false)) {
            const QString elided = QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width);
            if (elided != cell.text && OneFaceAscii(elided, face.ascii, face.ellipsis)) {
                text.layout = LaidOutLine(elided, cell.font, textOption, width);
                text.bounds = text.layout->boundingRect().size().toSize();
                return texts.emplace(std::move(key), std::move(text)).first->second;
            }
        }
    }
    text.layout = LaidOutLine(cell.text, cell.font, textOption, width);
    // The height the whole text takes places the line, cut short or not.
    text.bounds = text.layout->boundingRect().size().toSize();
    cut = text.layout->lineCount() == 1 && text.layout->lineAt(0).naturalTextWidth() > width;
    if (cut) {
        text.layout = LaidOutLine(QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width),
                                  cell.font, textOption, width);
    }
    return texts.emplace(std::move(key), std::move(text)).first->second;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!PaintsAsPlainText(cell, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    // As the style paints an item: the background (these styles paint none
    // for a cell neither selected nor given a brush), then the text in the
    // cell less the focus frame's margin, centred as one line of the text's
    // height and cut short with an ellipsis where it does not fit.
    const bool background = (cell.state & QStyle::State_Selected) || cell.backgroundBrush.style() != Qt::NoBrush;
    if (!background && cell.text.isEmpty())
        return;
    painter->save();
    if (painter->hasClipping())
        painter->setClipRegion(painter->clipRegion() & cell.rect);
    else
        painter->setClipRect(cell.rect);
    if (background)
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const bool selected = cell.state & QStyle::State_Selected;
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        const LaidOutText& text = laidOut(cell, textRect.width());
        const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, text.bounds,
                                                     textRect);
        text.layout->draw(painter, QPointF(textRect.x(), layoutRect.top()));
    }
    painter->restore();
}

namespace {

// The list's header. Its height comes from the column titles as the style
// draws them, which a fill leaves as they are; the view resets its header
// with every fill's rows, and the header would work the titles out again at
// each. Kept until the titles, their number or sizes, the sort sign, the
// font or the style change (the list sets none of a header's other looks).
class ListHeader : public QHeaderView {
public:
    explicit ListHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // As a tree view's own header.
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { m_sizeHint = QSize(); });
        connect(this, &QHeaderView::sectionResized, this, [this] { m_sizeHint = QSize(); });
        connect(this, &QHeaderView::sortIndicatorChanged, this, [this] { m_sizeHint = QSize(); });
    }

    void setModel(QAbstractItemModel* model) override
    {
        if (this->model())
            disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, nullptr);
        m_sizeHint = QSize();
        QHeaderView::setModel(model);
        if (model)
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { m_sizeHint = QSize(); });
    }

    QSize sizeHint() const override
    {
        if (!m_sizeHint.isValid())
            m_sizeHint = QHeaderView::sizeHint();
        return m_sizeHint;
    }

protected:
    bool event(QEvent* event) override
    {
        forgetOnLooks(event);
        return QHeaderView::event(event);
    }
    bool viewportEvent(QEvent* event) override
    {
        forgetOnLooks(event);
        return QHeaderView::viewportEvent(event);
    }

private:
    void forgetOnLooks(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ApplicationFontChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ScreenChangeInternal:
            m_sizeHint = QSize();
            break;
        default:
            break;
        }
    }

    mutable QSize m_sizeHint;
};

} // namespace

ListView::ListView(QWidget* parent)
    : QTreeView(parent)
    , m_model(new ListModel(this))
{
    setHeader(new ListHeader(this));
    setModel(m_model);
    setItemDelegate(new ListCellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT RowDoubleClicked(index.isValid() ? index.row() : -1); });
}

int ListView::AddColumn(const QString& title, int widthTwips, Qt::Alignment alignment)
{
    m_model->addColumn({title, widthTwips, alignment});
    const int column = m_model->columnCount() - 1;
    if (widthTwips <= 0)
        setColumnHidden(column, true);
    else
        setColumnWidth(column, Twips(widthTwips));
    return column;
}

int ListView::ColumnCount() const
{
    return m_model->columnCount();
}

QString ListView::ColumnTitle(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_model->columns()[size_t(column)].title : QString();
}

int ListView::ColumnWidthTwips(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_model->columns()[size_t(column)].widthTwips : 0;
}

void ListView::Clear()
{
    m_model->clear();
}

void ListView::BeginFill()
{
    m_model->beginFill();
    m_model->clearRows();
}

void ListView::EndFill()
{
    m_model->endFill();
    if (Count() > 0)
        SelectRow(0);
}

int ListView::AddRow(const QString& text)
{
    return m_model->addRow(text);
}

void ListView::Reserve(int rows)
{
    m_model->reserve(rows);
}

QString ListView::Cell(int row, int column) const
{
    return m_model->cell(row, column);
}

void ListView::SetCellColour(int row, int column, const QColor& colour)
{
    m_model->setCellColour(row, column, colour);
}

void ListView::SetRowColour(int row, const QColor& colour)
{
    m_model->setRowColour(row, colour);
}

QColor ListView::CellColour(int row, int column) const
{
    return m_model->cellColour(row, column);
}

int ListView::Count() const
{
    return m_model->count();
}

int ListView::SelectedRow() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel() || !selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return -1;
    return current.row();
}

void ListView::SelectRow(int row)
{
    if (row < 0 || row >= Count()) {
        clearSelection();
        return;
    }
    const QModelIndex target = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyPressed(event->key());
    QTreeView::keyPressEvent(event);
}
