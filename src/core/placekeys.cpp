/*
 * Keeps the last number and its time, so each digit either extends that number or starts a new
 * one.
 */
#include "core/placekeys.h"

int PlaceKeys::type(int digit, qint64 msecs, int count)
{
    // A time earlier than the last digit never counts as soon.
    const bool soon = m_number > 0 && msecs >= m_typedAt && msecs - m_typedAt < 1000;
    const int longer = m_number * 10 + digit;
    m_number = soon && longer <= count ? longer : digit;
    m_typedAt = msecs;
    return m_number >= 1 && m_number <= count ? m_number : 0;
}
