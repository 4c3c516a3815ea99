// Emblems of plants, weather, sky and landscape.

#include "emblems.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

// leafGreen is the default colour of leaf(). bark is shared by paintTree and paintPark.
const QColor leafGreen(78, 146, 58);
const QColor bark(112, 72, 40);

// Because the transform calls compose this way, the shape is scaled first, then rotated, then
// moved to (x, y). For example, placed(shape, 50, 44, 45, 1.45) takes the point (0, −10) to (0,
// −14.5), rotates it 45° clockwise on screen to (10.25, −10.25), and ends at (60.25, 33.75).
QPainterPath placed(const QPainterPath& shape, qreal x, qreal y, qreal angle, qreal scale = 1)
{
    QTransform t;
    t.translate(x, y);
    t.rotate(angle);
    t.scale(scale, scale);
    return t.map(shape);
}

// A blossom of round petals around a centre.
void blossom(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal r, int petals, const QColor& petal,
             const QColor& heart)
{
    // The petals are circles of radius 0.48r, set 0.55r from the centre at equal angles. They are
    // united into one path so a single shadeRound shades the flower. For r = 11 and 5 petals, each
    // petal has radius 5.28, its centre is 6.05 away, and they sit 72° apart.
    QPainterPath all;
    for (int i = 0; i < petals; ++i) {
        const qreal a = i * 2 * M_PI / petals;
        all = all.united(ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.48, r * 0.48));
    }
    shadeRound(p, all, petal, ink);
    if (ink.fine)
        for (int i = 0; i < petals; ++i) {
            const qreal a = i * 2 * M_PI / petals;
            stroke(p, path(qPrintable(QStringLiteral("M%1 %2 L%3 %4")
                                          .arg(cx + std::cos(a) * r * 0.3).arg(cy + std::sin(a) * r * 0.3)
                                          .arg(cx + std::cos(a) * r * 0.75).arg(cy + std::sin(a) * r * 0.75))),
                   tint(petal, -0.3), 0.5);
        }
    // The heart disc of radius 0.3r is painted last and covers the inner ends of the veins.
    shadeRound(p, circle(cx, cy, r * 0.3), heart, ink);
}

// A rose seen from above: a cup of curled petals.
void rose(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal r, const QColor& base)
{
    shadeRound(p, circle(cx, cy, r), base, ink);
    const QColor dark = tint(base, -0.45);
    // The curls form one continuous spiral of cubic segments. The fourth, outermost turn is only
    // added in fine ink, and the whole spiral is stroked in the base colour tinted −0.45.
    QPainterPath curls;
    curls.moveTo(cx - r * 0.15, cy - r * 0.05);
    curls.cubicTo(cx - r * 0.1, cy - r * 0.35, cx + r * 0.35, cy - r * 0.3, cx + r * 0.3, cy + r * 0.05);
    curls.cubicTo(cx + r * 0.25, cy + r * 0.45, cx - r * 0.45, cy + r * 0.45, cx - r * 0.5, cy);
    curls.cubicTo(cx - r * 0.55, cy - r * 0.6, cx + r * 0.4, cy - r * 0.75, cx + r * 0.7, cy - r * 0.2);
    if (ink.fine)
        curls.cubicTo(cx + r * 0.9, cy + r * 0.3, cx + r * 0.3, cy + r * 0.8, cx - r * 0.4, cy + r * 0.7);
    stroke(p, curls, dark, ink.line * 0.9);
}

// A pointed leaf from its stalk point along the angle.
void leaf(QPainter& p, const Ink& ink, qreal x, qreal y, qreal angle, qreal length, const QColor& c = leafGreen)
{
    // The leaf shape is 20 units long along +x, so scaling by length/20 makes it `length` long.
    // Length 26 gives scale 1.3.
    const QPainterPath shape = placed(path("M0 0 C 4 -5 12 -6 20 0 C 12 6 4 5 0 0 Z"), x, y, angle, length / 20);
    // The value passed to shade is 45 plus the leaf's angle, so it turns along with the leaf.
    shade(p, shape, c, ink, 45 + angle);
    if (ink.fine)
        stroke(p, placed(path("M1 0 L17 0"), x, y, angle, length / 20), tint(c, -0.35), 0.4);
}

} // namespace

