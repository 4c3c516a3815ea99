// Emblems of buildings, tools and things.

#include "emblems.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

const QColor iron(88, 96, 112);
const QColor brass(214, 164, 60);
const QColor wood(150, 94, 50);

// Wraps one rectangle in a path so it can be united, subtracted or translated like the other
// shapes, as the coffin cross and the key do.
QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// The same radius is used on both axes, so corners are circular, not elliptical.
QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

// A window with a cross of bars.
void pane(QPainter& p, const Ink& ink, qreal x, qreal y, qreal w, qreal h, bool arched = false)
{
    // When arched, the outline runs up the left side to y + w/2 and then over a half circle of
    // diameter w. For example, pane(45, 32, 10, 10, true) has sides from y 42 up to 37 and a top
    // at 32. The height is assumed to be at least w/2.
    QPainterPath glass;
    if (arched) {
        glass.moveTo(x, y + h);
        glass.lineTo(x, y + w / 2);
        glass.arcTo(QRectF(x, y, w, w), 180, -180);
        glass.lineTo(x + w, y + h);
        glass.closeSubpath();
    } else {
        glass = rect(x, y, w, h);
    }
    // The gradient runs along the diagonal of the pane's box, so the top-left corner is palest and
    // the bottom-right corner is darkest.
    QLinearGradient g(x, y, x + w, y + h);
    g.setColorAt(0, QColor(250, 230, 150));
    g.setColorAt(1, QColor(200, 140, 60));
    p.fillPath(glass, g);
    // Arched panes get no bars. For pane(28, 64, 10, 12) the bar string is "M33 64 L33 76 M28 70
    // L38 70": one vertical and one horizontal line through the centre.
    if (!arched)
        stroke(p, path(qPrintable(QStringLiteral("M%1 %2 L%1 %3 M%4 %5 L%6 %5")
                                      .arg(x + w / 2).arg(y).arg(y + h).arg(x).arg(y + h / 2).arg(x + w))),
               QColor(90, 50, 30), ink.line);
    // The outline comes after the fill and the bars so the edge stays on top of both.
    outline(p, glass, ink);
}

// A door from x to x + 12 standing on y = 86, its round arch springing at springY.
QPainterPath archedDoor(qreal x, qreal springY)
{
    QPainterPath door;
    door.moveTo(x, 86);
    door.lineTo(x, springY);
    door.arcTo(QRectF(x, springY - 6, 12, 12), 180, -180);
    door.lineTo(x + 12, 86);
    door.closeSubpath();
    return door;
}

} // namespace

// Shapes are painted back to front: masts, pennant, sails, hull, then waves. Each later shape
// covers the ones before it.
void paintShip(QPainter& p, const Ink& ink)
{
    const QColor sail(248, 240, 218);
    // masts
    shade(p, rect(49, 8, 2.6, 60), wood, ink, 0);
    shade(p, rect(70, 20, 2.2, 46), wood, ink, 0);
    // the red pennant
    flat(p, path("M51.5 9 L64 12 L51.5 15 Z"), QColor(200, 36, 40), ink);
    // sails billowing in the wind
    shade(p, path("M34 16 L66 16 C 68 24 68 32 66 38 L34 38 C 36 30 36 24 34 16 Z"), sail, ink, 30, 0.6);
    shade(p, path("M32 42 L68 42 C 71 50 71 56 68 62 L32 62 C 34 56 34 50 32 42 Z"), sail, ink, 30, 0.6);
    shade(p, path("M60 24 L82 24 C 84 32 84 40 82 46 L60 46 C 62 40 62 32 60 24 Z"), sail, ink, 30, 0.6);
    shade(p, path("M73 22 L94 62 L74 62 Z"), tint(sail, -0.05), ink, 30, 0.6);
    if (ink.fine)
        stroke(p, path("M36 27 L65 27 M34 52 L68 52 M62 35 L82 35"), QColor(200, 180, 140), 0.6);
    // the hull
    const QPainterPath hull = path("M12 60 L92 60 C 90 68 86 74 80 78 L24 78 C 18 74 14 68 12 60 Z");
    shade(p, hull, QColor(132, 70, 38), ink, 80);
    shade(p, path("M13.5 64 L90.5 64 L89.5 67 L15 67 Z"), QColor(230, 190, 90), ink, 90, 0.4);
    // Six portholes sit at x 26, 36, …, 76 on y 71.5, inside the hull band that runs from 60 to
    // 78.
    for (int i = 0; i < 6; ++i)
        shadeRound(p, circle(26 + i * 10, 71.5, 1.8), QColor(40, 30, 30), ink);
    // waves in front of the hull
    const QPainterPath waves = path("M-10 80 C 0 74 8 82 18 78 C 28 74 36 82 46 78 C 56 74 64 82 74 78 "
                                    "C 84 74 92 82 110 78 L110 110 L-10 110 Z");
    // The waves reach from −10 to 110, past the 0–100 span the other shapes use, so no edge shows.
    // Their crests (74–82) cover the hull's bottom at 78.
    shade(p, waves, QColor(56, 120, 150), ink, 90, 0.7);
    glint(p, path("M0 79 C 6 76 10 79 14 79 M30 79 C 36 76 40 79 44 79 M60 79 C 66 76 70 79 74 79"), ink, 1.2, 180);
}

