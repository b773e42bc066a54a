#pragma once

#include <QStyledItemDelegate>

#include <memory>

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
