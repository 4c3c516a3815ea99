/*
 * Drives the daily card window inside the main MDI window, with fake dialogs that record every
 * message and return scripted answers, a random source fed with scripted values, and content
 * written into a temporary fixture. The drawing tests press, move and release the mouse or the
 * keys on the doodle surfaces and check which card number a release draws, how much was inked and
 * how many random values were used. The diary tests go through the DiaryPanel: password check,
 * locked and open states, saving as Windows-1252 text, the date stamp, the close question and the
 * question when another program changed the file.
 */
#include "core/cp1252.h"
#include "core/dailynumber.h"
#include "core/diaryfiles.h"
#include "core/product.h"
#include "core/randomsource.h"
#include "daily/diarypanel.h"
#include "daily/doodlesurface.h"
#include "daily/form_tageskarte.h"
#include "host/picturebox.h"
#include "richtext/richtextview.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// The stored diary ends with CR LF, which the pane does not show.
const QByteArray storedDiary = "13.12.2026 - 10:00\r\nWillkommen im Tagebuch!\r\n";
// What the pane shows of it: saving adds the closing line end again.
const QString shownDiary = QStringLiteral("13.12.2026 - 10:00\r\nWillkommen im Tagebuch!");
// The text the pane shows while the diary is locked.
const QString notice = QStringLiteral("Kein Zugriff ohne Passwort");

struct App {
    // The default password file opens the diary; rows pass other bytes to keep it locked.
    explicit App(const QByteArray& password = "lichtbar\r\n")
    {
        content.write(DiaryFiles::passwordPath, password);
        content.write(DiaryFiles::diaryPath, storedDiary);
        // Only cards 1 and 9 get a picture and a daily text; the picture is 100 + n wide so a
        // view's picture size tells which card it shows.
        for (int n : {1, 9}) {
            content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, n), QSize(100 + n, 150));
            content.writeRtf(ContentStore::dailyTextPath(n), "Tagestext " + QByteArray::number(n));
        }
        // The windows at their design size; the zoom has its own test.
        window.setZoomChoice(ZoomChoice(1.0));
        // Design size, so the surfaces have the pixel sizes the data rows are written for.
        window.resize(1600, 1000);
        window.show();
    }
    Form_tageskarte* open()
    {
        window.openDailyCard();
        return window.dailyCardForm();
    }
    // Looks the button up by object name in the daily card form; null if that form has none of
    // that name.
    QPushButton* button(const char* name) const
    {
        return window.dailyCardForm()->findChild<QPushButton*>(QLatin1String(name));
    }
    QByteArray storedBytes() const
    {
        QFile file(content.path(DiaryFiles::diaryPath));
        // "(fehlt)" when the file cannot be opened, so a missing diary never compares equal to
        // empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
    }

    ContentFixture content;
    // A raw pointer is kept for inspection while ownership passes to the window below; members are
    // built in declaration order, so content and dialogs exist before the window uses them.
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
};

void send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    // A release holds no button, a move always holds the left one, and a press or double click
    // holds the button given.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove        ? Qt::MouseButtons(Qt::LeftButton)
                                                                     : Qt::MouseButtons(button);
    // For a move the event's own button is NoButton, as for real mouse moves.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press at the first point, a move through every point, release at the last.
void stroke(QWidget* w, const QList<QPointF>& points)
{
    send(w, QEvent::MouseButtonPress, points.first());
    for (const QPointF& p : points)
        send(w, QEvent::MouseMove, p);
    send(w, QEvent::MouseButtonRelease, points.last());
}

// Counts pixels with any alpha, that is every pixel a stroke has touched.
int inked(const QImage& layer)
{
    int count = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            count += qAlpha(layer.pixel(x, y)) > 0;
    return count;
}

// The value of the random generator that gives the random term r.
double termValue(int r)
{
    // Lies halfway between (r - 1) / 153 and r / 153; for r = 17 it is 16.5 / 153.
    return (r - 0.5) / 153;
}

QColor colourAt(const RichTextView* pane, int position)
{
    // The const_cast only lets a cursor read formats; nothing is written.
    QTextCursor c(const_cast<QTextDocument*>(pane->document()));
    // A cursor's char format is that of the character before it, hence position + 1.
    c.setPosition(position + 1);
    return c.charFormat().foreground().color();
}

void type(RichTextView* pane, const QString& text)
{
    pane->setFocus();
    // Keys go to the editor widget, which is what takes the typing.
    QTest::keyClicks(pane->editor()->widget(), text);
}

} // namespace

class TestDailyCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheMenuAndTheWelcomeWindow();
    void releaseOnTheSurfaceDrawsTheCard_data();
    void releaseOnTheSurfaceDrawsTheCard();
    void pressKeepsTheMouseUntilRelease();
    void releasesOnTheWindowSurfaceKeepTheNumber();
    void doubleClickDrawsTwiceAndClearsTheSurface();
    void keysDrawTheCardOfTheMouseRule_data();
    void keysDrawTheCardOfTheMouseRule();
    void lilyAsksForADoodleFirst();
    void lilyShowsTheDailyCardAndClosesTheWindow_data();
    void lilyShowsTheDailyCardAndClosesTheWindow();
    void diaryAtLoad_data();
    void diaryAtLoad();
    void openButton();
    void lockedSaveWritesNothing();
    void diaryThatCannotBeReadStaysLocked();
    void openSaveWritesThePlainText();
    void stampReplacesTheSelection_data();
    void stampReplacesTheSelection();
    void closeQuestion();
    void unchangedDiarySavedIsTheSameFile_data();
    void unchangedDiarySavedIsTheSameFile();
    void secondWriterIsAskedAbout_data();
    void secondWriterIsAskedAbout();
    void typedTextTakesTheInk_data();
    void typedTextTakesTheInk();
};

void TestDailyCard::opensFromTheMenuAndTheWelcomeWindow()
{
    App app;
    // The menu action with object name tageskarte opens the form.
    app.window.findChild<QAction*>(QStringLiteral("tageskarte"))->trigger();
    Form_tageskarte* form = app.window.dailyCardForm();
    QVERIFY(form);
    QMdiSubWindow* sub = MDIForm1::subWindowOf(form);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Tageskarte"));
    QVERIFY(sub->isMaximized());
    QVERIFY(app.window.isMaximized());
    QCOMPARE(app.window.area()->activeSubWindow(), sub);
    QVERIFY(
        form->instructions()->text().startsWith(QStringLiteral("Malen Sie mit gedrückter linker Maustaste")));
    QCOMPARE(form->instructions()->palette().color(QPalette::WindowText), QColor(231, 214, 183));
    QCOMPARE(form->instructions()->font().pointSizeF(), 14.0);
    QCOMPARE(form->drawingSurface()->backColor(), QColor(238, 231, 195));
    QCOMPARE(form->drawingSurface()->geometry(), QRect(112, 208, 427, 249));
    QCOMPARE(form->lily()->toolTip(), QStringLiteral("Doppelklick öffnet Tageskarte"));
    // Before any release the form shows card 1.
    QCOMPARE(form->cardNumber(), 1);
    QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("Text_num"))->isVisible());

    // Closed, it comes back afresh from the welcome window's button.
    QPointer<Form_tageskarte> first = form;
    sub->close();
    // Closing deletes the form later, so the test waits until the QPointer is null.
    QTRY_VERIFY(!first);
    app.window.start();
    QTest::mouseClick(app.window.introForm()->closeButton(), Qt::LeftButton);
    QVERIFY(app.window.dailyCardForm());
    // A new form: card 1 again, not the card of the closed one.
    QCOMPARE(app.window.dailyCardForm()->cardNumber(), 1);
}

void TestDailyCard::releaseOnTheSurfaceDrawsTheCard_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPointF>("release"); // pixels relative to the drawing surface
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("card");
    QTest::newRow("top-left corner") << Qt::LeftButton << QPointF(0, 0) << 153 << 9;
    // Surface pixels times 15 give twips: 40 px is 600 twips and 400 / 15 px is 400 twips.
    QTest::newRow("600, 400 twips, 17") << Qt::LeftButton << QPointF(40, 400 / 15.0) << 17 << 9;
    // The same point with the right button draws another card.
    QTest::newRow("right button") << Qt::RightButton << QPointF(40, 400 / 15.0) << 18 << 10;
    QTest::newRow("middle button") << Qt::MiddleButton << QPointF(0, 0) << 36 << 36;
    // Releases outside the surface still draw a card.
    QTest::newRow("outside right and below") << Qt::LeftButton << QPointF(2000, 1500) << 1 << 13;
    QTest::newRow("outside above and left") << Qt::LeftButton << QPointF(-300, -201) << 1 << 10;
}

void TestDailyCard::releaseOnTheSurfaceDrawsTheCard()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPointF, release);
    QFETCH(int, term);
    QFETCH(int, card);
    App app;
    DoodleSurface* surface = app.open()->drawingSurface();
    // One scripted value; the check after the release shows exactly one was used.
    app.window.random().script({termValue(term)});
    // The press is inside the surface; only the release point and button choose the card.
    send(surface, QEvent::MouseButtonPress, QPointF(10, 10), button);
    send(surface, QEvent::MouseButtonRelease, release, button);
    QCOMPARE(app.window.random().scriptedLeft(), 0);
    QCOMPARE(app.window.dailyCardForm()->cardNumber(), card);
}