void paintHouse(QPainter& p, const Ink& ink)
{
    // chimney and smoke
    shade(p, rect(62, 18, 8, 18), QColor(170, 80, 60), ink, 0);
    // Only in fine ink, three half-transparent puffs rise from the chimney top. They grow as they
    // climb (radius 3.5, 4.5, 5.5 at y 12, 6, 0).
    if (ink.fine)
        for (const auto& c : {std::tuple{67.0, 12.0, 3.5}, std::tuple{71.0, 6.0, 4.5}, std::tuple{77.0, 0.0, 5.5}})
            p.fillPath(circle(std::get<0>(c), std::get<1>(c), std::get<2>(c)), QColor(240, 240, 240, 150));
    // walls
    const QPainterPath walls = rect(24, 46, 52, 40);
    shade(p, walls, QColor(244, 226, 180), ink, 20, 0.5);
    if (ink.fine) {
        // timber framing
        stroke(p, path("M24 60 L76 60 M34 46 L34 86 M66 46 L66 86 M24 46 L34 60 M76 46 L66 60"),
               QColor(110, 66, 36), 1.4);
    }
    // roof
    const QPainterPath roof = path("M16 48 L50 16 L84 48 L78 50 L50 24 L22 50 Z");
    // The chimney was painted first, so the roof slope covers its lower part. At x 62 the roof
    // edge is near y 27, and at x 70 near y 35.
    shade(p, roof, QColor(178, 60, 44), ink, 60);
    const QPainterPath gable = path("M26 46 L50 24 L74 46 Z");
    // The gable fills the roof's inner triangle. It is drawn over the walls' top, and the arched
    // attic pane then goes onto it.
    shade(p, gable, QColor(236, 214, 166), ink, 20, 0.4);
    pane(p, ink, 45, 32, 10, 10, true);
    // windows with shutters, and the door
    for (qreal x : {28.0, 62.0}) {
        flat(p, rect(x - 3.5, 64, 3.5, 12), QColor(70, 120, 70), ink);
        flat(p, rect(x + 10, 64, 3.5, 12), QColor(70, 120, 70), ink);
        pane(p, ink, x, 64, 10, 12);
    }
    shade(p, archedDoor(44, 72), QColor(120, 66, 36), ink, 20);
    // The knob sits at x 53.5, inside the door's 44–56 span and below its arch.
    p.fillPath(circle(53.5, 78, 0.9), colour::gold);
    // a path and two bushes
    shade(p, path("M44 86 L56 86 L62 100 L38 100 Z"), QColor(222, 196, 140), ink, 90, 0.4);
    shadeRound(p, ellipse(18, 84, 8, 6), QColor(70, 130, 52), ink);
    shadeRound(p, ellipse(82, 84, 8, 6), QColor(70, 130, 52), ink);
}

