#pragma once

#include "core/searchplace.h"

#include <QString>

#include <vector>

// The diary as the search reads it: one text per entry, an entry running from a date stamp
// ("dd.mm.yyyy", as "Datum/Uhrzeit" inserts it) to the next; what stands before the first stamp is
// an entry without a date. Built in memory from the open diary only; never stored.
namespace DiaryEntries {

std::vector<SearchDocument> split(const QString& diary);

} // namespace DiaryEntries
