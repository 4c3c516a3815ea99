/*
 * Drives the card-table windows from the keyboard through the real main window. The Shell fixture
 * opens a window by its menu action and pattern option. The tests then send key clicks to tile
 * widgets and check the focus, tile corners in twips and the names a screen reader is told.
 * Announcements records SpokenName output only while an instance lives, so tests call emplace to
 * start a fresh record. One test calls PlaceKeys directly to check how typed digits combine into
 * place numbers, depending on timing and on the number of places.
 */
#include "core/placekeys.h"
#include "host/spokenname.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/cardtable.h"
#include "table/cardtableform.h"
#include "table/form_tafel.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace {

// The shipped content, and a folder of the user's own for anything written.
struct Shell {
    // The window is made active so that setFocus and hasFocus work in the tests.
    Shell()
    {
        window.resize(1366, 768);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Declared before window, so the folder exists when window is built from its path.
    QTemporaryDir userRoot;
    MDIForm1 window{ContentStore(shippedContentRoot(), userRoot.path()), std::make_unique<FakeDialogs>(),
                    std::make_unique<FakeWebOpener>()};

    // Opens a reading window through its menu entry and chooses the option of that name, if any.
    CardTableForm* open(const QString& item, const QString& option)
    {
        // Menu entries and option buttons are found by object name. The new form is the widget
        // inside the scroll area of the active subwindow.
        window.findChild<QAction*>(item)->trigger();
        auto* scroll = qobject_cast<QScrollArea*>(window.area()->activeSubWindow()->widget());
        auto* form = qobject_cast<CardTableForm*>(scroll->widget());
        if (!option.isEmpty())
            form->findChild<QAbstractButton*>(option)->click();
        return form;
    }
};

QPointF corner(const CardTile& tile) { return {tile.left, tile.top}; }

// The names a screen reader hears while it lives, each with its control.
class Announcements {
public:
    Announcements()
    {
        // Each told name is stored with its control. The destructor passes an empty function, so
        // nothing is recorded once this object is gone.
        SpokenName::listen([this](const QWidget& control, const QString& name) { m_told.append({&control, name}); });
    }
    ~Announcements() { SpokenName::listen({}); }
    // Copying is removed because the listener captures this.
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The names told for this control, one for each change.
    QStringList of(const QWidget* control) const
    {
        // Names come back in the order they were told.
        QStringList names;
        for (const auto& [from, name] : m_told)
            if (from == control)
                names << name;
        return names;
    }

private:
    QList<std::pair<const QWidget*, QString>> m_told;
};

void focus(QWidget* w)
{
    // Uses the Tab focus reason, as if the user had tabbed to the tile.
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
}

} // namespace

class TestKeyboardLaying : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void arrowsFocusTheNearestTileThatWay_data();
    void arrowsFocusTheNearestTileThatWay();
    void placeNumberLaysTurnsAndAnnounces_data();
    void placeNumberLaysTurnsAndAnnounces();
    void placeNumbersOfTwoDigits_data();
    void placeNumbersOfTwoDigits();
    void shuffleKeepsTheFocus();
    void combinationPaneTellsItsPair();
};

void TestKeyboardLaying::arrowsFocusTheNearestTileThatWay_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("away"); // a card laid far off first (0: none)
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The tiles lie in six rows of six, card 1 at the top left, 1500 twips apart across, 1800 down.
    // clang-format off
    const struct { const char* row; int from, away, key, to; } moves[] = {
        {"right", 8, 0, Qt::Key_Right, 9},
        {"left", 8, 0, Qt::Key_Left, 7},
        {"up", 8, 0, Qt::Key_Up, 2},
        {"down", 8, 0, Qt::Key_Down, 14},
        {"the next in the row before the nearer ones aslant", 8, 9, Qt::Key_Right, 10},
        {"nothing that way", 1, 0, Qt::Key_Left, 1},
    };
    // clang-format on
    for (const char* item : {"lege1", "kleineskreuz", "tafel"})
        for (const auto& m : moves)
            QTest::addRow("%s, %s", item, m.row) << item << m.from << m.away << m.key << m.to;
}

void TestKeyboardLaying::arrowsFocusTheNearestTileThatWay()
{
    QFETCH(QString, item);
    QFETCH(int, from);
    QFETCH(int, away);
    QFETCH(int, key);
    QFETCH(int, to);
    Shell shell;
    CardTableForm* form = shell.open(item, {});
    // Card n lands at 2000 + 1500 * ((n - 1) % 6) across and 1000 + 1800 * ((n - 1) / 6) down, so
    // card 8 goes to 3500, 2800.
    for (int n = 1; n <= 36; ++n)
        form->table().dropOnSurface(n, 2000 + 1500 * ((n - 1) % 6), 1000 + 1800 * ((n - 1) / 6));
    // With card 9 moved away, card 10 at 6500, 2800 is 3000 from card 8, while card 3 at 5000,
    // 1000 is only about 2343 away. Right still picks card 10 in the same row.
    if (away)
        form->table().dropOnSurface(away, 12000, 11000);
    focus(form->tile(from));
    QTest::keyClick(form->tile(from), Qt::Key(key));
    // When nothing lies that way the focus stays put, as Left from card 1 shows.
    QCOMPARE(QApplication::focusWidget(), form->tile(to));
}

