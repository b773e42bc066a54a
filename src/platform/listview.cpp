#include "platform/listview.h"

#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    const size_t column = size_t(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return column < row.cells.size() ? row.cells[column] : QString();
    case Qt::ForegroundRole:
        if (column < row.colours.size() && row.colours[column].isValid())
            return row.colours[column];
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[column].alignment | Qt::AlignVCenter);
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

void ListModel::addColumn(const Column& column)
{
    const int at = int(m_columns.size());
    beginInsertColumns(QModelIndex(), at, at);
    m_columns.push_back(column);
    endInsertColumns();
}

void ListModel::clear()
{
    if (m_filling) {
        m_rows.clear();
        return;
    }
    beginResetModel();
    m_rows.clear();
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
    m_rows.reserve(size_t(qMax(0, rows)));
}

int ListModel::addRow(const QString& text)
{
    const int at = int(m_rows.size());
    Row row;
    row.cells.resize(qMax<size_t>(1, m_columns.size()));
    row.cells[0] = text;
    if (m_filling) {
        m_rows.push_back(std::move(row));
    } else {
        beginInsertRows(QModelIndex(), at, at);
        m_rows.push_back(std::move(row));
        endInsertRows();
    }
    return at;
}

void ListModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0)
        return;
    Row& target = m_rows[size_t(row)];
    if (size_t(column) >= target.cells.size())
        target.cells.resize(size_t(column) + 1);
    target.cells[size_t(column)] = text;
    if (!m_filling)
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

QString ListModel::cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0)
        return QString();
    const Row& source = m_rows[size_t(row)];
    return size_t(column) < source.cells.size() ? source.cells[size_t(column)] : QString();
}

void ListModel::setCellColour(int row, int column, const QColor& colour)
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0)
        return;
    Row& target = m_rows[size_t(row)];
    if (size_t(column) >= target.colours.size())
        target.colours.resize(qMax(size_t(column) + 1, m_columns.size()));
    target.colours[size_t(column)] = colour;
    if (!m_filling)
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::ForegroundRole});
}

void ListModel::setRowColour(int row, const QColor& colour)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Row& target = m_rows[size_t(row)];
    target.colours.assign(qMax<size_t>(1, m_columns.size()), colour);
    if (!m_filling)
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), {Qt::ForegroundRole});
}

QColor ListModel::cellColour(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0)
        return QColor();
    const Row& source = m_rows[size_t(row)];
    return size_t(column) < source.colours.size() ? source.colours[size_t(column)] : QColor();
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
    m_model->clear();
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

void ListView::SetCell(int row, int column, const QString& text)
{
    m_model->setCell(row, column, text);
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
