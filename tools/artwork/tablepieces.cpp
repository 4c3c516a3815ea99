/*
 * Painting helpers for the pieces that lie on the wood: shadows, card places, parchment, brass
 * plaques, recessed boards, gold lettering, carved frames, lilies and ruled ornaments. Every
 * function saves and restores the painter state around its own changes, so callers can call them
 * in any order. Several of them first paint a dropShadow under their own outline and then their
 * shape over it. All measurements are in the painter's current units.
 */
#include "tablepieces.h"

#include "emblems.h"
#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

// Paints ten rounded rectangles from the widest to the narrowest, each with alpha / 10. Where they
// overlap near the shape, the shadow builds up darker. An alpha of 120 gives layers of 12. Integer
// division makes an alpha below 10 paint fully transparent layers. The shadow is shifted right by
// 0.3 and down by 0.45 of the spread, and the corner radius grows with each layer so the corners
// stay concentric.
void dropShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int steps = 10;
    for (int i = steps; i >= 1; --i) {
        const qreal grow = spread * i / steps;
        p.setBrush(QColor(20, 6, 0, alpha / steps));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow).translated(spread * 0.3, spread * 0.45),
                          radius + grow, radius + grow);
    }
    p.restore();
}

void cardPlace(QPainter& p, const QRectF& card, qreal margin)
{
    const QRectF r = card.adjusted(-margin, -margin, margin, margin);
    p.save();
    p.setPen(Qt::NoPen);
    // the recess: darker, with a soft inner shadow at the top and left
    p.setBrush(QColor(28, 10, 2, 95));
    p.drawRoundedRect(r, 9, 9);
    QPainterPath clip;
    clip.addRoundedRect(r, 9, 9);
    // The clip limits the inner-shadow strokes to the rounded place.
    p.setClipPath(clip);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(10, 2, 0, 34 - i * 5), 2));
        p.setBrush(Qt::NoBrush);
        // Each stroke is shifted down and right by i × 1.5 + 1 and its right and bottom edges are
        // pushed 8 px outside the clip, so only the top and left edges show. The alpha fades from
        // 34 to 9.
        p.drawRoundedRect(r.adjusted(i * 1.5 + 1, i * 1.5 + 1, 8, 8), 9, 9);
    }
    p.setClipping(false);
    // a light lower edge and a fine gold line
    p.setPen(QPen(QColor(230, 170, 100, 60), 1.2));
    // The light line runs just under the bottom edge and stops 8 px short of each corner.
    p.drawLine(QPointF(r.left() + 8, r.bottom() + 0.5), QPointF(r.right() - 8, r.bottom() + 0.5));
    p.setPen(QPen(withAlpha(colour::gold, 170), 1.0));
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    // a faint lily in the middle, seen while the place is empty
    const qreal s = std::min(card.width(), card.height()) * 0.42;
    p.setOpacity(0.22);
    goldLily(p, QRectF(card.center().x() - s / 2, card.center().y() - s / 2, s, s), 0);
    p.restore();
}

void parchment(QPainter& p, const QRectF& pane, qreal margin)
{
    const QRectF r = pane.adjusted(-margin, -margin, margin, margin);
    dropShadow(p, r, 6, 12, 140);
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(242, 236, 206));
    g.setColorAt(0.75, QColor(232, 220, 182));
    g.setColorAt(1, QColor(206, 180, 130));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    // mottled, a little stained
    const int spots = int(r.width() * r.height() / 1400);
    for (int i = 0; i < spots; ++i) {
        const QPointF c(r.left() + hashNoise(i, 1, 77) * r.width(), r.top() + hashNoise(i, 2, 77) * r.height());
        const qreal rad = 2 + hashNoise(i, 3, 77) * 10;
        p.setBrush(QColor(150, 110, 60, 3 + int(hashNoise(i, 4, 77) * 6)));
        p.drawEllipse(c, rad, rad * 0.8);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 80, 40, 200), 1.2));
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
    // Panes with a margin of 10 or more also get a dark gold rule inset by 0.4 of the margin.
    if (margin >= 10) {
        p.setPen(QPen(withAlpha(colour::goldDark, 190), 1.0));
        p.drawRect(r.adjusted(margin * 0.4, margin * 0.4, -margin * 0.4, -margin * 0.4));
    }
    p.restore();
}

