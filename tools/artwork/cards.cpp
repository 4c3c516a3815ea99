/*
 * Paints card faces and card backs into images with QPainter. cardFace takes the FaceLayout for
 * the requested size and paints in layers: wine border band, mottled paper, gold frame and
 * optional corner ornaments. It then adds the emblem clipped to an arched window, the number
 * medallion and the name banner. The emblem is drawn in a 100-unit square scaled into the window,
 * and pen widths are divided by that scale so outlines keep their pixel width. cardBack derives
 * all its measures from one design unit tied to the requested width.
 */
#include "cards.h"

#include "emblems.h"
#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

// Everything that differs between the three sizes of a face; each size is drawn for itself.
struct FaceLayout {
    // Logical size before scaling; the canvas multiplies it by the scale factor.
    QSize size;
    qreal border;        // the coloured band at the edge
    qreal frameInset;    // the gold frame line
    bool ornaments;      // corner flourishes
    QPointF numberAt;    // centre of the number medallion
    // Medallion radius in logical pixels; the inner wine disc uses 80 % of it.
    qreal numberRadius;
    qreal numberFont;
    // The arch's top is a semicircle as wide as this rectangle, so its height must be at least
    // half its width.
    QRectF window;       // the arched picture window
    QRectF banner;       // the name banner
    qreal nameFont;
    qreal outlinePx;     // emblem outline width in pixels
    bool fine;           // emblem detail
};

// Indexed by the FaceSize value, so the rows must stay in the enum's order: Large, Medium, Small.
const std::array<FaceLayout, 3> layouts = {{
    {{250, 379}, 4, 10, true, {125, 28}, 17, 21, {22, 50, 206, 252}, {10, 310, 230, 40}, 21, 1.5, true},
    {{157, 225}, 3, 6.5, true, {78.5, 18}, 12.5, 16, {12, 34, 133, 142}, {5, 182, 147, 30}, 15, 1.3, true},
    {{100, 151}, 2.5, 4.5, false, {50, 14}, 11, 14, {8, 27, 84, 92}, {3, 123, 94, 24}, 13, 1.15, false},
}};

const FaceLayout& layoutOf(FaceSize s) { return layouts[std::size_t(s)]; }

void paintPaper(QPainter& p, const QRectF& r, quint32 seed)
{
    // The paper stays flat up to 70 % of a radius that is 0.7 of the longer side, then shades
    // towards the edges.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, colour::paper);
    g.setColorAt(0.7, colour::paper);
    g.setColorAt(1, colour::paperShade);
    p.fillRect(r, g);
    // faint mottling of old paper
    for (int i = 0; i < int(r.width() * r.height() / 180); ++i) {
        // The x and y positions use different second arguments to hashNoise, so they do not share
        // one noise value; argument 3 sets the speck's alpha from 10 upward.
        const qreal x = r.left() + hashNoise(i, 1, seed) * r.width(), y = r.top() + hashNoise(i, 2, seed) * r.height();
        p.fillRect(QRectF(x, y, 1, 1), QColor(150, 110, 60, 10 + int(hashNoise(i, 3, seed) * 14)));
    }
}

// A small flourish in the top-left corner, turned for the others.
void cornerOrnament(QPainter& p, const QPointF& corner, qreal s, int quarter)
{
    p.save();
    p.translate(corner);
    // quarter 0 to 3 turns the top-left design by 0, 90, 180 or 270 degrees so it points into each
    // corner in clockwise order.
    p.rotate(90 * quarter);
    p.scale(s, s);
    const QPainterPath curl = path("M0 12 C 0 5 5 0 12 0 M3 16 C 4 9 9 4 16 3 M2 2 L7 7");
    // The pen width is divided by s so the stroke stays about 1.1 pixels after scaling.
    p.strokePath(curl, QPen(colour::goldDark, 1.0 / s * 1.1, Qt::SolidLine, Qt::RoundCap));
    p.fillPath(circle(7.5, 7.5, 1.8), colour::wine);
    p.restore();
}