void paintCoffin(QPainter& p, const Ink& ink)
{
    const QColor dark(92, 52, 32);
    // the side of the coffin, seen a little from the right
    const QPainterPath side = path("M60 8 L66 12 L76 30 L70 94 L64 96 L70 28 Z");
    // The side is darkened by 0.25 and painted before the lid, so the lid's right edge covers the
    // seam.
    shade(p, side, tint(dark, -0.25), ink, 0);
    const QPainterPath lid = path("M40 8 L60 8 L70 28 L64 96 L36 96 L30 28 Z");
    shade(p, lid, dark, ink, 30);
    // The inner panel is inset from the lid by about 2–4 units and is only outlined, giving the
    // lid a raised border.
    const QPainterPath inner = path("M42 12 L58 12 L66 28.5 L60.5 92 L39.5 92 L34 28.5 Z");
    outline(p, inner, ink, 0.6);
    if (ink.fine)
        stroke(p, path("M44 20 C 46 40 44 60 46 84 M54 24 C 55 44 53 64 55 86"), tint(dark, 0.25), 0.6);
    // a cross of brass on the lid
    const QPainterPath crossShape = rect(47.5, 30, 5, 36).united(rect(40, 38, 20, 5));
    shade(p, crossShape, brass, ink, 45);
    // handles on the side
    for (qreal y : {46.0, 72.0})
        p.strokePath(path(qPrintable(QStringLiteral("M72 %1 q4 3 0 6").arg(y))), QPen(brass, ink.fine ? 1.2 : 1.6));
}

void paintScythe(QPainter& p, const Ink& ink)
{
    // ripe wheat behind
    for (int i = 0; i < 5; ++i) {
        // Five stalks stand at x 70, 75, …, 90. Each rises from (x, 90) and bends left to (x − 3,
        // 58), where its ear is placed.
        const qreal x = 70 + i * 5;
        stroke(p, path(qPrintable(QStringLiteral("M%1 90 C %2 78 %3 66 %4 58").arg(x).arg(x).arg(x - 1).arg(x - 3))),
               QColor(190, 150, 60), ink.fine ? 0.9 : 1.3);
        const QPainterPath ear = ellipse(x - 3, 54, 2, 5);
        shade(p, ear, QColor(230, 180, 70), ink);
    }
    // the long wooden snath
    const QPainterPath snath = ribbon(path("M26 96 C 34 70 48 40 60 12"), 3.6, 3);
    // The snath is painted before the grips and the blade, so both sit over it.
    shade(p, snath, QColor(160, 104, 56), ink, 0);
    // two grips
    shade(p, ribbon(path("M37 66 L48 70"), 3, 2.6), QColor(140, 90, 50), ink, 0);
    shade(p, ribbon(path("M30 84 L40 88"), 3, 2.6), QColor(140, 90, 50), ink, 0);
    // the curved blade
    const QPainterPath blade = path("M62 10 C 50 4 28 4 8 20 C 4 24 6 25 10 23 C 30 14 46 14 60 20 Z");
    // The gradient spans y 6–22, about the blade's height, and runs from bright at the back edge
    // to dark at the cutting edge.
    QLinearGradient g(0, 6, 0, 22);
    g.setColorAt(0, QColor(240, 244, 250));
    g.setColorAt(0.5, QColor(170, 178, 190));
    g.setColorAt(1, QColor(100, 106, 120));
    p.fillPath(blade, g);
    outline(p, blade, ink);
    glint(p, path("M56 9 C 44 6 28 8 14 18"), ink, 1.0, 220);
    // The iron block is drawn last, over the joint where the snath's top end (60, 12) meets the
    // blade.
    shade(p, rect(56, 8, 8, 12), iron, ink, 0);
}

