#pragma once

#include "richtext/panefill.h"

#include <QColor>
#include <QString>

// Pieces shared by the fixed restylings the windows give a pane's text as it is loaded.
namespace TextPresets {

inline const QColor darkBrown{70, 36, 20};
inline const QString serifFont = QStringLiteral("Times New Roman");

// What closes a text: lead and the product footer in Times New Roman 11 pt in color; a style's
// tail.
PaneFill::Run footer(const QString& lead, const QColor& color = darkBrown);

} // namespace TextPresets