void TestDailyCard::pressKeepsTheMouseUntilRelease()
{
    App app;
    Form_tageskarte* form = app.open();
    // Lets the window finish showing, so the mapping below uses final positions.
    QApplication::processEvents();
    DoodleSurface* surface = form->drawingSurface();
    // Events sent to the QWindow go through Qt's own delivery and mouse grab, unlike sendEvent to
    // one widget.
    QWindow* screen = app.window.windowHandle();
    const auto at = [&](QPoint inSurface) { return surface->mapTo(&app.window, inSurface); };
    app.window.random().script({termValue(1)});
    // Pressed on the surface, dragged far right and below it, over the lily, released there.
    QTest::mousePress(screen, Qt::LeftButton, {}, at(QPoint(20, 20)));
    QTest::mouseMove(screen, at(QPoint(300, 100)));
    QTest::mouseMove(screen, at(QPoint(600, 100)));
    // The release is far outside the surface, yet the surface that took the press gets it.
    QTest::mouseRelease(screen, Qt::LeftButton, {}, at(QPoint(600, 100)));
    QCOMPARE(app.window.random().scriptedLeft(), 0);
    QCOMPARE(form->cardNumber(), 25); // 9000 + 1500 + 1 twips
    // The stroke reached the surface's right edge and stayed on it.
    QVERIFY(qAlpha(surface->canvas().layer().pixel(surface->width() - 1, 100)) > 0);
    // The window surface under the drag got no ink, because the press went to the drawing surface.
    QCOMPARE(inked(form->windowSurface()->canvas().layer()), 0);
    QVERIFY(MDIForm1::subWindowOf(form)); // the release over the lily was not a click on it
}

void TestDailyCard::releasesOnTheWindowSurfaceKeepTheNumber()
{
    App app;
    Form_tageskarte* form = app.open();
    DoodleSurface* window = form->windowSurface();
    DoodleSurface* picture = form->drawingSurface();
    // The value stays unused: a release on the window surface never draws a card.
    app.window.random().script({0.5});
    // A stroke begun left of the drawing surface, right across it.
    const double y = picture->geometry().center().y();
    // Begun on the window surface, the stroke stays there even while it crosses the drawing
    // surface.
    stroke(window, {QPointF(20, y), QPointF(300, y), QPointF(700, y)});
    send(window, QEvent::MouseButtonPress, QPointF(300, y), Qt::RightButton);
    send(window, QEvent::MouseButtonRelease, QPointF(300, y), Qt::RightButton);
    QCOMPARE(form->cardNumber(), 1);
    // One scripted value is still left, so neither the left nor the right release drew a card.
    QCOMPARE(app.window.random().scriptedLeft(), 1);
    QVERIFY(inked(window->canvas().layer()) > 0);
    // All the ink is on the window surface's layer.
    QCOMPARE(inked(picture->canvas().layer()), 0);
}

void TestDailyCard::doubleClickDrawsTwiceAndClearsTheSurface()
{
    App app;
    Form_tageskarte* form = app.open();
    DoodleSurface* surface = form->drawingSurface();
    stroke(surface, {QPointF(100, 100), QPointF(200, 150)});
    QVERIFY(inked(surface->canvas().layer()) > 0);

    // Two values because the plain release and the release after the double click each draw.
    app.window.random().script({termValue(3), termValue(5)});
    const QPointF p(0, 0);
    send(surface, QEvent::MouseButtonPress, p);
    send(surface, QEvent::MouseButtonRelease, p);
    send(surface, QEvent::MouseButtonDblClick, p);
    send(surface, QEvent::MouseButtonRelease, p);
    QCOMPARE(app.window.random().scriptedLeft(), 0);
    // The second draw, with term 5, decides the card.
    QCOMPARE(form->cardNumber(), 5);
    // The double click erases the stroke drawn before.
    QCOMPARE(inked(surface->canvas().layer()), 0);

    // The next right press draws from the top-left corner.
    send(surface, QEvent::MouseButtonPress, QPointF(100, 100), Qt::RightButton);
    // (50, 50) lies on the line from the corner (0, 0) to (100, 100).
    QVERIFY(qAlpha(surface->canvas().layer().pixel(50, 50)) > 0);
    // Quick right presses are a chain of lines, not a double click.
    send(surface, QEvent::MouseButtonDblClick, QPointF(300, 100), Qt::RightButton);
    // The double click continues the chain from (100, 100) to (300, 100), through (200, 100), and
    // the first line is kept.
    QVERIFY(qAlpha(surface->canvas().layer().pixel(200, 100)) > 0);
    QVERIFY(qAlpha(surface->canvas().layer().pixel(50, 50)) > 0);
}