void paintClover(QPainter& p, const Ink& ink)
{
    // The stem is drawn first so the leaves cover its top at (50, 48).
    shade(p, ribbon(path("M50 48 C 52 62 56 74 54 90"), 3.2, 2.2), QColor(96, 150, 60), ink, 0);
    // The heart has its point at the origin and its lobes reaching up to y −25. Rotating it about
    // (50, 44) makes the points meet at the centre.
    const QPainterPath heart = path("M0 0 C -5 -4 -13 -9 -13 -17 C -13 -23 -6 -25 -2.5 -21 "
                                    "C -1 -19.5 0 -18 0 -16.5 C 0 -18 1 -19.5 2.5 -21 "
                                    "C 6 -25 13 -23 13 -17 C 13 -9 5 -4 0 0 Z");
    // The four leaves are set at 45°, 135°, 225° and 315°, each scaled by 1.45. The value passed
    // to shade is 45 minus the angle, so it counters the leaf's rotation.
    for (int i = 0; i < 4; ++i) {
        const qreal a = 45 + i * 90;
        const QPainterPath leafShape = placed(heart, 50, 44, a, 1.45);
        shade(p, leafShape, QColor(70, 150, 52), ink, 45 - a);
        // the pale mark of a clover leaf
        p.fillPath(placed(heart, 50, 44, a, 0.8), QColor(200, 236, 160, 110));
        if (ink.fine)
            stroke(p, placed(path("M0 -2 L0 -15"), 50, 44, a, 1.45), QColor(40, 90, 30, 150), 0.5);
    }
    // This small disc covers the spot where the four leaf points meet.
    shadeRound(p, circle(50, 44, 2.6), QColor(96, 160, 60), ink);
    glint(p, path("M30 26 C 32 22 36 20 40 21"), ink, 1.4);
}

void paintTree(QPainter& p, const Ink& ink)
{
    // Trunk and branches are one path. It is drawn before the crown so the crown hides the branch
    // ends.
    const QPainterPath trunk = path("M44 88 C 46 80 47 68 46 56 L40 44 L44 44 L48 52 L50 40 L53 40 L53 52 L60 42 L63 44 "
                                    "L55 58 C 54 70 55 80 58 88 C 54 90 48 90 44 88 Z");
    shade(p, trunk, bark, ink, 0);
    if (ink.fine)
        stroke(p, path("M49 62 C 50 70 49 78 50 86 M53 66 C 54 72 53 78 55 84"), tint(bark, -0.4), 0.6);
    paintCrown(p, ink, 50, 34, 30, QColor(82, 142, 56));
    if (ink.fine) {
        // The four apples are only drawn in fine ink, over the crown.
        for (const QPointF& apple : {QPointF(36, 30), QPointF(60, 22), QPointF(66, 40), QPointF(44, 46)})
            shadeRound(p, circle(apple.x(), apple.y(), 2.4), QColor(206, 56, 40), ink);
    }
}

