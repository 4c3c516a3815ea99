#include "form_kombi.h"

#include "apphost.h"
#include "dialogs.h"
#include "picturebox.h"
#include "product.h"
#include "richtextview.h"
#include "textpresets.h"
#include "twips.h"
#include "wordsearch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>

namespace {

QFont controlFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    return font;
}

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
    f.setFontPointSize(13);
    f.setFontFamilies(QStringList{TextPresets::serifFont});
    f.setFontWeight(QFont::Normal);
    f.setFontUnderline(false);
    return f;
}

QTextCharFormat markFormat()
{
    QTextCharFormat f = colourFormat(QColor(255, 0, 0));
    f.setFontWeight(QFont::Bold);
    return f;
}

} // namespace

Form_kombi::Form_kombi(AppHost& host)
    : ChildForm(host, 12810, 11460), m_searchText(new QLineEdit(this)), m_searchButton(new QPushButton(this)),
      m_picture(new PictureBox(this)), m_text(new RichTextView(this))
{
    setWindowTitle(QStringLiteral("Quintara Kombinationen"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kombi.png")));
    setBackgroundColor(QColor(128, 64, 0));
    setBackgroundPicture(QStringLiteral(":/backgrounds/kombi.jpg"));

    m_searchText->setObjectName(QStringLiteral("suchtext"));
    m_searchText->setGeometry(Twips::rect(720, 240, 2175, 375));
    m_searchText->setFont(controlFont());
    connect(m_searchText, &QLineEdit::returnPressed, this, &Form_kombi::search);

    m_searchButton->setObjectName(QStringLiteral("Com_suchen"));
    m_searchButton->setText(QStringLiteral("Suchen"));
    m_searchButton->setGeometry(Twips::rect(3000, 240, 1335, 375));
    m_searchButton->setFont(controlFont());
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_searchButton->setStyleSheet(
        QStringLiteral("QPushButton { border-image: url(:/buttons/knopf-klein.png); color: rgb(60, 30, 10); }"
                       "QPushButton:pressed { padding-top: 2px; }"));
    connect(m_searchButton, &QPushButton::clicked, this, &Form_kombi::search);

    m_picture->setObjectName(QStringLiteral("Pic_kombi"));
    m_picture->setGeometry(Twips::rect(640, 800, 3750, 5685));
    if (const QPixmap initial(QStringLiteral(":/pictures/bildrahmen.png")); !initial.isNull())
        m_picture->setPicture(initial);

    m_text->setObjectName(QStringLiteral("text_kombi"));
    m_text->setGeometry(Twips::rect(5640, 840, 6615, 9495));
    m_text->setBaseFont(TextPresets::serifFont, 12.75);
}

void Form_kombi::load()
{
    m_picture->setBackColor(TextPresets::darkBrown);
    m_text->setBackColor(QColor(233, 233, 200));
    host().maximizeMainWindow();
    host().maximizeChild(this);
}

void Form_kombi::fill(const QString& picturePath, const QString& page)
{
    m_picture->loadPicture(picturePath);
    // The view's preset comes with the text, so that the pane lays the page out once.
    m_text->setText({{page, colourFormat(TextPresets::darkBrown)},
                     {QStringLiteral("\r\n\r\n__________________\r\n\r\n") + Product::footer(), footerFormat()}});
}

void Form_kombi::search()
{
    const QString word = m_searchText->text();
    const QString text = m_text->text();
    const WordSearch::Result found = WordSearch::find(text, word);
    {
        RichTextView::FormatEdit edit(*m_text);
        edit.merge({0, int(text.size())}, plainFormat());
        const QTextCharFormat mark = markFormat();
        for (const TextRange& range : found.marks)
            edit.merge(range, mark);
    }
    m_text->setSelStart(found.caret);
    host().dialogs().inform(Product::appTitle, WordSearch::message(word, found.count), Dialogs::Icon::None);
}