// Outlines a window with straight sides and a semicircular top whose diameter is the window's
// width.
QPainterPath archedWindow(const QRectF& w)
{
    const qreal r = w.width() / 2;
    QPainterPath a;
    a.moveTo(w.left(), w.bottom());
    a.lineTo(w.left(), w.top() + r);
    // The arc starts at 180° and sweeps −180°, passing over the top from the left side to the
    // right. For the large window {22, 50, 206, 252}, r = 103, so each side rises from y 302 to
    // 153 and the arc peaks at y 50.
    a.arcTo(QRectF(w.left(), w.top(), w.width(), w.width()), 180, -180);
    a.lineTo(w.right(), w.bottom());
    a.closeSubpath();
    return a;
}

void paintBanner(QPainter& p, const QRectF& b, const QString& name, qreal fontPx, bool fine)
{
    // The measures are proportional to the banner height; for the large banner of height 40, fold
    // = 14, tail = 20 and inner = 7.2.
    const qreal fold = b.height() * 0.35, tail = b.height() * 0.5;
    const qreal inner = b.height() * 0.18;
    // the tails behind, folded down
    const QColor back = tint(colour::wine, -0.35);
    // side −1 is the left end and +1 the right. Subtracting side times a length moves inward from
    // that end.
    for (int side : {-1, 1}) {
        const qreal x0 = side < 0 ? b.left() : b.right();
        QPainterPath t;
        // Each tail reaches from the banner's outer edge inward 2.8 pixels past the front's start,
        // so the front covers its inner end. The notch 45 % of a tail inward makes the cut-out
        // end.
        t.moveTo(x0 - side * (tail + fold * 0.2), b.top() + fold);
        t.lineTo(x0, b.top() + fold);
        t.lineTo(x0 - side * tail * 0.45, b.top() + fold + (b.height() - fold) / 2);
        t.lineTo(x0, b.bottom());
        t.lineTo(x0 - side * (tail + fold * 0.2), b.bottom());
        t.closeSubpath();
        p.fillPath(t, back);
        p.strokePath(t, QPen(colour::ink, 0.8));
    }
    // the front of the ribbon, slightly curved
    const QRectF front(b.left() + tail, b.top(), b.width() - 2 * tail, b.height() - fold);
    QPainterPath f;
    f.moveTo(front.topLeft());
    // Both the top and the bottom edge sag by inner at the middle, so the ribbon bends as a whole.
    f.quadTo(QPointF(front.center().x(), front.top() + inner), front.topRight());
    f.lineTo(front.right(), front.bottom());
    f.quadTo(QPointF(front.center().x(), front.bottom() + inner), front.bottomLeft());
    f.closeSubpath();
    // The gradient runs to bottom + inner so the sagging bottom edge still falls inside it.
    QLinearGradient g(0, front.top(), 0, front.bottom() + inner);
    g.setColorAt(0, tint(colour::wine, 0.2));
    g.setColorAt(0.5, colour::wine);
    g.setColorAt(1, tint(colour::wine, -0.25));
    p.fillPath(f, g);
    // the parts folded under at both ends
    for (int side : {-1, 1}) {
        const qreal x = side < 0 ? front.left() : front.right();
        QPainterPath under;
        under.moveTo(x, front.bottom());
        under.lineTo(x - side * fold * 0.5, front.bottom() + fold);
        under.lineTo(x - side * fold * 0.5 + side * 0.1, b.top() + fold);
        under.lineTo(x, front.bottom() - 0.01);
        p.fillPath(under, tint(colour::wine, -0.55));
    }
    p.strokePath(f, QPen(colour::ink, 0.9));
    if (fine) {
        QPainterPath rule;
        rule.moveTo(front.left() + 2, front.top() + 2.5);
        rule.quadTo(QPointF(front.center().x(), front.top() + inner + 2.5), QPointF(front.right() - 2, front.top() + 2.5));
        p.strokePath(rule, QPen(withAlpha(colour::goldLight, 150), 0.7));
    }
    // the name, following the ribbon's gentle curve at its centre
    QFont font = serif(fontPx, true);
    // Wider letter spacing only above 16 pixels, which in the layout table means only the large
    // face's 21-pixel name.
    font.setLetterSpacing(QFont::AbsoluteSpacing, fontPx > 16 ? 0.6 : 0.2);
    QFontMetricsF fm(font);
    qreal px = fontPx;
    // Shrinks the font one pixel at a time until the name fits the front less 6 pixels, stopping
    // at 8 pixels even if it still overflows.
    while (fm.horizontalAdvance(name) > front.width() - 6 && px > 8) {
        font.setPixelSize(int(--px));
        fm = QFontMetricsF(font);
    }
    // Drops the text centre by half the sag so the name sits in the curved middle of the ribbon.
    const QPointF centre(front.center().x(), front.top() + front.height() / 2 + inner * 0.5);
    // The final width argument is 1.2 for fonts above 16 pixels and 0.8 otherwise, chosen from the
    // requested size, not the shrunken one.
    centredText(p, centre, name, font, colour::cream, withAlpha(colour::wineDark, 220), fontPx > 16 ? 1.2 : 0.8);
}