void paintClouds(QPainter& p, const Ink& ink)
{
    // A cloud is four circles plus a rounded bar along its bottom, united and simplified into one
    // outline. At scale 1 around (36, 36) the bar spans x 8 to 68 and y 36 to 48.
    auto cloud = [](qreal x, qreal y, qreal s) {
        QPainterPath c;
        c = c.united(circle(x - 18 * s, y + 2 * s, 10 * s));
        c = c.united(circle(x - 4 * s, y - 8 * s, 14 * s));
        c = c.united(circle(x + 13 * s, y - 3 * s, 11 * s));
        c = c.united(circle(x + 24 * s, y + 4 * s, 8 * s));
        QPainterPath base;
        base.addRoundedRect(QRectF(x - 28 * s, y, 60 * s, 12 * s), 6 * s, 6 * s);
        return c.united(base).simplified();
    };
    // rain from the dark cloud
    for (int i = 0; i < 9; ++i) {
        const qreal x = 34 + i * 6.5, y = 74 + (i % 3) * 4;
        stroke(p, path(qPrintable(QStringLiteral("M%1 %2 l-3 9").arg(x).arg(y))), QColor(70, 96, 140, 200),
               ink.fine ? 1.0 : 1.6);
    }
    // The light cloud comes first, so the dark cloud painted next overlaps it.
    shadeRound(p, cloud(36, 36, 1.0), QColor(240, 240, 236), ink, 0.6);
    shadeRound(p, cloud(62, 60, 1.1), QColor(96, 104, 122), ink, 0.9);
    // a lightning flash
    const QPainterPath flash = path("M70 68 L64 80 L69 80 L62 94 L76 77 L70 77 L75 68 Z");
    flat(p, flash, QColor(250, 214, 80), ink);
    glint(p, path("M24 30 C 28 24 34 22 38 24"), ink, 1.6, 200);
    glint(p, path("M48 52 C 52 46 58 44 62 46"), ink, 1.4, 90);
}

void paintSnake(QPainter& p, const Ink& ink)
{
    const QPainterPath centre = path("M16 86 C 30 96 70 96 78 84 C 86 70 56 70 40 66 C 22 62 22 44 40 42 "
                                     "C 56 40 64 34 60 22");
    // The widths 1.5, 12 and 8 are given along the centre line, and the same numbers reappear in
    // the width formula below.
    const QPainterPath body = ribbon3(centre, 1.5, 12, 8, 80);
    const QColor scale(120, 144, 56);
    shade(p, body, scale, ink, 60);
    // back pattern: dark diamonds along the spine
    const int marks = ink.fine ? 16 : 9;
    for (int i = 1; i < marks; ++i) {
        // The marks span fraction 0.06 to 0.96. The loop starts at i = 1, so `marks` = 16 gives 15
        // diamonds and 9 gives 8.
        const qreal t = 0.06 + 0.9 * i / marks;
        const QPointF c = centre.pointAtPercent(t);
        const qreal a = centre.angleAtPercent(t);
        // The body's width at t is estimated by straight steps: from 1.5 to 12 over the first
        // half, then from 12 to 8 over the second. At t = 0.25 it gives 6.75, so the 4-unit
        // diamond is scaled by 4.05 to about 16 long.
        const qreal w = t < 0.5 ? 1.5 + (12 - 1.5) * t * 2 : 12 + (8 - 12) * (t * 2 - 1);
        // angleAtPercent gives degrees counter-clockwise, while the painter's rotation turns
        // clockwise on screen with y down. The angle is therefore negated so the diamond lies
        // along the body.
        p.fillPath(placed(path("M-2 0 L0 -1 L2 0 L0 1 Z"), c.x(), c.y(), -a, w * 0.6), QColor(60, 70, 24));
    }
    if (ink.fine)
        p.fillPath(ribbon3(centre.translated(-1.4, -2.2), 0.1, 1.4, 0.6), QColor(255, 255, 220, 90));
    // the head at the end of the body, looking ahead
    const QPointF end = centre.pointAtPercent(1);
    const qreal a = centre.angleAtPercent(1);
    // The head is placed at the path's end with the same negated angle, so its +x axis points
    // along the body's direction. The eye, slit pupil and forked tongue use the same placement.
    const QPainterPath head = placed(path("M-3 -5 C 3 -7.5 11 -6 14 -1.5 C 15 0 15 1 14 2 C 11 6 3 7.5 -3 5 Z"),
                                     end.x(), end.y(), -a);
    shade(p, head, scale, ink, 45);
    p.fillPath(placed(circle(7, -2.4, 1.4), end.x(), end.y(), -a), QColor(240, 200, 60));
    p.fillPath(placed(ellipse(7.2, -2.4, 0.5, 1.2), end.x(), end.y(), -a), colour::ink);
    stroke(p, placed(path("M14.5 0.5 L20 0.5 L22.5 -1.5 M20 0.5 L22.5 2.5"), end.x(), end.y(), -a),
           QColor(200, 30, 30), ink.fine ? 0.9 : 1.3);
}

