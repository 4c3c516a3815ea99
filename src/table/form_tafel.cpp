#include "table/form_tafel.h"

#include "core/cardcatalogue.h"
#include "core/combinationlist.h"
#include "core/patternplaces.h"
#include "core/tableaugrid.h"
#include "core/tableaulayoutfile.h"
#include "core/tableaupattern.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "table/outlineshape.h"
#include "table/tableaudeal.h"
#include "table/tableaugridpanel.h"
#include "table/tableaunotebook.h"
#include "table/tableaupane.h"
#include "table/tableaureadingtext.h"
#include "table/tilewidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTextFrame>

namespace {

const QColor querentColor(228, 35, 9);

// What assistive technology calls the caption boxes neunkarten1 … neunkarten3.
const char* const bandCaptionNames[] = {"Beschriftung der unteren Reihe", "Beschriftung der mittleren Reihe",
                                        "Beschriftung der oberen Reihe"};

QRadioButton* addOption(ChildForm& form, QGroupBox* frame, const QString& name, const QString& caption,
                        const QRectF& place) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    form.place(option, place);
    form.setControlFont(option, Style::boldControlFont());
    Style::setColors(option, {.back = Style::houseRed, .text = Qt::white});
    return option;
}

QGroupBox* addFrame(ChildForm& form, const char* name, const QString& title, const QRectF& place) {
    auto* frame = new QGroupBox(title, &form);
    frame->setObjectName(QLatin1String(name));
    form.place(frame, place);
    form.setControlFont(frame, Style::boldControlFont());
    Style::setColors(frame, {.back = Style::houseRed, .text = Qt::white});
    return frame;
}

} // namespace

Form_tafel::Form_tafel(AppHost& host)
    : CardTableForm(host, TableGeometry::tableau()), m_tafeltext(new RichTextView(this)),
      m_kombitext(new RichTextView(this)), m_kombiliste(new QComboBox(this)), m_kapitel(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Große Tafel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tafel.png")));

    // The marks of the patterns lie under everything else.
    addBandMarks();
    addPlaceMarks();
    setUpPanes();
    addChoices();

    m_notebook = new TableauNotebook(*this, this->host());
    m_grid = new TableauGridPanel(*this, this->host(), table());
    connect(m_frau, &QRadioButton::toggled, this, [this](bool on) { if (on) m_grid->deal().setQuerent(29); });
    connect(m_mann, &QRadioButton::toggled, this, [this](bool on) { if (on) m_grid->deal().setQuerent(28); });
    connect(m_tafeltext, &RichTextView::linkActivated, this, [this](const QString& target) {
        if (const auto pair = TableauReadingText::pairOf(target)) showPair(pair->first, pair->second);
    });

    // Decoded while the user looks at the window: "Aufdecken" turns the whole deck at once.
    table().decodeFacesAhead();
    table().setTurnHook([this](CardTile& tile) { markQuerent(tile); });
    table().setContinuation([this](int card) { showTurnedCard(card); });
    createTiles();
    setPlaces([this] {
        // A dealt grid numbers its places in reading order, each at its middle.
        if (const TableauDeal& deal = m_grid->deal(); deal.inUse()) {
            PatternPlaces places;
            for (int place = 1; place <= TableauGrid::placeCount; ++place)
                places << TableauDeal::placeBox(deal.kind(), place).center();
            return places;
        }
        for (std::size_t i = 0; i < m_patterns.size(); ++i)
            if (m_patterns[i]->isChecked())
                return Places::tableau(TableauPattern::all()[i]);
        return PatternPlaces();
    });
    addQuerentMenus();
}

// Every tile's context menu chooses its card as the querent.
void Form_tafel::addQuerentMenus() {
    for (int card = 1; card <= 36; ++card) {
        TileWidget* t = tile(card);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, [this, t](QPoint at) {
            QMenu menu(this);
            connect(menu.addAction(QStringLiteral("Als Person wählen")), &QAction::triggered, this,
                    [this, t] { chooseQuerent(t->card()); });
            menu.exec(t->mapToGlobal(at));
        });
    }
}

