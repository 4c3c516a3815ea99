/*
 * Builds the combination view and its word search. fill() hands the pane the page and the footer
 * as two runs in one call. search() finds the word in the pane's plain text with WordSearch, then
 * in one FormatEdit resets the whole text to plainFormat and merges the mark format over each hit.
 * Afterwards it moves the caret and reports the count. The reset comes first so that marks from an
 * earlier search disappear.
 */
#include "shell/form_kombi.h"

#include "core/dialogs.h"
#include "core/product.h"
#include "core/twips.h"
#include "core/wordsearch.h"
#include "host/apphost.h"
#include "host/platebutton.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTextCharFormat>

namespace {

// Sets only the foreground, so a page run given this format keeps the pane's base font and size.
QTextCharFormat colourFormat(const QColor& colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    return f;
}

QTextCharFormat footerFormat()
{
    QTextCharFormat f = colourFormat(TextPresets::darkBrown);
    f.setFontPointSize(11);
    f.setFontFamilies(QStringList{TextPresets::serifFont});
    return f;
}

// What a search first gives the whole text, footer block included.
QTextCharFormat plainFormat()
{
    QTextCharFormat f = colourFormat(TextPresets::darkBrown);
    // After a search the whole text, footer included, is 13 pt rather than the 12.75 pt base or
    // the footer's 11 pt.
    f.setFontPointSize(13);
    f.setFontFamilies(QStringList{TextPresets::serifFont});
    // Weight and underline are set explicitly, so merging this format clears the bold of earlier
    // marks; its colour also replaces their red.
    f.setFontWeight(QFont::Normal);
    f.setFontUnderline(false);
    return f;
}

QTextCharFormat markFormat()
{
    // Only colour and weight, so a merged mark keeps the 13 pt serif font that plainFormat has
    // just given the range.
    QTextCharFormat f = colourFormat(QColor(255, 0, 0));
    f.setFontWeight(QFont::Bold);
    return f;
}

} // namespace

Form_kombi::Form_kombi(AppHost& host)
    : CardPageForm(host, QStringLiteral("Quintara Kombinationen"), QStringLiteral("kombi"),
                   QStringLiteral("Pic_kombi"), QStringLiteral("text_kombi"), QRect(5640, 840, 6615, 9495)),
      m_searchText(new QLineEdit(this)), m_searchButton(new QPushButton(this))
{
    m_searchText->setObjectName(QStringLiteral("suchtext"));
    place(m_searchText, QRectF(720, 240, 2175, 375));
    m_searchText->setAccessibleName(QStringLiteral("Suchbegriff"));
    setControlFont(m_searchText, Style::controlFont());
    connect(m_searchText, &QLineEdit::returnPressed, this, &Form_kombi::search);

    m_searchButton->setObjectName(QStringLiteral("Com_suchen"));
    m_searchButton->setText(QStringLiteral("Suchen"));
    place(m_searchButton, QRectF(3000, 240, 1335, 375));
    setControlFont(m_searchButton, Style::controlFont());
    PlateButton::dress(*m_searchButton, QStringLiteral(":/buttons/knopf-klein.png"));
    connect(m_searchButton, &QPushButton::clicked, this, &Form_kombi::search);

    // The base font serves the page run, which carries only its colour.
    pane()->setBaseFont(TextPresets::serifFont, 12.75);
    // Every page is far longer than the pane. With its scroll bar there from the start, the first
    // page is laid out once, not again when the bar appears.
    pane()->editor()->widget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane()->setPaneName(QStringLiteral("Kombinationen"),
                        QStringLiteral("Die Bedeutung der Karte mit jeder der anderen 35 Karten"));
}

void Form_kombi::fill(const QString& picturePath, const QString& page)
{
    showPicture(picturePath);
    // The view's preset comes with the text, so that the pane lays the page out once.
    pane()->setText(
        {{page, colourFormat(TextPresets::darkBrown)},
         {QStringLiteral("\r\n\r\n__________________\r\n\r\n") + Product::footer(), footerFormat()}});
}

void Form_kombi::search()
{
    const QString word = m_searchText->text();
    RichTextView& pane = *this->pane();
    // The marks WordSearch finds in this string are merged as positions in the pane, and the reset
    // spans this string's whole length.
    const QString text = pane.text();
    const WordSearch::Result found = WordSearch::find(text, word);
    {
        // The block bounds the FormatEdit's lifetime, so it ends before the caret moves and the
        // dialog opens.
        RichTextView::FormatEdit edit(pane);
        // Resetting the whole range first removes the red bold of any earlier search; an empty
        // text gives the range 0 to 0.
        edit.merge({0, int(text.size())}, plainFormat());
        const QTextCharFormat mark = markFormat();
        for (const TextRange& range : found.marks)
            edit.merge(range, mark);
    }
    pane.setSelStart(found.caret);
    // The count is reported even when it is zero; the wording comes from WordSearch.
    host().dialogs().inform(Product::appTitle, WordSearch::message(word, found.count), Dialogs::Icon::None);
}
