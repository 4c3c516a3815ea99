/*
 * Paints each search hit in two steps: the style first draws the item's background, focus and
 * selection with the item's plain text removed, then the item's html role is laid out in a
 * QTextDocument and drawn over it inside the item's rectangle. `prepare` gives that document the
 * view's font, the shared padding as margin and no wrapping. The row height does not come from the
 * html; it is a fixed two lines from the font metrics.
 */
#include "shell/hitdelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr int padding = 4;

void prepare(QTextDocument& document, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    document.setDefaultFont(option.font);
    document.setDocumentMargin(padding);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(noWrap);
    document.setHtml(index.data(HitDelegate::html).toString());
}

} // namespace

void HitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The plain text is cleared so that the style does not paint it underneath the html drawn
    // afterwards.
    item.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

    QTextDocument document;
    prepare(document, option, index);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // On a selected row the document's default text colour becomes the highlighted-text colour, so
    // unmarked text stays readable on the selection background.
    if (option.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    painter->save();
    // Moving the origin to the item's corner and clipping to its size keeps long unwrapped lines
    // from drawing over the neighbouring rows.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

// Every hit is two lines high, so that the list can take all rows as one size.
QSize HitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // With a line spacing of 16 pixels: 2 × 16 + 2 × 4 + 4 = 44 pixels high, and as wide as the
    // item.
    return {option.rect.width(), 2 * option.fontMetrics.lineSpacing() + 2 * padding + 4};
}
