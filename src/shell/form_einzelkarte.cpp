#include "shell/form_einzelkarte.h"

#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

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
    RichTextView::Batch batch(*pane());
    // A text that was kept already carries its footer.
    if (pane()->loadFile(textPath))
        applyPreset();
}

void Form_einzelkarte::applyPreset()
{
    RichTextView& text = *pane();
    text.setSelStart(0);
    text.setSelLength(text.textLength());
    text.setSelColor(TextPresets::darkBrown);
    text.setSelFontName(TextPresets::serifFont);
    text.setSelRightIndent(150);
    TextPresets::appendFooter(text, QStringLiteral("\r\n\r\n"));
}