void TestKeyboardLaying::placeNumberLaysTurnsAndAnnounces_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("place");
    QTest::addColumn<QPointF>("drop"); // where a drop on that place has the pointer (twips)
    QTest::addColumn<QPointF>("turn"); // the first turn's offset
    // clang-format off
    const QPointF medium(613, 838), small(187, 287);
    QTest::newRow("3 Karten, 1 Vergangenheit") << "lege1" << "" << 24 << 1 << QPointF(1777.5, 10267.5) << medium;
    QTest::newRow("3 Karten, 3 Zukunft") << "lege1" << "" << 5 << 3 << QPointF(1777.5, 2347.5) << medium;
    QTest::newRow("Kleines Kreuz, 4 oben") << "kleineskreuz" << "" << 7 << 4 << QPointF(3997.5, 1912.5) << medium;
    QTest::newRow("Kleines Kreuz, 1 unten") << "kleineskreuz" << "" << 36 << 1 << QPointF(3997.5, 9352.5) << medium;
    QTest::newRow("Zweifel, 1 links") << "kleineskreuz" << "Option5" << 12 << 1 << QPointF(2662.5, 5632.5) << medium;
    QTest::newRow("Zweifel, 3 unten") << "kleineskreuz" << "Option5" << 12 << 3 << QPointF(3997.5, 9352.5) << medium;
    QTest::newRow("9 Karten, 5 Mitte") << "tafel" << "Opt_9karten" << 29 << 5 << QPointF(4747.5, 4267.5) << small;
    QTest::newRow("9 Karten, 7 oben links") << "tafel" << "Opt_9karten" << 1 << 7 << QPointF(2862.5, 1507.5) << small;
    QTest::newRow("7er Weg, 2 rechts") << "tafel" << "Opt_7weg" << 33 << 2 << QPointF(12427.5, 4387.5) << small;
    // clang-format on
}

void TestKeyboardLaying::placeNumberLaysTurnsAndAnnounces()
{
    QFETCH(QString, item);
    QFETCH(QString, option);
    QFETCH(int, card);
    QFETCH(int, place);
    QFETCH(QPointF, drop);
    QFETCH(QPointF, turn);
    Shell shell;
    CardTableForm* form = shell.open(item, option);
    const TableGeometry& g = form->table().geometry();
    TileWidget* tile = form->tile(card);
    focus(tile);
    // Key_0 plus place gives the digit key, so place 5 sends Key_5; every place used here is a
    // single digit.
    QTest::keyClick(tile, Qt::Key(Qt::Key_0 + place));
    const CardTile& laid = form->table().tile(card);
    // Laying by number puts the tile where a pointer drop on that place would put it, and the
    // focus stays on the tile.
    QCOMPARE(corner(laid), drop - QPointF(g.dropX, g.dropY));
    QCOMPARE(QApplication::focusWidget(), tile);
    QCOMPARE(tile->accessibleName(), QStringLiteral("Karte, verdeckt, Platz %1").arg(place));

    QTextEdit* pane = nullptr;
    // The last text edit whose accessible name starts with Kartentext is taken as the card text
    // pane.
    for (QTextEdit* edit : form->findChildren<QTextEdit*>())
        if (edit->accessibleName().startsWith(QStringLiteral("Kartentext")))
            pane = edit;
    QVERIFY(pane);
    // Recording starts only now, so the laying above is not counted.
    std::optional<Announcements> told(std::in_place);
    QTest::keyClick(tile, Qt::Key_Return);
    QCOMPARE(laid.turn, TurnState::Turned);
    QCOMPARE(corner(laid), drop - QPointF(g.dropX, g.dropY) - turn);
    QCOMPARE(QApplication::focusWidget(), tile);
    // A screen reader hears the card with its place once, and once which card the pane now shows.
    const QString turned = tile->accessibleName();
    QVERIFY2(turned.startsWith(QStringLiteral("Karte %1, ").arg(card)), qPrintable(turned));
    QVERIFY2(turned.endsWith(QStringLiteral(", aufgedeckt, Platz %1").arg(place)), qPrintable(turned));
    QCOMPARE(told->of(tile), QStringList{turned});
    // The pane's name repeats the first two comma-separated parts of the tile's name, starting
    // with the card number.
    const QString shown = QStringLiteral("Kartentext, ") + turned.section(QStringLiteral(", "), 0, 1);
    QCOMPARE(pane->accessibleName(), shown);
    QCOMPARE(told->of(pane), QStringList{shown});

    // emplace destroys the old recorder, which clears the listener, before the new one registers,
    // so only names from the next turn are kept.
    told.emplace();
    QTest::keyClick(tile, Qt::Key_Space); // turned again: the offset only once, nothing new to hear
    QCOMPARE(corner(laid), drop - QPointF(g.dropX, g.dropY) - turn);
    QCOMPARE(told->of(tile), QStringList());
    QCOMPARE(told->of(pane), QStringList());
}

