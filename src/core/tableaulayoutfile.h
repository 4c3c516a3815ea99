#pragma once

#include "core/tableaulayout.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The dealt tableau kept in a saved reading: one RTF destination that word processors skip,
//
//     {\*\quintaratafel 9x4 29 12+ 3- 0 … }
//
// the layout ("9x4" or "8x4+4"), the querent's card, then for each place in order its card with
// "+" face up or "-" face down, or 0 for an empty place.
namespace TableauLayoutFile {

// The RTF document with the layout's destination as its last group.
QByteArray withLayout(const QByteArray& rtf, const TableauLayout& layout);

// The layout kept in a reading file's bytes; nothing when the file keeps none or a damaged one.
// name: the file's, for the log that tells of a damaged one.
std::optional<TableauLayout> read(const QByteArray& file, const QString& name = {});

} // namespace TableauLayoutFile
