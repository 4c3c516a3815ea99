/*
 * Builds the closing run a preset style appends to a loaded text: the lead, then the product
 * footer, all in one character format.
 */
#include "richtext/textpresets.h"

#include "core/product.h"

namespace TextPresets {

PaneFill::Run footer(const QString& lead, const QColor& color)
{
    QTextCharFormat format;
    format.setFontPointSize(11);
    format.setFontFamilies({serifFont});
    format.setForeground(color);
    return {lead + Product::footer(), format};
}

} // namespace TextPresets
