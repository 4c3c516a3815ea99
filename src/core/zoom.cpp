#include "core/zoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array steps{0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5};
// Factors that differ by less are the same step.
constexpr double same = 1e-6;
// A room only this much larger than the design shows it at its own size: its pixels one to one,
// with nothing scaled, and the few pixels more are bare ground.
constexpr double nearlyOwnSize = 1.05;

} // namespace

namespace Zoom {

double toFit(QSize design, QSize room)
{
    if (design.isEmpty() || room.isEmpty())
        return 1.0;
    const double factor = std::min(double(room.width()) / design.width(), double(room.height()) / design.height());
    if (factor >= 1.0 && factor < nearlyOwnSize)
        return 1.0;
    return std::clamp(factor, smallest, largest);
}

double stepUp(double factor)
{
    const auto next = std::find_if(steps.begin(), steps.end(), [factor](double s) { return s > factor + same; });
    return next == steps.end() ? largest : *next;
}

double stepDown(double factor)
{
    const auto next = std::find_if(steps.rbegin(), steps.rend(), [factor](double s) { return s < factor - same; });
    return next == steps.rend() ? smallest : *next;
}

} // namespace Zoom

double ZoomChoice::factor(QSize design, QSize room) const
{
    return fits() ? Zoom::toFit(design, room) : m_factor;
}
