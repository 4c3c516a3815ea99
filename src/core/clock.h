#pragma once

#include <QDateTime>

#include <functional>

// The present local date and time. Tests fix it with setSource.
namespace Clock {

QDateTime now();
// An empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

} // namespace Clock