void paintNumber(QPainter& p, const FaceLayout& l, int n)
{
    const QPointF c = l.numberAt;
    const qreal r = l.numberRadius;
    // The gradient centre is shifted up and left by 30 % of the radius to place the highlight
    // there.
    const QRadialGradient g = goldRadial(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    p.setPen(QPen(colour::ink, 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QRadialGradient d(c - QPointF(r * 0.2, r * 0.2), r);
    d.setColorAt(0, tint(colour::wine, 0.15));
    d.setColorAt(1, tint(colour::wine, -0.3));
    p.setBrush(d);
    p.setPen(Qt::NoPen);
    // The wine disc at 80 % of the radius leaves a gold ring around the number.
    p.drawEllipse(c, r * 0.8, r * 0.8);
    const QFont font = serif(l.numberFont, true);
    centredText(p, c + QPointF(0, 0.3), QString::number(n), font, colour::cream, withAlpha(colour::wineDark, 230),
                0.8);
}

// A golden lily, its 100-unit drawing placed at topLeft and scaled; the outline keeps its width.
void goldLily(QPainter& p, const QPointF& topLeft, qreal scale, qreal outlineWidth)
{
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    p.fillPath(fleurDeLis(), goldLinear(100));
    // Dividing by scale keeps the outline at outlineWidth pixels whatever the lily's size.
    p.strokePath(fleurDeLis(), QPen(QColor(60, 30, 10), outlineWidth / scale));
    p.restore();
}

} // namespace

QSize faceSize(FaceSize size) { return layoutOf(size).size; }

QImage cardFace(int n, const QString& name, FaceSize size, qreal scale)
{
    const FaceLayout& l = layoutOf(size);
    // Drawing coordinates stay in layout units; the scale only raises the pixel count and the
    // device pixel ratio.
    QImage image = canvas(l.size, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, l.size.width(), l.size.height());

    // border band, paper, frame
    p.fillRect(all, colour::wine);
    const QRectF paper = all.adjusted(l.border, l.border, -l.border, -l.border);
    QPainterPath paperShape;
    paperShape.addRoundedRect(paper, l.border * 1.2, l.border * 1.2);
    p.save();
    p.setClipPath(paperShape);
    // The seed mixes the card number and size index, so each size gets its own mottling. For
    // example, card 3 at Medium gets 3 × 7 + 1 = 22.
    paintPaper(p, paper, quint32(n * 7 + int(size)));
    p.restore();
    p.strokePath(paperShape, QPen(colour::gold, 1.0));
    const QRectF frame = all.adjusted(l.frameInset, l.frameInset, -l.frameInset, -l.frameInset);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::goldDark, size == FaceSize::Small ? 0.8 : 1.0));
    p.drawRect(frame);
    // The table sets ornaments for Large and Medium only; the small face keeps just the single
    // frame line.
    if (l.ornaments) {
        p.setPen(QPen(withAlpha(colour::goldDark, 140), 0.6));
        p.drawRect(frame.adjusted(2.5, 2.5, -2.5, -2.5));
        const qreal s = size == FaceSize::Large ? 1.0 : 0.62;
        cornerOrnament(p, frame.topLeft() + QPointF(3, 3), s, 0);
        cornerOrnament(p, frame.topRight() + QPointF(-3, 3), s, 1);
        cornerOrnament(p, frame.bottomRight() + QPointF(-3, -3), s, 2);
        cornerOrnament(p, frame.bottomLeft() + QPointF(3, -3), s, 3);
    }

    // the emblem in its arched window
    const Emblem& e = emblem(n);
    const QPainterPath window = archedWindow(l.window);
    const qreal side = l.window.width();
    // Backdrops with ground or water sit the 100-unit square on the window's bottom so their
    // horizon lines up. The rest are centred vertically. On the large face that puts the square's
    // top at 302 − 206 = 96 when grounded, and at 176 − 103 = 73 otherwise.
    const bool grounded = e.backdrop == Backdrop::Meadow || e.backdrop == Backdrop::Sea ||
                          e.backdrop == Backdrop::Water;
    const qreal top = grounded ? l.window.bottom() - side : l.window.center().y() - side / 2;
    // Pixels per emblem unit, for example 2.06 on the large face.
    const qreal unit = side / 100.0;
    p.save();
    p.setClipPath(window);
    p.translate(l.window.left(), top);
    p.scale(unit, unit);
    // Divides the outline width by unit so emblem strokes come out at outlinePx pixels after
    // scaling.
    const Ink ink{l.outlinePx / unit, l.fine};
    // The backdrop area covers the whole window in emblem units, not just the 100-unit square. On
    // the grounded large face its top is (50 − 96) / 2.06 ≈ −22.3 and its height 252 / 2.06 ≈
    // 122.3.
    const QRectF area((l.window.left() - l.window.left()) / unit, (l.window.top() - top) / unit, 100,
                      l.window.height() / unit);
    // The backdrop is painted before the emblem so the emblem lies on top; both are clipped to the
    // arch.
    paintBackdrop(p, e.backdrop, area, ink);
    e.paint(p, ink);
    p.restore();
    // soft inner shade and the window's frame
    p.strokePath(window, QPen(QColor(60, 30, 10, 60), 3.0));
    p.strokePath(window, QPen(colour::goldDark, size == FaceSize::Large ? 2.2 : 1.6));
    p.strokePath(window, QPen(colour::goldLight, 0.6));

    paintNumber(p, l, n);
    paintBanner(p, l.banner, name, l.nameFont, l.fine);
    if (size == FaceSize::Large) {
        // a small lily under the banner
        const QRectF lily(all.center().x() - 6, l.banner.bottom() + 4, 12, 12);
        p.save();
        p.translate(lily.topLeft());
        // Scaling by 0.12 fits the 100-unit lily into 12 pixels. The pen of 6 drawing units
        // becomes 0.72 pixels.
        p.scale(0.12, 0.12);
        p.fillPath(fleurDeLis(), colour::gold);
        p.strokePath(fleurDeLis(), QPen(colour::goldDark, 6));
        p.restore();
    }
    return image;
}