void plaque(QPainter& p, const QRectF& area, const QString& text)
{
    dropShadow(p, area, 8, 6, 150);
    p.save();
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, QColor(246, 212, 128));
    g.setColorAt(0.45, QColor(206, 156, 64));
    g.setColorAt(1, QColor(140, 94, 30));
    p.setPen(QPen(QColor(80, 46, 12), 1.2));
    p.setBrush(g);
    // Drawing inset by 0.6 px keeps the 1.2 px outline inside the area.
    p.drawRoundedRect(area.adjusted(0.6, 0.6, -0.6, -0.6), 8, 8);
    p.setPen(QPen(QColor(255, 236, 170, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area.adjusted(3, 3, -3, -3), 6, 6);
    // small screws at both ends
    for (qreal x : {area.left() + 11, area.right() - 11}) {
        QRadialGradient s(QPointF(x - 1, area.center().y() - 1), 4);
        s.setColorAt(0, QColor(255, 240, 190));
        s.setColorAt(1, QColor(120, 80, 30));
        p.setPen(QPen(QColor(80, 46, 12), 0.8));
        p.setBrush(s);
        p.drawEllipse(QPointF(x, area.center().y()), 3.2, 3.2);
        p.drawLine(QPointF(x - 2, area.center().y() + 1), QPointF(x + 2, area.center().y() - 1));
    }
    // The type is 0.56 of the plate's height, capped at 26 px. A 49 px plate gets 26 px, a 41 px
    // plate 22.96 px.
    const qreal px = std::min(area.height() * 0.56, 26.0);
    centredText(p, area.center() + QPointF(0, 0.5), text, serif(px, true, true), QColor(70, 36, 8),
                QColor(255, 240, 190, 170), 1.0);
    p.restore();
}

void recess(QPainter& p, const QRectF& area, qreal radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 8, 0, 110));
    p.drawRoundedRect(area, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 2, 0, 70), 2));
    // A 2 px dark stroke shifted 1 px down and right reads as a shadow inside the top and left
    // edges.
    p.drawRoundedRect(area.adjusted(1, 1, 0, 0), radius, radius);
    p.setPen(QPen(withAlpha(colour::gold, 120), 1));
    p.drawRoundedRect(area.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    p.restore();
}

void lettering(QPainter& p, const QPointF& centre, const QString& text, qreal pixelSize, bool italic, bool bold)
{
    const QFont font = serif(pixelSize, bold, italic);
    const QFontMetricsF fm(font);
    // The text is centred horizontally by its advance. Putting the baseline at (ascent - descent)
    // / 2 below the point puts the middle of the glyph box on the point.
    const QPointF origin(centre.x() - fm.horizontalAdvance(text) / 2, centre.y() + (fm.ascent() - fm.descent()) / 2);
    QPainterPath glyphs;
    glyphs.addText(origin, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow offset grows with the size but is never less than 1.5: 19 px gives 1.5 and 50 px
    // gives about 2.78.
    const qreal d = std::max<qreal>(1.5, pixelSize / 18);
    p.fillPath(glyphs.translated(d, d), QColor(20, 4, 0, 170));
    // The gradient runs vertically from the top of the ascent to the bottom of the descent, so
    // every letter goes from light at the top to dark at the bottom.
    QLinearGradient g(0, origin.y() - fm.ascent(), 0, origin.y() + fm.descent());
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.5, QColor(224, 176, 80));
    g.setColorAt(1, QColor(160, 110, 40));
    p.fillPath(glyphs, g);
    // The outline is 1/60 of the size, but at least 0.6.
    p.strokePath(glyphs, QPen(QColor(90, 50, 10, 200), std::max<qreal>(0.6, pixelSize / 60)));
    p.restore();
}

