/*
 * The main window builds a menu bar whose items call the show and open methods, and each of those
 * methods follows the same order: sizeForWindow, then touch (which creates and loads the form if
 * its subwindow is gone), then filling the form, then openWindow. Each child is tracked in a
 * QPointer slot that turns null when its subwindow is closed and deleted, so the next touch builds
 * it anew. One ZoomChoice is handed to every FormScrollArea, and coverBehind marks the windows
 * behind a maximized front window as covered. Search hits are routed through openPlace into the
 * matching form with the search words marked. The print commands choose their content from the
 * type of the current child.
 */
#include "shell/mdiform1.h"

#include "core/cardcatalogue.h"
#include "core/combinationpage.h"
#include "core/draft.h"
#include "core/product.h"
#include "core/searchindex.h"
#include "core/searchplace.h"
#include "core/twips.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "host/formscrollarea.h"
#include "host/picturebox.h"
#include "host/printout.h"
#include "host/qtdialogs.h"
#include "host/style.h"
#include "host/webopener.h"
#include "richtext/richtextview.h"
#include "shell/donation.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "shell/form_kombi.h"
#include "shell/form_legungen.h"
#include "shell/searchmarks.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "table/form_tafel.h"
#include "table/laidcards.h"
#include "table/readingform.h"
#include "table/readingpane.h"
#include "table/tableaunotebook.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {

// Height × width of the main window (twips) for the card view, the combination view, the daily card
// and the grand tableau …
constexpr int standardHeight = 12650;
constexpr int standardWidth = 13700;
// … and for the three-card and small-cross windows.
constexpr int readingHeight = 13500;
constexpr int readingWidth = 15000;

// Null for a null or closed subwindow, for a subwindow without a FormScrollArea, and for a form of
// another type; the typed accessors further down rely on this to report closed windows as null.
template <class Form> Form* formIn(const QMdiSubWindow* sub)
{
    const auto* scroll = sub ? qobject_cast<const FormScrollArea*>(sub->widget()) : nullptr;
    return scroll ? qobject_cast<Form*>(scroll->widget()) : nullptr;
}

} // namespace

// Members are built in declaration order, so m_content has already been moved in when the search
// index is given it.
MDIForm1::MDIForm1(ContentStore content, std::unique_ptr<Dialogs> dialogs, std::unique_ptr<WebOpener> web)
    : m_content(std::move(content)), m_dialogs(std::move(dialogs)), m_web(std::move(web)), m_area(new QMdiArea(this)),
      m_searchIndex(new SearchIndex(m_content, this))
{
    if (!m_dialogs)
        m_dialogs = std::make_unique<QtDialogs>(this);
    if (!m_web)
        m_web = std::make_unique<DesktopWebOpener>();

    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(Product::title);
    m_area->setBackground(Style::houseRed);
    // Each child keeps its own maximized state, whichever window is active.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    buildMenus();
    // Back in "Meine Legungen" from another window: what was saved there since is read.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](const QMdiSubWindow* sub) {
        // Runs on every activation, so that only the windows behind the new front window are
        // covered.
        coverBehind(sub);
        if (sub && sub == m_readings)
            m_searchIndex->refresh();
    });
}

// The child windows go first, while the services they were handed are still there; on their way
// out they tell this window nothing more.
MDIForm1::~MDIForm1()
{
    // The lambdas connected in the constructor and in addChild capture this; disconnecting them
    // first keeps them from running while the subwindows are torn down.
    for (QMdiSubWindow* sub : m_area->subWindowList())
        sub->disconnect(this);
    m_area->disconnect(this);
    // Deleting the area here is what makes the children go first: otherwise the QMainWindow base
    // would delete them only after this class's members were destroyed.
    delete m_area;
}

void MDIForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    // A narrow face, so that every entry fits on one line at the start size.
    QFont menuFont(QStringLiteral("Arial"));
    menuFont.setPointSizeF(9);
    bar->setFont(menuFont);
    // Each of the eight entries of the bar has an access key of its own (Alt and the underlined
    // letter); the items in the menus have none.
    const auto addMenu = [bar](const char* name, const QString& title) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    // `action` may be a lambda or a member function; with this as the context object the
    // connection ends when the main window goes.
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, action);
        return item;
    };

    const struct {
        const char* name;
        const char* title;
        int first;
    } cardMenus[] = {{"karten1", "&Karten 1 - 18", 1}, {"karten2", "K&arten 19 - 36", 19}};
    // Two menus of 18 items each: first = 1 gives cards 1 to 18 (object names karte1 to karte18),
    // and first = 19 gives cards 19 to 36.
    for (const auto& m : cardMenus) {
        QMenu* menu = addMenu(m.name, QString::fromUtf8(m.title));
        for (int n = m.first; n < m.first + 18; ++n)
            addItem(menu, QStringLiteral("karte%1").arg(n), CardCatalogue::cardCaption(n),
                    [this, n] { showCardNumber(n); });
    }

    const struct {
        const char* name;
        const char* title;
        int first;
    } combinationMenus[] = {{"kombi1", "K&ombinationen 1 - 18", 1}, {"kombi2", "Ko&mbinationen 19 - 36", 19}};
    for (const auto& m : combinationMenus) {
        QMenu* menu = addMenu(m.name, QString::fromUtf8(m.title));
        // The object names of these items come from the card's fileStem, not from its number.
        for (int n = m.first; n < m.first + 18; ++n)
            addItem(menu, QStringLiteral("kombi_") + CardCatalogue::card(n).fileStem,
                    CardCatalogue::combinationCaption(n), [this, n] { showCombinations(n); });
    }

    QMenu* reading = addMenu("kartenlegen", QStringLiteral("Karten&legen"));
    addItem(reading, QStringLiteral("tageskarte"), QStringLiteral("Tageskarte"), [this] { openDailyCard(); });
    addItem(reading, QStringLiteral("lege1"), QStringLiteral("3 Karten (VGZ)"), [this] { openThreeCards(); });
    addItem(reading, QStringLiteral("kleineskreuz"), QStringLiteral("Kleines Kreuz"), [this] { openSmallCross(); });
    addItem(reading, QStringLiteral("tafel"), QStringLiteral("Große Tafel"), [this] { openTableau(); });
    reading->addSeparator();
    addItem(reading, QStringLiteral("legungen"), QStringLiteral("Meine Legungen"), [this] { openReadings(); });
    addItem(reading, QStringLiteral("suchen"), QStringLiteral("Suchen"), [this] { openSearch(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addItem(reading, QStringLiteral("drucken"), QStringLiteral("Drucken…"), [this] { printActive(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addItem(reading, QStringLiteral("pdf"), QStringLiteral("Als PDF speichern…"), [this] { savePdfOfActive(); });

    QMenu* about = addMenu("ueber", QStringLiteral("&Über"));
    addItem(about, QStringLiteral("quintara"), QStringLiteral("Madame Quintara"), [this] { showAboutQuintara(); });
    addItem(about, QStringLiteral("urheber"), QStringLiteral("Urheber"), [this] { showAboutAuthors(); });

    // Counted with the four card and combination menus, Kartenlegen and Über, these two direct
    // actions make up the eight bar entries.
    QAction* donateItem = bar->addAction(QStringLiteral("&Spenden"));
    donateItem->setObjectName(QStringLiteral("spenden"));
    connect(donateItem, &QAction::triggered, this, &MDIForm1::donate);
    QAction* exitItem = bar->addAction(QStringLiteral("&Beenden"));
    exitItem->setObjectName(QStringLiteral("beenden"));
    connect(exitItem, &QAction::triggered, this, &MDIForm1::askExit);

    // F10 opens the first menu, as on the desktop; Alt alone reaches the menu bar through Qt.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // The first action of the bar is the first menu added above, "Karten 1 - 18".
    connect(menuKey, &QShortcut::activated, bar, [bar] { bar->setActiveAction(bar->actions().first()); });

    // The zoom has keys only, no menu entry.
    const struct {
        QKeySequence keys;
        void (MDIForm1::*command)();
    } zoomKeys[] = {{QKeySequence::ZoomIn, &MDIForm1::zoomIn},
                    {QKeySequence(Qt::CTRL | Qt::Key_Equal), &MDIForm1::zoomIn},
                    {QKeySequence::ZoomOut, &MDIForm1::zoomOut},
                    {QKeySequence(Qt::CTRL | Qt::Key_0), &MDIForm1::zoomToFit}};
    // Ctrl+= is bound next to the platform's zoom-in key, so zooming in is reached through both;
    // each shortcut lives as a child of this window.
    for (const auto& key : zoomKeys)
        connect(new QShortcut(key.keys, this), &QShortcut::activated, this, key.command);
}

// screen() can be null before the window is shown, so the primary screen is used instead;
// boundedTo caps each side on its own, e.g. 1600×1400 on a 1920×1040 free area gives 1600×1040.
QSize MDIForm1::fitToScreen(QSize outer) const
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    return shownOn ? outer.boundedTo(shownOn->availableGeometry().size()) : outer;
}

void MDIForm1::centreOnScreen()
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    // The frame geometry is used so that the title bar and borders are part of what is centred;
    // before the window is framed it equals the plain geometry.
    QRect frame = frameGeometry();
    frame.moveCenter(shownOn->availableGeometry().center());
    // Never with the title bar above the screen's top edge.
    const QPoint screenTop = shownOn->availableGeometry().topLeft();
    // A frame taller than the free area would be centred with its top above the screen; with a
    // free area starting at y = 0, a frame 1100 high on 1040 would start at −30 and is moved to 0.
    frame.moveTopLeft(QPoint(std::max(frame.left(), screenTop.x()), std::max(frame.top(), screenTop.y())));
    move(frame.topLeft());
}

void MDIForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    const QSize frameExtra = frameGeometry().size() - size();
    // This only acts on the first move after start() during which the frame size is known; before
    // the window manager has framed the window frameExtra is empty and the flag stays set.
    if (!m_centreByFrame || frameExtra.isEmpty() || isMaximized())
        return;
    // The flag is cleared before the window is resized and moved, so the move made by
    // centreOnScreen below does not run this again.
    m_centreByFrame = false;
    // The client size plus the frame is capped and the frame taken off again: client 760×717 with
    // 16×39 of frame is 776×756 outside; on a 1366×728 free area that becomes 776×728 outside and
    // 760×689 inside.
    resize(fitToScreen(size() + frameExtra) - frameExtra);
    centreOnScreen();
}

void MDIForm1::start()
{
    // Twips::size takes width first, then height: the same order sizeForWindow passes on.
    resize(fitToScreen(Twips::size(11385, 10755)));
    centreOnScreen();
    // The frame is known once the window manager has framed the window: it is centred by it then.
    m_centreByFrame = true;
    show();

    // The main window is shown before the welcome window is made, so that the area's viewport
    // already has its final size when touch fits the new window into it.
    touch<Form_intro>(m_intro);
    m_intro->move(0, 0);
    m_intro->showMaximized();
    m_area->setActiveSubWindow(m_intro);
    // Offered last, so that the question appears over the main window once it is on screen.
    offerNotebookDraft();
}

void MDIForm1::offerNotebookDraft()
{
    // Only looked at, never written.
    Draft leftover(m_content, TableauNotebook::draftPath, [] { return QByteArray(); });
    if (!leftover.isLeftover())
        return;
    if (!m_dialogs->ask(QStringLiteral("Abfrage"),
                        QStringLiteral("Die Notizen der Großen Tafel wurden beim letzten Mal nicht gespeichert. "
                                       "Ein Entwurf ist erhalten.\r\nWiederherstellen?"))) {
        // Declining removes the draft, so the question is not asked again on the next start.
        leftover.removeLeftover();
        return;
    }
    openTableau();
    if (Form_tafel* tableau = tableauForm())
        tableau->notebook().restoreDraft();
}

QMdiSubWindow* MDIForm1::subWindowOf(const QWidget* form)
{
    // A form sits inside a FormScrollArea and its viewport, not directly in the subwindow, so
    // every ancestor is checked; a null form gives null.
    for (QWidget* w = form ? form->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

QMdiSubWindow* MDIForm1::addChild(ChildForm* form)
{
    auto* scroll = new FormScrollArea(form);
    // New windows take the current zoom choice, so they match the ones already open.
    scroll->setChoice(m_zoom);
    QMdiSubWindow* sub = m_area->addSubWindow(scroll);
    // Closing deletes the subwindow, which turns its QPointer slot null; that is what lets touch
    // create the window anew.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    sub->setWindowIcon(form->windowIcon());
    // Maximized or restored, the window covers the others or lets them show.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { coverBehind(m_area->currentSubWindow()); });
    // A text too large to show is refused by the pane that was to show it, with the reason.
    for (RichTextView* pane : form->findChildren<RichTextView*>())
        connect(pane, &RichTextView::refused, this,
                [this](const QString& message) { dialogs().inform(QStringLiteral("Fehler!"), message, Dialogs::Icon::Error); });
    return sub;
}

template <class Form> Form* MDIForm1::touch(QPointer<QMdiSubWindow>& slot)
{
    // An open window of the right type is reused as it is; its load step does not run again.
    if (Form* existing = formIn<Form>(slot))
        return existing;
    // The form is given this main window as its AppHost.
    auto* form = new Form(*this);
    slot = addChild(form);
    // A window opens maximized: zoomed for the room it will have before it is filled, its texts
    // are laid out and its background decoded once, at the zoom it shows (the main window keeps
    // its size when it is maximized or has the window's size already, as at the start).
    if (auto* scroll = qobject_cast<FormScrollArea*>(slot->widget()))
        scroll->fitInto(m_area->viewport()->size());
    form->load();
    return form;
}

void MDIForm1::sizeForWindow(int heightTwips, int widthTwips)
{
    // A maximized main window keeps its size; otherwise the frame is taken off so that the outer
    // size matches the twips size, capped by the screen.
    if (!isMaximized()) {
        const QSize frameExtra = frameGeometry().size() - size();
        resize(fitToScreen(Twips::size(widthTwips, heightTwips)) - frameExtra);
    }
}

void MDIForm1::openWindow(QWidget* form, int heightTwips, int widthTwips)
{
    sizeForWindow(heightTwips, widthTwips);
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub)
        return;
    // A child already maximized inside a main window that is not maximized is left as it is; in
    // every other case it is maximized, made active and given the focus.
    if (!sub->isMaximized() || isMaximized()) {
        sub->showMaximized();
        m_area->setActiveSubWindow(sub);
        form->setFocus();
    }
}

void MDIForm1::maximizeMainWindow() { showMaximized(); }

void MDIForm1::coverBehind(const QMdiSubWindow* front)
{
    // Without an active window (the main window lost the focus) the front one stays in front.
    if (!front)
        return;
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (auto* scroll = qobject_cast<FormScrollArea*>(sub->widget()))
            scroll->setCovered(sub != front && front->isMaximized());
}

double MDIForm1::activeZoom() const
{
    const QMdiSubWindow* active = m_area->activeSubWindow();
    const auto* scroll = active ? qobject_cast<const FormScrollArea*>(active->widget()) : nullptr;
    // Without an active window or form, 1.0 is the basis of the next zoom step.
    return scroll && scroll->form() ? scroll->form()->zoom() : 1.0;
}

void MDIForm1::applyZoom()
{
    // One choice for all windows: a zoom step changes every open child, not just the active one.
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (auto* scroll = qobject_cast<FormScrollArea*>(sub->widget()))
            scroll->setChoice(m_zoom);
}

void MDIForm1::setZoomChoice(const ZoomChoice& choice)
{
    m_zoom = choice;
    applyZoom();
}

void MDIForm1::zoomIn()
{
    m_zoom.enlarge(activeZoom());
    applyZoom();
}

void MDIForm1::zoomOut()
{
    m_zoom.reduce(activeZoom());
    applyZoom();
}

void MDIForm1::zoomToFit()
{
    m_zoom.fit();
    applyZoom();
}

void MDIForm1::maximizeChild(QWidget* form)
{
    if (QMdiSubWindow* sub = subWindowOf(form); sub && !sub->isMaximized())
        sub->showMaximized();
}

void MDIForm1::closeChild(QWidget* form)
{
    if (QMdiSubWindow* sub = subWindowOf(form))
        sub->close();
}

void MDIForm1::showCard(const QString& picturePath, const QString& textPath)
{
    // The size is set before touch, so that a newly made window is fitted to the area it will show
    // in; openWindow sets the same size again, which then changes nothing.
    sizeForWindow(standardHeight, standardWidth);
    Form_einzelkarte* view = touch<Form_einzelkarte>(m_cardView);
    view->fill(m_content.contentPath(picturePath), m_content.contentPath(textPath));
    openWindow(view, standardHeight, standardWidth);
}

void MDIForm1::showCardNumber(int n)
{
    showCard(ContentStore::cardPicturePath(ImageSet::Large, n), ContentStore::cardTextPath(n));
}

void MDIForm1::showCombinations(int n)
{
    sizeForWindow(standardHeight, standardWidth);
    Form_kombi* view = touch<Form_kombi>(m_combinations);
    view->fill(m_content.contentPath(ContentStore::cardPicturePath(ImageSet::Large, n)),
               CombinationPage::read(m_content, n));
    openWindow(view, standardHeight, standardWidth);
}

void MDIForm1::showAboutQuintara()
{
    showCard(ContentStore::cardPicturePath(ImageSet::Large, 9), QStringLiteral("\\texte\\madame-quintara.rtf"));
}

void MDIForm1::showAboutAuthors()
{
    showCard(ContentStore::cardPicturePath(ImageSet::Large, 1), QStringLiteral("\\texte\\ueber.rtf"));
}

void MDIForm1::donate() { m_web->open(Donation::pageAddress()); }

void MDIForm1::askExit()
{
    const QString question = QStringLiteral("Quintara Office schließen?\r\nFreiwillige Paypal Spende an ") +
                             Donation::recipient;
    // close() goes through closeEvent, so unsaved notebook and diary work is still asked about
    // after this answer.
    if (m_dialogs->ask(QStringLiteral("Abfrage"), question))
        close();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Only the tableau and the daily card that exist at this moment contribute holders; closed
    // windows have nothing to ask about.
    QList<UnsavedWork*> holders;
    if (Form_tafel* tableau = tableauForm())
        holders << &tableau->notebook();
    if (Form_tageskarte* daily = dailyCardForm())
        holders << daily->diary();
    if (!UnsavedWork::mayLetGo(*m_dialogs, holders)) {
        // Ignoring the event keeps the main window and all its children open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MDIForm1::openDailyCard()
{
    sizeForWindow(standardHeight, standardWidth);
    openWindow(touch<Form_tageskarte>(m_dailyCard), standardHeight, standardWidth);
}

void MDIForm1::openThreeCards()
{
    sizeForWindow(readingHeight, readingWidth);
    Form_kartenlegen* form = touch<Form_kartenlegen>(m_threeCards);
    form->setBackgroundPicture(m_content.contentPath(QStringLiteral("\\grafik\\holz-3karten.jpg")));
    ReadingPane::show(*form->pane(), m_content.contentPath(QStringLiteral("\\texte\\legemuster-3karten.rtf")));
    openWindow(form, readingHeight, readingWidth);
}

void MDIForm1::openSmallCross()
{
    sizeForWindow(readingHeight, readingWidth);
    Form_kleineskreuz* form = touch<Form_kleineskreuz>(m_smallCross);
    form->setBackgroundPicture(m_content.contentPath(QStringLiteral("\\grafik\\holz-kleineskreuz.jpg")));
    ReadingPane::show(*form->pane(),
                      m_content.contentPath(QStringLiteral("\\texte\\legemuster-kleines-kreuz.rtf")));
    openWindow(form, readingHeight, readingWidth);
}

void MDIForm1::openTableau()
{
    sizeForWindow(standardHeight, standardWidth);
    Form_tafel* form = touch<Form_tafel>(m_tableau);
    form->setBackgroundPicture(m_content.contentPath(QStringLiteral("\\grafik\\holz-tafel.jpg")));
    form->showIntroduction();
    openWindow(form, standardHeight, standardWidth);
}

Form_intro* MDIForm1::introForm() const { return formIn<Form_intro>(m_intro); }

Form_einzelkarte* MDIForm1::cardViewForm() const { return formIn<Form_einzelkarte>(m_cardView); }

Form_kartenlegen* MDIForm1::threeCardsForm() const { return formIn<Form_kartenlegen>(m_threeCards); }

Form_kleineskreuz* MDIForm1::smallCrossForm() const { return formIn<Form_kleineskreuz>(m_smallCross); }

Form_tageskarte* MDIForm1::dailyCardForm() const { return formIn<Form_tageskarte>(m_dailyCard); }
Form_tafel* MDIForm1::tableauForm() const { return formIn<Form_tafel>(m_tableau); }
Form_kombi* MDIForm1::combinationForm() const { return formIn<Form_kombi>(m_combinations); }
Form_legungen* MDIForm1::readingsForm() const { return formIn<Form_legungen>(m_readings); }

Form_legungen* MDIForm1::openReadings()
{
    Form_legungen* form = touch<Form_legungen>(m_readings);
    // The index and the diary lookup are handed over on every opening, whether the form was just
    // made or reused.
    form->setIndex(*m_searchIndex);
    form->setDiary([this]() -> const RichTextView* {
        // The lookup runs whenever the search asks for the diary, so a daily card closed or a
        // diary locked since this call yields null.
        const Form_tageskarte* daily = dailyCardForm();
        return daily && daily->diary()->state() == DiaryPanel::State::Open ? daily->diary()->pane() : nullptr;
    });
    // These connects run on each opening as well; Qt::UniqueConnection keeps a reused form from
    // getting a second connection and opening a reading twice.
    connect(form, &Form_legungen::readingChosen, this, &MDIForm1::openReading, Qt::UniqueConnection);
    connect(form, &Form_legungen::placeChosen, this, &MDIForm1::openPlace, Qt::UniqueConnection);
    // Whatever was saved or changed on disk since is read now, on another thread.
    m_searchIndex->refresh();
    form->showReadings();
    openWindow(form, standardHeight, standardWidth);
    return form;
}

// openReadings returns the form, so the focus can be put into its search box once the window is
// open.
void MDIForm1::openSearch() { openReadings()->focusSearch(); }

bool MDIForm1::openReading(const QString& path)
{
    // The tableau is opened first, so tableauForm() is not null on the next line; the result is
    // whatever the notebook reports for the path.
    openTableau();
    return tableauForm()->notebook().openReading(path);
}

void MDIForm1::openPlace(const SearchPlace& place, const QStringList& terms)
{
    RichTextView* pane = nullptr;
    // By default the marks are shown from the start of the text (anchor 0).
    int anchor = 0;
    switch (place.kind) {
    case SearchPlace::Kind::Reading:
        // The pane is taken only when the reading opened; on failure no marks are shown.
        if (openReading(place.path))
            pane = tableauForm()->notebook().pane();
        break;
    case SearchPlace::Kind::Diary:
        openDailyCard();
        // A diary locked again since the search shows nothing of itself.
        if (DiaryPanel* diary = dailyCardForm()->diary(); diary->state() == DiaryPanel::State::Open) {
            pane = diary->pane();
            anchor = place.offset;
        }
        break;
    case SearchPlace::Kind::Pair: {
        showCombinations(place.card);
        pane = combinationForm()->pane();
        const auto text = ContentStore::readAllText(
            m_content.contentPath(ContentStore::combinationTextPath(place.card, place.partner)));
        // The anchor is where the pair's text starts inside the combination page; when the text is
        // not found, indexOf gives −1 and std::max turns it into 0.
        if (text && !text->isEmpty())
            anchor = std::max(0, int(pane->text().indexOf(*text)));
        break;
    }
    case SearchPlace::Kind::Short:
        showCombinations(place.card);
        pane = combinationForm()->pane();
        break;
    case SearchPlace::Kind::Card:
        showCardNumber(place.card);
        pane = cardViewForm()->pane();
        break;
    case SearchPlace::Kind::Daily:
        showCard(ContentStore::cardPicturePath(ImageSet::Large, place.card), ContentStore::dailyTextPath(place.card));
        pane = cardViewForm()->pane();
        break;
    }
    if (pane)
        SearchMarks::show(*pane, terms, anchor);
}

std::optional<Printout> MDIForm1::printoutOfActive() const
{
    // currentSubWindow is used, so the last active child is still printed when the main window
    // itself lost the focus.
    const QMdiSubWindow* sub = m_area->currentSubWindow();
    // The first type that matches decides, so a form of several of these types is printed as the
    // earliest one in this order.
    if (const auto* form = formIn<CardPageForm>(sub))
        return Printout{{}, form->picture()->pixmap().toImage(), form->pane()->document()};
    if (auto* form = formIn<Form_tafel>(sub))
        return Printout{form->notebook().theme()->text(), LaidCards::picture(form->table()),
                        form->notebook().pane()->document()};
    if (auto* form = formIn<ReadingForm>(sub))
        return Printout{form->windowTitle(), LaidCards::picture(form->table()), form->pane()->document()};
    if (const auto* form = formIn<Form_tageskarte>(sub))
        return Printout{QStringLiteral("Mein Tagebuch"), {}, form->diary()->pane()->document()};
    return std::nullopt;
}

void MDIForm1::printActive()
{
    const std::optional<Printout> printout = printoutOfActive();
    if (!printout) {
        m_dialogs->inform(Product::appTitle, QStringLiteral("Dieses Fenster hat keinen Text zum Drucken."),
                          Dialogs::Icon::Information);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printout->title.isEmpty() ? Product::title : printout->title);
    // A cancelled printer dialog ends here without a message.
    if (!m_dialogs->choosePrinter(printer))
        return;
    const QString error = printout->print(printer);
    if (!error.isEmpty())
        m_dialogs->inform(QStringLiteral("Fehler!"), error, Dialogs::Icon::Error);
}

void MDIForm1::savePdfOfActive()
{
    const std::optional<Printout> printout = printoutOfActive();
    if (!printout) {
        m_dialogs->inform(Product::appTitle, QStringLiteral("Dieses Fenster hat keinen Text zum Speichern als PDF."),
                          Dialogs::Icon::Information);
        return;
    }
    const QString suggested = QDir(m_content.readingsFolder()).filePath(QStringLiteral("Quintara.pdf"));
    const Dialogs::FileChoice choice = m_dialogs->saveFile(suggested, QStringLiteral("PDF-Dokumente (*.pdf)"));
    if (choice.outcome == Dialogs::FileChoice::Outcome::Cancelled)
        return;
    // A save dialog that failed reports its error through the same message as a failed write.
    const QString error = choice.outcome == Dialogs::FileChoice::Outcome::Failed ? choice.error
                                                                                 : printout->writePdf(choice.path);
    if (!error.isEmpty()) {
        m_dialogs->inform(QStringLiteral("Fehler!"), error, Dialogs::Icon::Error);
        return;
    }
    // Only a file written without error is confirmed, with its path in the platform's own
    // separators.
    m_dialogs->inform(Product::footer(),
                      QStringLiteral("Die Datei ") + QDir::toNativeSeparators(choice.path) +
                          QStringLiteral(" wurde gespeichert"),
                      Dialogs::Icon::Information);
}
