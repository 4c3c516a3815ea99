#include "form_kartenlegen.h"

#include "apphost.h"
#include "readingpane.h"
#include "richtextview.h"
#include "twips.h"

Form_kartenlegen::Form_kartenlegen(AppHost& host)
    : CardTableForm(host, TableGeometry::threeCards(), 22440, 12675), m_text(new RichTextView(this))
{
    setWindowTitle(QStringLiteral("3 Karten"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kartenlegen.png")));
    m_text->setObjectName(QStringLiteral("text_kartenlegen"));
    m_text->setGeometry(Twips::rect(14880, 960, 6615, 9735));
    createTiles();
    table().setContinuation([this](int card) {
        ReadingPane::show(*m_text, this->host().content().contentPath(ContentStore::cardTextPath(card)));
    });
}

void Form_kartenlegen::load()
{
    host().maximizeMainWindow();
    m_text->setBackColor(QColor(233, 233, 200));
    table().scatter();
    setTilePointers();
}
