/*
 * Tests the tableau form, where the 36 cards are dealt onto numbered places of a 9x4 or 8x4+4 grid
 * kept by a TableauDeal. App fills a fake content store with small card pictures, short texts, two
 * combination texts and instruction RTFs, then opens the tableau form. Its helpers find controls
 * by object name, type into the own-cards field and convert place boxes from twips to window
 * pixels. Tests deal and turn cards, drag them, key in place numbers, read a clicked card, pick
 * the querent, save and reopen a reading, and end the deal. FakeDialogs records the messages shown
 * and hands out file choices queued in advance.
 */
#include "core/cardcatalogue.h"
#include "core/twips.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaudeal.h"
#include "table/tableaugridpanel.h"
#include "table/tableaunotebook.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"
#include "testsupport/mouse.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

// Needed so GridKind can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(GridKind)

using Outcome = Dialogs::FileChoice::Outcome;

namespace {

struct App {
    App() {
        content.writePicture(ContentStore::cardBackPath(), QSize(75, 113));
        for (int n = 1; n <= 36; ++n) {
            content.writePicture(ContentStore::cardPicturePath(ImageSet::Small, n), QSize(100, 151));
            content.write(ContentStore::shortTextPath(n), "Kurztext " + QByteArray::number(n));
        }
        content.write(ContentStore::combinationTextPath(14, 5), "Fuchs und Baum");
        content.write(ContentStore::combinationTextPath(14, 15), "Fuchs und B\xe4r");
        content.writeRtf(QStringLiteral("\\texte\\tafeltext.rtf"), "Tafel");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-9karten.rtf"), "Neun Karten");
        content.writeRtf(QStringLiteral("\\texte\\kombitext.rtf"), "Kombitext");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-editor.rtf"), "Anleitung Editor");
        // The windows at their design size; the zoom has its own test.
        window.setZoomChoice(ZoomChoice(1.0));
        window.resize(1600, 1000);
        window.show();
        window.openTableau();
        form = window.tableauForm();
    }

