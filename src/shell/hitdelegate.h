#pragma once

#include <QStyledItemDelegate>

// Draws a hit of the search in two lines: its place in bold, and below it the line of context
// with the found words marked red and bold. The item's HitDelegate::html role holds both lines.
class HitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int html = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
