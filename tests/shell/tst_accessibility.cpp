/*
 * Qt Test suite checking that the shell's windows work with the keyboard alone and with assistive
 * tools. Each test builds a fresh Shell, opens a window through its menu action, and then drives
 * the form the way a user without a mouse would: Tab and arrow keys through QTest, Qt's accessible
 * names, and accessible actions. Each test then checks the visible result, such as where focus
 * landed, clicked signals, which file a rich text pane shows, or a tile's turn state. controlsOf
 * decides which widgets count as controls, and the other helpers feed it, report on it or move
 * focus for the tests.
 */
#include "core/cardcatalogue.h"
#include "core/contentstore.h"
#include "core/product.h"
#include "daily/doodlesurface.h"
#include "host/picturebox.h"
#include "richtext/richtextview.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

// The shipped content, and a folder of the user's own for anything written.
struct Shell {
    // Making the window active lets later setFocus calls and key clicks take effect, which
    // makeActive checks through hasFocus.
    Shell() {
        window.start();
        QApplication::setActiveWindow(&window);
    }
    // Declared before window, so it is constructed first (members initialise in declaration order)
    // and its path exists when the ContentStore is built.
    QTemporaryDir userRoot;
    MDIForm1 window{ContentStore(shippedContentRoot(), userRoot.path()), std::make_unique<FakeDialogs>(),
                    std::make_unique<FakeWebOpener>()};

    // Opens a window through its menu entry (none: the welcome window of the start), chooses the
    // option of that name when one is given, and returns the window.
    QWidget* open(const QString& item, const QString& option = {}) {
        // Menu actions are found by object name, such as "karte12", and triggering one opens its
        // window as the active sub-window.
        if (!item.isEmpty()) window.findChild<QAction*>(item)->trigger();
        // Each sub-window holds a QScrollArea whose widget is the form; with no active sub-window,
        // or another kind of widget inside, the result is null, which the tests check.
        QMdiSubWindow* sub = window.area()->activeSubWindow();
        auto* scroll = sub ? qobject_cast<QScrollArea*>(sub->widget()) : nullptr;
        QWidget* form = scroll ? scroll->widget() : nullptr;
        // The option is clicked as a user would click it, so the controls it reveals are shown
        // before controlsOf walks the form; for example, "Opt_9karten" on the tafel window.
        if (form && !option.isEmpty()) form->findChild<QAbstractButton*>(option)->click();
        return form;
    }
};

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
// The name a screen reader announces for the object, as Qt's accessibility layer reports it.
QString nameOf(QObject* o) {
    return accessible(o)->text(QAccessible::Name);
}

// The parts Qt builds into a compound control (scroll bars, viewports, a combo box's line edit)
// are named through the control.
bool partOfCompound(const QWidget* w, const QWidget* form) {
    // The walk stops at the form, because the form itself sits inside a QScrollArea; going further
    // would mark every widget as part of a compound.
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// What the user acts on: whatever takes the focus with Tab, every button and text field, and the
// surfaces and pictures that act on the mouse.
QList<QWidget*> controlsOf(QWidget* form) {
    QList<QWidget*> controls;
    // findChildren is recursive, so controls nested in frames and group boxes are included.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The Tab policy catches most controls; the casts also take in buttons, text fields and
        // combo boxes whatever their policy, plus the drawing surface and picture boxes that only
        // act on the mouse.
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<DoodleSurface*>(w) ||
                             qobject_cast<PictureBox*>(w);
        // isVisible is false when any ancestor is hidden, so controls belonging to an option that
        // was not chosen are left out.
        if (control && w->isVisible() && !partOfCompound(w, form)) controls.append(w);
    }
    return controls;
}

