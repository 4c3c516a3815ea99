/*
 * Builds the small-cross window. Five option buttons choose a pattern, and four caption boxes show
 * that pattern's captions. The places offered to the table follow the checked option. Choosing a
 * pattern fills the captions, loads its instructions into the reading pane and tells the table
 * that its places changed. The tiles are created last, so that they lie above the other controls.
 */
#include "table/form_kleineskreuz.h"

#include "core/patternplaces.h"
#include "core/smallcrosspattern.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/keyboardcontrols.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "table/readingpane.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// thema1 … thema4 (bottom, left, right, top), under their places.
const struct {
    double left, top;
    const char* name;
} captionBoxes[4] = {{2890, 11070, "Beschriftung unten"},
                     {1560, 7350, "Beschriftung links"},
                     {4255, 7350, "Beschriftung rechts"},
                     {2900, 3630, "Beschriftung oben"}};

QFont captionFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(11.25);
    return font;
}

} // namespace

Form_kleineskreuz::Form_kleineskreuz(AppHost& host)
    : ReadingForm(host, TableGeometry::smallCross(), QStringLiteral("text_kleineskreuz"), 9615)
{
    setWindowTitle(QStringLiteral("Kleines Kreuz"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kleineskreuz.png")));

    auto* group = new QButtonGroup(this);
    // Each option sits 360 twips below the one before, starting at 8400; e.g. option 5 (i = 4)
    // starts at 9840.
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(SmallCrossPattern::all()[std::size_t(i)].name, this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        place(option, QRectF(360, 8400 + 360 * i, 1815, 375));
        setControlFont(option, captionFont());
        Style::setColors(option, {.back = Style::houseRed});
        // A button's id is its index into SmallCrossPattern::all() and m_options.
        group->addButton(option, i);
        m_options[std::size_t(i)] = option;
    }
    // The first pattern is checked to match the captions the boxes start with.
    m_options[0]->setChecked(true);
    KeyboardControls::onChoice(*group, [this](int index) { choosePattern(index); });

    for (int i = 0; i < 4; ++i) {
        auto* box = new QTextEdit(this);
        box->setObjectName(QStringLiteral("thema%1").arg(i + 1));
        place(box, QRectF(captionBoxes[i].left, captionBoxes[i].top, 2200, 375));
        box->setAccessibleName(QString::fromUtf8(captionBoxes[i].name));
        box->setTabChangesFocus(true);
        box->setAcceptRichText(false);
        setControlFont(box, captionFont());
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setPlainText(SmallCrossPattern::all()[0].captions[std::size_t(i)] + QLatin1Char('\n'));
        box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        Style::setColors(box, {.back = Style::houseRed});
        m_captions[std::size_t(i)] = box;
    }

    createTiles();
    // Evaluated anew each time the places are asked for, so it follows the checked option; with
    // none checked, the list is empty.
    setPlaces([this] {
        for (std::size_t i = 0; i < m_options.size(); ++i)
            if (m_options[i]->isChecked())
                return Places::smallCross(SmallCrossPattern::all()[i]);
        return PatternPlaces();
    });
}

void Form_kleineskreuz::load()
{
    ReadingForm::load();
    // The colors are set again after ReadingForm::load, now with cream text as well; the
    // constructor set only the background.
    for (QTextEdit* box : m_captions)
        Style::setColors(box, {.back = Style::houseRed, .text = Style::houseCream});
    for (QRadioButton* option : m_options)
        Style::setColors(option, {.back = Style::houseRed, .text = Style::houseCream, .markInText = true});
}

void Form_kleineskreuz::choosePattern(int index)
{
    const SmallCrossPattern& pattern = SmallCrossPattern::all()[std::size_t(index)];
    // The captions change only while the option is checked; the instructions and places are
    // refreshed on every call.
    if (m_options[std::size_t(index)]->isChecked())
        for (std::size_t i = 0; i < m_captions.size(); ++i)
            m_captions[i]->setPlainText(pattern.captions[i]);
    ReadingPane::show(*pane(), host().content().contentPath(pattern.instructions));
    placesChanged();
}
