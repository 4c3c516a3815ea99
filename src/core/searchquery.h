#pragma once

#include <QString>
#include <QStringList>

// What the user typed into the search box, as the terms every found text must hold: each word
// alone, and words in quotation marks ("…" or „…“) together as one phrase. An unclosed quotation
// runs to the end. Terms are folded (see TextFold); empty and repeated ones are dropped.
namespace SearchQuery {

QStringList terms(const QString& typed);

} // namespace SearchQuery