void paintRod(QPainter& p, const Ink& ink)
{
    const int twigs = ink.fine ? 11 : 8;
    for (int i = 0; i < twigs; ++i) {
        // s spreads the twigs evenly over −1 … 1. With 8 twigs, i 0 gives −1, i 3 gives −0.143 and
        // i 7 gives 1. With 11 twigs, i 5 gives exactly 0.
        const qreal s = (i - (twigs - 1) / 2.0) / ((twigs - 1) / 2.0); // -1 … 1
        // The tips fan out to 50 ± 28. They drop lower toward the sides (up to 10 more at s = ±1),
        // and hashNoise adds a little irregularity per twig.
        const qreal topX = 50 + s * 28 + hashNoise(i, 1, 41) * 4, topY = 8 + std::abs(s) * 10 + hashNoise(i, 2, 41) * 6;
        const QPainterPath centre = path(qPrintable(QStringLiteral("M%1 92 C %2 72 %3 50 %4 %5")
                                                        .arg(50 + s * 3).arg(50 + s * 4).arg(50 + s * 18)
                                                        .arg(topX).arg(topY)));
        // Every third twig (i 1, 4, 7, 10) gets the lighter brown so neighbouring twigs can be
        // told apart.
        const QColor c = i % 3 == 1 ? QColor(120, 70, 44) : QColor(92, 56, 38);
        shade(p, ribbon(centre, ink.fine ? 3 : 3.8, ink.fine ? 0.8 : 1.4, 30), c, ink, 0);
        if (ink.fine) {
            // side shoots with small leaves
            const QPointF b = centre.pointAtPercent(0.75);
            const qreal dir = s < 0 ? -1 : 1;
            const QPainterPath shoot = path(qPrintable(QStringLiteral("M%1 %2 q%3 -4 %4 -8")
                                                           .arg(b.x()).arg(b.y()).arg(dir * 3).arg(dir * 6)));
            stroke(p, shoot, c, 0.8);
            // Only even-numbered twigs carry a leaf, placed at the shoot's end point.
            if (i % 2 == 0) {
                const QPointF e = shoot.pointAtPercent(1);
                shade(p, ellipse(e.x(), e.y(), 1.8, 2.6), QColor(110, 160, 60), ink);
            }
        }
    }
    // the red band and the cord at the handle
    shade(p, path("M38 56 C 46 58 54 58 62 56 L61 64 C 54 66 46 66 39 64 Z"), QColor(190, 36, 40), ink, 90);
    shade(p, path("M38 64 L34 78 L40 76 L44 66 Z M62 64 L66 78 L60 76 L56 66 Z"), QColor(170, 30, 36), ink, 90);
    for (qreal y : {82.0, 86.0})
        shade(p, ribbon(path(qPrintable(QStringLiteral("M44 %1 C 48 %2 52 %2 56 %1").arg(y).arg(y + 1.5))), 2.4, 2.4),
              QColor(200, 170, 110), ink, 90);
}

void paintTower(QPainter& p, const Ink& ink)
{
    const QColor stone(176, 162, 140);
    const QPainterPath body = path("M36 26 L64 26 L66 86 L34 86 Z");
    QLinearGradient g(34, 0, 66, 0);
    g.setColorAt(0, tint(stone, 0.35));
    g.setColorAt(0.4, stone);
    g.setColorAt(1, tint(stone, -0.4));
    p.fillPath(body, g);
    if (ink.fine) {
        // The clip keeps the mortar lines inside the tower body. The restore must follow, or the
        // outline, battlements, flag and door would be clipped too.
        p.save();
        p.setClipPath(body);
        for (int row = 0; row < 12; ++row) {
            const qreal y = 30 + row * 5;
            p.strokePath(path(qPrintable(QStringLiteral("M30 %1 L70 %1").arg(y))), QPen(QColor(110, 96, 80, 150), 0.4));
            for (int k = 0; k < 4; ++k) {
                // On odd rows the joints shift by 4, half a brick, giving a running bond. Rows lie
                // at y 30, 35, …, 85 and joints at x 38, 46, 54, 62.
                const qreal x = 38 + k * 8 + (row % 2) * 4;
                p.strokePath(path(qPrintable(QStringLiteral("M%1 %2 L%1 %3").arg(x).arg(y).arg(y + 5))),
                             QPen(QColor(110, 96, 80, 150), 0.4));
            }
        }
        p.restore();
    }
    outline(p, body, ink);
    // the battlements
    const QPainterPath top = path("M30 18 L70 18 L68 28 L32 28 Z");
    QLinearGradient gt(30, 0, 70, 0);
    gt.setColorAt(0, tint(stone, 0.3));
    gt.setColorAt(1, tint(stone, -0.35));
    p.fillPath(top, gt);
    outline(p, top, ink);
    for (int k = 0; k < 5; ++k) {
        const QPainterPath merlon = rect(30 + k * 8.4, 11, 5.2, 7);
        // The two left merlons are lighter and the rest darker, matching the body gradient, which
        // is lit from the left.
        p.fillPath(merlon, k < 2 ? tint(stone, 0.25) : tint(stone, -0.2));
        outline(p, merlon, ink);
    }
    // flag
    stroke(p, path("M50 11 L50 0"), QColor(60, 50, 40), ink.line * 1.2);
    flat(p, path("M50 0.5 C 56 -1 60 3 66 1 L66 8 C 60 10 56 6 50 7.5 Z"), QColor(190, 36, 40), ink);
    // windows and door
    for (const QPointF& w : {QPointF(46.5, 34), QPointF(46.5, 52)}) {
        // Each slit is 7 wide with a half-circle top, built like the arched pane, and reaches 10
        // below w.
        QPainterPath slit;
        slit.moveTo(w.x(), w.y() + 10);
        slit.lineTo(w.x(), w.y() + 3.5);
        slit.arcTo(QRectF(w.x(), w.y(), 7, 7), 180, -180);
        slit.lineTo(w.x() + 7, w.y() + 10);
        slit.closeSubpath();
        flat(p, slit, QColor(40, 30, 40), ink);
    }
    shade(p, archedDoor(44, 76), QColor(110, 64, 36), ink, 20);
}