void goldFrame(QPainter& p, const QRectF& inner, qreal width)
{
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    dropShadow(p, outer, 3, 14, 170);
    p.save();
    // four mitred sides, lit from the upper left
    struct Side {
        QPolygonF poly;
        qreal light;
    };
    // Four trapezoids meet on the diagonals. Their tints run from 0.35 on the top to -0.35 on the
    // bottom, so the frame looks lit from the upper left.
    const Side sides[] = {
        {QPolygonF({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()}), 0.35},
        {QPolygonF({outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()}), 0.2},
        {QPolygonF({outer.topRight(), outer.bottomRight(), inner.bottomRight(), inner.topRight()}), -0.25},
        {QPolygonF({outer.bottomLeft(), inner.bottomLeft(), inner.bottomRight(), outer.bottomRight()}), -0.35},
    };
    for (const Side& s : sides) {
        QPainterPath path;
        path.addPolygon(s.poly);
        path.closeSubpath();
        const QRectF b = s.poly.boundingRect();
        // The gradient runs across each side's thickness: vertically for the top and bottom sides,
        // horizontally for the left and right.
        const bool horizontal = b.width() > b.height();
        QLinearGradient g(horizontal ? QPointF(0, b.top()) : QPointF(b.left(), 0),
                          horizontal ? QPointF(0, b.bottom()) : QPointF(b.right(), 0));
        const QColor base = tint(colour::gold, s.light);
        g.setColorAt(0, tint(base, 0.3));
        g.setColorAt(0.35, base);
        g.setColorAt(0.55, tint(base, -0.3));
        g.setColorAt(0.8, tint(base, 0.15));
        g.setColorAt(1, tint(base, -0.35));
        p.fillPath(path, g);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 46, 12), 1.2));
    p.drawRect(outer);
    p.drawRect(inner);
    p.setPen(QPen(QColor(255, 236, 170, 160), 1.0));
    p.drawRect(outer.adjusted(width * 0.35, width * 0.35, -width * 0.35, -width * 0.35));
    // beads along the middle of the frame
    p.setPen(Qt::NoPen);
    const QRectF mid = outer.adjusted(width * 0.7, width * 0.7, -width * 0.7, -width * 0.7);
    auto bead = [&](const QPointF& c) {
        QRadialGradient g(c - QPointF(1, 1), 3);
        g.setColorAt(0, QColor(255, 244, 200));
        g.setColorAt(1, QColor(150, 100, 30));
        p.setBrush(g);
        p.drawEllipse(c, 2.2, 2.2);
    };
    for (qreal x = mid.left() + 8; x < mid.right() - 4; x += 12) {
        bead(QPointF(x, outer.top() + width * 0.7));
        bead(QPointF(x, outer.bottom() - width * 0.7));
    }
    for (qreal y = mid.top() + 8; y < mid.bottom() - 4; y += 12) {
        bead(QPointF(outer.left() + width * 0.7, y));
        bead(QPointF(outer.right() - width * 0.7, y));
    }
    // rosettes in the corners
    for (const QPointF& c : {outer.topLeft() + QPointF(width / 2, width / 2), outer.topRight() + QPointF(-width / 2, width / 2),
                             outer.bottomLeft() + QPointF(width / 2, -width / 2),
                             outer.bottomRight() + QPointF(-width / 2, -width / 2)}) {
        QRadialGradient g(c - QPointF(2, 2), width * 0.5);
        g.setColorAt(0, QColor(255, 240, 190));
        g.setColorAt(1, QColor(150, 100, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(80, 46, 12), 1));
        p.drawEllipse(c, width * 0.38, width * 0.38);
        p.setBrush(QColor(150, 30, 32));
        p.drawEllipse(c, width * 0.14, width * 0.14);
    }
    p.restore();
}

void goldLily(QPainter& p, const QRectF& box, qreal outline)
{
    p.save();
    p.translate(box.topLeft());
    // The painter is scaled so that a path drawn in a 100 by 100 box fills the given box.
    p.scale(box.width() / 100, box.height() / 100);
    QLinearGradient g(20, 0, 80, 100);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.5, QColor(214, 164, 66));
    g.setColorAt(1, QColor(130, 84, 24));
    const QPainterPath lily = fleurDeLis();
    p.fillPath(lily, g);
    if (outline > 0)
        p.strokePath(lily, QPen(QColor(70, 36, 8), outline * 100 / box.width()));
    p.restore();
}

void ornamentRule(QPainter& p, const QPointF& c, qreal halfWidth)
{
    p.save();
    // The rule is opaque between 30 % and 70 % of its length and fades to nothing at both ends.
    QLinearGradient g(c.x() - halfWidth, 0, c.x() + halfWidth, 0);
    g.setColorAt(0, QColor(224, 176, 80, 0));
    g.setColorAt(0.3, QColor(224, 176, 80, 230));
    g.setColorAt(0.7, QColor(224, 176, 80, 230));
    g.setColorAt(1, QColor(224, 176, 80, 0));
    p.setPen(QPen(QBrush(g), 1.6));
    // The two halves leave a 10 px gap on each side of the centre for the diamond, which is 14 px
    // wide and 10 px high.
    p.drawLine(QPointF(c.x() - halfWidth, c.y()), QPointF(c.x() - 10, c.y()));
    p.drawLine(QPointF(c.x() + 10, c.y()), QPointF(c.x() + halfWidth, c.y()));
    QPolygonF diamond({c + QPointF(0, -5), c + QPointF(7, 0), c + QPointF(0, 5), c + QPointF(-7, 0)});
    p.setPen(QPen(QColor(80, 46, 12), 1));
    p.setBrush(QColor(224, 176, 80));
    p.drawPolygon(diamond);
    p.restore();
}

} // namespace art
