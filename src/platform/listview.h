#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QTreeView>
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

    void addColumn(const Column& column);
    const std::vector<Column>& columns() const { return m_columns; }

    void clear();
    // Between beginFill and endFill rows change without telling the view.
    void beginFill();
    void endFill();
    int addRow(const QString& text);
    void reserve(int rows);
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void setCellColour(int row, int column, const QColor& colour);
    void setRowColour(int row, const QColor& colour);
    QColor cellColour(int row, int column) const;
    int count() const { return m_rowCount; }

private:
    // Cells live in one flat array, row after row, m_stride cells a row: a
    // fill of many rows allocates once instead of once per row.
    void restride(size_t stride);
    size_t at(int row, int column) const { return size_t(row) * m_stride + size_t(column); }

    std::vector<Column> m_columns;
    std::vector<QString> m_cells;
    std::vector<QColor> m_colours; // empty until a colour is set, then as m_cells
    size_t m_stride = 1;
    int m_rowCount = 0;
    bool m_filling = false;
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
    void BeginFill();
    // Ends a fill; the first row becomes the selected row.
    void EndFill();
    int AddRow(const QString& text);
    void Reserve(int rows);
    // Column 0 is the row's own text, 1.. its sub-items.
    void SetCell(int row, int column, const QString& text);
    QString Cell(int row, int column) const;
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
