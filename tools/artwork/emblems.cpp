/*
 * Maps card numbers to their emblem painters and backdrops. Also paints the backdrops and shared
 * shapes that the emblem painters build on. All drawing is in a 100-unit square. The backdrop area
 * passed in may reach beyond that square, so the fixed horizons and fills extend well past it.
 * emblem clamps any number into the table, and paintBackdrop switches on the style, with some
 * styles painting more detail when ink.fine is set.
 */
#include "emblems.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

using B = Backdrop;

// Entry i belongs to card i + 1; there are exactly 36.
const std::array<Emblem, 36> emblems = {{
    {paintRider, B::Meadow},   {paintClover, B::Meadow},    {paintShip, B::Sea},         {paintHouse, B::Meadow},
    {paintTree, B::Meadow},    {paintClouds, B::Sky},       {paintSnake, B::Warm},       {paintCoffin, B::Warm},
    {paintBouquet, B::Warm},   {paintScythe, B::Meadow},    {paintRod, B::Warm},         {paintBirds, B::Sky},
    {paintChild, B::Meadow},   {paintFox, B::Meadow},       {paintBear, B::Meadow},      {paintStar, B::Night},
    {paintStork, B::Meadow},   {paintDog, B::Meadow},       {paintTower, B::Meadow},     {paintPark, B::Meadow},
    {paintMountain, B::Sky},   {paintPaths, B::Meadow},     {paintMouse, B::Warm},       {paintHeart, B::Warm},
    {paintRing, B::Warm},      {paintBook, B::Warm},        {paintLetter, B::Warm},      {paintGentleman, B::Warm},
    {paintLady, B::Warm},      {paintLily, B::Warm},        {paintSun, B::Sky},          {paintMoon, B::Night},
    {paintKey, B::Warm},       {paintFish, B::Water},       {paintAnchor, B::Water},       {paintCross, B::Warm},
}};

void paintSky(QPainter& p, const QRectF& area, qreal horizon)
{
    // Beyond the horizon the gradient's default pad spread repeats its last, pale colour down to
    // the bottom of area.
    QLinearGradient g(0, area.top(), 0, horizon);
    g.setColorAt(0, QColor(120, 170, 206));
    g.setColorAt(0.65, QColor(186, 212, 222));
    g.setColorAt(1, QColor(246, 232, 196));
    p.fillRect(area, g);
}

} // namespace

// Out-of-range numbers are clamped: 0 or less gives card 1's emblem, above 36 gives card 36's.
const Emblem& emblem(int n) { return emblems[std::size_t(qBound(1, n, 36) - 1)]; }

