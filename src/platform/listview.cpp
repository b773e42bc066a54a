/*
 * Holds the rows and columns of a list in a Qt table model and shows them in a tree view without
 * branches, under a header that caches its size hint. Text and colours pass from ListView to
 * ListModel, which checks the row, widens the rows where a column needs it and writes to
 * ListStore. Outside a fill, the model then signals the view about the change. BeginFill opens a
 * model reset under which the setters work silently, and EndFill closes it, so the view learns of
 * all the new rows at once; the two calls belong in a pair.
 */
#include "platform/listview.h"

#include "platform/listcelldelegate.h"
#include "platform/liststore.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <charconv>

ListModel::ListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(std::make_unique<ListStore>())
{
}

// Defined here, where ListStore is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
ListModel::~ListModel() = default;

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children, so the tree view finds one flat level.
    return parent.isValid() ? 0 : m_store->rows();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // The store is asked as well as the index, since a row can have fewer cells than there are
    // columns when widening ran out of memory.
    if (!index.isValid() || !m_store->holds(index.row(), index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_store->text(index.row(), index.column());
    case Qt::ForegroundRole:
        if (const QColor colour = m_store->colour(index.row(), index.column()); colour.isValid())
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
    // The column is checked against the titled columns, not the stride: a cell stored past the
    // last title keeps its text but has no index.
    if (parent.isValid() || row < 0 || row >= m_store->rows() || column < 0 || size_t(column) >= m_columns.size())
        return {};
    return createIndex(row, column);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool ListModel::holdColumn(int column)
{
    // Column 4 needs five cells a row. A negative column is refused before the cast would turn it
    // into a huge size. Rows only ever widen here, and a column without a title is accepted.
    return column >= 0 && m_store->widen(size_t(column) + 1);
}

void ListModel::changed(int row, int column, int role)
{
    // During a fill the open reset covers the change. A column without a title has no index to
    // report.
    if (!m_filling && column < int(m_columns.size()))
        Q_EMIT dataChanged(index(row, column), index(row, column), {role});
}

void ListModel::addColumn(const Column& column)
{
    const int position = int(m_columns.size());
    beginInsertColumns(QModelIndex(), position, position);
    m_columns.push_back(column);
    // The cells of rows already there start out empty. Should memory be short now, the setters try
    // the widening again through holdColumn.
    m_store->widen(m_columns.size());
    endInsertColumns();
}

void ListModel::clear()
{
    // A fill has its own reset open already, and beginResetModel must not be called again inside
    // it.
    if (!m_filling)
        beginResetModel();
    m_store->release();
    if (!m_filling)
        endResetModel();
}

void ListModel::clearRows()
{
    if (!m_filling)
        beginResetModel();
    // The storage stays for the rows that follow: a refill of as many rows
    // asks the system for no memory.
    m_store->clearRows();
    if (!m_filling)
        endResetModel();
}

void ListModel::beginFill()
{
    // A repeated call is ignored, so that one endFill still matches one beginResetModel.
    if (m_filling)
        return;
    beginResetModel();
    m_filling = true;
}

void ListModel::endFill()
{
    if (!m_filling)
        return;
    // The flag goes down before the reset ends: whoever reacts to the end of the reset and changes
    // a cell then has that change signalled.
    m_filling = false;
    endResetModel();
}

void ListModel::reserve(int rows)
{
    m_store->reserveRows(rows);
}

int ListModel::addRow(const QString& text)
{
    // Rows are only added at the end, so the count before adding is the new row's number.
    const int row = m_store->rows();
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    if (m_store->addRow())
        m_store->setText(row, 0, text);
    if (!m_filling)
        endInsertRows();
    return row;
}

int ListModel::addNumberedRow(int number)
{
    const int row = m_store->rows();
    if (!m_filling)
        beginInsertRows(QModelIndex(), row, row);
    if (m_store->addRow()) {
        // Sixteen characters hold any 32-bit int, the longest being -2147483648 with eleven.
        // to_chars writes no closing zero, so the length comes from its end pointer: 1234 gives 4.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        m_store->setLatin1(row, 0, digits, size_t(written.ptr - digits));
    }
    if (!m_filling)
        endInsertRows();
    return row;
}

void ListModel::setCell(int row, int column, const QString& text)
{
    // The row is checked first, so that a call for a row that is not there does not widen all the
    // others.
    if (row < 0 || row >= m_store->rows() || !holdColumn(column))
        return;
    m_store->setText(row, column, text);
    changed(row, column, Qt::DisplayRole);
}

void ListModel::setCellUtf8(int row, int column, QByteArrayView utf8)
{
    // A fill's plain text goes straight in; anything else the long way.
    if (m_filling && m_store->setPlain(row, column, utf8))
        return;
    // Reached outside a fill, or when setPlain refused: a byte above 127, a full text store or a
    // column past the stride. It left the cell as it was, so the whole text is stored afresh.
    if (row < 0 || row >= m_store->rows() || !holdColumn(column))
        return;
    m_store->setUtf8(row, column, utf8);
    changed(row, column, Qt::DisplayRole);
}

void ListModel::setCellsUtf8(int row, int column, const QByteArrayView* texts, int count)
{
    // Also keeps a negative count from becoming a huge size in the sum below.
    if (count <= 0)
        return;
    // Outside a fill, or past the row's cells, each cell goes its own way.
    if (!m_filling || row < 0 || row >= m_store->rows() || column < 0
        || size_t(column) + size_t(count) > m_store->stride()) {
        // With a stride of 3, two texts from column 2 need four cells; the second one then widens
        // the rows through setCellUtf8.
        for (int i = 0; i < count; ++i)
            setCellUtf8(row, column + i, texts[i]);
        return;
    }
    // Nothing is signalled, as this line is reached only during a fill.
    m_store->setUtf8Run(row, column, texts, count);
}

QString ListModel::cell(int row, int column) const
{
    return m_store->text(row, column);
}

void ListModel::copyCell(int row, int column, int fromRow, int fromColumn)
{
    // A fill's cells within the rows and columns there are: the cell alone.
    if (m_filling && m_store->holds(row, column) && m_store->holds(fromRow, fromColumn)) {
        m_store->copy(row, column, fromRow, fromColumn);
        return;
    }
    const int rows = m_store->rows();
    // One negative column of the two is enough to refuse. The rows are widened for the larger one,
    // so copying column 5 to column 1 needs six cells a row.
    if (row < 0 || row >= rows || fromRow < 0 || fromRow >= rows || std::min(column, fromColumn) < 0
        || !holdColumn(std::max(column, fromColumn)))
        return;
    // Copied after the widening, which may move the cells. Only the cell's offset and length are
    // copied, so a later text for the source cell leaves this one as it is.
    m_store->copy(row, column, fromRow, fromColumn);
    changed(row, column, Qt::DisplayRole);
}

void ListModel::setCellColour(int row, int column, const QColor& colour)
{
    if (row < 0 || row >= m_store->rows() || !holdColumn(column))
        return;
    m_store->setColour(row, column, colour);
    changed(row, column, Qt::ForegroundRole);
}

void ListModel::setRowColour(int row, const QColor& colour)
{
    if (row < 0 || row >= m_store->rows())
        return;
    m_store->setRowColour(row, colour);
    // Without columns there is no last index to name, hence the check.
    if (!m_filling && !m_columns.empty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), {Qt::ForegroundRole});
}

QColor ListModel::cellColour(int row, int column) const
{
    return m_store->colour(row, column);
}

int ListModel::count() const
{
    return m_store->rows();
}

qsizetype ListModel::textBytes() const
{
    return qsizetype(m_store->textBytes());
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
        // An invalid size marks the hint as out of date; sizeHint works it out when next asked.
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { m_sizeHint = QSize(); });
        connect(this, &QHeaderView::sectionResized, this, [this] { m_sizeHint = QSize(); });
        connect(this, &QHeaderView::sortIndicatorChanged, this, [this] { m_sizeHint = QSize(); });
    }

    void setModel(QAbstractItemModel* model) override
    {
        // Must come before the base call, after which model() is the new one. Otherwise the old
        // model's title changes would go on clearing the hint.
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
        // Forgotten before the base handles the event, so that a hint asked for meanwhile is
        // measured with the new looks.
        forgetOnLooks(event);
        return QHeaderView::event(event);
    }
    bool viewportEvent(QEvent* event) override
    {
        // Events of the viewport arrive here and not in event(), so both have to look.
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
    // Set before the model, so that setModel hands the model to this header.
    setHeader(new ListHeader(this));
    setModel(m_model);
    setItemDelegate(new ListCellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and takes its height for all, which spares it a measurement per
    // row in a long list.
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
    // The model keeps the width in twips as given, and ColumnWidthTwips returns that even after
    // the column on screen was resized.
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
    // In this order clearRows runs inside the fill's reset; the other way round the view would be
    // reset twice.
    m_model->beginFill();
    m_model->clearRows();
}

void ListView::EndFill()
{
    // The reset has to end first, because it drops the current row and the selection, and with
    // them a row selected earlier.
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
    // The current index alone is not enough: clearSelection leaves it in place, so after
    // SelectRow(-1) only the selection tells that no row is selected.
    if (!current.isValid() || !selectionModel() || !selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return -1;
    return current.row();
}

void ListView::SelectRow(int row)
{
    // A row out of range is not ignored: it takes the selection away.
    if (row < 0 || row >= Count()) {
        clearSelection();
        return;
    }
    const QModelIndex target = m_model->index(row, 0);
    // Makes the row current and selects all of its cells in one step, and SelectedRow relies on
    // both.
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // Sent before the view handles the key, so a listener still sees the row selected before an
    // arrow key moves it.
    Q_EMIT KeyPressed(event->key());
    QTreeView::keyPressEvent(event);
}
