#include "form_einzelkarte.h"

#include "apphost.h"
#include "picturebox.h"
#include "picturefile.h"
#include "richtextview.h"
#include "textpresets.h"
#include "twips.h"

Form_einzelkarte::Form_einzelkarte(AppHost& host)
    : ChildForm(host, 12810, 11460), m_picture(new PictureBox(this)), m_text(new RichTextView(this))
{
    setWindowTitle(QStringLiteral("Einzelkarte"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/einzelkarte.png")));
    setBackgroundColor(QColor(128, 64, 0));
    setBackgroundPicture(QStringLiteral(":/backgrounds/einzelkarte.jpg"));

    m_picture->setObjectName(QStringLiteral("Pic_einzelkarte"));
    m_picture->setGeometry(Twips::rect(640, 800, 3750, 5685));
    m_picture->setAccessibleName(QStringLiteral("Kartenbild"));
    if (const QPixmap initial = PictureFile::load(QStringLiteral(":/pictures/bildrahmen.png")); !initial.isNull())
        m_picture->setPicture(initial);

    m_text->setObjectName(QStringLiteral("text_einzelkarte"));
    m_text->setGeometry(Twips::rect(5640, 960, 6615, 9375));
    m_text->setPaneName(QStringLiteral("Kartentext"));
}

void Form_einzelkarte::load()
{
    m_picture->setBackColor(TextPresets::darkBrown);
    m_text->setBackColor(QColor(233, 233, 200));
    host().maximizeMainWindow();
    host().maximizeChild(this);
}

bool Form_einzelkarte::fill(const QString& picturePath, const QString& textPath)
{
    m_picture->loadPicture(picturePath);
    return m_text->loadFile(textPath);
}

void Form_einzelkarte::applyPreset()
{
    m_text->setSelStart(0);
    // The RTF form is never shorter than the text: this selects everything.
    m_text->setSelLength(int(m_text->textRtf().size()));
    m_text->setSelColor(TextPresets::darkBrown);
    m_text->setSelFontName(TextPresets::serifFont);
    m_text->setSelRightIndent(150);
    TextPresets::appendFooter(*m_text, QStringLiteral("\r\n\r\n"));
}