// The outlines and captions of the nine-card bands.
void Form_tafel::addBandMarks() {
    for (const TableauBand& band : TableauBand::all()) {
        auto* outline = new OutlineShape(this, band.outlineColor);
        outline->setObjectName(QStringLiteral("rahmen%1").arg(band.number));
        place(outline, band.outline);
        auto* caption = new QTextEdit(this);
        caption->setObjectName(QStringLiteral("neunkarten%1").arg(band.number));
        caption->setAccessibleName(QString::fromUtf8(bandCaptionNames[band.number - 1]));
        caption->setTabChangesFocus(true);
        place(caption, band.captionBox);
        caption->setAcceptRichText(false);
        caption->setFrameShape(QFrame::NoFrame);
        setControlFont(caption, Style::boldControlFont());
        caption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        caption->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        caption->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        caption->setPlainText(band.caption);
        // Narrow margins, so that "Vergangenheit" fits; the first line in the middle of the box.
        caption->document()->setDocumentMargin(2);
        QTextFrameFormat margins = caption->document()->rootFrame()->frameFormat();
        margins.setTopMargin(11);
        caption->document()->rootFrame()->setFrameFormat(margins);
        Style::setColors(caption, {.back = QColor(64, 64, 64), .text = band.captionColor});
        m_nineMarks << outline << caption;
    }
}

// The numbered places of the seven-card way.
void Form_tafel::addPlaceMarks() {
    QFont placeFont(QStringLiteral("Arial"));
    placeFont.setPointSizeF(14.25);
    placeFont.setBold(true);
    for (const TableauPlace& place : TableauPlace::all()) {
        auto* label = new QLabel(QString::number(place.number), this);
        label->setObjectName(QStringLiteral("sieben_0%1").arg(place.number));
        this->place(label, place.box);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        setControlFont(label, placeFont);
        if (place.end)
            Style::setColors(label, {.back = Qt::white, .text = QColor(255, 0, 0)});
        else
            Style::setColors(label, {.back = QColor(128, 128, 128), .text = Qt::white});
        m_sevenMarks << label;
    }
}

// The short text, the combination list with its text, and the hidden number of the card turned last.
void Form_tafel::setUpPanes() {
    m_tafeltext->setObjectName(QStringLiteral("tafeltext"));
    place(m_tafeltext, QRectF(17880, 240, 5655, 5895));
    m_tafeltext->setPaneName(
        QStringLiteral("Kartentext"),
        QStringLiteral("Die Anleitung des Legemusters, nach jedem Aufdecken der kurze Text der Karte"));
    m_tafeltext->setText(QStringLiteral("Introtext"));

    QFont listFont(QStringLiteral("Arial"));
    listFont.setPointSizeF(9);
    m_kombiliste->setObjectName(QStringLiteral("kombiliste"));
    place(m_kombiliste, QRectF(21000, 6840, 2535, 315));
    // On this platform Qt names a combo box by the text it shows; what the list holds goes into its description.
    m_kombiliste->setAccessibleDescription(
        QStringLiteral("Kombinationsliste: die zuletzt aufgedeckte Karte mit jeder der anderen 35 Karten"));
    m_kombiliste->setEditable(true);
    m_kombiliste->setInsertPolicy(QComboBox::NoInsert);
    setControlFont(m_kombiliste, listFont);
    showListText(QStringLiteral("Kombiliste (Nachbarkarte)"));
    // Only choosing an entry loads a text; typing into the field does not, not even when the typing
    // ends on an entry's label.
    disconnect(m_kombiliste->lineEdit(), &QLineEdit::editingFinished, m_kombiliste, nullptr);
    connect(m_kombiliste, &QComboBox::activated, this, &Form_tafel::chooseCombination);

    m_kombitext->setObjectName(QStringLiteral("kombitext"));
    place(m_kombitext, QRectF(17880, 7440, 5655, 2535));
    m_kombitext->setPaneName(QStringLiteral("Kombinationstext"));
    m_kombitext->setText(QStringLiteral("Introtext"));

    // The card turned last, as text.
    m_kapitel->setObjectName(QStringLiteral("Text_kapitel"));
    place(m_kapitel, QRectF(18120, 11160, 1335, 375));
    m_kapitel->setText(QStringLiteral("Text1"));
    m_kapitel->hide();
}

