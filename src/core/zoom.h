#pragma once

#include <QSize>

// How large a window laid out in twips is shown. By default each window fits the room its child
// window has; Ctrl++ and Ctrl+- choose a factor of the user's own, which every window takes until
// Ctrl+0 returns to fitting.
namespace Zoom {

// Below this, text is too small to read: a window that does not fit at it scrolls instead.
constexpr double smallest = 0.6;
constexpr double largest = 2.5;

// The factor at which a design of this size fills the room in one direction and fits in the
// other, within the limits; a room a few per cent larger than the design keeps its own size.
double toFit(QSize design, QSize room);
// The next of the user's steps above and below a factor.
double stepUp(double factor);
double stepDown(double factor);

} // namespace Zoom

// The user's choice: fitting, or one factor for every window.
class ZoomChoice {
public:
    ZoomChoice() = default;
    // One factor for every window.
    explicit ZoomChoice(double factor) : m_factor(factor) {}

    bool fits() const { return m_factor == 0; }
    // The factor for a window of that design in that room.
    double factor(QSize design, QSize room) const;

    // One step larger or smaller than the factor a window has now.
    void enlarge(double current) { m_factor = Zoom::stepUp(current); }
    void reduce(double current) { m_factor = Zoom::stepDown(current); }
    void fit() { m_factor = 0; }

private:
    double m_factor = 0; // 0 while fitting
};
