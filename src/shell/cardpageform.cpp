/*
 * Builds the surface shared by the card views. The constructor sets the design's icon and
 * background, places the picture box at a fixed spot and places the text pane at the caller's
 * rectangle, both on the 12810 by 11460 surface. load() colours both views and maximizes;
 * showPicture() falls back to the empty frame only while nothing is shown.
 */
#include "shell/cardpageform.h"

#include "core/twips.h"
#include "host/apphost.h"
#include "host/picturebox.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

CardPageForm::CardPageForm(AppHost& host, const QString& caption, const QString& design,
                           const QString& pictureName, const QString& paneName, const QRect& paneTwips)
    : ChildForm(host, 12810, 11460), m_picture(new PictureBox(host.pictures(), this)), m_text(new RichTextView(this))
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(design)));
    setBackgroundColor(QColor(128, 64, 0));
    setBackgroundPicture(QStringLiteral(":/backgrounds/%1.jpg").arg(design));

    m_picture->setObjectName(pictureName);
    // The picture box has the same place in every design; only the pane's rectangle differs per
    // view.
    place(m_picture, QRectF(640, 800, 3750, 5685));
    m_picture->setAccessibleName(QStringLiteral("Kartenbild"));

    m_text->setObjectName(paneName);
    place(m_text, paneTwips);
}

void CardPageForm::load()
{
    m_picture->setBackColor(TextPresets::darkBrown);
    m_text->setBackColor(Style::houseCream);
    host().maximizeMainWindow();
    host().maximizeChild(this);
}

// The views are filled right after they are made, so the empty frame is decoded only when it shows.
void CardPageForm::showPicture(const QString& path)
{
    // A failed load alone does not bring the frame: it is loaded only while the box still has no
    // pixmap, so a failed change keeps the previous card.
    if (!m_picture->loadPicture(path) && m_picture->pixmap().isNull())
        m_picture->loadPicture(QStringLiteral(":/pictures/bildrahmen.png"));
}
