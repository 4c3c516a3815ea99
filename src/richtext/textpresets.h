#pragma once

#include <QColor>
#include <QString>

class RichTextView;

// Pieces shared by the fixed restylings the windows apply to a pane right after filling it.
namespace TextPresets {

inline const QColor darkBrown{70, 36, 20};
inline const QString serifFont = QStringLiteral("Times New Roman");

// Puts the caret at the end, sets Times New Roman 11 pt in color there, inserts lead and the
// product footer, and puts the caret back at the start.
void appendFooter(RichTextView& view, const QString& lead, const QColor& color = darkBrown);

} // namespace TextPresets
