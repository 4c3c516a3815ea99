/*
 * Drives the tableau window end to end through Qt Test. Each test builds an App fixture that fills
 * a content store with pictures and texts, fixes the clock and shows the main window with fake
 * dialogs; it then opens the tableau form and acts on it by mouse, keys or the table's own
 * operations. The helpers in the anonymous namespace lay and turn cards, pick combo entries
 * through the real popup, read character formats and read files back as bytes. FakeDialogs records
 * every dialog shown and replays scripted choices and answers, so tests check both the panes and
 * the dialog traffic. The last test instead drives the real Qt file dialog under a German locale,
 * answering it from a polling timer.
 */
#include "core/clock.h"
#include "core/combinationlist.h"
#include "core/product.h"
#include "host/germanlocale.h"
#include "host/qtdialogs.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"
#include "testsupport/mouse.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using Outcome = Dialogs::FileChoice::Outcome;

namespace {

// A fixed moment for the clock source, so the stamp the notebook inserts and the saved reading's
// file name come out the same on every run.
const QDateTime christmasEvening(QDate(2024, 12, 24), QTime(18, 5));
// The marker line the insert commands leave in the notebook; insertCommands selects it with its
// line break and expects a new one at the end.
const QString marker = QStringLiteral("***Hier markieren und einfügen***");
// Object names of the seven-card marks; all are hidden after opening and visible only while
// pattern 2 is chosen.
const QStringList sevenMarks{"sieben_01", "sieben_02", "sieben_03", "sieben_04",
                             "sieben_05", "sieben_06", "sieben_07"};
// Object names of the nine-card outlines and caption boxes, visible only for pattern 1;
// dropsOverTheMarks uses rahmen2 as an outline and neunkarten2 as a caption box.
const QStringList nineMarks{"rahmen1", "rahmen2", "rahmen3", "neunkarten1", "neunkarten2", "neunkarten3"};

// Owns one running application per test: the content files, the fake dialogs and the maximised
// main window.
struct App {
    // missingFace names the card whose small picture is not written. The default 0 matches no
    // card, since cards run from 1 to 36, so then every face is written.
    explicit App(int missingFace = 0) {
        // The body runs after the window member is built, so the clock and the files set here
        // reach the window only when the tableau is opened.
        Clock::setSource([] { return christmasEvening; });
        // The back is 75 by 113 pixels against 100 by 151 for the faces; tests tell face-down
        // tiles from turned ones by these two sizes.
        content.writePicture(ContentStore::cardBackPath(), QSize(75, 113));
        content.writePicture(QStringLiteral("\\grafik\\holz-tafel.jpg"), QSize(40, 30));
        for (int n = 1; n <= 36; ++n) {
            if (n != missingFace)
                content.writePicture(ContentStore::cardPicturePath(ImageSet::Small, n), QSize(100, 151));
            content.write(ContentStore::shortTextPath(n), "Kurztext " + nameBytes(n));
        }
        // Only the pair 12 and 33 gets a text, so choosing 12 with 34 exercises a pair text that
        // cannot be read.
        content.write(ContentStore::combinationTextPath(12, 33), "V\xf6gel und Schl\xfcssel");
        content.writeRtf(QStringLiteral("\\texte\\tafeltext.rtf"), "Tafel");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-9karten.rtf"), "Neun Karten");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-siebener-weg.rtf"), "Siebener Weg");
        content.writeRtf(QStringLiteral("\\texte\\kombitext.rtf"), "Kombitext");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-editor.rtf"), "{\\b Anleitung} Editor");
        // The template the clear button loads; its CRLF line ends are compared verbatim in
        // clearingLoadsTheTemplate.
        content.write(QStringLiteral("\\texte\\vorlage-legung.txt"), "Thema:\r\n\r\nDatum:\r\n");
        // The windows at their design size; the zoom has its own test.
        window.setZoomChoice(ZoomChoice(1.0));
        // Resized and shown so clicks, drags and grabs act on real on-screen widgets, and the
        // pixel spots the tests use lie inside the form.
        window.resize(1600, 1000);
        window.show();
    }
    // Empties the source when the fixture goes, so the fixed moment does not outlive the test.
    ~App() { Clock::setSource({}); }

    // A name in Windows-1252 for the short texts; card 12 with its umlaut.
    static QByteArray nameBytes(int n) { return n == 12 ? QByteArray("V\xf6gel") : QByteArray::number(n); }

    // Later calls return the same form rather than a new one, as
    // openingAgainShowsTheInstructionsAndKeepsTheReading checks.
    Form_tafel* open() {
        window.openTableau();
        return window.tableauForm();
    }
    // Finds a tableau control by object name through tableauForm(), so it is only used after
    // open(); findChild gives null for an unknown name.
    template <class T = QWidget> T* control(const char* name) const {
        return window.tableauForm()->findChild<T*>(QLatin1String(name));
    }
    // QTest::mouseClick with no position clicks the widget's centre.
    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    ContentFixture content;
    // The window takes ownership at construction; App keeps this pointer to script choices and
    // answers and to read what was shown.
    FakeDialogs* dialogs = new FakeDialogs;
    // Declared after content and dialogs so both exist when it is built; being destroyed first, it
    // also deletes the fake dialogs.
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
};

