/*
 * Ties the grand tableau's deal to its controls: the constructor makes one hidden outline per
 * place, plus a frame with the 9×4 and 8×4+4 options, three command buttons and a field for the
 * user's own cards. Each command that moves cards runs inside laying(). laying() raises m_laying
 * so that the table's scattered signal does not end the deal being made, then sets the option to
 * the deal's kind and places the outlines again. m_own holds an own-cards entry in progress. A new
 * deal, an opened layout, a shuffle or an unavailable pattern resets it, and showEntry keeps the
 * label and field in step with it.
 */
#include "table/tableaugridpanel.h"

#include "core/dialogs.h"
#include "core/product.h"
#include "core/randomsource.h"
#include "host/apphost.h"
#include "host/childform.h"
#include "host/commandbutton.h"
#include "host/style.h"
#include "table/cardtable.h"
#include "table/form_tafel.h"
#include "table/outlineshape.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor placeColor(214, 176, 96);
// The outline stands this far outside the face of the card on the place.
constexpr double outlineMargin = 45;

} // namespace

TableauGridPanel::TableauGridPanel(ChildForm& form, AppHost& host, CardTable& table)
    : QObject(&form), m_form(form), m_host(host), m_deal(table, host.random()), m_frame(new QGroupBox(&form)) {
    // Places count from 1, so the object name and caption read the place's number while the array
    // index is place - 1.
    for (int place = 1; place <= TableauGrid::placeCount; ++place) {
        auto* outline = new OutlineShape(&form, placeColor, 1);
        outline->setObjectName(QStringLiteral("platz%1").arg(place));
        outline->setCaption(QString::number(place));
        // Stays hidden until showPlaces, run at the end of the constructor, decides from the
        // frame's visibility.
        outline->hide();
        m_places[std::size_t(place - 1)] = outline;
    }

    m_frame->setObjectName(QStringLiteral("Frame3"));
    m_frame->setTitle(QStringLiteral("Große Tafel auslegen"));
    m_form.place(m_frame, QRectF(17880, 11280, 5655, 1230));
    m_form.setControlFont(m_frame, Style::boldControlFont());
    Style::setColors(m_frame, {.back = Style::houseRed, .text = Qt::white});

    const auto addOption = [this](const char* name, const QString& caption, const QRectF& place) {
        auto* option = new QRadioButton(caption, m_frame);
        option->setObjectName(QLatin1String(name));
        m_form.place(option, place);
        m_form.setControlFont(option, Style::boldControlFont());
        Style::setColors(option, {.back = Style::houseRed, .text = Qt::white});
        return option;
    };
    m_nine = addOption("Opt_9x4", QStringLiteral("9×4"), QRectF(120, 270, 870, 315));
    m_eight = addOption("Opt_8x4plus4", QStringLiteral("8×4+4"), QRectF(1020, 270, 1200, 315));
    // With 9×4 checked, the first showPlaces puts the outlines on the 9×4 boxes, because no deal
    // is in use yet.
    m_nine->setChecked(true);
    addButton("Com_auslegen", QStringLiteral("Auslegen"), QRectF(2280, 240, 1575, 375), &TableauGridPanel::dealCards);
    addButton("Com_aufdecken", QStringLiteral("Aufdecken"), QRectF(3960, 240, 1575, 375), &TableauGridPanel::turnAll);
    addButton("Com_eigene_karten", QStringLiteral("Eigene Karten"), QRectF(120, 720, 2040, 375),
              &TableauGridPanel::startOwnCards);

    m_entryLabel = new QLabel(m_frame);
    m_entryLabel->setObjectName(QStringLiteral("Label_platz"));
    m_form.place(m_entryLabel, QRectF(2280, 750, 960, 315));
    m_form.setControlFont(m_entryLabel, Style::boldControlFont());
    Style::setColors(m_entryLabel, {.back = Style::houseRed, .text = Qt::white});
    m_entry = new QLineEdit(m_frame);
    m_entry->setObjectName(QStringLiteral("Text_eigene_karten"));
    m_form.place(m_entry, QRectF(3240, 720, 2295, 375));
    QFont entryFont(QStringLiteral("Arial"));
    entryFont.setPointSizeF(9.75);
    m_form.setControlFont(m_entry, entryFont);
    m_entry->setPlaceholderText(QStringLiteral("Zahl oder Name"));
    m_entry->setToolTip(QStringLiteral("Die Karten Ihres eigenen Decks in der Reihenfolge der Plätze, als Zahl oder "
                                       "Name, mehrere durch Leerzeichen getrennt; Eingabetaste legt sie"));
    m_entryLabel->setBuddy(m_entry);
    connect(m_entry, &QLineEdit::returnPressed, this, &TableauGridPanel::enterOwnCards);
    showEntry(false);

    // The two options share the frame as parent, so choosing either one toggles m_nine, and one
    // connection covers both. While a deal is in use, showPlaces ignores the option.
    connect(m_nine, &QRadioButton::toggled, this, [this] { showPlaces(); });
    connect(&table, &CardTable::scattered, this, [this] {
        // A shuffle raised by the panel's own laying step is ignored, so it does not end the deal
        // that step is making.
        if (m_laying) return;
        // A shuffle ends the deal and an entry of the user's own cards.
        m_deal.end();
        showEntry(false);
        m_own.reset();
    });
    showPlaces();
}