void paintBackdrop(QPainter& p, Backdrop backdrop, const QRectF& area, const Ink& ink)
{
    switch (backdrop) {
    case Backdrop::Warm: {
        // Centred on the middle of the 100-unit square, not on area, so the glow stays behind the
        // emblem however far area extends.
        QRadialGradient g(QPointF(50, 50), std::max(area.width(), area.height()) * 0.62);
        g.setColorAt(0, QColor(255, 246, 220));
        g.setColorAt(0.6, QColor(245, 226, 182));
        g.setColorAt(1, QColor(220, 188, 130));
        p.fillRect(area, g);
        break;
    }
    case Backdrop::Sky:
        paintSky(p, area, area.bottom());
        break;
    case Backdrop::Meadow: {
        // The sky meets the hill at about y 84. The hill path spans x −40 to 140 and drops to y
        // 200 so it covers any window width or height.
        paintSky(p, area, 84);
        QPainterPath hill = path("M-40 86 C 0 78 30 80 55 83 C 80 86 110 80 140 84 L140 200 L-40 200 Z");
        QLinearGradient g(0, 80, 0, 110);
        g.setColorAt(0, QColor(146, 178, 86));
        g.setColorAt(1, QColor(84, 122, 50));
        p.fillPath(hill, g);
        p.strokePath(path("M-40 86 C 0 78 30 80 55 83 C 80 86 110 80 140 84"),
                     QPen(QColor(96, 124, 54), ink.line * 0.6));
        if (ink.fine) {
            // Fourteen grass tufts about 7.2 units apart with jitter, drawn only in fine detail.
            for (int i = 0; i < 14; ++i) {
                const qreal x = 4 + i * 7.2 + hashNoise(i, 3, 7) * 4, y = 90 + hashNoise(i, 5, 7) * 8;
                // Each %1 and %2 appears three times and arg replaces every occurrence, so all
                // three blades start at the same point.
                stroke(p, path(qPrintable(QStringLiteral("M%1 %2 l-1 -3 M%1 %2 l1.5 -3.4 M%1 %2 l0 -2.5")
                                              .arg(x).arg(y))),
                       QColor(70, 110, 40, 160), 0.5);
            }
        }
        break;
    }
    case Backdrop::Night: {
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0, QColor(18, 26, 66));
        g.setColorAt(1, QColor(58, 74, 128));
        p.fillRect(area, g);
        for (int i = 0; i < 40; ++i) {
            const QPointF c(area.left() + hashNoise(i, 1, 11) * area.width(),
                            area.top() + hashNoise(i, 2, 11) * area.height());
            // Without fine detail the stars can reach 1.25 units instead of 0.95, keeping them
            // visible on the small face.
            const qreal r = 0.35 + hashNoise(i, 3, 11) * (ink.fine ? 0.6 : 0.9);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 244, 200, 120 + int(hashNoise(i, 4, 11) * 130)));
            p.drawEllipse(c, r, r);
        }
        break;
    }
    case Backdrop::Sea: {
        // The sea starts at y 70. Six rows of wave strokes follow 5.5 units apart from y 74, with
        // every other row shifted by 11 units.
        paintSky(p, area, 70);
        QLinearGradient g(0, 70, 0, area.bottom());
        g.setColorAt(0, QColor(92, 150, 170));
        g.setColorAt(1, QColor(30, 74, 104));
        p.fillRect(QRectF(area.left(), 70, area.width(), area.bottom() - 70), g);
        p.setPen(QPen(QColor(220, 240, 240, 150), ink.fine ? 0.7 : 1.0));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 6; ++row) {
            const qreal y = 74 + row * 5.5;
            for (int i = 0; i < 5; ++i) {
                const qreal x = -4 + i * 24 + (row % 2) * 11 + hashNoise(i, row, 5) * 4;
                p.drawPath(path(qPrintable(QStringLiteral("M%1 %2 q3 -2 6 0 t6 0").arg(x).arg(y))));
            }
        }
        break;
    }
    case Backdrop::Water: {
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0, QColor(120, 184, 196));
        g.setColorAt(0.55, QColor(52, 116, 146));
        g.setColorAt(1, QColor(24, 62, 92));
        p.fillRect(area, g);
        // light falling in from above
        for (int i = 0; i < 5; ++i) {
            const qreal x = 8 + i * 22;
            // Each ray is a four-sided band from x to x + 7 at the top to x − 16 to x − 6 at the
            // bottom, so it slants left as it falls; its low alpha keeps it faint.
            QPainterPath ray = path(qPrintable(QStringLiteral("M%1 %2 L%3 %2 L%4 %5 L%6 %5 Z")
                                                 .arg(x).arg(area.top()).arg(x + 7).arg(x - 6).arg(area.bottom())
                                                 .arg(x - 16)));
            p.fillPath(ray, QColor(230, 250, 240, 26));
        }
        QPainterPath sand = path("M-40 92 C 0 86 40 90 60 88 C 80 86 110 90 140 88 L140 200 L-40 200 Z");
        QLinearGradient s(0, 86, 0, 104);
        s.setColorAt(0, QColor(214, 190, 130));
        s.setColorAt(1, QColor(150, 124, 80));
        p.fillPath(sand, s);
        break;
    }
    }
}

QPainterPath fleurDeLis()
{
    QPainterPath centre = path("M50 4 C 62 18 66 32 60 50 C 57 58 54 64 54 70 L46 70 C 46 64 43 58 40 50 "
                               "C 34 32 38 18 50 4 Z");
    QPainterPath side = path("M44 70 C 30 70 18 64 14 52 C 10 40 16 30 26 30 C 34 30 38 38 34 44 "
                             "C 31 48 26 46 26 42 C 22 48 28 56 38 58 C 42 60 44 64 45 70 Z");
    QPainterPath band = path("M30 70 L70 70 L70 78 L30 78 Z");
    QPainterPath foot = path("M44 78 L56 78 C 58 86 64 92 72 94 C 62 98 54 96 50 90 C 46 96 38 98 28 94 "
                             "C 36 92 42 86 44 78 Z");
    // The petals, band and foot, plus a copy of the side petal made by mirrored(side, 50), are
    // united. simplified then leaves one outline, so stroking shows no inner seams.
    QPainterPath all = centre.united(side).united(mirrored(side, 50)).united(band).united(foot);
    return all.simplified();
}

