#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cmath>

// Windows are laid out in twips, as their designs give them: 15 twips are one pixel.
namespace Twips {

constexpr double perPixel = 15.0;

inline int toPixels(double twips) { return int(std::lround(twips / perPixel)); }
inline double fromPixels(double pixels) { return pixels * perPixel; }
inline QPoint point(double left, double top) { return {toPixels(left), toPixels(top)}; }
inline QSize size(double width, double height) { return {toPixels(width), toPixels(height)}; }
inline QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}
inline QRect rect(const QRectF& twips) { return rect(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace Twips
