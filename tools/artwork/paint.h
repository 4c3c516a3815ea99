#pragma once

// Shared painting vocabulary of the artwork: colours, fonts, path data, shaded fills, noise.

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

// The house colours.
namespace colour {
inline const QColor ink{52, 30, 18};          // outlines
inline const QColor paper{245, 234, 204};      // card paper
inline const QColor paperShade{222, 200, 158}; // aged paper edge
inline const QColor wine{122, 24, 22};         // borders, banners
inline const QColor wineDark{72, 8, 10};
inline const QColor gold{206, 160, 66};
inline const QColor goldLight{250, 222, 140};
inline const QColor goldDark{128, 86, 26};
inline const QColor cream{250, 240, 214};
inline const QColor window{64, 0, 0};     // behind the reading windows
inline const QColor viewBack{128, 64, 0}; // behind the card and combination views
inline const QColor pane{233, 233, 200};  // the text panes
} // namespace colour

// t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);
// f > 0 towards white, f < 0 towards black.
QColor tint(const QColor& c, qreal f);
QColor withAlpha(QColor c, int alpha);

// Polished gold: light at the focal point, darker towards the radius.
QRadialGradient goldRadial(const QPointF& focus, qreal radius);
// Gold lit from the upper left over a square of the given size.
QLinearGradient goldLinear(qreal size);

// An image to paint on at a size in device-independent pixels: scale times as many pixels in each
// direction, with the device pixel ratio set so that painting uses the device-independent size.
QImage canvas(QSize size, qreal scale, QImage::Format format);
// The file name of a picture drawn at a scale: "name@2x.ext" at 2, the name itself at 1.
QString scaledName(const QString& path, qreal scale);

// The serif family of every lettering.
QFont serif(qreal pixelSize, bool bold = false, bool italic = false);

// Path data in the usual vector notation: M L H V C S Q T Z, absolute and relative.
QPainterPath path(const char* data);
QPainterPath circle(qreal cx, qreal cy, qreal r);
QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry);
// A band along a centre line whose width runs from w0 to w1.
QPainterPath ribbon(const QPainterPath& centre, qreal w0, qreal w1, int steps = 40);
// A band with a width given at the start, the middle and the end of the centre line.
QPainterPath ribbon3(const QPainterPath& centre, qreal w0, qreal wMid, qreal w1, int steps = 40);
QPainterPath mirrored(const QPainterPath& p, qreal axisX);

// How an emblem is drawn at one size: the outline width in the emblem's units and whether the
// fine detail (textures, small highlights) is worth drawing.
struct Ink {
    qreal line = 1.0;
    bool fine = true;
};

// A shape filled with light from the upper left (lighter there, darker opposite) and outlined.
void shade(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink, qreal angle = 45,
           qreal contrast = 1.0);
// A shape filled with a highlight spot towards the upper left.
void shadeRound(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink, qreal contrast = 1.0);
// A shape filled with one colour and outlined.
void flat(QPainter& p, const QPainterPath& shape, const QColor& base, const Ink& ink);
void outline(QPainter& p, const QPainterPath& shape, const Ink& ink, qreal factor = 1.0);
// A stroke of the given colour and width (in units), round ends.
void stroke(QPainter& p, const QPainterPath& line, const QColor& c, qreal width);
// A soft white highlight stroke, drawn only with fine detail.
void glint(QPainter& p, const QPainterPath& line, const Ink& ink, qreal width = 1.2, int alpha = 150);

// Deterministic noise in [0, 1].
qreal hashNoise(int x, int y, quint32 seed);
qreal valueNoise(qreal x, qreal y, quint32 seed);
qreal fractalNoise(qreal x, qreal y, quint32 seed, int octaves);

// A text drawn centred on a point, with an optional soft shadow.
void centredText(QPainter& p, const QPointF& centre, const QString& text, const QFont& font, const QColor& c,
                 const QColor& shadow = Qt::transparent, qreal shadowOffset = 1.0);

} // namespace art
