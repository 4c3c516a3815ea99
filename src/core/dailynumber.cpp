#include "core/dailynumber.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace DailyNumber {

int randomTerm(double u)
{
    return std::clamp(int(std::floor(153.0 * u + 1.0)), 1, 153);
}

int cardNumber(double xTwips, double yTwips, int randomTerm)
{
    // 64 bits hold any pointer position; the clamp keeps the conversion defined all the same.
    constexpr double limit = 9.0e15;
    const double sum = std::clamp(xTwips + yTwips + double(randomTerm), -limit, limit);
    // nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
    const qint64 n = qint64(std::nearbyint(sum));
    return int(((n - 1) % 36 + 36) % 36) + 1;
}

} // namespace DailyNumber