QPushButton* TableauGridPanel::addButton(const char* name, const QString& caption, const QRectF& place,
                                         void (TableauGridPanel::*command)()) {
    // A no-argument member is connected to clicked(bool); Qt drops the extra argument.
    QPushButton* button = addCommandButton(m_form, m_frame, name, caption, place);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QRadioButton* TableauGridPanel::kindOption(GridKind kind) const {
    // Any kind other than NineByFour maps to the 8×4+4 option.
    return kind == GridKind::NineByFour ? m_nine : m_eight;
}

template <class Step>
void TableauGridPanel::laying(Step step) {
    m_laying = true;
    // Any scattered signal the step raises arrives while m_laying is true and is skipped by the
    // handler in the constructor.
    step();
    m_laying = false;
    // The option follows the layout, without dealing again.
    kindOption(m_deal.kind())->setChecked(true);
    // Called even when setChecked changed nothing, because an option that is already checked emits
    // no toggled and so would not move the outlines.
    showPlaces();
}

void TableauGridPanel::setAvailable(bool available) {
    // Hiding the frame also hides the outlines, since showPlaces reads the frame's visibility.
    m_frame->setVisible(available);
    if (!available) {
        m_deal.end();
        m_own.reset();
        showEntry(false);
    }
    showPlaces();
}

void TableauGridPanel::showPlaces() {
    // The deal's kind wins while it is in use. Dealt as 8×4+4 and then switched to 9×4 without
    // dealing, the outlines stay on the 8×4+4 boxes until the deal ends.
    const GridKind kind = m_deal.inUse() ? m_deal.kind() : (m_nine->isChecked() ? GridKind::NineByFour : GridKind::EightByFourPlusFour);
    // Checked against the parent, not with isVisible, so the outlines follow the frame's own flag
    // even while the form itself is not yet shown.
    const bool shown = m_frame->isVisibleTo(m_frame->parentWidget());
    for (int place = 1; place <= TableauGrid::placeCount; ++place) {
        OutlineShape* outline = m_places[std::size_t(place - 1)];
        const QRectF box = TableauDeal::placeBox(kind, place);
        // Each box grows by outlineMargin on every side: a box 1000 wide gets an outline 1090
        // wide.
        m_form.place(outline, box.adjusted(-outlineMargin, -outlineMargin, outlineMargin, outlineMargin));
        outline->setVisible(shown);
    }
}

void TableauGridPanel::dealCards() {
    // A new deal abandons any own-cards entry and hides its field before the cards move.
    m_own.reset();
    showEntry(false);
    const GridKind kind = m_nine->isChecked() ? GridKind::NineByFour : GridKind::EightByFourPlusFour;
    laying([&] { m_deal.deal(kind); });
}

void TableauGridPanel::turnAll() { m_deal.turnAll(); }

void TableauGridPanel::startOwnCards() {
    // Replaces any entry in progress with a new one for the checked kind. Its layout is laid at
    // once, then the empty field takes focus for the first place.
    m_own.emplace(m_nine->isChecked() ? GridKind::NineByFour : GridKind::EightByFourPlusFour);
    laying([&] { m_deal.lay(m_own->layout()); });
    m_entry->clear();
    showEntry(true);
    m_entry->setFocus();
}

void TableauGridPanel::enterOwnCards() {
    // Return in the field does nothing when no entry is in progress.
    if (!m_own) return;
    const OwnLayoutEntry::Result result = m_own->enter(m_entry->text());
    // The table is laid again only when this input placed a card. The field keeps result.rest, the
    // words that were not taken.
    if (!result.laid.isEmpty()) laying([&] { m_deal.lay(m_own->layout()); });
    m_entry->setText(result.rest);
    // A complete entry closes the field. Otherwise showEntry(true) moves the label on to the next
    // place.
    if (m_own->complete()) {
        m_own.reset();
        showEntry(false);
    } else {
        showEntry(true);
    }
    // The message comes after the field is updated, so the dialog appears over the text that
    // remains.
    if (!result.message.isEmpty()) m_host.dialogs().inform(Product::appTitle, result.message, Dialogs::Icon::Information);
}

void TableauGridPanel::showEntry(bool shown) {
    // The label changes only while an entry exists; otherwise it keeps its last text, which is
    // empty before the first start.
    if (m_own) m_entryLabel->setText(QStringLiteral("Platz %1:").arg(m_own->nextPlace()));
    m_entry->setAccessibleName(m_entryLabel->text().isEmpty() ? QStringLiteral("Eigene Karten")
                                                              : QStringLiteral("Karte für ") + m_entryLabel->text().chopped(1));
    m_entryLabel->setVisible(shown);
    m_entry->setVisible(shown);
}

void TableauGridPanel::open(const TableauLayout& layout) {
    m_own.reset();
    showEntry(false);
    // The querent is set before laying, so the deal holds it by the time the cards are placed.
    m_deal.setQuerent(layout.querent);
    laying([&] { m_deal.lay(layout); });
}