void paintHeart(QPainter& p, const Ink& ink)
{
    QRadialGradient glow(QPointF(50, 50), 48);
    glow.setColorAt(0, QColor(255, 210, 190, 150));
    glow.setColorAt(1, QColor(255, 210, 190, 0));
    // The square reaches well past the drawing, and the radial gradient fades to fully transparent
    // at radius 48. Only a soft round glow shows behind the heart.
    p.fillRect(QRectF(-20, -20, 140, 140), glow);
    const QPainterPath heart = path("M50 90 C 30 74 10 60 10 38 C 10 24 20 14 32 14 C 40 14 46 18 50 26 "
                                    "C 54 18 60 14 68 14 C 80 14 90 24 90 38 C 90 60 70 74 50 90 Z");
    shadeRound(p, heart, QColor(204, 30, 44), ink, 1.1);
    glint(p, path("M20 36 C 20 28 26 22 32 22"), ink, 2.6, 200);
    p.fillPath(circle(36, 24.5, ink.fine ? 1.6 : 2.2), QColor(255, 255, 255, 200));
    if (ink.fine)
        stroke(p, path("M50 30 C 46 26 42 24 38 24"), QColor(140, 10, 20, 120), 0.8);
}

void paintRing(QPainter& p, const Ink& ink)
{
    // the thickness of the band, then its face
    QPainterPath rim = ellipse(50, 64, 32, 20);
    rim.addEllipse(QPointF(50, 62), 24, 13);
    // Odd-even fill turns the two ellipses into a ring with a hole. The rim sits 2 units lower
    // than the band painted next, so only its lower edge shows as the band's thickness.
    rim.setFillRule(Qt::OddEvenFill);
    p.fillPath(rim, tint(brass, -0.35));
    outline(p, rim, ink);
    QPainterPath band = ellipse(50, 60, 32, 20);
    band.addEllipse(QPointF(50, 62), 25, 14);
    band.setFillRule(Qt::OddEvenFill);
    QLinearGradient g(18, 40, 82, 80);
    g.setColorAt(0, QColor(255, 238, 170));
    g.setColorAt(0.35, brass);
    g.setColorAt(0.6, QColor(250, 220, 130));
    g.setColorAt(1, QColor(140, 96, 30));
    p.fillPath(band, g);
    outline(p, band, ink);
    glint(p, path("M24 56 C 28 46 40 42 50 41"), ink, 1.6, 220);
    // the setting with its stone
    shade(p, path("M42 44 L58 44 L56 38 L44 38 Z"), brass, ink);
    // The gem's facets all meet at (50, 28). Four triangles and a lower quadrilateral cover the
    // hexagon, with the right and lower faces darkest, so the light seems to come from the upper
    // left.
    const QPainterPath gem = path("M50 16 L60 24 L58 36 L50 40 L42 36 L40 24 Z");
    p.fillPath(gem, QColor(180, 20, 40));
    p.fillPath(path("M50 16 L60 24 L50 28 Z"), QColor(240, 90, 100));
    p.fillPath(path("M50 16 L40 24 L50 28 Z"), QColor(255, 150, 160));
    p.fillPath(path("M40 24 L50 28 L42 36 Z"), QColor(210, 50, 70));
    p.fillPath(path("M60 24 L50 28 L58 36 Z"), QColor(140, 10, 30));
    p.fillPath(path("M50 28 L58 36 L50 40 L42 36 Z"), QColor(120, 10, 30));
    outline(p, gem, ink);
    if (ink.fine)
        stroke(p, path("M50 8 L50 12 M46 10 L54 10 M64 16 L67 13 M36 16 L33 13"), QColor(255, 255, 255, 220), 0.8);
}