// Lays the card on a free spot above the scattered deck and turns it, as the table's operations do
// for a drag and a double click.
void turn(Form_tafel* form, int card, QPoint spot = QPoint(600, 150)) {
    // Pixel spots become table coordinates at 15 units per pixel, so the default (600, 150) lands
    // at (9000, 2250).
    form->table().dropOnSurface(card, spot.x() * 15.0, spot.y() * 15.0);
    // Turning right after the drop mirrors a double click on a laid card; querentStrip calls this
    // three times on one card to see repeated turns keep the size.
    form->table().turnTile(card);
}

// Chooses the list's entry with the mouse, in the list that drops down.
void choose(QComboBox* list, const QString& label) {
    // A missing label fails the test here; QVERIFY only returns from this helper, so the caller's
    // later checks still run.
    const int row = list->findText(label);
    QVERIFY(row >= 0);
    list->showPopup();
    QAbstractItemView* view = list->view();
    // QTRY_VERIFY keeps the event loop running until the view shows, up to its timeout, so the
    // click never lands on a hidden popup.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling first brings a row below the visible part into view, so visualRect gives a point
    // inside the viewport.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // Waiting for the popup to close lets the combo's activation finish before the caller checks
    // the panes.
    QTRY_VERIFY(!view->isVisible());
}

// A cursor's charFormat is that of the character before its position, so the position is moved one
// on to read the character at documentPosition itself; 0 reads the first character. The const_cast
// is only for QTextCursor's constructor; the cursor just reads.
QTextCharFormat formatAt(const RichTextView* pane, int documentPosition) {
    QTextCursor c(const_cast<QTextDocument*>(pane->document()));
    c.setPosition(documentPosition + 1);
    return c.charFormat();
}

// What the tableau's presets give every character.
void verifyPreset(const RichTextView* pane) {
    // Only the first character and the first block are checked, so the preset is proven for the
    // start of the pane.
    const QTextCharFormat f = formatAt(pane, 0);
    QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    QCOMPARE(f.fontPointSize(), 11.0);
    QCOMPARE(f.foreground().color(), QColor(25, 25, 25));
    const QTextBlockFormat b = pane->document()->begin().blockFormat();
    QCOMPARE(b.leftMargin(), 10.0);
    QCOMPARE(b.rightMargin(), 10.0);
    // The selection must be collapsed at the very start, so an insert after loading goes to the
    // top.
    QCOMPARE(pane->selStart(), 0);
    QCOMPARE(pane->selLength(), 0);
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every slot except the last builds a fresh App; each _data slot feeds rows to the slot of the
// same name without the suffix.
class TestTableauWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithItsInstructionsAndTheDeckScattered();
    void querentStrip_data();
    void querentStrip();
    void querentChoiceActsOnTheNextTurn();
    void turnShowsTheShortTextAndFillsTheList();
    void choosingAnEntryLoadsThePairText();
    void typingIntoTheListLoadsNothing();
    void patternChoices_data();
    void patternChoices();
    void choosingTheChosenPatternAgainKeepsTheNotes();
    void shuffleKeepsPanesAndList();
    void openingAgainShowsTheInstructionsAndKeepsTheReading();
    void dropsOverTheMarks();
    void insertCommands();
    void clearingLoadsTheTemplate();
    void savedReadingOpensWithTextAndFormats();
    void openingKeepsTheNotesUntilAReadingIsLoaded_data();
    void openingKeepsTheNotesUntilAReadingIsLoaded();
    void savingACorrectedCombinationText();
    void fileDialogSpeaksGermanAndStartsInTheReadings();
};