void TestDailyCard::keysDrawTheCardOfTheMouseRule_data()
{
    QTest::addColumn<QList<int>>("keys"); // arrow keys before Enter
    QTest::addColumn<QPointF>("release");  // where they lead, in pixels of the 427 × 249 surface
    QTest::addColumn<int>("term");
    // Half of 427 × 249: 213.5, 124.5.
    QTest::newRow("Enter at once: the middle") << QList<int>{} << QPointF(213.5, 124.5) << 17;
    // Each arrow moves 5 pixels: 213.5 + 10 = 223.5 and 124.5 + 5 = 129.5.
    QTest::newRow("right, right, down") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
                                        << QPointF(223.5, 129.5) << 40;
    // 60 steps of 5 would be 300 pixels, more than 213.5, so the pen stops at 0.
    QTest::newRow("held left to the edge") << QList<int>(60, Qt::Key_Left) << QPointF(0, 124.5) << 1;
    // 40 steps of 5 would pass the bottom; the pen stops at 248, the last pixel row.
    QTest::newRow("held down to the edge") << QList<int>(40, Qt::Key_Down) << QPointF(213.5, 248) << 153;
    // 124.5 - 10 + 5 = 119.5.
    QTest::newRow("up and back") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << QPointF(213.5, 119.5) << 99;
}

void TestDailyCard::keysDrawTheCardOfTheMouseRule()
{
    QFETCH(QList<int>, keys);
    QFETCH(QPointF, release);
    QFETCH(int, term);
    App app;
    Form_tageskarte* form = app.open();
    DoodleSurface* surface = form->drawingSurface();
    QCOMPARE(surface->size(), QSize(427, 249));
    // Keyboard focus only reaches the surface in the active window.
    QApplication::setActiveWindow(&app.window);
    // The mouse released there first.
    app.window.random().script({termValue(term)});
    send(surface, QEvent::MouseButtonPress, release);
    send(surface, QEvent::MouseButtonRelease, release);
    const int card = form->cardNumber();
    // The card the mouse drew must equal DailyNumber's result for the release point in twips.
    QCOMPARE(card, DailyNumber::cardNumber(release.x() * 15, release.y() * 15, term));
    surface->clear();

    surface->setFocus(Qt::TabFocusReason);
    QVERIFY(surface->hasFocus());
    // The same term again, so Enter must draw the same card if the keys led to the same point.
    app.window.random().script({termValue(term)});
    for (int key : keys)
        QTest::keyClick(surface, Qt::Key(key));
    QTest::keyClick(surface, Qt::Key_Return);
    QCOMPARE(app.window.random().scriptedLeft(), 0);
    QCOMPARE(form->cardNumber(), card);
    // Enter at once moves the pen nowhere and inks nothing; any arrow draws a line.
    QCOMPARE(inked(surface->canvas().layer()) > 0, !keys.isEmpty());
    // The keys leave the pen exactly where the mouse was released.
    QCOMPARE(surface->canvas().currentPoint(), release);

    // The pen is up again: a move of the mouse draws nothing.
    surface->clear();
    // send holds the left button on a move, yet nothing is drawn: the pen was lifted by Enter.
    send(surface, QEvent::MouseMove, QPointF(50, 50));
    QCOMPARE(inked(surface->canvas().layer()), 0);
    // Delete erases as a double click does.
    QTest::keyClick(surface, Qt::Key_Right);
    QVERIFY(inked(surface->canvas().layer()) > 0);
    // Delete erases the whole layer.
    QTest::keyClick(surface, Qt::Key_Delete);
    QCOMPARE(inked(surface->canvas().layer()), 0);
}

void TestDailyCard::lilyAsksForADoodleFirst()
{
    App app;
    QPointer<Form_tageskarte> form = app.open();
    const auto description = [&] {
        // The description is read anew each time, so it shows the current hint.
        return QAccessible::queryAccessibleInterface(form->lily())->text(QAccessible::Description);
    };
    QVERIFY2(description().startsWith(QStringLiteral("Zuerst auf der Malfläche malen")), qPrintable(description()));
    QVERIFY(form->drawingSurface()->toolTip().startsWith(QStringLiteral("Zuerst hier malen")));
    QCOMPARE(form->lily()->toolTip(), QStringLiteral("Doppelklick öffnet Tageskarte"));
    app.window.random().script({termValue(5)});
    form->drawingSurface()->setFocus(Qt::TabFocusReason);
    // Enter draws a card, and with that the hints to draw first disappear.
    QTest::keyClick(form->drawingSurface(), Qt::Key_Return);
    QVERIFY(!description().contains(QStringLiteral("Zuerst")));
    QVERIFY(form->drawingSurface()->toolTip().isEmpty());
}