QString describe(const QWidget* w) {
    // Used in failure messages, for example "QPushButton Command1".
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

void makeActive(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    // When this check fails, QVERIFY2 returns only from this helper, but the test is still
    // recorded as failed.
    QVERIFY2(w->hasFocus(), qPrintable(describe(w)));
}

template <class Form> Form* openReading(Shell& shell, const char* item) {
    // qobject_cast gives null if the menu item opened a form of another class.
    return qobject_cast<Form*>(shell.open(QLatin1String(item)));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlHasAGermanName_data();
    void everyControlHasAGermanName();
    // Runs over the same windows and options as the naming test.
    void tabReachesEveryControl_data() { everyControlHasAGermanName_data(); }
    void tabReachesEveryControl();
    void keysPressCommandButtons_data();
    void keysPressCommandButtons();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void everyMenuHasItsOwnAccessKey();
    void patternChosenWithoutTheMouse_data();
    void patternChosenWithoutTheMouse();
    void clickOnTheChosenPatternReadsItAgain();
    void tilesTurnFromTheKeyboard();
    void tilesFollowTheirPlacesInTheKeyboardOrder();
    void shuffleAreaFromTheKeyboard();
};

void TestAccessibility::everyControlHasAGermanName_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("option");    // chosen first, so that the controls it shows are walked too
    QTest::addColumn<QStringList>("names"); // some of the names the window must show
    // clang-format off
    QTest::newRow("Herzlich willkommen") << QString() << QString() << QStringList{"Schließen"};
    // The first column is the object name of the menu action, and the last lists names that must
    // appear among the controls; other names may appear too.
    QTest::newRow("Einzelkarte") << "karte12" << QString() << QStringList{"Kartenbild", "Kartentext"};
    QTest::newRow("Quintara Kombinationen") << "kombi_baer" << QString()
        << QStringList{"Kartenbild", "Kombinationen", "Suchbegriff", "Suchen"};
    QTest::newRow("3 Karten") << "lege1" << QString()
        << QStringList{"Kartentext", "Karten mischen", "Karte, verdeckt"};
    QTest::newRow("Kleines Kreuz") << "kleineskreuz" << QString()
        << QStringList{"Kartentext", "Karten mischen", "Karte, verdeckt", "Zweifel", "Beschriftung unten",
                       "Beschriftung links", "Beschriftung rechts", "Beschriftung oben"};
    // On this platform Qt names a combo box by the text it shows.
    QTest::newRow("Große Tafel") << "tafel" << "Opt_9karten"
        << QStringList{"Kartentext", "Kombinationstext", "Kombiliste (Nachbarkarte)", "Notizbuch", "Thema",
                       "Kombitext speichern erlauben", "Frau", "Mann", "7er Weg", "Beschriftung der oberen Reihe",
                       "Karten mischen", "Karte, verdeckt"};
    QTest::newRow("Tageskarte") << "tageskarte" << QString()
        << QStringList{"Malfläche", "Tageskarte öffnen", "Tagebuch", "Passwort", "Öffnen", "Speichern",
                       "Datum/Uhrzeit", "Schließen"};
    // clang-format on
}

void TestAccessibility::everyControlHasAGermanName() {
    QFETCH(QString, item);
    QFETCH(QString, option);
    QFETCH(QStringList, names);
    Shell shell;
    // With an empty item the welcome window that the shell opens at start is used.
    QWidget* form = shell.open(item, option);
    QVERIFY(form);
    // The form's parent is the scroll area's viewport, and the viewport's parent is the scroll
    // area, whose accessible name must equal the window title.
    QCOMPARE(nameOf(form->parentWidget()->parentWidget()), form->windowTitle()); // its scroll area

    QStringList found;
    for (QWidget* w : controlsOf(form)) {
        const QString name = nameOf(w);
        // The name is trimmed so that a name made only of blanks counts as missing.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(describe(w) + QStringLiteral(" has no name")));
        found << name;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(describe(w)));
        // A focused push button with autoDefault set is clicked by Return or Enter.
        if (auto* button = qobject_cast<QPushButton*>(w))
            QVERIFY2(button->autoDefault(), qPrintable(describe(w) + QStringLiteral(" ignores Enter")));
        if (auto* tile = qobject_cast<TileWidget*>(w)) {
            // Face down a tile tells at most the place it lies on.
            QVERIFY2(name == QStringLiteral("Karte, verdeckt") || name.startsWith(QStringLiteral("Karte, verdeckt, Platz ")),
                     qPrintable(name));
            // The description is checked as well as the name, so that a face-down tile gives away
            // no card name, compared case-insensitively for each card from 1 to cardCount.
            const QString told = name + QLatin1Char(' ') + accessible(tile)->text(QAccessible::Description);
            for (int n = 1; n <= CardCatalogue::cardCount; ++n)
                QVERIFY2(!told.contains(CardCatalogue::card(n).displayName, Qt::CaseInsensitive),
                         qPrintable(told));
        }
    }
    for (const QString& name : names)
        QVERIFY2(found.contains(name), qPrintable(name));
}