void TestTableauWindow::opensWithItsInstructionsAndTheDeckScattered() {
    App app;
    // Opens through the menu action named tafel, the user's route, where the other tests call
    // App::open.
    app.window.findChild<QAction*>(QStringLiteral("tafel"))->trigger();
    Form_tafel* form = app.window.tableauForm();
    QVERIFY(form);
    QVERIFY(app.window.isMaximized());
    QVERIFY(MDIForm1::subWindowOf(form)->isMaximized());
    QCOMPARE(MDIForm1::subWindowOf(form)->windowTitle(), QStringLiteral("Große Tafel"));
    QVERIFY(!form->backgroundPicture().isNull());

    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Tafel"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Kombitext"));
    verifyPreset(form->shortTextPane());
    verifyPreset(form->combinationPane());
    RichTextView* notebook = form->notebook().pane();
    QCOMPARE(notebook->text(), QStringLiteral("Anleitung Editor"));
    verifyPreset(notebook);
    // The editor instructions bring bold markup from their RTF, and the preset sets font, size and
    // colour without removing it.
    QVERIFY(formatAt(notebook, 0).fontWeight() > QFont::Normal); // the notebook keeps its bold

    QVERIFY(form->patternOption(0)->isChecked());
    QVERIFY(form->womanOption()->isChecked());
    for (const QString& name : sevenMarks + nineMarks)
        QVERIFY2(form->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    QCOMPARE(form->combinationList()->count(), 0);
    QCOMPARE(form->combinationList()->currentText(), QStringLiteral("Kombiliste (Nachbarkarte)"));
    QCOMPARE(form->currentCard(), 0);
    QVERIFY(!app.control<QCheckBox>("Check_kombi_speichern")->isChecked());
    QVERIFY(!app.control("Com_kombi_speichern")->isEnabled());
    QCOMPARE(app.control<QLineEdit>("thema")->text(), QStringLiteral("Thema"));
    // Each of the 36 cards starts face down inside the scatter area, 1100 to 16000 units across
    // and 5100 to 11000 down, its widget showing the 75 by 113 back with a cross cursor.
    for (int n = 1; n <= 36; ++n) {
        const CardTile& tile = form->table().tile(n);
        QCOMPARE(tile.turn, TurnState::FaceDown);
        QVERIFY(tile.left >= 1100 && tile.left < 16001);
        QVERIFY(tile.top >= 5100 && tile.top < 11001);
        QCOMPARE(form->tile(n)->size(), QSize(75, 113));
        QCOMPARE(form->tile(n)->cursor().shape(), Qt::CrossCursor);
    }
}

void TestTableauWindow::querentStrip_data() {
    // man picks the Mann option before turning, card is the card turned, strip says whether the
    // red strip is expected, faceMissing leaves that card's picture unwritten.
    QTest::addColumn<bool>("man");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<bool>("faceMissing");
    // The strip appears only when the turned card matches the querent option, 29 with Frau and 28
    // with Mann; a mismatch or any other card shows none.
    QTest::newRow("Dame with Frau") << false << 29 << true << false;
    QTest::newRow("Herr with Mann") << true << 28 << true << false;
    QTest::newRow("Herr with Frau") << false << 28 << false << false;
    QTest::newRow("Dame with Mann") << true << 29 << false << false;
    QTest::newRow("another card") << false << 1 << false << false;
    // The tile keeps the back; the strip is measured from the picture it shows.
    QTest::newRow("Dame's face missing") << false << 29 << true << true;
}

void TestTableauWindow::querentStrip() {
    QFETCH(bool, man);
    QFETCH(int, card);
    QFETCH(bool, strip);
    QFETCH(bool, faceMissing);
    // Passing the card as missingFace removes just its picture; 0 keeps all.
    App app(faceMissing ? card : 0);
    Form_tafel* form = app.open();
    (man ? form->manOption() : form->womanOption())->click();
    const QSize picture = faceMissing ? QSize(75, 113) : QSize(100, 151);
    // The strip adds 100 table units to width and height, shown as 7 more pixels each way: a
    // face's 1500 by 2265 units grow to 1600 by 2365, and 100 by 151 pixels to 107 by 158.
    const double extra = strip ? 100 : 0;
    for (int i = 0; i < 3; ++i) { // turning again never lets the strip grow
        turn(form, card);
        const CardTile& tile = form->table().tile(card);
        QCOMPARE(QSizeF(tile.width, tile.height), QSizeF(picture * 15.0) + QSizeF(extra, extra));
        QCOMPARE(form->tile(card)->size(), strip ? picture + QSize(7, 7) : picture);
    }
    if (strip) {
        QCOMPARE(form->table().tile(card).backColor, QColor(228, 35, 9));
        // Samples 3 pixels right of the picture's edge, inside the 7-pixel strip, to see the strip
        // is painted in the same red as backColor.
        QCOMPARE(form->tile(card)->grab().toImage().pixelColor(picture.width() + 3, 5), QColor(228, 35, 9));
    }
}