void TestDailyCard::lilyShowsTheDailyCardAndClosesTheWindow_data()
{
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("card");
    // Without a release the lily shows card 1.
    QTest::newRow("no release") << false << 1;
    QTest::newRow("after a release") << true << 9;
}

void TestDailyCard::lilyShowsTheDailyCardAndClosesTheWindow()
{
    QFETCH(bool, released);
    QFETCH(int, card);
    App app;
    QPointer<Form_tageskarte> form = app.open();
    if (released) {
        // With term 153 a release at the top-left corner draws card 9, as in the release test's
        // first row.
        app.window.random().script({termValue(153)});
        stroke(form->drawingSurface(), {QPointF(5, 5), QPointF(0, 0)});
    }
    QTest::mouseClick(form->lily(), Qt::LeftButton);
    Form_einzelkarte* view = app.window.cardViewForm();
    QVERIFY(view);
    // The picture size names the card, as the App constructor made it.
    QCOMPARE(view->picture()->size(), QSize(100 + card, 150));
    // The daily text, a blank line and the product's footer.
    QCOMPARE(view->pane()->text(), QStringLiteral("Tagestext %1\r\n\r\n").arg(card) + Product::footer());
    QVERIFY(MDIForm1::subWindowOf(view)->isMaximized());
    // The daily card window closes once the view is open.
    QTRY_VERIFY(!form);
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestDailyCard::diaryAtLoad_data()
{
    // The marker "-" is written like any password and removed below.
    QTest::addColumn<QByteArray>("password"); // "-" for no password file
    QTest::addColumn<bool>("diaryThere");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("text");
    const QString stored = shownDiary;
    QTest::newRow("password file holds the initial text")
        << QByteArray("lichtbar\r\n") << true << true << stored;
    QTest::newRow("other password") << QByteArray("geheim\r\n") << true << false << notice;
    QTest::newRow("password file missing") << QByteArray("-") << true << false << notice;
    // With no diary file the pane opens empty.
    QTest::newRow("diary not written yet") << QByteArray("lichtbar\r\n") << false << true << QString();
}

void TestDailyCard::diaryAtLoad()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, diaryThere);
    QFETCH(bool, open);
    QFETCH(QString, text);
    App app(password);
    if (password == "-")
        app.content.remove(DiaryFiles::passwordPath);
    if (!diaryThere)
        app.content.remove(DiaryFiles::diaryPath);
    DiaryPanel* diary = app.open()->diary();
    QCOMPARE(diary->state(), open ? DiaryPanel::State::Open : DiaryPanel::State::Locked);
    QCOMPARE(diary->pane()->text(), text);
    // The box starts with "lichtbar" whatever the password file holds.
    QCOMPARE(diary->passwordBox()->text(), QStringLiteral("lichtbar"));
    QCOMPARE(diary->passwordBox()->echoMode(), QLineEdit::Password);
    QVERIFY(app.dialogs->shown.isEmpty());
    // Dark blue Times New Roman 15 on the light paper, the caret at the start.
    QCOMPARE(diary->pane()->editor()->widget()->palette().color(QPalette::Base), QColor(232, 232, 199));
    QCOMPARE(diary->pane()->selStart(), 0);
    QCOMPARE(diary->pane()->selLength(), 0);
    QTextCursor c(const_cast<QTextDocument*>(diary->pane()->document()));
    // Position 1 reads the first character's format; an empty pane has none, so the editor's
    // current format is checked instead.
    c.setPosition(text.isEmpty() ? 0 : 1);
    const QTextCharFormat format =
        text.isEmpty() ? diary->pane()->editor()->currentCharFormat() : c.charFormat();
    QCOMPARE(format.foreground().color(), QColor(17, 34, 117));
    QCOMPARE(format.fontPointSize(), 15.0);
    QCOMPARE(format.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
}