void paintBouquet(QPainter& p, const Ink& ink)
{
    // stems gathered under the bow
    QPainterPath stems;
    // Each stem goes from (x, 94) in to 0.2 of its offset at y 72, where the bow gathers them,
    // then out to 2.4 times its offset at y 40. For x = 40 this is (40, 94), (48, 72), (26, 40).
    for (qreal x : {40.0, 45.0, 50.0, 55.0, 60.0}) {
        stems.moveTo(x, 94);
        stems.lineTo(50 + (x - 50) * 0.2, 72);
        stems.lineTo(50 + (x - 50) * 2.4, 40);
    }
    stroke(p, stems, QColor(60, 110, 40), ink.fine ? 1.8 : 2.4);
    // The stems are stroked and then outlined along the same centre lines.
    outline(p, stems, ink, 0.3);
    leaf(p, ink, 46, 58, 200, 26);
    leaf(p, ink, 54, 58, -20, 26);
    leaf(p, ink, 44, 46, 230, 20);
    leaf(p, ink, 56, 46, -50, 20);
    blossom(p, ink, 30, 38, 11, 5, QColor(246, 206, 60), QColor(170, 100, 30));
    blossom(p, ink, 70, 38, 11, 5, QColor(120, 140, 220), QColor(250, 220, 90));
    blossom(p, ink, 38, 18, 9, 6, QColor(250, 250, 244), QColor(236, 180, 40));
    blossom(p, ink, 64, 17, 9, 6, QColor(240, 150, 180), QColor(250, 230, 120));
    // The rose is painted last among the flowers, so it sits on top in the middle.
    rose(p, ink, 50, 32, 12, QColor(200, 34, 44));
    // the bow
    const QPainterPath bow = path("M50 72 C 40 64 32 66 34 72 C 36 78 44 76 50 72 Z M50 72 C 60 64 68 66 66 72 "
                                  "C 64 78 56 76 50 72 Z M50 72 L44 86 L47 86 L50 76 L53 86 L56 86 Z");
    // The bow is two loops and two tails in one path. It lies over the stems at their gather point
    // (50, 72), and the knot disc covers the spot where the loops meet.
    shade(p, bow, QColor(196, 40, 52), ink);
    shadeRound(p, circle(50, 72, 3), QColor(196, 40, 52), ink);
}

void paintStar(QPainter& p, const Ink& ink)
{
    QRadialGradient glow(QPointF(50, 48), 46);
    glow.setColorAt(0, QColor(255, 236, 150, 200));
    glow.setColorAt(0.5, QColor(255, 220, 120, 60));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    // The glow fills a rectangle from −20 to 120. The gradient is fully transparent from radius 46
    // outward, so only the area around the star brightens.
    p.fillRect(QRectF(-20, -20, 140, 140), glow);
    paintFacetStar(p, ink, QPointF(50, 48), 38, 8, QColor(238, 188, 60));
    for (const QPointF& c : {QPointF(16, 18), QPointF(84, 80), QPointF(86, 16), QPointF(14, 82)}) {
        // The sparkle path starts 6 above c. Its four curved arms put its centre at c, 12 units
        // across.
        const QPainterPath sparkle = path(qPrintable(QStringLiteral("M%1 %2 q1 5 6 6 q-5 1 -6 6 q-1 -5 -6 -6 q5 -1 6 -6 Z")
                                                         .arg(c.x()).arg(c.y() - 6)));
        flat(p, sparkle, QColor(255, 236, 170), ink);
    }
}