void paintBook(QPainter& p, const Ink& ink)
{
    const QColor leather(128, 36, 32), page(250, 244, 226);
    // the cover under the pages
    shade(p, path("M6 40 C 22 34 40 36 50 42 C 60 36 78 34 94 40 L94 86 C 78 80 60 82 50 88 C 40 82 22 80 6 86 Z"),
          leather, ink, 90);
    // page edges
    for (int i = 3; i >= 1; --i)
        shade(p, path(qPrintable(QStringLiteral("M9 %1 C 24 %2 40 %3 50 %4 C 60 %3 76 %2 91 %1 L91 %5 C 76 %6 60 %7 50 %8 "
                                                "C 40 %7 24 %6 9 %5 Z")
                                     .arg(34 + i * 1.5).arg(28 + i * 1.5).arg(30 + i * 1.5).arg(37 + i * 1.5)
                                     .arg(80 + i * 1.5).arg(74 + i * 1.5).arg(76 + i * 1.5).arg(82 + i * 1.5))),
              tint(page, -0.06 * i), ink, 90, 0.3);
    const QPainterPath left = path("M10 32 C 24 26 40 28 50 35 L50 80 C 40 73 24 71 10 77 Z");
    const QPainterPath right = mirrored(left, 50);
    QLinearGradient gl(10, 0, 50, 0);
    gl.setColorAt(0, page);
    gl.setColorAt(0.85, page);
    gl.setColorAt(1, tint(page, -0.2));
    // Both page gradients darken only at the end that meets x 50: the left page at its right end,
    // the right page at its left end. This shades the spine.
    p.fillPath(left, gl);
    outline(p, left, ink);
    QLinearGradient gr(50, 0, 90, 0);
    gr.setColorAt(0, tint(page, -0.2));
    gr.setColorAt(0.15, page);
    gr.setColorAt(1, page);
    p.fillPath(right, gr);
    outline(p, right, ink);
    // lines of writing
    const int lines = ink.fine ? 8 : 5;
    const qreal step = 36.0 / lines;
    for (int i = 0; i < lines; ++i) {
        const qreal y = 38 + i * step;
        const QPainterPath l = path(qPrintable(QStringLiteral("M15 %1 C 26 %2 38 %3 46 %4")
                                                   .arg(y).arg(y - 4).arg(y - 3).arg(y + 1.5)));
        const qreal w = ink.fine ? 0.8 : 1.4;
        stroke(p, l, QColor(90, 70, 60, 170), w);
        stroke(p, mirrored(l, 50), QColor(90, 70, 60, 170), w);
    }
    // a red initial and the ribbon marker
    p.fillPath(rect(15, 33.5, 5, 5), QColor(180, 30, 30));
    shade(p, path("M52 80 L56 80 L57 96 L54 93 L51 96 Z"), QColor(200, 40, 44), ink, 0);
}

