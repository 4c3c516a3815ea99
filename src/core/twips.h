#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cmath>

// Windows are laid out in twips, as their designs give them: 15 twips are one pixel at a zoom of 1.
// A window zoomed to the room it has multiplies every pixel by its factor; this is the one place
// that converts, so the models and the files keep their twips whatever a window shows.
namespace Twips {

constexpr double perPixel = 15.0;

inline int toPixels(double twips, double zoom = 1.0) { return int(std::lround(twips * zoom / perPixel)); }
inline double fromPixels(double pixels, double zoom = 1.0) { return pixels * perPixel / zoom; }
inline QPoint point(double left, double top, double zoom = 1.0)
{
    return {toPixels(left, zoom), toPixels(top, zoom)};
}
inline QSize size(double width, double height, double zoom = 1.0)
{
    return {toPixels(width, zoom), toPixels(height, zoom)};
}
inline QRect rect(double left, double top, double width, double height, double zoom = 1.0)
{
    return {point(left, top, zoom), size(width, height, zoom)};
}
inline QRect rect(const QRectF& twips, double zoom = 1.0)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height(), zoom);
}
inline QRect rect(const QRectF& twips) { return rect(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace Twips