void paintPark(QPainter& p, const Ink& ink)
{
    // the path winding into the distance
    const QPainterPath way = path("M34 100 C 40 92 52 90 54 86 C 56 83 50 82 52 80 L56 80 C 58 82 64 84 64 88 "
                                  "C 64 92 58 96 62 100 Z");
    shade(p, way, QColor(222, 196, 140), ink, 90, 0.5);
    // trees
    for (const auto& t : {std::tuple{18.0, 60.0, 16.0}, std::tuple{80.0, 52.0, 20.0}}) {
        // Each tuple is (x, y, r). The trunk is a tapered quad from the ground at y 86 up to y, 5
        // wide at the bottom and 3 at the top, and the crown is centred r·0.35 above y. For (18,
        // 60, 16) the trunk runs from x 15.5–20.5 at y 86 to x 16.5–19.5 at y 60, and the crown
        // sits at (18, 54.4) with radius 16.
        const auto [x, y, r] = t;
        // %2 is used twice for the ground line at y 86, and %5 twice for the top of the trunk.
        shade(p, path(qPrintable(QStringLiteral("M%1 %2 L%3 %2 L%4 %5 L%6 %5 Z")
                                     .arg(x - 2.5).arg(86).arg(x + 2.5).arg(x + 1.5).arg(y).arg(x - 1.5))),
              bark, ink, 0);
        paintCrown(p, ink, x, y - r * 0.35, r, QColor(76, 138, 60));
    }
    // a round bush with flowers
    shadeRound(p, ellipse(36, 80, 9, 6), QColor(70, 130, 50), ink);
    if (ink.fine)
        for (int i = 0; i < 6; ++i)
            p.fillPath(circle(30 + i * 2.4, 78 + (i % 2) * 2.5, 0.9), QColor(230, 80, 90));
    // the bench
    const QColor wood(150, 92, 48);
    // The four bench legs are drawn flat before the slats and seat, which are painted over their
    // upper ends.
    const QPainterPath legs = path("M42 70 L44 70 L44 80 L42 80 Z M62 70 L64 70 L64 80 L62 80 Z "
                                   "M44 64 L45.5 64 L45.5 70 L44 70 Z M60.5 64 L62 64 L62 70 L60.5 70 Z");
    flat(p, legs, QColor(60, 50, 44), ink);
    shade(p, path("M40 57 L66 57 L66 60 L40 60 Z"), wood, ink, 90);
    shade(p, path("M40 62 L66 62 L66 65 L40 65 Z"), wood, ink, 90);
    shade(p, path("M38 69 L68 69 L70 72 L36 72 Z"), tint(wood, 0.1), ink, 90);
    // a lantern on a post
    flat(p, path("M25 86 L26.5 86 L26.5 58 L25 58 Z"), QColor(50, 46, 44), ink);
    shade(p, path("M22.5 52 L29 52 L28 58 L23.5 58 Z"), QColor(250, 220, 120), ink);
    flat(p, path("M22 51 L29.5 51 L25.75 47 Z"), QColor(50, 46, 44), ink);
}