void paintLetter(QPainter& p, const Ink& ink)
{
    // Translating to (50, 50), rotating and translating back tilts the envelope by −8° about the
    // centre. The restore at the end keeps the quill unrotated.
    p.save();
    p.translate(50, 50);
    p.rotate(-8);
    p.translate(-50, -50);
    // The shadow is offset by (2.5, 3) in translucent brown and painted before the envelope, so it
    // shows only below and to the right.
    p.fillPath(roundRect(14, 30, 74, 46, 2).translated(2.5, 3), QColor(60, 30, 10, 60));
    const QPainterPath envelope = roundRect(12, 28, 76, 46, 2);
    shade(p, envelope, QColor(244, 234, 208), ink, 45, 0.5);
    const QPainterPath flap = path("M12.5 29 L50 56 L87.5 29 Z");
    shade(p, flap, QColor(236, 222, 190), ink, 90, 0.5);
    stroke(p, path("M12.5 73 L42 50 M87.5 73 L58 50"), QColor(180, 160, 120), ink.line * 0.9);
    // the wax seal
    const QPainterPath wax = path("M50 48 C 56 47 60 51 60 56 C 61 61 57 65 52 65 C 49 67 45 65 44 62 "
                                  "C 40 60 40 52 44 50 C 46 48 48 48 50 48 Z");
    shadeRound(p, wax, QColor(176, 28, 32), ink);
    outline(p, circle(50.5, 56.5, 4.5), ink, 0.6);
    if (ink.fine) {
        // The path transforms apply left to right: shift by (−50, −50), scale by 0.07, then move
        // to the seal's centre (50.5, 56.5). The fixed Ink{0.2, true} is used whatever ink the
        // caller passed.
        flat(p, fleurDeLis().translated(-50, -50) * QTransform::fromScale(0.07, 0.07) * QTransform::fromTranslate(50.5, 56.5),
             QColor(140, 16, 20), Ink{0.2, true});
        // the stamp
        flat(p, rect(72, 33, 10, 12), QColor(120, 150, 190), ink);
        p.strokePath(rect(73.5, 34.5, 7, 9), QPen(QColor(250, 250, 240), 0.6));
    }
    p.restore();
    // a quill
    const QPainterPath feather = path("M70 92 C 74 78 84 66 96 58 C 94 70 86 82 72 90 Z");
    shade(p, feather, QColor(250, 248, 240), ink, 45, 0.5);
    stroke(p, path("M66 98 C 72 86 82 72 95 59"), QColor(120, 100, 80), ink.line);
}

void paintKey(QPainter& p, const Ink& ink)
{
    p.save();
    // The key is built in its own frame, lying along the x axis. This transform turns it by −40°
    // and enlarges it by 1.12 around (47, 54).
    p.translate(47, 54);
    p.rotate(-40);
    p.scale(1.12, 1.12);
    // the bow: a ring with three lobes
    QPainterPath bow = circle(-26, 0, 11);
    for (int i = 0; i < 3; ++i) {
        // The three lobes sit at 180°, 300° and 60° on a circle of radius 11 around the bow's
        // centre: (−37, 0), (−20.5, −9.5) and (−20.5, 9.5).
        const qreal a = qDegreesToRadians(120.0 * i + 180);
        bow = bow.united(circle(-26 + std::cos(a) * 11, std::sin(a) * 11, 5));
    }
    QPainterPath hole = circle(-26, 0, 5.5);
    // The hole is cut after all the lobes are united, so no lobe can fill it back in.
    bow = bow.subtracted(hole);
    QPainterPath shaft = rect(-16, -2.8, 50, 5.6);
    shaft = shaft.united(roundRect(-17, -5, 6, 10, 2)).united(roundRect(-6, -4, 3, 8, 1));
    // the bit with its wards
    const QPainterPath bit = path("M22 2 L22 16 L26 16 L26 12 L29 12 L29 16 L34 16 L34 2 Z");
    const QPainterPath key = bow.united(shaft).united(bit);
    // The gradient is set in the key's own frame, so it turns with the key.
    QLinearGradient g(0, -12, 0, 16);
    g.setColorAt(0, QColor(255, 230, 150));
    g.setColorAt(0.4, brass);
    g.setColorAt(1, QColor(130, 86, 24));
    p.fillPath(key, g);
    outline(p, key, ink);
    glint(p, path("M-14 -1.5 L30 -1.5"), ink, 1.0, 200);
    glint(p, path("M-34 -4 C -32 -8 -28 -10 -24 -9"), ink, 1.2, 200);
    p.restore();
}