    // Finds a child of the tableau form by object name. It returns null when no child of type T
    // has that name.
    template <class T = QWidget> T* control(const char* name) const {
        return form->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // The deal is reached through the form's grid panel, so every check sees the grid's current
    // model.
    TableauDeal& deal() const { return form->grid().deal(); }
    // Types the words into the field of "Eigene Karten" and presses Enter.
    void enter(const QString& words) const {
        QLineEdit* field = control<QLineEdit>("Text_eigene_karten");
        field->clear();
        QTest::keyClicks(field, words);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The cards 1 to 36 entered in place order, each in its own house.
    void enterInOwnHouses() const {
        click("Com_eigene_karten");
        QStringList numbers;
        for (int n = 1; n <= 36; ++n) numbers << QString::number(n);
        // Place n gets card n. Later checks rely on this, for example card 14 on place 14 and the
        // querent card 29 on place 29.
        enter(numbers.join(' '));
    }
    // The middle of a tile, in twips.
    QPointF centreOf(int card) const {
        const CardTile& tile = form->table().tile(card);
        // Left/top plus half the size, in the same twips units as placeBox. An exact compare with
        // placeCentre then proves that a card is centred on its place.
        return {tile.left + tile.width / 2, tile.top + tile.height / 2};
    }
    QPointF placeCentre(int place) const { return TableauDeal::placeBox(deal().kind(), place).center(); }
    // The middle of a place in the window's pixels, where the pointer drops a card onto it.
    QPoint placePoint(int place) const {
        const QPointF c = placeCentre(place);
        // Converted to pixels with Twips::point, so Mouse::dragTo can release the card over that
        // place.
        return Twips::point(c.x(), c.y());
    }

    ContentFixture content;
    // A raw pointer is kept for inspection while the window owns the object through the unique_ptr
    // below. It is declared before window because window's initializer uses it.
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
    Form_tafel* form = nullptr;
};

// Clicks the text of the pane where it shows the first link that names the card.
void clickLink(RichTextView* pane, const QString& name) {
    // Walks every fragment of every block and stops at the first anchor fragment whose text equals
    // the name.
    PaneEditor* edit = pane->editor();
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.text() == name) {
                QTextCursor c(edit->document());
                // One character into the anchor, so the cursor rect lies on the link text.
                c.setPosition(f.position() + 1);
                edit->ensureCursorVisible();
                edit->setTextCursor(c);
                edit->ensureCursorVisible();
                // The point 2 px left of the caret falls on the link's first character. The cursor
                // is made visible first so the rect is on screen.
                const QPoint at = edit->cursorRect(c).center() - QPoint(2, 0);
                c.clearSelection();
                edit->setTextCursor(c);
                Mouse::send(edit->viewport(), QEvent::MouseButtonPress, at);
                Mouse::send(edit->viewport(), QEvent::MouseButtonRelease, at);
                return;
            }
        }
    // QFAIL records the failure but returns only from this helper, so the calling test goes on.
    QFAIL(qPrintable(QStringLiteral("no link %1").arg(name)));
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // Returns an empty array when the file cannot be opened, so a contains() check fails instead
    // of reading nothing silently.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTableauDeal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dealAndTurnAll_data();
    void dealAndTurnAll();
    void dropsOntoPlaces();
    void placeNumbersOnTheGrid();
    void readingOfAClickedCard();
    void keyboardDealsTurnsAndFollowsALink();
    void ownCardsEntry();
    void anyCardAsTheQuerent();
    void savedAndOpenedWithTheReading();
    void anotherPatternOrAShuffleEndsTheDeal();
};

void TestTableauDeal::dealAndTurnAll_data() {
    QTest::addColumn<GridKind>("kind");
    QTest::addColumn<QString>("option");
    // Each row pairs the grid kind with the object name of the radio button that selects it.
    QTest::newRow("9x4") << GridKind::NineByFour << "Opt_9x4";
    QTest::newRow("8x4+4") << GridKind::EightByFourPlusFour << "Opt_8x4plus4";
}

void TestTableauDeal::dealAndTurnAll() {
    QFETCH(GridKind, kind);
    QFETCH(QString, option);
    App app;
    const QString before = app.form->shortTextPane()->text();
    app.click(option.toLatin1());
    app.click("Com_auslegen");
    QVERIFY(app.deal().full());
    QCOMPARE(app.deal().kind(), kind);
    QSet<int> cards;
    // Each place holds a face-down card centred on its box, and its place label is visible. The
    // set size of 36 proves that no card was dealt twice.
    for (int place = 1; place <= 36; ++place) {
        const int card = app.deal().layout().cardOn(place);
        cards.insert(card);
        QCOMPARE(app.form->table().tile(card).turn, TurnState::FaceDown);
        QCOMPARE(app.centreOf(card), app.placeCentre(place));
        QVERIFY(app.control(qPrintable(QStringLiteral("platz%1").arg(place)))->isVisible());
    }
    QCOMPARE(cards.size(), 36);

    // All face up where they lie; no card's text is shown by it.
    app.click("Com_aufdecken");
    for (int place = 1; place <= 36; ++place) {
        const int card = app.deal().layout().cardOn(place);
        QCOMPARE(app.form->table().tile(card).turn, TurnState::Turned);
        QCOMPARE(app.centreOf(card), app.placeCentre(place));
    }
    // Turning all leaves the short-text pane as it was and selects no card (0).
    QCOMPARE(app.form->shortTextPane()->text(), before);
    QCOMPARE(app.form->currentCard(), 0);
    // The querent's face has its red strip.
    QCOMPARE(app.form->tile(29)->width(), 100 + Twips::toPixels(100));
}

void TestTableauDeal::dropsOntoPlaces() {
    App app;
    app.click("Com_auslegen");
    const TableauLayout dealt = app.deal().layout();
    const int a = dealt.cardOn(1);
    const int b = dealt.cardOn(12);

    // Onto a taken place: the two change places.
    Mouse::dragTo(app.form->tile(a), app.placePoint(12) + QPoint(20, -30));
    QCOMPARE(app.deal().placeOf(a), 12);
    QCOMPARE(app.deal().placeOf(b), 1);
    QCOMPARE(app.centreOf(a), app.placeCentre(12));
    QCOMPARE(app.centreOf(b), app.placeCentre(1));

    // A double click on a dealt card turns it on its place, without the turn's offset.
    app.form->tile(b)->press();
    QCOMPARE(app.centreOf(b), app.placeCentre(1));
    QCOMPARE(app.form->currentCard(), b);

    // Off the places the card lies where it was dropped, and its place is empty.
    Mouse::dragTo(app.form->tile(a), QPoint(360, 810));
    QCOMPARE(app.deal().placeOf(a), 0);
    QVERIFY(!app.deal().full());
    // Back onto the empty place.
    Mouse::dragTo(app.form->tile(a), app.placePoint(12));
    QCOMPARE(app.deal().placeOf(a), 12);
    QVERIFY(app.deal().full());
}

void TestTableauDeal::placeNumbersOnTheGrid() {
    App app;
    app.click("Com_auslegen");
    const TableauLayout dealt = app.deal().layout();
    const int a = dealt.cardOn(5);
    const int b = dealt.cardOn(1);
    const int c = dealt.cardOn(12);
    TileWidget* tile = app.form->tile(a);
    // "1" lays the card on place 1 at once, "2" within the second makes it place 12; each time the
    // card that lay there takes the card's former place.
    QTest::keyClick(tile, Qt::Key_1);
    QCOMPARE(app.deal().placeOf(a), 1);
    QCOMPARE(app.deal().placeOf(b), 5);
    QTest::keyClick(tile, Qt::Key_2);
    QCOMPARE(app.deal().placeOf(a), 12);
    QCOMPARE(app.deal().placeOf(c), 1);
    QCOMPARE(app.centreOf(a), app.placeCentre(12));
    QCOMPARE(app.centreOf(c), app.placeCentre(1));
    QCOMPARE(app.centreOf(b), app.placeCentre(5));
}

void TestTableauDeal::readingOfAClickedCard() {
    App app;
    app.enterInOwnHouses();
    QVERIFY(app.deal().full());

    // A click on a face-up card: its short text, then its reading.
    Mouse::send(app.form->tile(14), QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse::send(app.form->tile(14), QEvent::MouseButtonRelease, QPoint(10, 10));
    QString text = app.form->shortTextPane()->text();
    // A card outside the querent's reading gets its house and near cards but no "Ferne" line.
    QVERIFY2(text.startsWith(QStringLiteral("Kurztext 14\r\n\r\nHaus: Platz 14, Fuchs: Die Karte liegt in ihrem eigenen Haus.\r\nNähe: Haus, Baum, Wolken, Kind, Bär, Weg, Maus, Herz")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Ferne")));
    QCOMPARE(app.form->currentCard(), 14);
    // One entry for each of the other 35 cards.
    QCOMPARE(app.form->combinationList()->count(), 35);

    // A name leads to the pair's text.
    clickLink(app.form->shortTextPane(), QStringLiteral("Baum"));
    QCOMPARE(app.form->combinationPane()->text(), QStringLiteral("Fuchs und Baum"));
    // The combination file is named after the clicked card, then the linked card: 14-5.
    QVERIFY(app.form->combinationFile().endsWith(QStringLiteral("14-5.txt")));

    // The querent's card is read with the far cards and the corners.
    Mouse::doubleClick(app.form->tile(29));
    text = app.form->shortTextPane()->text();
    QVERIFY(text.contains(QStringLiteral("\r\nFerne: Reiter, Klee, Schiff, Haus, Baum, ")));
    QVERIFY(text.contains(QStringLiteral("\r\nEcken: Reiter, Blumen, Herr, Kreuz")));
}

void TestTableauDeal::keyboardDealsTurnsAndFollowsALink() {
    App app;
    auto* deal = app.control<QPushButton>("Com_auslegen");
    deal->setFocus();
    // Return on the focused deal button deals the cards. Space on the turn button turns them all,
    // checked here on the card of place 36.
    QTest::keyClick(deal, Qt::Key_Return);
    QVERIFY(app.deal().full());
    QTest::keyClick(app.control("Com_aufdecken"), Qt::Key_Space);
    QCOMPARE(app.form->table().tile(app.deal().layout().cardOn(36)).turn, TurnState::Turned);

    app.enterInOwnHouses();
    // Enter on a focused card turns it and shows its reading.
    TileWidget* fox = app.form->tile(14);
    fox->setFocus();
    QTest::keyClick(fox, Qt::Key_Return);
    QCOMPARE(app.form->currentCard(), 14);
    // Ctrl+Enter with the caret on a name follows its link.
    RichTextView* pane = app.form->shortTextPane();
    const int at = pane->text().indexOf(QStringLiteral("Bär"));
    QVERIFY(at > 0);
    // The caret sits one character inside "Bär", so Ctrl+Enter resolves that link.
    pane->setSelStart(at + 1);
    QTest::keyClick(pane->editor()->widget(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(app.form->combinationPane()->text(), QStringLiteral("Fuchs und Bär"));
    QVERIFY(pane->text().contains(QStringLiteral("Bär"))); // nothing was typed into the pane
}

void TestTableauDeal::ownCardsEntry() {
    App app;
    app.click("Opt_8x4plus4");
    app.click("Com_eigene_karten");
    auto* field = app.control<QLineEdit>("Text_eigene_karten");
    auto* label = app.control<QLabel>("Label_platz");
    QVERIFY(field->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Platz 1:"));
    for (int card = 1; card <= 36; ++card) QCOMPARE(app.deal().placeOf(card), 0);

    // Trace: "Herz" puts card 24 on place 1, and "schlue" matches one card, 33, for place 2.
    // "Schl" matches two cards, so a dialog is shown and "Schl 4" stays in the field. The entered
    // cards are turned.
    app.enter(QStringLiteral("Herz, schlue Schl 4"));
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown[0].text,
             QStringLiteral("„Schl“ passt zu mehreren Karten: Schlange, Schlüssel. Bitte mehr Buchstaben eingeben."));
    QCOMPARE(field->text(), QStringLiteral("Schl 4"));
    QCOMPARE(label->text(), QStringLiteral("Platz 3:"));
    QCOMPARE(app.deal().placeOf(24), 1);
    QCOMPARE(app.deal().placeOf(33), 2);
    QCOMPARE(app.form->table().tile(24).turn, TurnState::Turned);
    QCOMPARE(app.centreOf(33), app.placeCentre(2));

    // A card already laid is rejected with a dialog, and the place label stays at 3.
    app.enter(QStringLiteral("Herz"));
    QCOMPARE(app.dialogs->shown.last().text,
             QStringLiteral("Herz liegt schon auf Platz 1. Jede Karte kann nur einmal gelegt werden."));
    QCOMPARE(label->text(), QStringLiteral("Platz 3:"));

    // The other 34 cards in ascending order fill places 3..36, so place 36 gets card 36.
    QStringList rest;
    for (int n = 1; n <= 36; ++n)
        if (n != 24 && n != 33) rest << QString::number(n);
    app.enter(rest.join(' '));
    QVERIFY(app.deal().full());
    QVERIFY(!field->isVisible());
    QCOMPARE(app.deal().kind(), GridKind::EightByFourPlusFour);
    QCOMPARE(app.deal().placeOf(36), 36);
    QCOMPARE(app.centreOf(36), app.placeCentre(36));
    // Only the two earlier dialogs: the last entry adds none.
    QCOMPARE(app.dialogs->shown.size(), 2);
}

void TestTableauDeal::anyCardAsTheQuerent() {
    App app;
    app.enterInOwnHouses();
    // Card 5 is not the querent, so its width is the plain face width.
    const int faceWidth = app.form->tile(5)->width();
    QCOMPARE(app.form->tile(29)->width(), faceWidth + Twips::toPixels(100));
    // The context menu of a card, as the context-menu key brings it up, offers "Als Person wählen".
    TileWidget* tree = app.form->tile(5);
    QString offered;
    // Picks the first action of the active popup, triggers it and closes the menu. If no popup is
    // active when this runs, offered stays empty and the check below fails.
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* action = menu->actions().value(0);
            offered = action ? action->text() : QString();
            if (action) action->trigger();
            menu->close();
        }
    });
    // A Keyboard reason at the tile's centre, as the context-menu key sends it.
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, tree->rect().center());
    QApplication::sendEvent(tree, &fromKeyboard);
    QCOMPARE(offered, QStringLiteral("Als Person wählen"));
    QCOMPARE(app.deal().querent(), 5);
    // The strip moves from card 29 to card 5. The y centre is unchanged, so the strip only widens
    // the tile.
    QCOMPARE(app.form->tile(29)->width(), faceWidth);
    QCOMPARE(app.form->tile(5)->width(), faceWidth + Twips::toPixels(100));
    QCOMPARE(app.centreOf(5).y(), app.placeCentre(5).y());
    Mouse::doubleClick(app.form->tile(5));
    QVERIFY(app.form->shortTextPane()->text().contains(QStringLiteral("Ferne: ")));
    Mouse::doubleClick(app.form->tile(29));
    QVERIFY(!app.form->shortTextPane()->text().contains(QStringLiteral("Ferne: ")));
    // "Mann" makes the Herr the querent again.
    app.form->manOption()->click();
    // The new querent is card 28.
    QCOMPARE(app.deal().querent(), 28);
}

void TestTableauDeal::savedAndOpenedWithTheReading() {
    App app;
    app.click("Com_eigene_karten");
    QStringList numbers;
    // Reversed, so place p holds card 37 - p: card 36 on 1, card 1 on 36.
    for (int n = 36; n >= 1; --n) numbers << QString::number(n);
    app.enter(numbers.join(' '));
    app.form->chooseQuerent(7);
    // Card 1 comes from place 36 onto place 1, which holds card 36, so the two swap.
    Mouse::dragTo(app.form->tile(1), app.placePoint(1)); // Reiter and Kreuz change places
    app.form->notebook().theme()->setText(QStringLiteral("Liebe"));
    app.click("Com_speichern");
    QCOMPARE(app.dialogs->shown.last().icon, Dialogs::Icon::Information);
    const QStringList saved = QDir(app.content.store().readingsFolder()).entryList({QStringLiteral("*.rtf")});
    QCOMPARE(saved.size(), 1);
    const QString file = QDir(app.content.store().readingsFolder()).filePath(saved[0]);
    // The saved RTF carries the grid kind 9x4, the querent 7 and the cards 1 and 35 on places 1
    // and 2.
    QVERIFY(bytesOf(file).contains("{\\*\\quintaratafel 9x4 7 1+ 35+ "));

    // A shuffle, then the reading opened again: the notes and the cards as they were.
    app.click("Label_mischen");
    QVERIFY(!app.deal().inUse());
    // The file choice is queued before the click, so the fake dialog returns it.
    app.dialogs->choices << Dialogs::FileChoice{Outcome::Chosen, file, {}};
    app.click("Com_oeffnen");
    QVERIFY(app.form->notebook().pane()->text().contains(QStringLiteral("Anleitung Editor")));
    QVERIFY(app.deal().full());
    QCOMPARE(app.deal().placeOf(1), 1);
    QCOMPARE(app.deal().placeOf(36), 36);
    // Place 2 still holds 37 - 2 = 35.
    QCOMPARE(app.deal().placeOf(35), 2);
    QCOMPARE(app.deal().querent(), 7);
    QCOMPARE(app.form->table().tile(20).turn, TurnState::Turned);
    // Place 17 holds 37 - 17 = 20, and the card comes back turned on that place.
    QCOMPARE(app.centreOf(20), app.placeCentre(17));

    // A reading without a layout leaves the cards where they lie.
    app.content.writeRtf(QStringLiteral("\\legung\\legung_alt.rtf"), "Alte Legung");
    app.click("Label_mischen");
    app.dialogs->choices << Dialogs::FileChoice{Outcome::Chosen, app.content.path(QStringLiteral("\\legung\\legung_alt.rtf")), {}};
    app.click("Com_oeffnen");
    QVERIFY(app.form->notebook().pane()->text().startsWith(QStringLiteral("Alte Legung")));
    QVERIFY(!app.deal().inUse());
}

void TestTableauDeal::anotherPatternOrAShuffleEndsTheDeal() {
    App app;
    app.click("Com_auslegen");
    // Another pattern ends the deal and hides the grid frame and the place labels. Pattern 0 shows
    // them again.
    app.form->patternOption(1)->click();
    QVERIFY(!app.deal().inUse());
    QVERIFY(!app.control("Frame3")->isVisible());
    QVERIFY(!app.control("platz1")->isVisible());
    app.form->patternOption(0)->click();
    QVERIFY(app.control("Frame3")->isVisible());
    QVERIFY(app.control("platz36")->isVisible());

    // Starting own-cards entry and then shuffling hides the entry field and ends the deal.
    app.click("Com_eigene_karten");
    app.click("Label_mischen");
    QVERIFY(!app.control("Text_eigene_karten")->isVisible());
    QVERIFY(!app.deal().inUse());
}

QTEST_MAIN(TestTableauDeal)
#include "tst_tableaudeal.moc"