void TestTableauWindow::querentChoiceActsOnTheNextTurn() {
    App app;
    Form_tafel* form = app.open();
    turn(form, 29);
    // Under the default Frau option, 29 gets the strip at 107 by 158 and 28 does not.
    QCOMPARE(form->tile(29)->size(), QSize(107, 158));
    turn(form, 28, QPoint(800, 150));
    QCOMPARE(form->tile(28)->size(), QSize(100, 151));
    // Switching to Mann leaves both laid tiles as they are; only the next turn of each card
    // applies the new option.
    QTest::mouseClick(form->manOption(), Qt::LeftButton);
    QVERIFY(form->manOption()->isChecked());
    QCOMPARE(form->tile(29)->size(), QSize(107, 158)); // nothing changes until a turn
    QCOMPARE(form->tile(28)->size(), QSize(100, 151));
    turn(form, 28, QPoint(800, 150));
    turn(form, 29);
    // After turning both again the strip has moved from 29 to 28.
    QCOMPARE(form->tile(28)->size(), QSize(107, 158));
    QCOMPARE(form->tile(29)->size(), QSize(100, 151));
}

void TestTableauWindow::turnShowsTheShortTextAndFillsTheList() {
    App app;
    Form_tafel* form = app.open();
    TileWidget* tile = form->tile(12);
    // The real mouse lays the tile by dragging and turns it by double click, the route turn()
    // takes directly through the table.
    Mouse::dragTo(tile, QPoint(600, 150));
    const CardTile laid = form->table().tile(12);
    Mouse::doubleClick(tile);
    QCOMPARE(form->table().tile(12).turn, TurnState::Turned);
    // Turning swaps the back for the larger face and moves the tile's corner up and left by 187
    // and 287 units.
    QCOMPARE(form->table().tile(12).left, laid.left - 187);
    QCOMPARE(form->table().tile(12).top, laid.top - 287);
    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Kurztext Vögel"));
    verifyPreset(form->shortTextPane());
    QCOMPARE(form->currentCard(), 12);
    QComboBox* list = form->combinationList();
    // The list holds the 35 labels CombinationList::labels(12) gives, in that order, while its
    // edit text shows the neighbour prompt rather than an entry.
    QCOMPARE(list->count(), 35);
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemText(i), CombinationList::labels(12)[i]);
    QCOMPARE(list->currentText(), QStringLiteral("Kombiliste (Nachbarkarten)"));
    // The combination pane keeps its instructions until an entry is chosen.
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Kombitext"));

    // Again: the same text and list, the combination pane keeps its text, the tile stays.
    choose(list, QStringLiteral("Vögel - 33. Schlüssel"));
    // Records the position so the second double click on an already turned tile can be seen not to
    // move it.
    const QPoint place = tile->pos();
    Mouse::doubleClick(tile);
    QCOMPARE(tile->pos(), place);
    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Kurztext Vögel"));
    QCOMPARE(list->count(), 35);
    QCOMPARE(list->currentText(), QStringLiteral("Kombiliste (Nachbarkarten)"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Vögel und Schlüssel"));
}

void TestTableauWindow::choosingAnEntryLoadsThePairText() {
    App app;
    Form_tafel* form = app.open();
    turn(form, 12);
    choose(form->combinationList(), QStringLiteral("Vögel - 33. Schlüssel"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Vögel und Schlüssel"));
    QCOMPARE(form->combinationList()->currentText(), QStringLiteral("Vögel - 33. Schlüssel"));
    // combinationFile holds the path the pane was loaded from; a corrected text is saved back to
    // it in savingACorrectedCombinationText.
    QCOMPARE(form->combinationFile(), app.content.path(QStringLiteral("\\texte\\12-33.txt")));
    verifyPreset(form->combinationPane());

    // A pair text that cannot be read leaves the pane empty, holding no file.
    choose(form->combinationList(), QStringLiteral("Vögel - 34. Fische"));
    QCOMPARE(form->combinationPane()->text(), QString());
    QCOMPARE(form->combinationFile(), QString());
}

void TestTableauWindow::typingIntoTheListLoadsNothing() {
    App app;
    Form_tafel* form = app.open();
    turn(form, 12);
    // The combo is editable, so its line edit takes the typed text.
    QLineEdit* field = form->combinationList()->lineEdit();
    field->clear();
    // Each character goes as a key event carrying only its text, so the umlauts arrive as typed
    // characters without a keyboard layout.
    for (const QChar c : QStringLiteral("Vögel - 33. Schlüssel"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(field->text(), QStringLiteral("Vögel - 33. Schlüssel"));
    // Return in an editable combo can activate or insert the typed text; the pane keeping its
    // instructions and the count staying 35 show neither loads nor adds anything.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Kombitext"));
    QCOMPARE(form->combinationList()->count(), 35);
}

void TestTableauWindow::patternChoices_data() {
    // pattern is the option index clicked, seven and nine the expected visibility of each mark
    // set, instructions the text the short-text pane should then show.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("seven");
    QTest::addColumn<bool>("nine");
    QTest::addColumn<QString>("instructions");
    QTest::newRow("9 Karten") << 1 << false << true << "Neun Karten";
    QTest::newRow("7er Weg") << 2 << true << false << "Siebener Weg";
    // Pattern 0 is already chosen after opening, so the test first switches to pattern 2 for this
    // row, making the click a real change.
    QTest::newRow("Große Tafel") << 0 << false << false << "Tafel";
}

void TestTableauWindow::patternChoices() {
    QFETCH(int, pattern);
    QFETCH(bool, seven);
    QFETCH(bool, nine);
    QFETCH(QString, instructions);
    App app;
    Form_tafel* form = app.open();
    if (pattern == 0) // from another pattern back to the grand tableau
        QTest::mouseClick(form->patternOption(2), Qt::LeftButton);
    // Builds up state a pattern change must keep: Mann, card 5 turned, a chosen pair and the
    // notes.
    QTest::mouseClick(form->manOption(), Qt::LeftButton);
    turn(form, 5);
    choose(form->combinationList(), QStringLiteral("Baum - 4. Haus"));
    const CardTile turned = form->table().tile(5);
    // These notes give way to the editor instructions on a pattern change, unlike a click on the
    // pattern already chosen.
    form->notebook().pane()->setText(QStringLiteral("Meine Notizen"));

    QTest::mouseClick(form->patternOption(pattern), Qt::LeftButton);

    QVERIFY(form->patternOption(pattern)->isChecked());
    for (const QString& name : sevenMarks)
        QCOMPARE(form->findChild<QWidget*>(name)->isVisible(), seven);
    for (const QString& name : nineMarks)
        QCOMPARE(form->findChild<QWidget*>(name)->isVisible(), nine);
    QCOMPARE(form->shortTextPane()->text(), instructions);
    // The combination pane goes back to its instructions, while the list below keeps card 5's
    // entries.
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Kombitext"));
    QCOMPARE(form->notebook().pane()->text(), QStringLiteral("Anleitung Editor"));
    verifyPreset(form->shortTextPane());
    verifyPreset(form->notebook().pane());
    // The table, the card, the list and the querent stay.
    QCOMPARE(form->table().tile(5).left, turned.left);
    QCOMPARE(form->table().tile(5).turn, TurnState::Turned);
    QCOMPARE(form->currentCard(), 5);
    QCOMPARE(form->combinationList()->count(), 35);
    QVERIFY(form->manOption()->isChecked());
}

void TestTableauWindow::choosingTheChosenPatternAgainKeepsTheNotes() {
    App app;
    Form_tafel* form = app.open();
    form->notebook().pane()->setText(QStringLiteral("Meine Notizen"));
    // Clicking the option that is already checked leaves the notes, so only a real change resets
    // the notebook.
    QTest::mouseClick(form->patternOption(0), Qt::LeftButton);
    QVERIFY(form->patternOption(0)->isChecked());
    QCOMPARE(form->notebook().pane()->text(), QStringLiteral("Meine Notizen"));
}

void TestTableauWindow::shuffleKeepsPanesAndList() {
    App app;
    Form_tafel* form = app.open();
    turn(form, 12);
    choose(form->combinationList(), QStringLiteral("Vögel - 33. Schlüssel"));
    // The shuffle area turns card 12 face down at back size again, while both panes, the list and
    // the current card stay as they were.
    QTest::mouseClick(form->shuffleArea(), Qt::LeftButton);
    QCOMPARE(form->table().tile(12).turn, TurnState::FaceDown);
    QCOMPARE(form->tile(12)->size(), QSize(75, 113));
    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Kurztext Vögel"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Vögel und Schlüssel"));
    QCOMPARE(form->combinationList()->count(), 35);
    QCOMPARE(form->currentCard(), 12);
}

void TestTableauWindow::openingAgainShowsTheInstructionsAndKeepsTheReading() {
    App app;
    Form_tafel* form = app.open();
    QTest::mouseClick(form->patternOption(1), Qt::LeftButton);
    turn(form, 12);
    choose(form->combinationList(), QStringLiteral("Vögel - 33. Schlüssel"));
    form->notebook().pane()->setText(QStringLiteral("Meine Notizen"));
    const CardTile turned = form->table().tile(12);

    // The same form comes back; its panes and combinationFile return to the instruction files,
    // while the pattern, notes, table and list stay.
    QCOMPARE(app.open(), form);
    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Tafel"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Kombitext"));
    QCOMPARE(form->combinationFile(), app.content.path(QStringLiteral("\\texte\\kombitext.rtf")));
    verifyPreset(form->shortTextPane());
    QVERIFY(form->patternOption(1)->isChecked());
    QVERIFY(form->findChild<QWidget*>(QStringLiteral("rahmen2"))->isVisible());
    QCOMPARE(form->notebook().pane()->text(), QStringLiteral("Meine Notizen"));
    QCOMPARE(form->table().tile(12).left, turned.left);
    QCOMPARE(form->combinationList()->count(), 35);
}

void TestTableauWindow::dropsOverTheMarks() {
    App app;
    Form_tafel* form = app.open();
    QTest::mouseClick(form->patternOption(1), Qt::LeftButton);
    // Over an outline: the tile lands on the table.
    const QPoint insideBand = form->findChild<QWidget*>(QStringLiteral("rahmen2"))->geometry().center();
    Mouse::dragTo(form->tile(3), insideBand);
    // 562 is half the 1125-unit back width (75 pixels × 15), so the expected left puts the tile's
    // centre under the drop point.
    QCOMPARE(form->table().tile(3).left, insideBand.x() * 15.0 - 562);
    // Over a caption box: nothing happens.
    Mouse::dragTo(form->tile(3),
                  form->findChild<QWidget*>(QStringLiteral("neunkarten2"))->geometry().center());
    // The caption box refuses the drop, so the tile keeps the left it got over the outline.
    QCOMPARE(form->table().tile(3).left, insideBand.x() * 15.0 - 562);
}

void TestTableauWindow::insertCommands() {
    App app;
    Form_tafel* form = app.open();
    turn(form, 12);
    choose(form->combinationList(), QStringLiteral("Vögel - 33. Schlüssel"));
    RichTextView* notebook = form->notebook().pane();
    // The theme field feeds the Com_thema line here and the file name in the save test.
    app.control<QLineEdit>("thema")->setText(QStringLiteral("Beruf"));
    // "Datum" replaces a selection.
    notebook->setText(QStringLiteral("weg"));
    // All three letters are selected, and the expected text shows no trace of them once the stamp
    // is inserted.
    notebook->setSelLength(3);
    // Each click inserts at the caret; together they give the stamp from the fixed clock, the
    // theme, card 12's short text, an empty line and the marker line, all with CRLF ends.
    app.click("Com_datum");
    app.click("Com_thema");
    app.click("Com_haupttext");
    QCOMPARE(notebook->text(), QStringLiteral("24.12.2024 - 18:05\r\nBeruf\r\nKurztext Vögel\r\n\r\n") +
                                   marker + QStringLiteral("\r\n"));
    // The marker line selected and replaced by the combination text, its note line and a new marker.
    notebook->setSelStart(int(notebook->text().indexOf(marker)));
    // marker.size() + 2 takes the marker and its CRLF, so the whole marker line is replaced.
    notebook->setSelLength(int(marker.size()) + 2);
    app.click("Com_kombitext");
    QCOMPARE(notebook->text(), QStringLiteral("24.12.2024 - 18:05\r\nBeruf\r\nKurztext Vögel\r\n\r\n"
                                              "Vögel und Schlüssel\r\n\r\nAnmerkung: \r\n\r\n") +
                                   marker + QStringLiteral("\r\n"));
    // The caret ends after the new marker line, at the end of the text.
    QCOMPARE(notebook->selStart(), notebook->textLength());
    QCOMPARE(form->shortTextPane()->text(), QStringLiteral("Kurztext Vögel"));
    QCOMPARE(form->combinationPane()->text(), QStringLiteral("Vögel und Schlüssel"));
    // None of the four inserts shows a dialog.
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestTableauWindow::clearingLoadsTheTemplate() {
    App app;
    Form_tafel* form = app.open();
    form->notebook().pane()->setText(QStringLiteral("Meine Notizen"));
    // Command1 replaces the notes with the template file without asking, as no dialog is recorded.
    app.click("Command1");
    QCOMPARE(form->notebook().pane()->text(), QStringLiteral("Thema:\r\n\r\nDatum:\r\n"));
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestTableauWindow::savedReadingOpensWithTextAndFormats() {
    App app;
    Form_tafel* form = app.open();
    RichTextView* notebook = form->notebook().pane();
    notebook->setText(QStringLiteral("fett kursiv unterstrichen Grüße"));
    QTextCursor c(notebook->editor()->document());
    // Selects from..to and merges just the one property set by apply, keeping the rest of the
    // range's format.
    const auto format = [&](int from, int to, auto apply) {
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        apply(f);
        c.mergeCharFormat(f);
    };
    // Ranges: 0 to 4 is fett, 5 to 11 kursiv, 12 to 25 unterstrichen; Grüße from 26 on stays
    // plain.
    format(0, 4, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    format(5, 11, [](QTextCharFormat& f) { f.setFontItalic(true); });
    format(12, 25, [](QTextCharFormat& f) { f.setFontUnderline(true); });
    app.control<QLineEdit>("thema")->setText(QStringLiteral("Beruf"));

    // The saved name is built from the theme and the fixed clock; the RTF keeps the formats for
    // the reload below.
    app.click("Com_speichern");
    const QString saved = app.content.path(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"));
    QVERIFY(QFile::exists(saved));
    QVERIFY(bytesOf(saved).startsWith("{\\rtf1"));
    QCOMPARE(app.dialogs->shown.last().title, Product::footer());
    QCOMPARE(notebook->text(), QStringLiteral("fett kursiv unterstrichen Grüße")); // saving changes nothing

    notebook->setText(QStringLiteral("anderes"));
    // One scripted choice picks the saved file, and No to the three-way question lets the load go
    // ahead over the notes.
    app.dialogs->choices = {{Outcome::Chosen, saved, {}}};
    app.dialogs->threeWay = {Dialogs::Answer::No};
    app.click("Com_oeffnen");
    // The reading chosen, the unsaved notes are asked about before it takes their place.
    QCOMPARE(app.dialogs->shown.last().kind, QStringLiteral("askOrCancel"));
    // The chooser is second last, so the question about unsaved notes comes after the file is
    // chosen; the fake records the start folder as the chooser's title and the filter as its text.
    const FakeDialogs::Shown& chooser = app.dialogs->shown[app.dialogs->shown.size() - 2];
    QCOMPARE(chooser.kind, QStringLiteral("openFile"));
    QCOMPARE(chooser.title, app.content.store().readingsFolder());
    QCOMPARE(chooser.text, QStringLiteral("*legung*.rtf"));
    QCOMPARE(notebook->text(), QStringLiteral("fett kursiv unterstrichen Grüße"));
    QVERIFY(formatAt(notebook, 0).fontWeight() > QFont::Normal);
    QVERIFY(formatAt(notebook, 5).fontItalic());
    QVERIFY(formatAt(notebook, 12).fontUnderline());
    // Position 26 is the G of Grüße, outside every formatted range.
    const QTextCharFormat plain = formatAt(notebook, 26);
    QVERIFY(plain.fontWeight() <= QFont::Normal && !plain.fontItalic() && !plain.fontUnderline());
    verifyPreset(notebook);
}

void TestTableauWindow::openingKeepsTheNotesUntilAReadingIsLoaded_data() {
    // outcome is the scripted chooser result as an int, path the chosen path, error the expected
    // start of the error text.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error"); // empty: no message
    QTest::newRow("cancelled") << int(Outcome::Cancelled) << QString() << QString();
    QTest::newRow("the dialog failed") << int(Outcome::Failed) << "/x/legung_a.rtf"
                                       << "kaputt";
    QTest::newRow("the file cannot be read")
        << int(Outcome::Chosen) << "/nirgends/legung_a.rtf"
        << "Die Datei /nirgends/legung_a.rtf kann nicht geöffnet werden.\r\nDie Datei ist nicht vorhanden.";
}

void TestTableauWindow::openingKeepsTheNotesUntilAReadingIsLoaded() {
    QFETCH(int, outcome);
    QFETCH(QString, path);
    QFETCH(QString, error);
    App app;
    Form_tafel* form = app.open();
    form->notebook().pane()->setText(QStringLiteral("Meine Notizen"));
    // The fake gets the error text only for Failed; for a chosen path that does not exist, the
    // window builds the message from the path.
    app.dialogs->choices = {{Outcome(outcome), path, outcome == int(Outcome::Failed) ? error : QString()}};
    app.click("Com_oeffnen");
    QCOMPARE(form->notebook().pane()->text(), QStringLiteral("Meine Notizen"));
    // One dialog is the chooser; a second, when an error is expected, is the error box. The notes
    // stay in every case.
    QCOMPARE(app.dialogs->shown.size(), error.isEmpty() ? 1 : 2);
    if (!error.isEmpty()) {
        QCOMPARE(app.dialogs->shown.last().title, QStringLiteral("Fehler!"));
        QCOMPARE(app.dialogs->shown.last().icon, Dialogs::Icon::Error);
        QVERIFY2(app.dialogs->shown.last().text.startsWith(error),
                 qPrintable(app.dialogs->shown.last().text));
    }
}

void TestTableauWindow::savingACorrectedCombinationText() {
    App app;
    Form_tafel* form = app.open();
    auto* check = app.control<QCheckBox>("Check_kombi_speichern");
    QWidget* save = app.control("Com_kombi_speichern");
    // Three clicks, on, off and on again; the save button follows the check box.
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!save->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);

    // After the window opened the pane holds the instructions: nothing is asked or written.
    app.click("Com_kombi_speichern");
    // Only an inform message appears, no question, and kombitext.rtf still starts as RTF, so it
    // was not overwritten.
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown.last().kind, QStringLiteral("inform"));
    QCOMPARE(bytesOf(app.content.path(QStringLiteral("\\texte\\kombitext.rtf"))).left(5),
             QByteArray("{\\rtf"));

    turn(form, 12);
    choose(form->combinationList(), QStringLiteral("Vögel - 33. Schlüssel"));
    form->combinationPane()->setText(QStringLiteral("Vögel, berichtigt"));
    // Confirms the save question the next click raises.
    app.dialogs->answers = {true};
    app.click("Com_kombi_speichern");
    const QString pairText = app.content.path(QStringLiteral("\\texte\\12-33.txt"));
    // The pair text is written in the same single-byte encoding as App's texts, with a CRLF
    // ending.
    QCOMPARE(bytesOf(pairText), QByteArray("V\xf6gel, berichtigt\r\n"));
    QCOMPARE(app.dialogs->shown.last().text,
             QStringLiteral("Der Kombitext ") + pairText + QStringLiteral(" wurde gespeichert"));
    // Saving keeps the box ticked and the button enabled.
    QVERIFY(check->isChecked() && save->isEnabled());

    // A pair text that could not be loaded: the pane holds no file, the earlier pair stays as it is.
    choose(form->combinationList(), QStringLiteral("Vögel - 34. Fische"));
    form->combinationPane()->setText(QStringLiteral("falsch"));
    app.dialogs->shown.clear();
    app.dialogs->answers = {true};
    app.click("Com_kombi_speichern");
    // Only the refusal is shown, no question, though an answer was scripted.
    QCOMPARE(app.dialogs->shown.size(), 1);
    QVERIFY(app.dialogs->shown.last().text.startsWith(QStringLiteral("Es ist kein Kombitext geladen")));
    QCOMPARE(bytesOf(pairText), QByteArray("V\xf6gel, berichtigt\r\n"));
}

void TestTableauWindow::fileDialogSpeaksGermanAndStartsInTheReadings() {
    // Must succeed, as the German captions checked below come from it.
    QVERIFY(GermanLocale::install());
    ContentFixture content;
    content.writeRtf(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"), "x");
    const QString folder = content.path(QStringLiteral("\\legung\\"));
    const QString file = content.path(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"));
    // The real dialogs with no parent; openFile runs the file dialog modally, so the answering
    // timer must be started before each call.
    QtDialogs dialogs(nullptr);
    // Acts on the dialog once it shows, again at each tick until the act reports it done; after five
    // seconds the dialog is cancelled, so that a failing test ends.
    const auto answer = [](std::function<bool(QFileDialog*)> act) {
        auto* timer = new QTimer;
        auto* deadline = new QDeadlineTimer(5000);
        // The timer is the context object, so the connection ends with the timer; the deadline is
        // shared by pointer and deleted with it.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, act] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                // Skips other top-level windows and hidden dialogs; only the first visible file
                // dialog is handled each tick.
                if (!dialog || !dialog->isVisible()) continue;
                const bool expired = deadline->hasExpired();
                if (expired) dialog->reject();
                if (expired || act(dialog)) {
                    // deleteLater rather than delete, because this slot runs inside the timer's
                    // own signal.
                    timer->deleteLater();
                    delete deadline;
                }
                return;
            }
        });
        timer->start(10);
    };

    // What the dialog shows is compared once it has closed.
    QString title, directory, cancel;
    QStringList filters;
    bool qtDialog = false;
    answer([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        // DontUseNativeDialog means Qt's widget dialog, whose button box the lookups here and
        // below find.
        qtDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        dialog->reject();
        return true;
    });
    // The handler rejects the dialog, so openFile reports Cancelled.
    QCOMPARE(dialogs.openFile(folder, QStringLiteral("*legung*.rtf")).outcome, Outcome::Cancelled);
    QCOMPARE(title, QStringLiteral("Datei öffnen"));
    QVERIFY(qtDialog);
    QCOMPARE(directory, QDir(folder).absolutePath());
    QCOMPARE(filters, QStringList{QStringLiteral("*legung*.rtf")});
    // The ampersand only marks the mnemonic and is removed before comparing.
    QCOMPARE(cancel.remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));

    // The file is chosen, again at each tick, until the dialog has listed its folder and takes it.
    // The dialog writes the name only into a field the user is not typing in.
    answer([&](QFileDialog* dialog) {
        if (QWidget* typing = dialog->focusWidget()) typing->clearFocus();
        dialog->selectFile(file);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
        // Returns false while the dialog stays open, for example before its folder is listed, so
        // the next tick selects and clicks again.
        return !dialog->isVisible();
    });
    const Dialogs::FileChoice chosen = dialogs.openFile(folder, QStringLiteral("*legung*.rtf"));
    QCOMPARE(chosen.outcome, Outcome::Chosen);
    QCOMPARE(chosen.path, file);
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTableauWindow)
#include "tst_tableauwindow.moc"