void TestDailyCard::openButton()
{
    // Two lines in the password file: "alt" is refused and "geheim" opens.
    App app("alt\r\ngeheim\r\n");
    DiaryPanel* diary = app.open()->diary();
    QCOMPARE(diary->state(), DiaryPanel::State::Locked);

    // The first line is not the password; the pane keeps what it holds, coloured from the caret on.
    diary->pane()->setSelStart(diary->pane()->textLength());
    // Text typed into the locked pane at its end.
    diary->pane()->setSelText(QStringLiteral(" getippt"));
    diary->passwordBox()->setText(QStringLiteral("alt"));
    app.button("Com_oeffnen")->click();
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown[0].title, Product::appTitle);
    QCOMPARE(app.dialogs->shown[0].text, QStringLiteral("Falsches Passwort"));
    QCOMPARE(app.dialogs->shown[0].icon, Dialogs::Icon::None);
    QCOMPARE(diary->state(), DiaryPanel::State::Locked);
    // A wrong password leaves the pane as it was and moves the caret to the start.
    QCOMPARE(diary->pane()->text(), notice + QStringLiteral(" getippt"));
    QCOMPARE(diary->pane()->selStart(), 0);

    diary->passwordBox()->setText(QStringLiteral("geheim"));
    app.button("Com_oeffnen")->click();
    QCOMPARE(app.dialogs->shown.size(), 2);
    QCOMPARE(app.dialogs->shown[1].text, QStringLiteral("Passwort ist richtig. Tagebuch wird geöffnet."));
    QCOMPARE(diary->state(), DiaryPanel::State::Open);
    // The right password replaces the notice with the stored diary.
    QCOMPARE(diary->pane()->text(), shownDiary);
    QCOMPARE(colourAt(diary->pane(), 0), QColor(17, 34, 117));

    // Opening again reloads the stored diary and drops the edits.
    diary->pane()->setSelText(QStringLiteral("ungespeichert "));
    // Opening again reloads the file, dropping the text inserted just before.
    app.button("Com_oeffnen")->click();
    QCOMPARE(diary->pane()->text(), shownDiary);
}

void TestDailyCard::lockedSaveWritesNothing()
{
    App app("geheim\r\n");
    DiaryPanel* diary = app.open()->diary();
    // Even the text set into a locked pane is not saved.
    diary->pane()->setText(QStringLiteral("Das soll nicht das Tagebuch ersetzen"));
    app.button("Com_speichern")->click();
    QCOMPARE(app.storedBytes(), storedDiary);
    QCOMPARE(app.dialogs->shown.size(), 1);
    // A single message, saying nothing was saved.
    QVERIFY(app.dialogs->shown[0].text.contains(QStringLiteral("nicht gespeichert")));

    // Without a password file the diary stays locked, whatever is typed.
    app.content.remove(DiaryFiles::passwordPath);
    // With no password file even an empty password is wrong.
    diary->passwordBox()->clear();
    app.button("Com_oeffnen")->click();
    QCOMPARE(app.dialogs->shown.last().text, QStringLiteral("Falsches Passwort"));
    app.button("Com_speichern")->click();
    QCOMPARE(diary->state(), DiaryPanel::State::Locked);
    QCOMPARE(app.storedBytes(), storedDiary);
}

// A diary that is there but cannot be read (a folder in its place) is not opened: the pane keeps
// what it holds and saving writes nothing in its place.
void TestDailyCard::diaryThatCannotBeReadStaysLocked()
{
    App app;
    app.content.remove(DiaryFiles::diaryPath);
    const QString path = app.content.path(DiaryFiles::diaryPath);
    // A folder where the diary file should be: it exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(path));
    DiaryPanel* diary = app.open()->diary();
    QCOMPARE(diary->state(), DiaryPanel::State::Locked);
    QCOMPARE(diary->pane()->text(), notice);
    app.button("Com_oeffnen")->click();
    QCOMPARE(app.dialogs->shown.last().text, QStringLiteral("Passwort ist richtig. Tagebuch wird geöffnet."));
    // The password was right, yet an unreadable diary leaves the panel locked.
    QCOMPARE(diary->state(), DiaryPanel::State::Locked);
    QCOMPARE(diary->pane()->text(), notice);
    QVERIFY(!diary->hasUnsavedText());
    app.button("Com_speichern")->click();
    QVERIFY(app.dialogs->shown.last().text.contains(QStringLiteral("nicht gespeichert")));
    // Saving neither removed nor replaced the folder.
    QVERIFY(QFileInfo(path).isDir());
}