void TestAccessibility::tabReachesEveryControl() {
    QFETCH(QString, item);
    QFETCH(QString, option);
    Shell shell;
    QWidget* form = shell.open(item, option);
    QList<QWidget*> stops;
    for (QWidget* w : controlsOf(form))
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) stops << w;
    QVERIFY(!stops.isEmpty());
    // Round the window twice; a control that keeps the Tab key to itself ends the round early.
    makeActive(stops.first());
    QSet<QWidget*> reached;
    // Twice the number of stops, recording before each press; with 6 stops that makes 12 presses.
    for (int i = 0; i < 2 * stops.size(); ++i) {
        // The focused widget and its ancestors below the form are recorded, so a control focused
        // through an inner part, such as a combo box's line edit, counts as reached.
        for (QWidget* w = QApplication::focusWidget(); w && w != form; w = w->parentWidget())
            reached.insert(w);
        // If a control keeps the Tab key for itself, focus stays put and the remaining presses add
        // nothing new.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Tab stops once in a group of option buttons; the arrow keys lead on to the others.
    const auto groupOf = [](QWidget* w) -> QObject* {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (!option) return w;
        // An option without a QButtonGroup is grouped by its parent widget, the grouping Qt's
        // auto-exclusive option buttons use; any other widget is a group of its own.
        return option->group() ? static_cast<QObject*>(option->group()) : option->parentWidget();
    };
    QSet<QObject*> reachedGroups;
    for (QWidget* w : std::as_const(reached))
        reachedGroups.insert(groupOf(w));
    // One reached option therefore covers all of its siblings.
    for (QWidget* w : stops)
        QVERIFY2(reachedGroups.contains(groupOf(w)), qPrintable(describe(w)));
}

void TestAccessibility::keysPressCommandButtons_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // clang-format off
    const struct { const char* row; const char* item; const char* button; } buttons[] = {
        {"Schließen", "", "Command1"},
        {"Suchen", "kombi_baer", "Com_suchen"},
        {"Editor löschen", "tafel", "Command1"},
        {"Lilie", "tageskarte", "Label_button"},
        {"Datum/Uhrzeit", "tageskarte", "Com_datum"},
    };
    // clang-format on
    for (const auto& [key, keyName] : {std::pair(Qt::Key_Return, "Return"), std::pair(Qt::Key_Enter, "Enter"),
                                       std::pair(Qt::Key_Space, "Space")})
        for (const auto& b : buttons)
            QTest::addRow("%s, %s", b.row, keyName) << b.item << b.button << int(key);
}

void TestAccessibility::keysPressCommandButtons() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(int, key);
    Shell shell;
    QWidget* form = shell.open(item);
    auto* target = form->findChild<QPushButton*>(button);
    QVERIFY(target);
    // Reached with Tab from the control before it.
    QWidget* before = target->previousInFocusChain();
    // Steps back through the focus chain to the nearest widget that Tab can actually focus.
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled() || !before->isVisible())
        before = before->previousInFocusChain();
    makeActive(before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from that widget must land exactly on the target, which checks the tab order as well as
    // the focus policy.
    QCOMPARE(QApplication::focusWidget(), target);
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key));
    // Exactly one click per key press, so no double activation on press and release.
    QCOMPARE(clicked.size(), 1);
}

void TestAccessibility::menusOpenFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt") << int(Qt::Key_Alt);
}

