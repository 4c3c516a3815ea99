#pragma once

// The pieces painted on the wood of a window background.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

// A soft shadow under a rounded rectangle.
void dropShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, int alpha = 90);
// A soft inset frame for one card, slightly larger than the card.
void cardPlace(QPainter& p, const QRectF& card, qreal margin = 8);
// A light parchment panel under a text pane, reaching margin beyond it.
void parchment(QPainter& p, const QRectF& pane, qreal margin);
// A brass plate exactly covering the area, engraved with the text.
void plaque(QPainter& p, const QRectF& area, const QString& text);
// A darker recessed board under a group of controls.
void recess(QPainter& p, const QRectF& area, qreal radius = 6);
// Gold lettering with a dark shadow, centred on the point.
void lettering(QPainter& p, const QPointF& centre, const QString& text, qreal pixelSize, bool italic = false,
               bool bold = true);
// A carved gold frame around the inner field, width wide.
void goldFrame(QPainter& p, const QRectF& inner, qreal width);
// A gold heraldic lily filling the box.
void goldLily(QPainter& p, const QRectF& box, qreal outline = 2.0);
// A fine gold rule with a diamond in the middle.
void ornamentRule(QPainter& p, const QPointF& centre, qreal halfWidth);

} // namespace art
