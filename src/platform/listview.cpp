#include "platform/listview.h"

#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Characters a block of the text store holds (a longer text gets a block of
// its own size).
constexpr qsizetype BlockChars = qsizetype(1) << 17;

} // namespace

char16_t* ListModel::allocate(Cell& cell, qsizetype length)
{
    // The blocks of an earlier fill are used again before new ones are made.
    while (m_current < m_blocks.size() && m_blocks[m_current].size - m_blocks[m_current].used < length)
        ++m_current;
    if (m_current == m_blocks.size()) {
        Block block;
        block.size = qMax(BlockChars, length);
        block.text.reset(new char16_t[size_t(block.size)]);
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks[m_current];
    cell.block = quint32(m_current);
    cell.offset = quint32(block.used);
    cell.length = quint32(length);
    block.used += length;
    return block.text.get() + cell.offset;
}

void ListModel::shrinkLast(Cell& cell, qsizetype length)
{
    m_blocks[cell.block].used -= qsizetype(cell.length) - length;
    cell.length = quint32(length);
}

QString ListModel::text(const Cell& cell) const
{
    if (cell.length == 0)
        return QString();
    return QString(reinterpret_cast<const QChar*>(m_blocks[cell.block].text.get() + cell.offset),
                   qsizetype(cell.length));
}

void ListModel::store(int row, int column, const QString& text)
{
    Cell& cell = m_cells[at(row, column)];
    if (text.isEmpty()) {
        cell = Cell();
        return;
    }
    char16_t* out = allocate(cell, text.size());
    std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(), out);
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
        return text(m_cells[cell]);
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

void ListModel::restride(size_t stride)
{
    if (stride <= m_stride)
        return;
    std::vector<Cell> cells(size_t(m_rowCount) * stride);
    std::vector<QColor> colours(m_colours.empty() ? 0 : cells.size());
    for (int row = 0; row < m_rowCount; ++row)
        for (size_t column = 0; column < m_stride; ++column) {
            cells[size_t(row) * stride + column] = m_cells[at(row, int(column))];
            if (!colours.empty())
                colours[size_t(row) * stride + column] = m_colours[at(row, int(column))];
        }
    m_cells = std::move(cells);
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
    std::vector<Cell>().swap(m_cells);
    std::vector<QColor>().swap(m_colours);
    std::vector<QColor>().swap(m_rowColours);
    std::vector<Block>().swap(m_blocks);
    m_current = 0;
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
    m_cells.clear();
    m_colours.clear();
    m_rowColours.clear();
    for (Block& block : m_blocks)
        block.used = 0;
    m_current = 0;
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
    m_cells.reserve(size_t(qMax(0, rows)) * m_stride);
}

int ListModel::appendRow()
{
    m_cells.resize(m_cells.size() + m_stride);
    if (!m_colours.empty())
        m_colours.resize(m_cells.size());
    return m_rowCount;
}

int ListModel::addRow(const QString& text)
{
    const int row = m_rowCount;
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    appendRow();
    store(row, 0, text);
    ++m_rowCount;
    if (!m_filling)
        endInsertRows();
    return row;
}

int ListModel::addNumberedRow(int number)
{
    char16_t digits[16];
    qsizetype length = 0;
    const bool negative = number < 0;
    quint64 rest = negative ? quint64(-qint64(number)) : quint64(number);
    do {
        digits[length++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        digits[length++] = u'-';
    const int row = m_rowCount;
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    appendRow();
    char16_t* out = allocate(m_cells[at(row, 0)], length);
    std::reverse_copy(digits, digits + length, out);
    ++m_rowCount;
    if (!m_filling)
        endInsertRows();
    return row;
}

void ListModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    restride(size_t(column) + 1);
    store(row, column, text);
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListModel::setCellUtf8(int row, int column, QByteArrayView utf8)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    restride(size_t(column) + 1);
    Cell& cell = m_cells[at(row, column)];
    if (utf8.isEmpty()) {
        cell = Cell();
    } else {
        // UTF-8 never takes fewer bytes than UTF-16 takes characters.
        char16_t* out = allocate(cell, utf8.size());
        // Most of a shop's texts are plain ASCII: one character a byte,
        // widened in one pass; any other byte has the text decoded whole.
        const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
        unsigned char high = 0;
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            high |= bytes[i];
            out[i] = bytes[i];
        }
        if (high >= 0x80) {
            // A leading byte-order mark is kept, as the database driver keeps it.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                             | QStringDecoder::Flag::ConvertInitialBom);
            const QChar* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(out), utf8);
            shrinkLast(cell, end - reinterpret_cast<const QChar*>(out));
        }
    }
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

QString ListModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || size_t(column) >= m_stride)
        return QString();
    return text(m_cells[at(row, column)]);
}

void ListModel::setCellColour(int row, int column, const QColor& colour)
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return;
    restride(size_t(column) + 1);
    if (m_colours.empty())
        m_colours.resize(m_cells.size());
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

ListView::ListView(QWidget* parent)
    : QTreeView(parent)
    , m_model(new ListModel(this))
{
    setModel(m_model);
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

int ListView::AddNumberedRow(int number)
{
    return m_model->addNumberedRow(number);
}

void ListView::Reserve(int rows)
{
    m_model->reserve(rows);
}

void ListView::SetCell(int row, int column, const QString& text)
{
    m_model->setCell(row, column, text);
}

void ListView::SetCellUtf8(int row, int column, QByteArrayView utf8)
{
    m_model->setCellUtf8(row, column, utf8);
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