void paintMountain(QPainter& p, const Ink& ink)
{
    // `x` is the peak's apex across, between `left` and `right` at height `base`, and `top` is the
    // apex height.
    struct Peak {
        qreal left, top, x, right, base;
        QColor rock;
    };
    // The peaks are drawn in array order, so the tall middle peak (top 10) is painted last and
    // overlaps the two side ones.
    const Peak peaks[] = {
        {-6, 34, 20, 48, 88, QColor(132, 128, 160)},
        {52, 28, 80, 108, 88, QColor(120, 120, 154)},
        {14, 10, 50, 88, 92, QColor(112, 106, 134)},
    };
    for (const Peak& k : peaks) {
        QPainterPath whole, lit, snow;
        whole.moveTo(k.left, k.base);
        whole.lineTo(k.x, k.top);
        whole.lineTo(k.right, k.base);
        whole.closeSubpath();
        // The lit side is bounded by the left flank and a wavering curve from the apex down to x +
        // 4 at the base. It is filled with a lighter gradient over the darker full triangle.
        lit.moveTo(k.left, k.base);
        lit.lineTo(k.x, k.top);
        lit.cubicTo(k.x + 2, k.top + 20, k.x - 6, k.top + 40, k.x + 4, k.base);
        lit.closeSubpath();
        QLinearGradient g(0, k.top, 0, k.base);
        g.setColorAt(0, tint(k.rock, -0.15));
        g.setColorAt(1, tint(k.rock, -0.4));
        p.fillPath(whole, g);
        QLinearGradient gl(0, k.top, 0, k.base);
        gl.setColorAt(0, tint(k.rock, 0.35));
        gl.setColorAt(1, tint(k.rock, 0.05));
        p.fillPath(lit, gl);
        // The snow cap reaches 28% of the peak's height and 28% of each half-width. For the middle
        // peak this is 22.96 high, 10.08 to the left and 10.64 to the right. The jagged lower edge
        // alternates between 0.75 and 1.15 of that height.
        const qreal h = (k.base - k.top) * 0.28, wl = (k.x - k.left) * 0.28, wr = (k.right - k.x) * 0.28;
        snow.moveTo(k.x, k.top);
        snow.lineTo(k.x + wr, k.top + h);
        snow.lineTo(k.x + wr * 0.5, k.top + h * 0.8);
        snow.lineTo(k.x + wr * 0.1, k.top + h * 1.15);
        snow.lineTo(k.x - wl * 0.4, k.top + h * 0.75);
        snow.lineTo(k.x - wl * 0.7, k.top + h * 1.05);
        snow.lineTo(k.x - wl, k.top + h);
        snow.closeSubpath();
        shade(p, snow, QColor(250, 250, 255), ink, 20, 0.5);
        // The outline goes round the whole triangle after all three fills, so snow and the lit
        // side stay inside it.
        outline(p, whole, ink);
    }
    if (ink.fine)
        stroke(p, path("M50 40 L46 52 M50 40 L56 58 M80 52 L76 66 M20 56 L24 70"), QColor(60, 56, 80, 120), 0.6);
    // green foothills
    const QPainterPath hills = path("M-20 84 C 10 76 30 82 50 84 C 70 86 90 78 120 82 L120 120 L-20 120 Z");
    shade(p, hills, QColor(104, 150, 70), ink, 90, 0.6);
    if (ink.fine)
        for (qreal x : {12.0, 20.0, 74.0, 84.0, 90.0}) {
            // The firs' base heights vary as 78 + int(x) % 3. This gives 78, 80, 80, 78 and 78 for
            // x 12, 20, 74, 84 and 90.
            const QPainterPath fir = path(qPrintable(QStringLiteral("M%1 %2 l4 9 l-8 0 Z").arg(x).arg(78 + (int(x) % 3))));
            flat(p, fir, QColor(46, 90, 52), ink);
        }
}

void paintPaths(QPainter& p, const Ink& ink)
{
    // distant hills and the meadow
    shade(p, path("M-20 58 C 10 48 30 52 50 56 C 70 50 90 46 120 54 L120 120 L-20 120 Z"), QColor(122, 164, 84),
          ink, 90, 0.4);
    paintCrown(p, ink, 12, 44, 8, QColor(76, 130, 60));
    paintCrown(p, ink, 90, 42, 9, QColor(76, 130, 60));
    // the way comes towards us and forks into two
    const QPainterPath way = path("M26 100 C 36 86 42 76 44 68 C 36 64 22 62 4 62 L4 58 C 24 58 40 58 50 62 "
                                  "C 60 58 76 56 96 56 L96 60 C 80 60 64 62 56 68 C 58 76 64 86 74 100 Z");
    shade(p, way, QColor(226, 198, 140), ink, 90, 0.6);
    if (ink.fine) {
        stroke(p, path("M40 92 C 44 84 46 78 47 72 M60 92 C 56 84 54 78 53 72"), QColor(170, 136, 90, 140), 0.6);
        for (int i = 0; i < 7; ++i)
            p.fillPath(circle(34 + i * 5, 86 + (i % 3) * 3, 0.7), QColor(160, 130, 90));
    }
    // the signpost at the fork
    shade(p, path("M49 66 L51.5 66 L51.5 28 L49 28 Z"), QColor(132, 88, 50), ink, 0);
    shade(p, path("M50 30 L28 30 L22 35 L28 40 L50 40 Z"), QColor(200, 150, 90), ink, 90, 0.6);
    shade(p, path("M51 42 L72 42 L78 47 L72 52 L51 52 Z"), QColor(200, 150, 90), ink, 90, 0.6);
    if (ink.fine)
        stroke(p, path("M31 35 L46 35 M55 47 L70 47"), QColor(110, 70, 36), 0.8);
}