void TestDailyCard::openSaveWritesThePlainText()
{
    App app;
    app.content.remove(DiaryFiles::diaryPath);
    DiaryPanel* diary = app.open()->diary();
    QCOMPARE(diary->state(), DiaryPanel::State::Open);
    // Bold is set at the caret, but the saved file holds only the plain text.
    diary->pane()->setSelBold(true);
    diary->pane()->setSelText(QStringLiteral("Erster Tag\r\nGrüße"));
    app.button("Com_speichern")->click();
    // ü is 0xFC and ß 0xDF in Windows-1252, and the save adds the closing CR LF. The literal is
    // split because "\xdf" followed by "e" would be read as the single hex escape \xdfe.
    QCOMPARE(app.storedBytes(), QByteArray("Erster Tag\r\nGr\xfc\xdf"
                                           "e\r\n"));
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown[0].text, QStringLiteral("Ihr Tagebuch wurde gespeichert"));
    QCOMPARE(app.dialogs->shown[0].icon, Dialogs::Icon::Information);

    // The saved text comes back plain, in the pane's dark blue base font.
    app.window.dailyCardForm()
        ->findChild<QLineEdit*>(QStringLiteral("zugang"))
        ->setText(QStringLiteral("lichtbar"));
    // The password box, named zugang, was set to "lichtbar" just before this click.
    app.button("Com_oeffnen")->click();
    QCOMPARE(diary->pane()->text(), QStringLiteral("Erster Tag\r\nGrüße"));
    QTextCursor c(const_cast<QTextDocument*>(diary->pane()->document()));
    c.setPosition(1);
    // The bold is not read back from the plain file.
    QVERIFY(c.charFormat().fontWeight() != QFont::Bold);
}

void TestDailyCard::stampReplacesTheSelection_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    // The FixedClock below gives this stamp, 18 characters long.
    const QString stamp = QStringLiteral("24.12.2009 - 18:05");
    QTest::newRow("selection replaced")
        << QByteArray("lichtbar") << 20 << 10
        << QStringLiteral("13.12.2026 - 10:00\r\n") + stamp + QStringLiteral(" im Tagebuch!");
    QTest::newRow("inserted at the caret")
        << QByteArray("lichtbar") << 0 << 0 << stamp + shownDiary;
    QTest::newRow("locked diary too")
        << QByteArray("geheim") << 5 << 0
        << QStringLiteral("Kein ") + stamp + QStringLiteral("Zugriff ohne Passwort");
}

void TestDailyCard::stampReplacesTheSelection()
{
    QFETCH(QByteArray, password);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, expected);
    // The clock is fixed for as long as this object lives, which covers the click below.
    const FixedClock clock(QDateTime(QDate(2009, 12, 24), QTime(18, 5)));
    App app(password);
    RichTextView* pane = app.open()->diary()->pane();
    pane->setSelStart(start);
    pane->setSelLength(length);
    app.button("Com_datum")->click();
    QCOMPARE(pane->text(), expected);
    // The caret ends right after the 18-character stamp.
    QCOMPARE(pane->selStart(), start + 18);
    QVERIFY(app.dialogs->shown.isEmpty());
}

void TestDailyCard::closeQuestion()
{
    App app;
    QPointer<Form_tageskarte> form = app.open();
    DiaryPanel* diary = form->diary();
    // A changed password box, to show that answering No resets nothing.
    diary->passwordBox()->setText(QStringLiteral("anders"));

    // Nothing unsaved: the window's own question (unsaved text is asked about in its place).
    app.button("Com_schliessen")->click(); // answered No
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown[0].kind, QStringLiteral("ask"));
    QCOMPARE(app.dialogs->shown[0].title, QStringLiteral("Abfrage"));
    QCOMPARE(app.dialogs->shown[0].text, QStringLiteral("Tagebuch schließen? Alles gespeichert?"));
    // Any close would now have run; the form must still be there.
    QApplication::processEvents();
    QVERIFY(form);
    QCOMPARE(diary->pane()->text(), shownDiary);
    QCOMPARE(diary->passwordBox()->text(), QStringLiteral("anders"));
    // Answering No opens no other window.
    QVERIFY(!app.window.threeCardsForm());

    // The fake dialogs answer Yes to the next question.
    app.dialogs->answers = {true};
    app.button("Com_schliessen")->click();
    QTRY_VERIFY(!form);
    // Closing opens the three-cards window and makes it active.
    QVERIFY(app.window.threeCardsForm());
    QCOMPARE(app.window.area()->activeSubWindow(), MDIForm1::subWindowOf(app.window.threeCardsForm()));
    // Closing does not write the diary.
    QCOMPARE(app.storedBytes(), storedDiary);
}

