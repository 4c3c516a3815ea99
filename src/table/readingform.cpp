/*
 * Places the reading window's text pane on the table and, through the table's continuation, fills
 * it with each card's text as the card is turned; load then readies the window and scatters the
 * deck.
 */
#include "table/readingform.h"

#include "core/cardcatalogue.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "table/readingpane.h"

ReadingForm::ReadingForm(AppHost& host, const TableGeometry& geometry, const QString& paneName,
                         double paneHeightTwips)
    : CardTableForm(host, geometry), m_text(new RichTextView(this))
{
    m_text->setObjectName(paneName);
    // Twips: the pane starts 14880 from the left and 960 from the top, 6615 wide, with its height
    // chosen by the caller.
    place(m_text, QRectF(14880, 960, 6615, paneHeightTwips));
    m_text->setPaneName(QStringLiteral("Kartentext"),
                        QStringLiteral("Die Anleitung des Legemusters, nach jedem Aufdecken der Text der Karte"));
    // The continuation gets the turned card's number, loads that card's text file and passes the
    // card's spoken name as what the pane shows.
    table().setContinuation([this](int card) {
        ReadingPane::show(*m_text, this->host().content().contentPath(ContentStore::cardTextPath(card)),
                          CardCatalogue::spokenCard(card));
    });
}

void ReadingForm::load()
{
    host().maximizeMainWindow();
    m_text->setBackColor(Style::houseCream);
    table().scatter();
    setTilePointers();
}
