/*
 * Sets up the card view and fills it. fill() shows the picture, then loads the text file with a
 * style that sets it dark brown in the serif font, indents it from the right and appends the
 * footer.
 */
#include "shell/form_einzelkarte.h"

#include "core/twips.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

namespace {

constexpr int rightIndentTwips = 150;

} // namespace

Form_einzelkarte::Form_einzelkarte(AppHost& host)
    : CardPageForm(host, QStringLiteral("Einzelkarte"), QStringLiteral("einzelkarte"),
                   QStringLiteral("Pic_einzelkarte"), QStringLiteral("text_einzelkarte"),
                   QRect(5640, 960, 6615, 9375))
{
    pane()->setPaneName(QStringLiteral("Kartentext"));
}

void Form_einzelkarte::fill(const QString& picturePath, const QString& textPath)
{
    showPicture(picturePath);
    RichTextView::Style style;
    style.characters.setForeground(TextPresets::darkBrown);
    style.characters.setFontFamilies({TextPresets::serifFont});
    // The right indent is given in twips and converted to pixels each time fill() builds the
    // style.
    style.paragraphs.setRightMargin(Twips::toPixels(rightIndentTwips));
    // The two line breaks in the lead set the footer apart from the card text.
    style.tail = TextPresets::footer(QStringLiteral("\r\n\r\n"));
    // A text that cannot be read keeps the one shown, which already carries its footer.
    pane()->loadFile(textPath, style);
}