void TestDailyCard::unchangedDiarySavedIsTheSameFile_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("as the program writes it") << storedDiary;
    // Plain text, whatever it begins with: no line is lost to an RTF reader.
    QTest::newRow("beginning like RTF") << QByteArray("{\\rtf1\\ansi {\\b fett}}\r\nzweite Zeile\r\n\r\ndritte }\r\n");
    QTest::newRow("every byte of the code page") << QByteArray("\x80\x81\x8d\x8f\x90\x9d\xe4\xf6\xfc\xdf\xff\r\n");
    // Empty lines at the end must survive, although the pane drops the closing line end.
    QTest::newRow("empty lines at its end") << QByteArray("Eintrag\r\n\r\n\r\n");
    QTest::newRow("an empty diary") << QByteArray("\r\n");
}

void TestDailyCard::unchangedDiarySavedIsTheSameFile()
{
    QFETCH(QByteArray, stored);
    App app;
    app.content.write(DiaryFiles::diaryPath, stored);
    DiaryPanel* diary = app.open()->diary();
    QCOMPARE(diary->state(), DiaryPanel::State::Open);
    // The second round saves a file the program wrote itself, which must come out the same.
    for (int round = 0; round < 2; ++round) {
        app.button("Com_speichern")->click();
        QCOMPARE(app.dialogs->shown.last().text, QStringLiteral("Ihr Tagebuch wurde gespeichert"));
        QCOMPARE(app.storedBytes(), stored);
    }
}

void TestDailyCard::secondWriterIsAskedAbout_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("Ja overwrites") << true;
    QTest::newRow("Nein writes nothing") << false;
}

void TestDailyCard::secondWriterIsAskedAbout()
{
    QFETCH(bool, overwrite);
    App app;
    DiaryPanel* diary = app.open()->diary();
    // Typed through the keys, so the panel has unsaved text.
    type(diary->pane(), QStringLiteral("hier "));
    // A second copy of the program saved its own entry meanwhile.
    const QByteArray theirs = storedDiary + "Eintrag der zweiten Kopie\r\n";
    // The file changes on disk after the panel read it.
    app.content.write(DiaryFiles::diaryPath, theirs);
    app.dialogs->answers = {overwrite};
    app.button("Com_speichern")->click();
    QCOMPARE(app.dialogs->shown[0].kind, QStringLiteral("ask"));
    QCOMPARE(app.dialogs->shown[0].title, QStringLiteral("Abfrage"));
    QCOMPARE(app.dialogs->shown[0].text,
             QStringLiteral("Ihr Tagebuch wurde seit dem Öffnen von einem anderen Programm geändert.\r\n"
                            "Trotzdem überschreiben?"));
    // Yes writes the pane's text with the closing CR LF; No leaves the other program's file.
    QCOMPARE(app.storedBytes(), overwrite ? "hier " + storedDiary : theirs);
    QCOMPARE(diary->pane()->text(), QStringLiteral("hier ") + shownDiary);
    // After No the typed text counts as unsaved still.
    QCOMPARE(diary->hasUnsavedText(), !overwrite);
    // Yes adds the message that the diary was saved.
    QCOMPARE(app.dialogs->shown.size(), overwrite ? 2 : 1);
    if (overwrite) {
        // Saved, the file is the pane's again: the next save asks nothing.
        app.button("Com_speichern")->click();
        // One more dialog, only the saved message: no question this time.
        QCOMPARE(app.dialogs->shown.size(), 3);
    }
}

void TestDailyCard::typedTextTakesTheInk_data()
{
    QTest::addColumn<int>("key"); // pressed at the very end before typing; 0 for none
    QTest::newRow("a new line at the end") << int(Qt::Key_Return);
    QTest::newRow("at the end") << 0;
}

void TestDailyCard::typedTextTakesTheInk()
{
    QFETCH(int, key);
    App app;
    RichTextView* pane = app.open()->diary()->pane();
    pane->setFocus();
    // Ctrl+End puts the caret at the very end of the text.
    QTest::keyClick(pane->editor()->widget(), Qt::Key_End, Qt::ControlModifier);
    if (key)
        QTest::keyClick(pane->editor()->widget(), Qt::Key(key));
    QTest::keyClicks(pane->editor()->widget(), QStringLiteral("neu"));
    QVERIFY(pane->text().endsWith(QStringLiteral("neu")));
    // The colour the text is drawn in: its own, or the pane's for text without one.
    const QTextCharFormat format = pane->editor()->textCursor().charFormat();
    // Text with no colour of its own is drawn in the palette's text colour, so either way it must
    // come out dark blue.
    const QColor drawn = format.hasProperty(QTextFormat::ForegroundBrush)
                             ? format.foreground().color()
                             : pane->editor()->widget()->palette().color(QPalette::Text);
    QCOMPARE(drawn, QColor(17, 34, 117));
}

QTEST_MAIN(TestDailyCard)
#include "tst_dailycard.moc"