// The querent's sex and the pattern, each a frame of option buttons.
void Form_tafel::addChoices() {
    QGroupBox* querent =
        addFrame(*this, "Frame1", QStringLiteral("Geschlecht"), QRectF(23760, 240, 1815, 1095));
    m_mann = addOption(*this, querent, QStringLiteral("Option_mann"), QStringLiteral("Mann"),
                       QRectF(120, 240, 1575, 315));
    m_frau = addOption(*this, querent, QStringLiteral("Option_frau"), QStringLiteral("Frau"),
                       QRectF(120, 600, 1575, 315));
    m_frau->setChecked(true);

    QGroupBox* patterns =
        addFrame(*this, "Frame2", QStringLiteral("Legemuster"), QRectF(25800, 240, 2655, 1095));
    auto* patternGroup = m_patternGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        const TableauPattern& pattern = TableauPattern::all()[i];
        m_patterns[i] = addOption(*this, patterns, pattern.optionName, pattern.name, pattern.option);
        patternGroup->addButton(m_patterns[i], int(i));
    }
    m_patterns[0]->setChecked(true);
    // A pattern is applied when it becomes the chosen one; clicking the chosen one again keeps the notes.
    connect(patternGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) choosePattern(index);
    });
}

QString Form_tafel::contentPath(const QString& relativePath) const {
    return host().content().contentPath(relativePath);
}

void Form_tafel::load() {
    host().maximizeMainWindow();
    m_tafeltext->setBackColor(Style::houseCream);
    m_kombitext->setBackColor(Style::houseCream);
    TableauPane::applyPreset(*m_tafeltext);
    TableauPane::applyPreset(*m_kombitext);
    m_notebook->load();
    showMarks(TableauPattern::all()[0]);
    setTilePointers();
    table().scatter();
}

void Form_tafel::showMarks(const TableauPattern& pattern) {
    for (QWidget* mark : std::as_const(m_sevenMarks))
        mark->setVisible(pattern.sevenPlaces);
    for (QWidget* mark : std::as_const(m_nineMarks))
        mark->setVisible(pattern.nineBands);
    m_grid->setAvailable(&pattern == &TableauPattern::all()[0]);
}

void Form_tafel::showIntroduction() {
    m_tafeltext->loadFile(contentPath(TableauPattern::all()[0].instructions), TableauPane::style());
    m_tafeltext->setShowing({});
    const QString combinationIntro = contentPath(QStringLiteral("\\texte\\kombitext.rtf"));
    if (m_kombitext->loadFile(combinationIntro, TableauPane::style())) m_combinationFile = combinationIntro;
    m_kombitext->setShowing({});
}

bool Form_tafel::mayClose() {
    return UnsavedWork::mayLetGo(host().dialogs(), {m_notebook});
}

void Form_tafel::choosePattern(int index) {
    if (!UnsavedWork::mayLetGo(host().dialogs(), {m_notebook})) {
        QRadioButton* former = m_patterns[std::size_t(m_pattern)];
        const QSignalBlocker blocker(former->group());
        former->setChecked(true);
        return;
    }
    m_pattern = index;
    const TableauPattern& pattern = TableauPattern::all()[std::size_t(index)];
    showMarks(pattern);
    m_tafeltext->setBackColor(Style::houseCream);
    m_kombitext->setBackColor(Style::houseCream);
    TableauPane::show(*m_tafeltext, contentPath(pattern.instructions));
    m_tafeltext->setShowing({});
    const QString combinationIntro = contentPath(QStringLiteral("\\texte\\kombitext.rtf"));
    m_combinationFile = TableauPane::show(*m_kombitext, combinationIntro) ? combinationIntro : QString();
    m_kombitext->setShowing({});
    m_notebook->showGuide();
    placesChanged();
}

void Form_tafel::markQuerent(CardTile& tile) const {
    if (tile.card != m_grid->deal().querent() || tile.picture.isNull()) return;
    // A red strip along the right and lower edges. The tile is sized from its picture, not from
    // its former size, so that it never grows on repeated turns.
    tile.backColor = querentColor;
    const QSizeF picture = tile.picture.deviceIndependentSize();
    tile.width = Twips::fromPixels(picture.width()) + 100;
    tile.height = Twips::fromPixels(picture.height()) + 100;
}