void TestAccessibility::menusOpenFromTheKeyboard() {
    QFETCH(int, key);
    Shell shell;
    // Key events go to the active window, so the menu bar cannot be reached before it is active.
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    // Starting from an ordinary control in the welcome window, the key must move to the menu bar.
    makeActive(shell.window.introForm()->closeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QMenuBar* bar = shell.window.menuBar();
    // QTRY_COMPARE keeps processing events until the first menu title is highlighted or the
    // timeout ends.
    QTRY_COMPARE(bar->activeAction(), bar->actions().first());
    // Down opens the menu or steps onto its first entry; Return chooses it: "1 - Reiter".
    QMenu* menu = bar->activeAction()->menu();
    // Depending on the style, the menu may already be open after the key; Down then goes to the
    // open menu, and otherwise to the bar to open it.
    QTest::keyClick(menu->isVisible() ? static_cast<QWidget*>(menu) : bar, Qt::Key_Down);
    QTRY_VERIFY(menu->isVisible());
    QTRY_COMPARE(menu->activeAction(), menu->actions().first());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(shell.window.cardViewForm());
    // The first entry opens the card view with card 1's text.
    QCOMPARE(shell.window.cardViewForm()->pane()->fileName(),
             shell.window.content().contentPath(ContentStore::cardTextPath(1)));
}

void TestAccessibility::everyMenuHasItsOwnAccessKey() {
    Shell shell;
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    QMenuBar* bar = shell.window.menuBar();
    QList<QKeySequence> keys;
    for (QAction* entry : bar->actions()) {
        // QKeySequence::mnemonic reads the Alt plus letter marked with "&" in the entry's text,
        // and gives an empty sequence when there is none.
        const QKeySequence key = QKeySequence::mnemonic(entry->text());
        QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
        QVERIFY2(!keys.contains(key), qPrintable(entry->text()));
        keys << key;
        // Focus is set again for each entry, because the previous entry may have opened a window
        // or moved focus.
        makeActive(shell.window.introForm()->closeButton());
        QSignalSpy triggered(entry, &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
        if (QMenu* menu = entry->menu()) {
            QTRY_VERIFY2(menu->isVisible(), qPrintable(entry->text()));
            // Hiding the menu and clearing the active action returns the bar to rest before the
            // next mnemonic.
            menu->hide();
            bar->setActiveAction(nullptr);
        } else {
            // An entry without a menu must trigger exactly once from its key.
            QCOMPARE(triggered.size(), 1);
        }
    }
    // The menu bar must have exactly eight top-level entries, each with a distinct key.
    QCOMPARE(keys.size(), 8);
}

void TestAccessibility::patternChosenWithoutTheMouse_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("downs");      // presses of the arrow key from the selected option
    QTest::addColumn<QString>("chosen"); // Fegefeuer, 7er Weg
    QTest::addColumn<QString>("pane");   // where the pattern's instructions show
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("how");
    // clang-format off
    const struct { const char* item; int downs; const char* chosen; const char* pane; const char* instructions; } windows[] = {
        {"kleineskreuz", 2, "Option3", "text_kleineskreuz", "\\texte\\legemuster-fegefeuer.rtf"},
        {"tafel", 1, "Opt_7weg", "tafeltext", "\\texte\\anleitung-siebener-weg.rtf"},
    };
    // clang-format on
    for (const auto& w : windows)
        for (const char* how : {"toggle", "setChecked", "accessible", "arrow", "space"})
            QTest::addRow("%s, %s", w.item, how)
                << w.item << w.downs << w.chosen << w.pane << w.instructions << how;
}

void TestAccessibility::patternChosenWithoutTheMouse() {
    QFETCH(QString, item);
    QFETCH(int, downs);
    QFETCH(QString, chosen);
    QFETCH(QString, pane);
    QFETCH(QString, instructions);
    QFETCH(QString, how);
    Shell shell;
    QWidget* form = shell.open(item);
    auto* option = form->findChild<QRadioButton*>(chosen);
    if (how == QLatin1String("toggle")) {
        option->toggle();
    } else if (how == QLatin1String("setChecked")) {
        option->setChecked(true);
    } else if (how == QLatin1String("accessible")) {
        // This is the route an assistive tool takes, through the option's toggle action.
        QAccessibleActionInterface* actions = accessible(option)->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    } else if (how == QLatin1String("arrow")) {
        // Tab reaches the selected option of a group; the arrow keys select the next one.
        makeActive(option->group()->checkedButton());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    } else {
        makeActive(option);
        QTest::keyClick(option, Qt::Key_Space);
    }
    QVERIFY(option->isChecked());
    // Choosing a pattern loads its instructions in the pane, through the content store's path for
    // that file.
    QCOMPARE(form->findChild<RichTextView*>(pane)->fileName(),
             shell.window.content().contentPath(instructions));
    if (auto* cross = qobject_cast<Form_kleineskreuz*>(form)) {
        const QStringList captions{"1. Das Problem", "2. Ursache", "3. Das hilft, unterstützt",
                                   "4. Sinn des Problems"};
        // Choosing the pattern also replaces all four caption boxes with its own captions.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(cross->captionBox(i)->toPlainText(), captions[i - 1]);
    }
}

void TestAccessibility::clickOnTheChosenPatternReadsItAgain() {
    Shell shell;
    auto* form = openReading<Form_kleineskreuz>(shell, "kleineskreuz");
    // Option 3 is checked in code first, so that the mouse click below falls on an option that is
    // already checked.
    form->option(3)->setChecked(true); // Beziehung
    form->captionBox(1)->setPlainText(QStringLiteral("selbst getippt"));
    // Turning tile 5 replaces the pattern's instructions in the pane with that card's text.
    form->table().turnTile(5);
    QCOMPARE(form->pane()->fileName(), shell.window.content().contentPath(ContentStore::cardTextPath(5)));
    // Clicking the already checked option must reload the pattern: the typed caption is replaced
    // and the instructions come back.
    QTest::mouseClick(form->option(3), Qt::LeftButton);
    QCOMPARE(form->captionBox(1)->toPlainText(), QStringLiteral("1. Beziehungsthema"));
    QCOMPARE(form->pane()->fileName(),
             shell.window.content().contentPath(QStringLiteral("\\texte\\legemuster-beziehung.rtf")));
    // The footer appears exactly once, so reloading must not append it a second time.
    QCOMPARE(form->pane()->text().count(Product::footer()), 1);
}

void TestAccessibility::tilesTurnFromTheKeyboard() {
    Shell shell;
    auto* form = openReading<Form_kartenlegen>(shell, "lege1");
    TileWidget* tile = form->tile(12);
    makeActive(tile);
    // Return on a focused tile turns it, and its name then tells the card's number and name.
    QTest::keyClick(tile, Qt::Key_Return);
    QCOMPARE(form->table().tile(12).turn, TurnState::Turned);
    QCOMPARE(nameOf(tile), QStringLiteral("Karte 12, Vögel, aufgedeckt"));
    QCOMPARE(form->pane()->fileName(), shell.window.content().contentPath(ContentStore::cardTextPath(12)));

    // An assistive tool presses the tile.
    QAccessibleActionInterface* actions = accessible(form->tile(30))->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->table().tile(30).turn, TurnState::Turned);
    QCOMPARE(nameOf(form->tile(30)), QStringLiteral("Karte 30, Lilie, aufgedeckt"));
    // The Button role is what lets assistive tools offer the press action on a tile.
    QCOMPARE(accessible(form->tile(30))->role(), QAccessible::Button);
}