void TestKeyboardLaying::placeNumbersOfTwoDigits_data()
{
    QTest::addColumn<int>("count"); // places of the pattern
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QList<int>>("msecs"); // when each digit is typed
    QTest::addColumn<QList<int>>("places"); // the place named after each digit (0: none)
    QTest::newRow("one digit") << 9 << QList<int>{3} << QList<int>{0} << QList<int>{3};
    QTest::newRow("nine places: each digit alone") << 9 << QList<int>{1, 2} << QList<int>{0, 100} << QList<int>{1, 2};
    // Typed within 999 ms, the second digit joins the first, so 1 then 2 names 12. At 1000 ms the
    // 2 stands alone.
    QTest::newRow("36 places: 1 2 within a second") << 36 << QList<int>{1, 2} << QList<int>{0, 999}
                                                    << QList<int>{1, 12};
    QTest::newRow("36 places: 1 2 a second apart") << 36 << QList<int>{1, 2} << QList<int>{0, 1000}
                                                   << QList<int>{1, 2};
    // 37 exceeds the 36 places, so the 7 names a place on its own.
    QTest::newRow("36 places: 3 7 is too far") << 36 << QList<int>{3, 7} << QList<int>{0, 10} << QList<int>{3, 7};
    // After 1 then 0 name 10, the next digit starts afresh instead of extending 10.
    QTest::newRow("36 places: 1 0, then 3") << 36 << QList<int>{1, 0, 3} << QList<int>{0, 10, 20}
                                            << QList<int>{1, 10, 3};
    // A 0 on its own names nothing, and the 5 after it stands alone.
    QTest::newRow("0 alone names none") << 36 << QList<int>{0, 5} << QList<int>{0, 10} << QList<int>{0, 5};
    // With no places, no digit names anything.
    QTest::newRow("no places") << 0 << QList<int>{1} << QList<int>{0} << QList<int>{0};
}

void TestKeyboardLaying::placeNumbersOfTwoDigits()
{
    QFETCH(int, count);
    QFETCH(QList<int>, digits);
    QFETCH(QList<int>, msecs);
    QFETCH(QList<int>, places);
    PlaceKeys keys;
    QList<int> named;
    for (qsizetype i = 0; i < digits.size(); ++i)
        named << keys.type(digits[i], 5000 + msecs[i], count);
    QCOMPARE(named, places);
}

void TestKeyboardLaying::shuffleKeepsTheFocus()
{
    Shell shell;
    CardTableForm* form = shell.open(QStringLiteral("lege1"), {});
    TileWidget* tile = form->tile(3);
    focus(tile);
    // Key 1 lays card 3 at place 1, Return turns it, and M shuffles the table.
    QTest::keyClick(tile, Qt::Key_1);
    QTest::keyClick(tile, Qt::Key_Return);
    QTest::keyClick(tile, Qt::Key_M);
    QCOMPARE(form->table().tile(3).turn, TurnState::FaceDown);
    QCOMPARE(QApplication::focusWidget(), tile);
    // 6100 is the lowest left a three-card scatter gives, reached when every draw is 0.
    QVERIFY(form->table().tile(3).left >= 6100); // back in the scatter range
}

void TestKeyboardLaying::combinationPaneTellsItsPair()
{
    Shell shell;
    auto* form = qobject_cast<Form_tafel*>(shell.open(QStringLiteral("tafel"), {}));
    form->table().turnTile(3);
    QWidget* pane = form->combinationPane()->findChild<QTextEdit*>();
    std::optional<Announcements> told(std::in_place);
    // Showing a pair announces the pane's new name once, with both cards in it.
    form->showPair(3, 24);
    const QString pair = QStringLiteral("Kombinationstext, Karte 3, Schiff und Karte 24, Herz");
    QCOMPARE(told->of(pane), QStringList{pair});
    form->showPair(3, 24); // the same text again: nothing new to hear
    QCOMPARE(told->of(pane), QStringList{pair});
    // Another pattern: the pane shows its introduction again, and says no pair.
    form->patternOption(1)->click();
    // The record holds both names in order: the pair, then the name without any pair.
    QCOMPARE(told->of(pane), (QStringList{pair, QStringLiteral("Kombinationstext")}));
}

QTEST_MAIN(TestKeyboardLaying)
#include "tst_keyboardlaying.moc"