void paintAnchor(QPainter& p, const Ink& ink)
{
    const QPainterPath shank = rect(46.5, 14, 7, 70);
    const QPainterPath ring = circle(50, 10, 7.5).subtracted(circle(50, 10, 4.2));
    const QPainterPath stock = roundRect(24, 22, 52, 6.5, 3).united(circle(24, 25.25, 4)).united(circle(76, 25.25, 4));
    const QPainterPath arms = ribbon(path("M14 56 C 18 76 34 86 50 86 C 66 86 82 76 86 56"), 6, 6, 60);
    const QPainterPath flukes = path("M8 62 L14 46 L22 60 Z M92 62 L86 46 L78 60 Z");
    // Uniting every part into one path gives a single gradient and one outline with no inner
    // seams. The circle at (50, 86) closes the gap where the arms meet the shank.
    const QPainterPath anchor = shank.united(ring).united(stock).united(arms).united(flukes).united(circle(50, 86, 5));
    QLinearGradient g(20, 0, 80, 0);
    g.setColorAt(0, tint(iron, 0.45));
    g.setColorAt(0.5, iron);
    g.setColorAt(1, tint(iron, -0.45));
    p.fillPath(anchor, g);
    outline(p, anchor, ink);
    glint(p, path("M48 30 L48 80"), ink, 1.2, 160);
    // the rope wound around the shank
    const QPainterPath rope = path("M50 16 C 62 20 64 30 52 36 C 38 42 38 50 52 54 C 64 58 62 68 52 72 "
                                   "C 44 75 40 80 44 90");
    // The rope is stroked twice, wide and dark, then 1.2–1.4 narrower and light. About 0.6–0.7 of
    // dark shows on each side as an edge.
    stroke(p, rope, QColor(70, 50, 30), ink.fine ? 3.6 : 4.4);
    stroke(p, rope, QColor(214, 180, 120), ink.fine ? 2.4 : 3.0);
    if (ink.fine) {
        QPen twist(QColor(150, 110, 60), 0.6, Qt::DashLine);
        // Qt measures dash patterns in pen widths. At width 0.6 this gives dashes 0.6 long and
        // gaps 1.2 long, which read as the rope's twist.
        twist.setDashPattern({1.0, 2.0});
        p.strokePath(rope, twist);
    }
}

void paintCross(QPainter& p, const Ink& ink)
{
    // rays of light behind
    for (int i = 0; i < 18; ++i) {
        // The 18 rays start at 10° and are 20° apart. Each is a thin wedge 0.1 radians wide and 80
        // long from (50, 36), near the crossing of the beams.
        const qreal a = qDegreesToRadians(i * 20.0 + 10);
        QPainterPath ray;
        ray.moveTo(50, 36);
        ray.lineTo(50 + std::cos(a - 0.05) * 80, 36 + std::sin(a - 0.05) * 80);
        ray.lineTo(50 + std::cos(a + 0.05) * 80, 36 + std::sin(a + 0.05) * 80);
        ray.closeSubpath();
        p.fillPath(ray, QColor(250, 220, 140, 110));
    }
    QRadialGradient glow(QPointF(50, 36), 36);
    glow.setColorAt(0, QColor(255, 246, 210, 230));
    glow.setColorAt(1, QColor(255, 246, 210, 0));
    p.fillRect(QRectF(-20, -20, 140, 140), glow);
    // a small hill of stones
    shade(p, path("M24 98 C 30 86 40 84 50 84 C 60 84 70 86 76 98 Z"), QColor(140, 120, 100), ink, 60);
    // The upright spans 43–57 and the crossbar 26–39, so the beams cross around (50, 32.5). United
    // into one path, they shade and outline as one shape.
    const QPainterPath crossShape = rect(43, 8, 14, 82).united(rect(22, 26, 56, 13));
    const QColor timber(110, 62, 34);
    shade(p, crossShape, timber, ink, 30);
    if (ink.fine)
        stroke(p, path("M47 12 C 48 30 46 60 48 86 M53 42 C 54 60 52 74 54 86 M26 31 C 36 30 60 34 74 31"),
               tint(timber, -0.35), 0.6);
    // golden edging
    if (ink.fine)
        p.strokePath(rect(44.5, 9.5, 11, 79).united(rect(23.5, 27.5, 53, 10)), QPen(QColor(230, 190, 90, 140), 0.7));
}

} // namespace art