void paintLily(QPainter& p, const Ink& ink)
{
    // stem and leaves
    shade(p, ribbon(path("M50 98 C 50 80 52 64 50 48"), 3, 2.2), QColor(76, 128, 56), ink, 0);
    // The thin stalk runs from the bud down to the main stem at (51, 62).
    shade(p, ribbon(path("M66 32 C 60 44 52 52 51 62"), 0.8, 2), QColor(76, 128, 56), ink, 0);
    leaf(p, ink, 50, 86, 205, 30, QColor(80, 140, 58));
    leaf(p, ink, 51, 76, -30, 28, QColor(80, 140, 58));
    // a closed bud
    const QPainterPath bud = path("M66 32 C 62 26 62 16 70 8 C 76 16 74 26 66 32 Z");
    shade(p, bud, QColor(240, 236, 214), ink, 30);
    // the open blossom: three petals behind, three in front
    const QPainterPath petal = path("M0 0 C -7 -6 -8 -17 0 -29 C 3 -27 5 -24 6 -20 C 7 -12 5 -5 0 0 Z");
    const QColor white(252, 248, 236);
    // The three back petals, at 30°, 150° and 270°, are slightly tinted and painted first. The
    // front ones, at 90°, 210° and 330°, fall between them.
    for (int i = 0; i < 3; ++i) {
        const qreal a = 30 + i * 120;
        shade(p, placed(petal, 48, 40, a), tint(white, -0.12), ink, 45 - a);
    }
    for (int i = 0; i < 3; ++i) {
        const qreal a = 90 + i * 120;
        const QPainterPath front = placed(petal, 48, 40, a);
        shade(p, front, white, ink, 45 - a);
        if (ink.fine)
            stroke(p, placed(path("M0 -3 C -1 -10 -1 -17 0 -22"), 48, 40, a), QColor(220, 150, 150, 160), 0.8);
    }
    // stamens
    QPainterPath filaments;
    // The six filaments fan out from the centre at −150°, −128°, … −40°, each 14 long. With y
    // pointing down, they spread across the upper side.
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(-150.0 + i * 22);
        filaments.moveTo(48, 40);
        filaments.lineTo(48 + std::cos(a) * 14, 40 + std::sin(a) * 14);
    }
    stroke(p, filaments, QColor(150, 170, 80), ink.fine ? 0.7 : 1.0);
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(-150.0 + i * 22);
        shadeRound(p, ellipse(48 + std::cos(a) * 14, 40 + std::sin(a) * 14, 1.8, 1.2), QColor(200, 100, 30), ink);
    }
    shadeRound(p, circle(48, 40, 2.6), QColor(170, 200, 90), ink);
}

