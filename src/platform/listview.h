#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QByteArrayView>
#include <QTreeView>

#include <memory>
#include <vector>

// The list view in report view that every list window uses: columns with a
// title and a width in twips, rows whose first cell is the row's own text and
// whose further cells are its sub-items, a text colour per cell. Rows live in
// a plain model, so a fill of a hundred thousand rows tells the view once.

class ListStore;

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int widthTwips = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit ListModel(QObject* parent = nullptr);
    ~ListModel() override;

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
    // A row whose own text is the number.
    int addNumberedRow(int number);
    void reserve(int rows);
    void setCell(int row, int column, const QString& text);
    // The same from UTF-8 text, decoded straight into the list's storage.
    void setCellUtf8(int row, int column, QByteArrayView utf8);
    // The texts into the row's cells from column on, as setCellUtf8 puts
    // each: during a fill, the room for them all is taken at once.
    void setCellsUtf8(int row, int column, const QByteArrayView* texts, int count);
    QString cell(int row, int column) const;
    // Gives the cell the text of another cell of the list, sharing its
    // storage (a text repeated on many rows is kept once).
    void copyCell(int row, int column, int fromRow, int fromColumn);
    void setCellColour(int row, int column, const QColor& colour);
    void setRowColour(int row, const QColor& colour);
    QColor cellColour(int row, int column) const;
    int count() const;

    // What the rows' texts take of the list's text store, in bytes (a text
    // shared by several cells counted once).
    qsizetype textBytes() const;

private:
    // Widens the rows to hold the column; false when it cannot.
    bool holdColumn(int column);
    void changed(int row, int column, int role);

    std::unique_ptr<ListStore> m_store;
    std::vector<Column> m_columns;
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