void TestAccessibility::tilesFollowTheirPlacesInTheKeyboardOrder() {
    Shell shell;
    auto* form = openReading<Form_kleineskreuz>(shell, "kleineskreuz");
    // The second round runs after scatter, so the order is checked again for a new layout.
    for (int round = 0; round < 2; ++round) {
        // Card 1 is laid at the very top, so that it is first whatever the shuffle gave.
        form->table().dropOnSurface(1, 8000, 0);
        // Walks the focus chain from tile 1 while the widgets are tiles; every tile must follow in
        // that run, with tops never decreasing. QTRY_VERIFY retries in case the order is rebuilt
        // only once events run.
        QTRY_VERIFY([&] {
            QList<int> order;
            for (QWidget* w = form->tile(1); qobject_cast<TileWidget*>(w); w = w->nextInFocusChain())
                order << qobject_cast<TileWidget*>(w)->card();
            if (order.size() != CardCatalogue::cardCount) return false;
            for (int i = 1; i < order.size(); ++i)
                if (form->table().tile(order[i - 1]).top > form->table().tile(order[i]).top) return false;
            return true;
        }());
        // No tile comes before tile 1 in the chain, so the run above starts at its true beginning.
        QVERIFY(!qobject_cast<TileWidget*>(form->tile(1)->previousInFocusChain()));
        form->table().scatter();
    }
}

void TestAccessibility::shuffleAreaFromTheKeyboard() {
    Shell shell;
    auto* form = openReading<Form_kartenlegen>(shell, "lege1");
    QWidget* shuffle = form->shuffleArea();
    // Turns cards 3 and 4, shuffles in the given way, and expects both face down again with names
    // that reveal nothing.
    const auto turnTwoAndShuffle = [&](const std::function<void()>& shuffleNow) {
        form->table().turnTile(3);
        form->table().turnTile(4);
        shuffleNow();
        for (int card : {3, 4}) {
            QCOMPARE(form->table().tile(card).turn, TurnState::FaceDown);
            QCOMPARE(nameOf(form->tile(card)), QStringLiteral("Karte, verdeckt"));
        }
    };
    // Focus is given once; the key clicks below are sent to the shuffle area directly.
    makeActive(shuffle);
    turnTwoAndShuffle([&] { QTest::keyClick(shuffle, Qt::Key_Space); });
    turnTwoAndShuffle([&] { QTest::keyClick(shuffle, Qt::Key_Return); });
    turnTwoAndShuffle(
        [&] { accessible(shuffle)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