void paintSun(QPainter& p, const Ink& ink)
{
    QRadialGradient glow(QPointF(50, 50), 50);
    glow.setColorAt(0, QColor(255, 244, 180, 220));
    glow.setColorAt(0.6, QColor(255, 230, 150, 80));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    p.fillRect(QRectF(-20, -20, 140, 140), glow);
    // There are sixteen rays, 22.5° apart. Even ones are straight and 44 long with a half-angle of
    // 6.5°. Odd ones are 36 long with a 5° half-angle, curved through a control point at radius 30
    // that lies 0.08 rad past the ray's angle.
    for (int i = 0; i < 16; ++i) {
        const qreal a = qDegreesToRadians(i * 22.5);
        const bool longRay = i % 2 == 0;
        const qreal len = longRay ? 44 : 36, half = qDegreesToRadians(longRay ? 6.5 : 5.0);
        QPainterPath ray;
        // Each ray's base lies at radius 22. The disc of radius 24 painted after all the rays
        // covers these bases.
        ray.moveTo(50 + std::cos(a - half) * 22, 50 + std::sin(a - half) * 22);
        if (longRay) {
            ray.lineTo(50 + std::cos(a) * len, 50 + std::sin(a) * len);
        } else {
            // a wavy ray
            const QPointF tip(50 + std::cos(a) * len, 50 + std::sin(a) * len);
            const QPointF mid(50 + std::cos(a + 0.08) * 30, 50 + std::sin(a + 0.08) * 30);
            ray.quadTo(mid, tip);
        }
        ray.lineTo(50 + std::cos(a + half) * 22, 50 + std::sin(a + half) * 22);
        ray.closeSubpath();
        shade(p, ray, longRay ? QColor(244, 176, 40) : QColor(250, 206, 70), ink, 45);
    }
    shadeRound(p, circle(50, 50, 24), QColor(250, 200, 60), ink, 0.8);
    // a calm face
    const qreal w = ink.fine ? 0.9 : 1.3;
    stroke(p, path("M39 46 q3 -3 6 0 M55 46 q3 -3 6 0"), QColor(150, 80, 20), w);
    stroke(p, path("M42 58 q8 6 16 0"), QColor(150, 80, 20), w);
    if (ink.fine) {
        stroke(p, path("M50 48 q-2 5 1 6"), QColor(170, 100, 30), 0.7);
        p.fillPath(circle(38, 54, 3), QColor(240, 120, 60, 70));
        p.fillPath(circle(62, 54, 3), QColor(240, 120, 60, 70));
    }
}

void paintMoon(QPainter& p, const Ink& ink)
{
    QRadialGradient glow(QPointF(46, 50), 46);
    glow.setColorAt(0, QColor(240, 240, 210, 110));
    glow.setColorAt(1, QColor(240, 240, 210, 0));
    p.fillRect(QRectF(-20, -20, 140, 140), glow);
    // The crescent is what remains of a disc of radius 34 after removing a disc of radius 30
    // centred up and to the right. The face therefore sits along its inner left edge.
    const QPainterPath crescent = circle(46, 50, 34).subtracted(circle(62, 40, 30));
    shadeRound(p, crescent, QColor(246, 226, 140), ink, 0.7);
    // the sleeping face along the inner edge
    const qreal w = ink.fine ? 0.9 : 1.3;
    stroke(p, path("M30 50 q3 2 6 0"), QColor(150, 110, 40), w);
    if (ink.fine) {
        stroke(p, path("M33 64 q3 2 5 -1"), QColor(150, 110, 40), 0.8);
        p.fillPath(circle(26, 36, 2.4), QColor(200, 170, 90, 120));
        p.fillPath(circle(22, 62, 1.8), QColor(200, 170, 90, 120));
        p.fillPath(circle(36, 76, 2.2), QColor(200, 170, 90, 120));
    }
    // Each tuple is (x, y, radius) for a small five-point star to the right of the crescent.
    for (const auto& s : {std::tuple{80.0, 62.0, 6.0}, std::tuple{70.0, 82.0, 4.0}, std::tuple{86.0, 28.0, 4.5}})
        paintFacetStar(p, ink, QPointF(std::get<0>(s), std::get<1>(s)), std::get<2>(s), 5, QColor(250, 220, 110));
}

} // namespace art