void Form_tafel::showTurnedCard(int card) {
    TableauDeal& deal = m_grid->deal();
    deal.fit(card); // a dealt card stays on its place
    {
        RichTextView::Batch batch(*m_tafeltext);
        TableauPane::show(*m_tafeltext, contentPath(ContentStore::shortTextPath(card)), TableauPane::Bold::Off);
        if (deal.full()) {
            TableauReadingText::append(*m_tafeltext, TableauReading::of(deal.layout(), card));
            m_tafeltext->setSelStart(0);
        }
    }
    m_tafeltext->setShowing(CardCatalogue::spokenCard(card));
    m_currentCard = card;
    m_kapitel->setText(QString::number(card));
    m_kombiliste->clear();
    m_kombiliste->addItems(CombinationList::labels(card));
    m_kombiliste->setCurrentIndex(-1);
    showListText(QStringLiteral("Kombiliste (Nachbarkarten)"));
}

void Form_tafel::showListText(const QString& text) {
    m_kombiliste->setEditText(text);
    m_kombiliste->lineEdit()->setCursorPosition(0); // the beginning shows where the field is too narrow
}

void Form_tafel::chooseCombination(int index) {
    const int card = currentCard();
    showPair(card, CombinationList::partner(card, m_kombiliste->itemText(index)));
}

void Form_tafel::showPair(int card, int partner) {
    {
        RichTextView::Batch batch(*m_kombitext);
        m_combinationFile.clear();
        // Loaded in the tableau's style, and emptied only without a text in its place, so that the
        // text is put in once and never restyled.
        const RichTextView::Style style = TableauPane::style(TableauPane::Bold::Off);
        if (partner) {
            const QString path = contentPath(ContentStore::combinationTextPath(card, partner));
            if (m_kombitext->loadFile(path, style)) setCombinationFile(path);
        }
        if (m_combinationFile.isEmpty()) m_kombitext->setText({}, style);
    }
    m_kombitext->setShowing(m_combinationFile.isEmpty() ? QString()
                                                        : CardCatalogue::spokenCard(card) + QStringLiteral(" und ") +
                                                              CardCatalogue::spokenCard(partner));
}

void Form_tafel::setCombinationFile(const QString& path) {
    m_combinationFile = path;
    m_combinationState = FileState::of(path);
}

void Form_tafel::chooseQuerent(int card) {
    TableauDeal& deal = m_grid->deal();
    const int former = deal.querent();
    deal.setQuerent(card);
    // The mark moves from the former querent's face to the new one's.
    for (const int c : {former, card})
        if (table().tile(c).turn == TurnState::Turned) {
            table().showFace(c);
            deal.fit(c);
        }
    if (deal.full() && currentCard()) showTurnedCard(currentCard());
}

bool Form_tafel::dropOnPlace(TileWidget& tile, QPoint pointer) {
    TableauDeal& deal = m_grid->deal();
    if (deal.drop(tile.card(), Twips::fromPixels(pointer.x(), zoom()), Twips::fromPixels(pointer.y(), zoom()))) return true;
    // A click on a face-up card of the full tableau shows its reading; the drop goes on as on any table.
    if (deal.full() && childAt(pointer) == &tile && table().tile(tile.card()).turn == TurnState::Turned)
        showTurnedCard(tile.card());
    return false;
}

bool Form_tafel::layOnPlace(int card, QPointF at) {
    // On a dealt grid the deal lays the card (a card on the place changes places with it).
    TableauDeal& deal = m_grid->deal();
    if (!deal.inUse()) return false;
    deal.drop(card, at.x(), at.y());
    return true;
}

QByteArray Form_tafel::withLayout(const QByteArray& rtf) const {
    const TableauDeal& deal = m_grid->deal();
    return deal.inUse() ? TableauLayoutFile::withLayout(rtf, deal.layout()) : rtf;
}

void Form_tafel::openLayout(const QString& path, const QByteArray& reading) {
    const std::optional<TableauLayout> layout = TableauLayoutFile::read(reading, path);
    if (!layout) return;
    if (!m_patterns[0]->isChecked()) {
        // The grand tableau's own pattern with its instructions; the opened notes stay.
        const QSignalBlocker quiet(m_patternGroup);
        m_patterns[0]->setChecked(true);
        m_pattern = 0;
        showMarks(TableauPattern::all()[0]);
        TableauPane::show(*m_tafeltext, contentPath(TableauPattern::all()[0].instructions));
    }
    if (layout->querent == 29) m_frau->setChecked(true);
    if (layout->querent == 28) m_mann->setChecked(true);
    m_grid->open(*layout);
}