void paintCrown(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal r, const QColor& leaf)
{
    struct Clump {
        qreal dx, dy, s;
    };
    // Seven circles placed and sized as fractions of r, so the crown scales with r.
    static const Clump clumps[] = {{-0.55, 0.25, 0.5}, {0.55, 0.25, 0.5}, {-0.35, -0.35, 0.55}, {0.35, -0.35, 0.55},
                                   {0, -0.55, 0.5},    {0, 0.3, 0.6},     {-0.05, -0.05, 0.6}};
    QPainterPath all;
    // The circles are united into one path so shading and outlining treat the crown as a single
    // shape.
    for (const Clump& c : clumps)
        all = all.united(circle(cx + c.dx * r, cy + c.dy * r, c.s * r));
    shadeRound(p, all, leaf, ink, 1.1);
    if (ink.fine) {
        // leaf texture: small darker and lighter arcs
        for (int i = 0; i < 26; ++i) {
            // The angle covers a full turn, 6.283 radians. Taking the square root of the noise
            // spreads evenly drawn points over the disc's area rather than crowding the centre.
            const qreal a = hashNoise(i, 1, 21) * 6.283, d = std::sqrt(hashNoise(i, 2, 21)) * r * 0.85;
            const QPointF q(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.95);
            // Points that fall in the gaps between clumps get no texture arc.
            if (!all.contains(q))
                continue;
            // Arcs in the upper-left quarter are light, matching a light from the upper left.
            const bool light = q.x() < cx && q.y() < cy;
            stroke(p, path(qPrintable(QStringLiteral("M%1 %2 q2 -2 4 0").arg(q.x() - 2).arg(q.y()))),
                   light ? QColor(220, 240, 170, 140) : QColor(30, 60, 20, 110), 0.7);
        }
    }
}

void paintFacetStar(QPainter& p, const Ink& ink, const QPointF& c, qreal r, int points, const QColor& base)
{
    // The inner radius is 0.45 of r for five points and 0.42 for any other count.
    const qreal inner = r * (points == 5 ? 0.45 : 0.42);
    QPainterPath whole;
    QList<QPointF> outer, innerPts;
    for (int i = 0; i < points; ++i) {
        // Starting at −π/2 puts the first point straight up, since y grows downward.
        const qreal a = -M_PI / 2 + i * 2 * M_PI / points;
        // Inner corners lie halfway in angle between neighbouring points.
        const qreal b = a + M_PI / points;
        outer.append(c + QPointF(std::cos(a), std::sin(a)) * r);
        innerPts.append(c + QPointF(std::cos(b), std::sin(b)) * inner);
    }
    whole.moveTo(outer[0]);
    for (int i = 0; i < points; ++i) {
        whole.lineTo(innerPts[i]);
        whole.lineTo(outer[(i + 1) % points]);
    }
    whole.closeSubpath();
    // each point has a lit and a shaded half
    for (int i = 0; i < points; ++i) {
        // The left inner corner of point i is the one before it, wrapping to the last for i = 0.
        const QPointF tip = outer[i], left = innerPts[(i + points - 1) % points], right = innerPts[i];
        QPainterPath a, b;
        a.moveTo(c);
        a.lineTo(left);
        a.lineTo(tip);
        a.closeSubpath();
        b.moveTo(c);
        b.lineTo(tip);
        b.lineTo(right);
        b.closeSubpath();
        // A point is lit when its tip lies left of centre or within 0.01r of straight above. The
        // top point is therefore lit, and the points on the right are shaded.
        const bool lit = (tip - c).x() < 0.01 * r;
        p.fillPath(a, tint(base, lit ? 0.45 : 0.15));
        p.fillPath(b, tint(base, lit ? -0.05 : -0.3));
    }
    // The outline is drawn last, over all facets.
    outline(p, whole, ink);
}

} // namespace art
