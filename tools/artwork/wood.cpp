/*
 * Generates a wood texture of horizontal boards pixel by pixel, and blends the region of a picture
 * beyond the window's size into a flat colour. woodTable returns a scaled canvas that the scene
 * painters draw on, and fadeEdges then rewrites its pixels directly.
 */
#include "wood.h"

#include "paint.h"

#include <QtMath>

namespace art {

namespace {

// Blends each channel linearly from a towards b. The result from qRgb is always opaque.
QRgb mixRgb(QRgb a, const QColor& b, qreal t)
{
    return qRgb(qRound(qRed(a) + (b.red() - qRed(a)) * t), qRound(qGreen(a) + (b.green() - qGreen(a)) * t),
                qRound(qBlue(a) + (b.blue() - qBlue(a)) * t));
}

// A smoothstep clamped to [0, 1]: inputs below 0 give 0, and inputs above 1 give 1.
qreal smooth(qreal t)
{
    t = qBound<qreal>(0, t, 1);
    return t * t * (3 - 2 * t);
}

} // namespace

QImage woodTable(QSize size, quint32 seed, qreal scale)
{
    QImage image = canvas(size, scale, QImage::Format_RGB32);
    const QColor dark(62, 30, 14), mid(118, 66, 32), light(164, 102, 52);
    const int boardHeight = 150;
    // every pixel is sampled at its place in device-independent pixels
    for (int row = 0; row < image.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const qreal y = row / scale;
        // Boards are 150 device-independent pixels high. v is the distance down from the top of
        // the board.
        const int board = int(y) / boardHeight;
        const qreal v = y - board * boardHeight;
        const qreal boardTone = hashNoise(board, 0, seed) - 0.5;
        // Every board gets its own seed, so its grain differs from its neighbours'.
        const quint32 boardSeed = seed + quint32(board) * 977u;
        for (int column = 0; column < image.width(); ++column) {
            const qreal x = column / scale;
            // rings of the grain, bent by slow noise; every board is cut from another log
            const qreal bend = fractalNoise(x * 0.0016, y * 0.012, boardSeed, 3);
            const qreal rings = std::sin(v * 0.3 + bend * 30.0);
            const qreal grain = std::pow(0.5 + 0.5 * rings, 4.0);
            const qreal fibre = valueNoise(x * 0.05, y * 1.2, boardSeed + 3) - 0.5;
            const qreal cloud = fractalNoise(x * 0.0015, y * 0.004, seed + 11, 2) - 0.5;
            // A cloud, a tone for each board and fine fibre lighten the colour, while the grain
            // rings darken it. Below 0.5 the colour runs from dark to mid, and above 0.5 from mid
            // to light.
            qreal t = 0.54 + 0.8 * cloud + 0.2 * boardTone + 0.16 * fibre - 0.22 * grain;
            QColor c = t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
            // the joint between two boards
            if (v < 2)
                c = mix(c, QColor(30, 12, 4), v < 1 ? 0.75 : 0.45);
            else if (v < 3)
                c = mix(c, QColor(200, 140, 80), 0.18);
            line[column] = c.rgb();
        }
    }
    return image;
}

void fadeEdges(QImage& image, QSize designSize, const QColor& into)
{
    const int w = image.width(), h = image.height();
    // The window's size is converted to pixels by the image's device pixel ratio.
    const QSize design = designSize * image.devicePixelRatio();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Rows inside the window give a negative value, which clamps to 0. With 1179 rows and a
        // window of 850, row 1014 gives 164/328 = 0.5, which stays 0.5 after smoothing.
        const qreal ty = h > design.height() ? smooth(qreal(y - design.height()) / (h - 1 - design.height())) : 0;
        for (int x = 0; x < w; ++x) {
            const qreal tx = w > design.width() ? smooth(qreal(x - design.width()) / (w - 1 - design.width())) : 0;
            // Taking the larger of the two fades makes the corner beyond both edges fade the most.
            const qreal t = std::max(tx, ty);
            if (t > 0)
                line[x] = mixRgb(line[x], into, t);
        }
    }
}

} // namespace art
