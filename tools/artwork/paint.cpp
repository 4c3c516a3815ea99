/*
 * Shared painting helpers: colour mixing and tinting, scaled canvases and their "@Nx" file names,
 * a reader for SVG-style path strings, bands of varying width along a centre path, gradient fills
 * that finish with an ink outline, repeatable value noise, centred text and gold gradients. shade,
 * shadeRound and flat each fill first and then call outline, so the outline always lies on top of
 * the fill. path() turns the path strings written inline in the drawing code into QPainterPaths,
 * stopping the program with qFatal on malformed data.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <cctype>
#include <cstdlib>
#include <functional>

namespace art {

// Linear interpolation of each channel, alpha included. t is clamped first, so values outside 0–1
// return a or b.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    t = qBound<qreal>(0, t, 1);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A positive f moves the colour towards a warm white, a negative f towards a near-black, by |f| of
// the way. The target takes c's alpha, so only the colour changes. f = 0 returns c.
QColor tint(const QColor& c, qreal f)
{
    QColor target = f >= 0 ? QColor(255, 250, 238) : QColor(20, 8, 4);
    target.setAlpha(c.alpha());
    return mix(c, target, qAbs(f));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The pixel size is size·scale and the device pixel ratio is scale, so painting in logical units
// fills the whole image at either scale.
QImage canvas(QSize size, qreal scale, QImage::Format format)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QString scaledName(const QString& path, qreal scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

QFont serif(qreal pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Liberation Serif"));
    // The pixel size is rounded and kept at least 1. Hinting is turned off so glyph shapes scale
    // evenly between scale 1 and scale 2.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

// Reads SVG path data with the commands M, L, H, V, C, S, Q, T and Z. Upper-case commands take
// absolute coordinates, lower-case ones relative. Numbers with no letter in front repeat the last
// command, and any other letter stops the program with qFatal.
class PathReader {
public:
    explicit PathReader(const char* s) : m_s(s) {}

    QPainterPath read()
    {
        QPainterPath out;
        QPointF cur, start, lastCtrl;
        char cmd = 0, prev = 0;
        // The comma operator skips separators before each test, so trailing spaces end the loop
        // cleanly.
        while (skip(), *m_s) {
            if (std::isalpha(static_cast<unsigned char>(*m_s)))
                cmd = *m_s++;
            const bool rel = std::islower(static_cast<unsigned char>(cmd));
            // For a relative command every point, including all three of a C, is offset from the
            // current point at the start of the segment, because cur changes only after the
            // segment is added.
            const QPointF base = rel ? cur : QPointF();
            switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M':
                cur = base + point();
                start = cur;
                out.moveTo(cur);
                // After a moveto, further coordinate pairs are linetos, as SVG requires. prev then
                // records 'L'.
                cmd = rel ? 'l' : 'L'; // further pairs are lines
                break;
            case 'L':
                cur = base + point();
                out.lineTo(cur);
                break;
            case 'H':
                cur.setX((rel ? cur.x() : 0) + number());
                out.lineTo(cur);
                break;
            case 'V':
                cur.setY((rel ? cur.y() : 0) + number());
                out.lineTo(cur);
                break;
            case 'C': {
                const QPointF c1 = base + point(), c2 = base + point(), end = base + point();
                out.cubicTo(c1, c2, end);
                lastCtrl = c2;
                cur = end;
                break;
            }
            case 'S': {
                // The first control point is the previous second control point reflected through
                // the current point, when the previous command was C or S; otherwise it is the
                // current point. With cur (10, 10) and lastCtrl (8, 6), c1 is (12, 14).
                const QPointF c1 = (prev == 'C' || prev == 'S') ? 2 * cur - lastCtrl : cur;
                const QPointF c2 = base + point(), end = base + point();
                out.cubicTo(c1, c2, end);
                lastCtrl = c2;
                cur = end;
                break;
            }
            case 'Q': {
                const QPointF c = base + point(), end = base + point();
                out.quadTo(c, end);
                lastCtrl = c;
                cur = end;
                break;
            }
            case 'T': {
                // The same reflection rule as S, but applied to quadratics and their single
                // control point.
                const QPointF c = (prev == 'Q' || prev == 'T') ? 2 * cur - lastCtrl : cur;
                const QPointF end = base + point();
                out.quadTo(c, end);
                lastCtrl = c;
                cur = end;
                break;
            }
            case 'Z':
                out.closeSubpath();
                // Z returns to the subpath's start, so a following relative command measures from
                // there.
                cur = start;
                break;
            default:
                // Also reached when a number comes before any command letter, since cmd is still
                // 0.
                qFatal("path data: unknown command %c", cmd);
            }
            prev = char(std::toupper(static_cast<unsigned char>(cmd)));
        }
        return out;
    }

private:
    void skip()
    {
        while (*m_s == ' ' || *m_s == ',' || *m_s == '\n' || *m_s == '\t')
            ++m_s;
    }
    // strtod parses one number and stops at the next separator. If nothing could be parsed, the
    // program stops.
    qreal number()
    {
        skip();
        char* end = nullptr;
        const double v = std::strtod(m_s, &end);
        if (end == m_s)
            qFatal("path data: number expected at '%s'", m_s);
        m_s = end;
        return v;
    }
    QPointF point()
    {
        // x is read in its own statement because the evaluation order of two number() calls inside
        // one constructor call is unspecified.
        const qreal x = number();
        return QPointF(x, number());
    }

    const char* m_s;
};

// Samples the centre path at steps + 1 evenly spaced fractions of its length. Each sample is
// pushed half the width to either side along the normal. left is gathered forwards and right
// backwards, so joining them makes one closed outline that runs out along one side and back along
// the other.
QPainterPath band(const QPainterPath& centre, int steps, const std::function<qreal(qreal)>& width)
{
    QList<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF pt = centre.pointAtPercent(t);
        const qreal a = qDegreesToRadians(centre.angleAtPercent(t));
        // angleAtPercent is in degrees counter-clockwise on a y-down surface; this vector is
        // perpendicular to the path's direction at that point.
        const QPointF normal(-std::sin(a), -std::cos(a)); // angle counts counter-clockwise, y down
        const qreal w = width(t) / 2;
        left.append(pt + normal * w);
        right.prepend(pt - normal * w);
    }
    QPainterPath out;
    out.moveTo(left.first());
    for (const QPointF& q : left)
        out.lineTo(q);
    for (const QPointF& q : right)
        out.lineTo(q);
    out.closeSubpath();
    return out;
}

} // namespace

QPainterPath path(const char* data) { return PathReader(data).read(); }

QPainterPath circle(qreal cx, qreal cy, qreal r) { return ellipse(cx, cy, r, r); }

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath ribbon(const QPainterPath& centre, qreal w0, qreal w1, int steps)
{
    // The width changes linearly from w0 at the start to w1 at the end, so ribbon(c, 4.5, 3.6)
    // tapers slightly.
    return band(centre, steps, [=](qreal t) { return w0 + (w1 - w0) * t; });
}

QPainterPath ribbon3(const QPainterPath& centre, qreal w0, qreal wMid, qreal w1, int steps)
{
    return band(centre, steps, [=](qreal t) {
        // Two linear halves meeting at wMid at t = 0.5. With w0 2, wMid 6 and w1 2, t = 0.25 gives
        // 4.
        return t < 0.5 ? w0 + (wMid - w0) * (t * 2) : wMid + (w1 - wMid) * (t * 2 - 1);
    });
}

QPainterPath mirrored(const QPainterPath& p, qreal axisX)
{
    // Maps x to 2·axisX − x. With axisX 50, x 38 becomes 62.
    QTransform m;
    m.translate(2 * axisX, 0);
    m.scale(-1, 1);
    return m.map(p);
}

void shade(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink, qreal angle, qreal contrast)
{
    const QRectF r = shape.boundingRect();
    const qreal a = qDegreesToRadians(angle);
    const QPointF dir(std::cos(a), std::sin(a));
    // The angle is in degrees, with 90 running top to bottom because y grows down. half is the
    // bounding box's extent projected onto that direction, so the gradient runs exactly across the
    // shape. At angle 0 and width 20 it spans centre ± 10.
    const qreal half = (std::abs(dir.x()) * r.width() + std::abs(dir.y()) * r.height()) / 2;
    QLinearGradient g(r.center() - dir * half, r.center() + dir * half);
    // Light at the start, base colour at 0.45 and dark at the end, both deepened by contrast. A
    // contrast of 0 gives a flat fill.
    g.setColorAt(0, tint(base, 0.38 * contrast));
    g.setColorAt(0.45, base);
    g.setColorAt(1, tint(base, -0.38 * contrast));
    p.fillPath(shape, g);
    outline(p, shape, ink);
}

void shadeRound(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink, qreal contrast)
{
    const QRectF r = shape.boundingRect();
    // The radius is 0.75 of the larger side, and the focal point sits 22% and 25% of the box up
    // and to the left, so the highlight falls in the upper left.
    const qreal radius = std::max(r.width(), r.height()) * 0.75;
    QRadialGradient g(r.center(), radius, r.center() - QPointF(r.width() * 0.22, r.height() * 0.25));
    g.setColorAt(0, tint(base, 0.45 * contrast));
    g.setColorAt(0.55, base);
    g.setColorAt(1, tint(base, -0.4 * contrast));
    p.fillPath(shape, g);
    outline(p, shape, ink);
}

void flat(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink)
{
    p.fillPath(shape, base);
    outline(p, shape, ink);
}

void outline(QPainter& p, const QPainterPath& shape, const Ink& ink, qreal factor)
{
    // Every outline uses colour::ink at the ink's line width times factor, with round caps and
    // joins.
    p.strokePath(shape, QPen(colour::ink, ink.line * factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void stroke(QPainter& p, const QPainterPath& line, const QColor& c, qreal width)
{
    p.strokePath(line, QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Draws a faint near-white line, but only in fine ink.
void glint(QPainter& p, const QPainterPath& line, const Ink& ink, qreal width, int alpha)
{
    if (!ink.fine)
        return;
    stroke(p, line, QColor(255, 255, 245, alpha), width);
}

qreal hashNoise(int x, int y, quint32 seed)
{
    // Unsigned multiplication wraps modulo 2³², so the same x, y and seed always give the same
    // value.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are mapped onto 0–1 inclusive.
    return (h & 0xffffff) / qreal(0xffffff);
}

qreal valueNoise(qreal x, qreal y, quint32 seed)
{
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const qreal fx = x - xi, fy = y - yi;
    // Smoothstep weights 3f² − 2f³ make the noise flatten out at each lattice point, avoiding
    // creases between cells. fx = 0.5 gives sx = 0.5.
    const qreal sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const qreal a = hashNoise(xi, yi, seed), b = hashNoise(xi + 1, yi, seed);
    const qreal c = hashNoise(xi, yi + 1, seed), d = hashNoise(xi + 1, yi + 1, seed);
    // Bilinear blend: first along x on the rows yi and yi + 1, then between the two rows by sy.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

qreal fractalNoise(qreal x, qreal y, quint32 seed, int octaves)
{
    qreal sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave uses its own seed, half the amplitude of the one before and a frequency 2.03
        // times higher.
        sum += valueNoise(x, y, seed + quint32(i) * 101u) * amp;
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the result in 0–1.
    return sum / norm;
}

void centredText(QPainter& p, const QPointF& centre, const QString& text, const QFont& font, const QColor& c,
                 const QColor& shadow, qreal shadowOffset)
{
    const QFontMetricsF fm(font);
    // Horizontal centring uses the text's advance. Putting the baseline at centre.y + (ascent −
    // descent)/2 centres the span from ascent to descent on centre.y.
    const QPointF origin(centre.x() - fm.horizontalAdvance(text) / 2, centre.y() + (fm.ascent() - fm.descent()) / 2);
    p.setFont(font);
    // The shadow is drawn first, offset down and to the right, and skipped when fully transparent.
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(origin + QPointF(shadowOffset, shadowOffset), text);
    }
    p.setPen(c);
    p.drawText(origin, text);
}

QRadialGradient goldRadial(const QPointF& focus, qreal radius)
{
    QRadialGradient g(focus, radius);
    g.setColorAt(0, colour::goldLight);
    g.setColorAt(0.6, colour::gold);
    g.setColorAt(1, colour::goldDark);
    return g;
}

QLinearGradient goldLinear(qreal size)
{
    // The gold runs diagonally from light at (0, 0) to dark at (size, size).
    QLinearGradient g(0, 0, size, size);
    g.setColorAt(0, colour::goldLight);
    g.setColorAt(1, colour::goldDark);
    return g;
}

} // namespace art
