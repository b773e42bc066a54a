#pragma once

#include <QStyledItemDelegate>

#include <memory>

// Paints a list's cells as the style paints an item of a view, with the text
// laid out once: the style lays a cell's text out three times (for its size,
// for its eliding and to draw it), which on a list of a window's width and
// height costs more than stepping ten thousand rows. A cell it cannot paint
// so (an icon, a check box, wrapped or edited text) is painted by the style,
// and so is every cell in a style that paints an item otherwise than it does.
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
    // Whether the style paints a plain cell as paintPlainly does, found by
    // painting a few cells both ways the first time a list meets the style.
    bool paintsPlainly(const QStyleOptionViewItem& cell, const QStyle* style) const;
    void paintPlainly(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style) const;
    std::unique_ptr<LaidOutTexts> m_texts;
};
