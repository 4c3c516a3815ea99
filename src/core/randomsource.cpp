/*
 * Hands out values in [0, 1): scripted values first, in order, then values from the Mersenne
 * Twister engine.
 */
#include "core/randomsource.h"

#include <QTime>

#include <algorithm>
#include <cmath>

double RandomSource::next()
{
    // A scripted value is clamped the same way as a generated one.
    const double v = m_script.isEmpty() ? std::generate_canonical<double, 53>(m_engine) : m_script.takeFirst();
    // generate_canonical may round up to 1.0 itself; the range is half-open.
    return std::clamp(v, 0.0, std::nextafter(1.0, 0.0));
}

void RandomSource::seed(quint32 value) { m_engine.seed(value); }

void RandomSource::seedFromTimeOfDay()
{
    // Milliseconds since midnight, so two seedings within the same millisecond give the same
    // sequence.
    seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
}

void RandomSource::script(const QList<double>& values) { m_script = values; }
