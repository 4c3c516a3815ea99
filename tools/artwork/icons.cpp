/*
 * Draws the small raster pictures (window icons, buttons, mouse pointers) and the application
 * icon. The application icon is built as SVG text, with the fleur-de-lis path converted by
 * svgPathData, and every raster application icon is rendered from that SVG. A window icon is the
 * gold-rimmed tile painted on a 64 × 64 logical canvas, with a motif painted on top. Canvases from
 * transparent() carry the scale as device pixel ratio, so the motif coordinates stay in logical
 * units at scale 2. smallPictures gathers all of these as Pictures whose paths get the @2x suffix
 * through scaledName.
 */
#include "icons.h"

#include "cards.h"
#include "emblems.h"
#include "paint.h"
#include "tablepieces.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <functional>

namespace art {

namespace {

// Writes the path as an SVG "d" string, mapping every point through t and printing two decimals.
// Qt stores a cubic as a CurveToElement holding the first control point, followed by two
// CurveToDataElements holding the second control point and the end point. That is why i + 1 and i
// + 2 are read and then skipped.
QString svgPathData(const QPainterPath& path, const QTransform& t)
{
    QString d;
    auto num = [](qreal v) { return QString::number(v, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF q = t.map(QPointF(e.x, e.y));
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2 ").arg(num(q.x()), num(q.y()));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2 ").arg(num(q.x()), num(q.y()));
            break;
        case QPainterPath::CurveToElement: {
            const QPointF c2 = t.map(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
            const QPointF end = t.map(QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y));
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(num(q.x()), num(q.y()), num(c2.x()), num(c2.y()), num(end.x()), num(end.y()));
            i += 2;
            break;
        }
        // Data elements are consumed by the curve case above, so reaching one here adds nothing.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d + QStringLiteral("Z");
}

// A fresh QImage's pixels are uninitialised, so the fill is needed before any painting.
QImage transparent(QSize size, qreal scale = 1)
{
    QImage image = canvas(size, scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The tile every window icon stands on.
void iconTile(QPainter& p)
{
    // The radial gradient is centred up and to the left, giving the red field a light spot there.
    // The gold rim's linear gradient runs diagonally across the whole 64 × 64 tile.
    QRadialGradient g(QPointF(24, 20), 56);
    g.setColorAt(0, QColor(170, 40, 40));
    g.setColorAt(1, QColor(70, 6, 10));
    QLinearGradient rim(0, 0, 64, 64);
    rim.setColorAt(0, colour::goldLight);
    rim.setColorAt(0.5, colour::gold);
    rim.setColorAt(1, colour::goldDark);
    p.setPen(QPen(QBrush(rim), 2.5));
    p.setBrush(g);
    // Inset 2.5 so the 2.5-wide pen, centred on the edge, still ends 1.25 inside the canvas.
    p.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 12, 12);
}

// A small card with a mark on its face, turned about its centre.
void miniCard(QPainter& p, const QRectF& r, qreal angle, const std::function<void(QPainter&, const QRectF&)>& mark)
{
    // save() and restore() keep the translation and rotation from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The card rectangle is centred on the origin, so the rotation above turns it about its own
    // centre.
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    // A translucent black copy offset by (1.2, 1.6) makes the drop shadow.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(c.translated(1.2, 1.6), 2.5, 2.5);
    p.setPen(QPen(colour::wineDark, 1.2));
    p.setBrush(colour::paper);
    p.drawRoundedRect(c, 2.5, 2.5);
    p.setPen(QPen(colour::wine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c.adjusted(2.2, 2.2, -2.2, -2.2));
    // An empty mark, such as the nullptr passed by "kartenlegen", leaves the face blank. A mark
    // gets the face inset by 3, in the card's rotated coordinates.
    if (mark)
        mark(p, c.adjusted(3, 3, -3, -3));
    p.restore();
}

// Same centring and rotation as miniCard, but with a card back and no mark.
void backCard(QPainter& p, const QRectF& r, qreal angle = 0)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(colour::goldLight, 1));
    p.setBrush(QColor(120, 20, 24));
    p.drawRoundedRect(c, 2, 2);
    p.setPen(QPen(withAlpha(colour::gold, 200), 0.8));
    p.drawRect(c.adjusted(2, 2, -2, -2));
    p.restore();
}

void heartMark(QPainter& p, const QRectF& r)
{
    // The heart is designed in a 100-unit box spanning y 14 to 90. s fits that box to the smaller
    // side of r, and (50, 52) is the heart's own middle, so it lands on r's centre. For the 18 ×
    // 34 face of a 24 × 40 mini card, s = 0.18.
    const qreal s = std::min(r.width(), r.height()) / 100;
    p.save();
    p.translate(r.center() - QPointF(50 * s, 52 * s));
    p.scale(s, s);
    p.fillPath(path("M50 90 C 30 74 10 60 10 38 C 10 24 20 14 32 14 C 40 14 46 18 50 26 C 54 18 60 14 68 14 "
                    "C 80 14 90 24 90 38 C 90 60 70 74 50 90 Z"),
               QColor(200, 30, 44));
    p.restore();
}

void starMark(QPainter& p, const QRectF& r)
{
    // Same fitting as heartMark. The outline width of 3 is in the 100-unit box, so it shrinks with
    // s.
    const qreal s = std::min(r.width(), r.height()) / 100;
    p.save();
    p.translate(r.center() - QPointF(50 * s, 50 * s));
    p.scale(s, s);
    paintFacetStar(p, Ink{3.0, false}, QPointF(50, 50), 46, 5, QColor(230, 170, 40));
    p.restore();
}

void sunMark(QPainter& p, const QRectF& r)
{
    // R is half the smaller side. Twelve rays at 30° steps run from 0.62·R to R. The pen is R/8
    // wide but at least 1.2, so a 44 × 44 sun gets rays 2.75 wide. The disc of radius 0.48·R is
    // drawn after the rays.
    const QPointF c = r.center();
    const qreal R = std::min(r.width(), r.height()) / 2;
    p.save();
    p.setPen(QPen(QColor(230, 150, 30), std::max<qreal>(1.2, R / 8), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * R * 0.62, c + QPointF(std::cos(a), std::sin(a)) * R);
    }
    QRadialGradient g(c - QPointF(R * 0.2, R * 0.2), R * 0.6);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(240, 170, 40));
    p.setPen(QPen(QColor(150, 80, 20), 1));
    p.setBrush(g);
    p.drawEllipse(c, R * 0.48, R * 0.48);
    p.restore();
}

// The canvas is 64 logical pixels, so the tile and every motif use the same 64-unit coordinates
// whatever the scale.
QImage windowIcon(const std::function<void(QPainter&)>& motif, qreal scale)
{
    QImage image = transparent(QSize(64, 64), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    iconTile(p);
    motif(p);
    return image;
}

// The rectangle is inset half a pixel so the 1-pixel border falls on whole pixels. The inner
// highlight is inset 1.5 with radius 4.5 (6 − 1.5), which keeps its corners concentric with the
// outer ones.
QImage button(QSize size, qreal scale)
{
    QImage image = transparent(size, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(255, 240, 196));
    g.setColorAt(0.5, QColor(236, 204, 136));
    g.setColorAt(1, QColor(196, 150, 76));
    p.setPen(QPen(QColor(90, 50, 14), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(255, 250, 230, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4.5, 4.5);
    return image;
}

// Always 32 × 32 at scale 1; a cursor has no double-resolution twin.
QImage handCursor()
{
    QImage image = transparent(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // an open right hand, palm towards us, fingers up, thumb to the left
    auto rounded = [](qreal x, qreal y, qreal w, qreal h) {
        QPainterPath r;
        r.addRoundedRect(QRectF(x, y, w, h), w / 2, w / 2);
        return r;
    };
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10, 13, 15.5, 16), 5, 5);
    // The finger tops differ in height, so the four fingers come out with different lengths.
    const qreal fingerTops[] = {6.5, 3.5, 4.5, 8};
    for (int i = 0; i < 4; ++i)
        hand = hand.united(rounded(10.2 + i * 3.8, fingerTops[i], 3.7, 14));
    // The thumb is built round the origin with its base at y = 1. It is turned by −40° and moved
    // to (11.5, 24), so it pivots at its base on the palm.
    QTransform thumbTurn;
    thumbTurn.translate(11.5, 24);
    thumbTurn.rotate(-40);
    // simplified() merges the overlapping palm, fingers and thumb into one outline, so the stroke
    // draws no edges inside the hand.
    hand = hand.united(thumbTurn.map(rounded(-2, -13, 4.2, 14))).simplified();
    QLinearGradient g(8, 4, 26, 29);
    g.setColorAt(0, QColor(255, 236, 214));
    g.setColorAt(1, QColor(222, 176, 136));
    p.setPen(QPen(QColor(60, 30, 14), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(hand);
    p.setPen(QPen(QColor(150, 100, 70), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Creases on the three gaps between neighbouring fingers, at the left edge of fingers 1 to 3.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(10.2 + i * 3.8, 12), QPointF(10.2 + i * 3.8, 17));
    return image;
}

QImage lilyCursor()
{
    QImage image = transparent(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    goldLily(p, QRectF(2, 1, 28, 30), 1.2);
    return image;
}

} // namespace

// translate() followed by scale() maps each lily point as 0.6·p + (98, 78): scaled first, then
// moved onto the front card.
QByteArray applicationIconSvg()
{
    QTransform lily;
    lily.translate(98, 78);
    lily.scale(0.6, 0.6);
    const QString lilyPath = svgPathData(fleurDeLis(), lily);
    // The card is used three times through %1. Two copies are turned by ±18° about (128, 220),
    // near their bottom edge, to fan out behind an upright card that carries the lily (%2).
    const QString card = QStringLiteral(
        R"svg(<rect x="80" y="54" width="96" height="144" rx="9" fill="url(#paper)" stroke="#5a0a0c" stroke-width="4"/>)svg"
        R"svg(<rect x="89" y="63" width="78" height="126" fill="none" stroke="#7a1816" stroke-width="2.5"/>)svg");
    const QString svg =
        QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="field" cx="0.4" cy="0.35" r="0.75">
      <stop offset="0" stop-color="#b0302e"/>
      <stop offset="1" stop-color="#46060a"/>
    </radialGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fde7a0"/>
      <stop offset="0.5" stop-color="#d2a042"/>
      <stop offset="1" stop-color="#80561a"/>
    </linearGradient>
    <linearGradient id="paper" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fff8e4"/>
      <stop offset="1" stop-color="#e6cf9c"/>
    </linearGradient>
  </defs>
  <rect x="10" y="10" width="236" height="236" rx="46" fill="url(#field)" stroke="url(#gold)" stroke-width="9"/>
  <g transform="rotate(-18 128 220)">%1</g>
  <g transform="rotate(18 128 220)">%1</g>
  <g>%1
    <path d="%2" fill="url(#gold)" stroke="#46240a" stroke-width="2.5"/>
  </g>
</svg>
)svg")
            .arg(card, lilyPath);
    return svg.toUtf8();
}

namespace {

// QSvgRenderer fits the SVG's 256 × 256 view box to the whole image, so every size is drawn fresh
// from the vector picture rather than scaled down from another bitmap.
QImage applicationIcon(int size)
{
    QImage image = transparent(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(applicationIconSvg()).render(&p);
    return image;
}

} // namespace

QList<Picture> themeIcons()
{
    QList<Picture> out;
    // One PNG per pixel size, each rendered from the SVG at that exact size.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        out.append({QStringLiteral("packaging/icons/%1.png").arg(size), applicationIcon(size)});
    return out;
}

QList<Picture> smallPictures(qreal scale)
{
    QList<Picture> out;
    const auto add = [&out, scale](const QString& path, const QImage& image) {
        out.append({scaledName(path, scale), image});
    };
    // the window's application icon at the size of the windows' own icons
    add(QStringLiteral("resources/icons/quintara.png"), applicationIcon(qRound(64 * scale)));
    // the mouse pointers are drawn once
    if (scale == 1) {
        out.append({QStringLiteral("resources/cursors/hand.png"), handCursor()});
        out.append({QStringLiteral("resources/cursors/lilie.png"), lilyCursor()});
    }
    // Each motif paints in the tile's 64-unit coordinates, on top of iconTile.
    struct Icon {
        const char* name;
        std::function<void(QPainter&)> motif;
    };
    const Icon icons[] = {
        {"intro", [](QPainter& p) { goldLily(p, QRectF(13, 12, 38, 40), 1.4); }},
        {"einzelkarte", [](QPainter& p) { miniCard(p, QRectF(19, 9, 26, 46), 0, starMark); }},
        {"kombi",
         [](QPainter& p) {
             // Two cards tilted ∓10° and overlapping in the middle; the star card is drawn second,
             // so it lies on top.
             miniCard(p, QRectF(9, 12, 24, 40), -10, heartMark);
             miniCard(p, QRectF(31, 12, 24, 40), 10, starMark);
         }},
        {"kartenlegen",
         [](QPainter& p) {
             // Two blank cards lie tilted behind; the upright heart card is drawn last so it
             // covers them.
             miniCard(p, QRectF(8, 16, 20, 32), -14, nullptr);
             miniCard(p, QRectF(36, 16, 20, 32), 14, nullptr);
             miniCard(p, QRectF(22, 12, 20, 32), 0, heartMark);
         }},
        {"kleineskreuz",
         [](QPainter& p) {
             // Four card backs in a cross, top, left, right and bottom, each 12 × 18.
             backCard(p, QRectF(26, 6, 12, 18));
             backCard(p, QRectF(12, 23, 12, 18));
             backCard(p, QRectF(40, 23, 12, 18));
             backCard(p, QRectF(26, 40, 12, 18));
         }},
        {"tafel",
         [](QPainter& p) {
             // A 3 × 4 grid of 10 × 13 backs spaced 12 across and 15 down, covering x 9 to 55 and
             // y 10 to 53.
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 4; ++col)
                     backCard(p, QRectF(9 + col * 12, 10 + row * 15, 10, 13));
         }},
        {"tageskarte", [](QPainter& p) { sunMark(p, QRectF(10, 10, 44, 44)); }},
    };
    // The icon's name becomes its file name under resources/icons.
    for (const Icon& icon : icons)
        add(QStringLiteral("resources/icons/%1.png").arg(QLatin1String(icon.name)), windowIcon(icon.motif, scale));
    // Both buttons are 25 high; only their widths differ.
    add(QStringLiteral("resources/buttons/knopf-gross.png"), button(QSize(169, 25), scale));
    add(QStringLiteral("resources/buttons/knopf-klein.png"), button(QSize(105, 25), scale));
    // The picture boxes' first picture reuses the card back, at a size of 250 × 379.
    add(QStringLiteral("resources/pictures/bildrahmen.png"),
        cardBack(QSize(250, 379), QStringLiteral("Quintara Office"), scale));
    return out;
}

} // namespace art