QImage cardBack(QSize size, const QString& title, qreal scale)
{
    QImage image = canvas(size, scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    // Every measure on the back is in u. A 150-pixel-wide back has u = 2, so the medallion radius
    // of 15u is 30 pixels.
    const qreal u = size.width() / 75.0; // the design unit: the small back is 75 pixels wide

    QRadialGradient field(all.center(), all.height() * 0.7);
    field.setColorAt(0, QColor(150, 30, 32));
    field.setColorAt(1, QColor(86, 10, 14));
    p.fillRect(all, field);
    // gold edge
    p.setPen(QPen(colour::gold, 1.4 * u));
    p.drawRect(all.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u));
    const QRectF inner = all.adjusted(5 * u, 5 * u, -5 * u, -5 * u);
    p.setPen(QPen(colour::goldDark, 0.8 * u));
    p.drawRect(inner);

    // a diamond lattice with dots at the crossings
    p.save();
    p.setClipRect(inner.adjusted(1, 1, -1, -1));
    const qreal step = 9 * u;
    QPen lattice(withAlpha(colour::gold, 190), std::max<qreal>(0.7, 0.55 * u));
    p.setPen(lattice);
    // Lines of both diagonals, step 9u apart. k runs from −height to width + height so lines
    // starting off the left or right reach every part of the clipped area.
    for (qreal k = -all.height(); k < all.width() + all.height(); k += step) {
        p.drawLine(QPointF(k, 0), QPointF(k + all.height(), all.height()));
        p.drawLine(QPointF(k, 0), QPointF(k - all.height(), all.height()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour::goldLight);
    // The dot grid starts 20 steps up and left of the centre so it covers the whole area. Rows are
    // half a step apart.
    for (qreal y = all.center().y() - step * 20; y < all.height(); y += step / 2)
        for (qreal x = all.center().x() - step * 20; x < all.width(); x += step) {
            // row can be negative above the centre, where row % 2 gives −1 in C++; testing != 0
            // shifts those odd rows as well.
            const int row = qRound((y - all.center().y()) / (step / 2));
            // Odd rows shift by half a step, staggering the dots into a diamond pattern that
            // matches the lattice spacing.
            const qreal xx = x + ((row % 2 != 0) ? step / 2 : 0);
            p.drawEllipse(QPointF(xx, y), 0.7 * u, 0.7 * u);
        }
    p.restore();

    // the medallion with a lily in the middle
    const qreal r = 15 * u;
    const QPointF c = all.center();
    QRadialGradient med(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    med.setColorAt(0, QColor(120, 20, 24));
    med.setColorAt(1, QColor(60, 6, 10));
    p.setBrush(med);
    p.setPen(QPen(colour::gold, 1.2 * u));
    // Without a title the medallion is an oval 1.25 times taller than wide, with an inner ring and
    // a lily. With a title it becomes a rounded cartouche.
    if (title.isEmpty()) {
        p.drawEllipse(c, r, r * 1.25);
        p.setPen(QPen(colour::goldDark, 0.6 * u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r - 2 * u, r * 1.25 - 2 * u);
        // Scales the 100-unit lily to 1.3r across; subtracting 50 × s centres it on c.
        const qreal s = r * 1.3 / 100;
        goldLily(p, c - QPointF(50 * s, 50 * s), s, 1.2);
    } else {
        // a cartouche holding the title under a lily
        QPainterPath cart;
        const QRectF box(c.x() - 28 * u, c.y() - 22 * u, 56 * u, 44 * u);
        cart.addRoundedRect(box, 8 * u, 8 * u);
        p.drawPath(cart);
        p.setPen(QPen(colour::goldDark, 0.5 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1.6 * u, 1.6 * u, -1.6 * u, -1.6 * u), 7 * u, 7 * u);
        const qreal s = 16 * u / 100;
        goldLily(p, QPointF(c.x() - 50 * s, box.top() + 3 * u), s, 1.0);
        // Each space-separated word gets its own line, 10u apart, starting 3u below the centre;
        // the first word is larger at 9.5u against 7.5u.
        const QStringList words = title.split(QLatin1Char(' '));
        for (int i = 0; i < words.size(); ++i)
            centredText(p, QPointF(c.x(), c.y() + (3 + i * 10) * u), words[i], serif((i == 0 ? 9.5 : 7.5) * u, true),
                        colour::goldLight, QColor(30, 0, 0, 200), 0.4 * u);
    }
    return image;
}

} // namespace art
