/*
 * Drives the main MDI window through its menus and public calls and checks what the user sees: the
 * start state, the welcome picture and its scrolled background, the menu tree, the single-card
 * view and the about pages that reuse it, the rule for opening child windows, the donation link,
 * the exit question and the German texts of Qt's own buttons. Each test builds a Shell. Files are
 * written into the content fixture before start() or before a menu item is triggered. The fake
 * dialogs and web opener record what was asked or opened, and the test reads those records
 * afterwards.
 */
#include "core/cardcatalogue.h"
#include "core/contentstore.h"
#include "core/product.h"
#include "host/germanlocale.h"
#include "host/picturebox.h"
#include "richtext/richtextview.h"
#include "shell/donation.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QUrlQuery>

namespace {

// Members are initialised in declaration order, so the fixture, the two fakes and their raw
// pointers all exist before the window's initialiser uses them. The window takes ownership of both
// fakes through the unique_ptrs. The raw pointers stay valid for as long as the Shell, and so the
// window, lives.
struct Shell {
    ContentFixture content;
    FakeDialogs* dialogs = new FakeDialogs;
    FakeWebOpener* web = new FakeWebOpener;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::unique_ptr<WebOpener>(web)};
    // The windows at their design size; the zoom has its own test.
    Shell() { window.setZoomChoice(ZoomChoice(1.0)); }

    // Searches all of the window's descendants by object name and returns nullptr when no action
    // has that name.
    QAction* item(const QString& name) const { return window.findChild<QAction*>(name); }
    void trigger(const QString& name) const
    {
        QAction* action = item(name);
        // On a missing action, QVERIFY2 records the failure with the name and returns from trigger
        // only, so the calling test goes on.
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }
};

// Counts the non-overlapping occurrences of the footer in a text. A count of 1 proves the footer
// was appended once and not once per card loaded into the view.
int footerCount(const QString& text) { return int(text.count(Product::footer())); }

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startState();
    void welcomePicture_data();
    void welcomePicture();
    void backgroundFollowsTheScrolledView();
    void menuTree();
    void cardCommandShowsPictureAndTextWithOneFooter();
    void missingFilesKeepThePreviousPictureAndText();
    void nextCardTextShowsFromItsStart();
    void aboutPages_data();
    void aboutPages();
    void openingRule();
    void closedViewIsCreatedAnew();
    void donationOpensTheDonationPage();
    void exitQuestion();
    void welcomeButtonClosesTheWelcomeWindow();
    void qtSpeaksGerman();
};

void TestShell::startState()
{
    Shell shell;
    shell.window.start();
    QVERIFY(shell.window.windowTitle().startsWith(QStringLiteral("Quintara Office 1.0")));
    QVERIFY(shell.window.isVisible());
    QVERIFY(!shell.window.isMaximized());
    QCOMPARE(shell.window.size(), QSize(759, 717));
    Form_intro* intro = shell.window.introForm();
    QVERIFY(intro);
    // subWindowOf gives the QMdiSubWindow frame around a form, and that frame carries the caption
    // and the maximised state.
    QMdiSubWindow* sub = MDIForm1::subWindowOf(intro);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Herzlich willkommen"));
    QVERIFY(sub->isMaximized());
    QCOMPARE(intro->closeButton()->text(), QStringLiteral("Schließen"));
    // The MDI area's background brush is a plain colour.
    QCOMPARE(shell.window.area()->background().color(), QColor(64, 0, 0));
}

void TestShell::welcomePicture_data()
{
    QTest::addColumn<bool>("contentPicture");
    QTest::addColumn<QSize>("shown");
    // The two sources have different sizes, so the size shown tells which one was loaded: the
    // 640×480 file written into the content folder.
    QTest::newRow("from the content folder") << true << QSize(640, 480);
    // With no file written, the built-in 1280×1024 picture is used.
    QTest::newRow("built-in when missing") << false << QSize(1280, 1024);
}

void TestShell::welcomePicture()
{
    QFETCH(bool, contentPicture);
    QFETCH(QSize, shown);
    Shell shell;
    // The picture goes into the fixture before start() opens the welcome form.
    if (contentPicture)
        shell.content.writePicture(QStringLiteral("\\grafik\\holz-intro.jpg"), QSize(640, 480));
    shell.window.start();
    QCOMPARE(shell.window.introForm()->backgroundPicture().size(), shown);
}

void TestShell::backgroundFollowsTheScrolledView()
{
    Shell shell;
    // A picture whose every pixel tells where it lies.
    QImage picture(1496, 845, QImage::Format_RGB32);
    // Each pixel encodes its place. Red is x mod 256, green is y mod 256, and blue combines the
    // 256-pixel blocks. For example, (300, 600) gives red 44, green 88 and blue 1·32 + 2·8 = 48.
    // Blue stays at or below 5·32 + 3·8 = 184 for this size.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 32 + (y / 256) * 8));
    // The picture is saved losslessly as PNG even though the name ends in .jpg, so every pixel
    // keeps the exact value the comparison below needs.
    QVERIFY(picture.save(shell.content.path(QStringLiteral("\\grafik\\holz-3karten.jpg")), "PNG"));
    shell.window.start();
    shell.window.openThreeCards();
    QWidget* form = shell.window.threeCardsForm();
    auto* scroll = qobject_cast<QScrollArea*>(MDIForm1::subWindowOf(form)->widget());
    QVERIFY(scroll);
    // A viewport narrower than the form proves there is something to scroll; otherwise the
    // scrolled pass would only repeat the unscrolled one.
    QVERIFY(scroll->viewport()->width() < form->width());

    // The window's far corner, which only the background covers.
    for (const bool scrolled : {false, true}) {
        scroll->horizontalScrollBar()->setValue(scrolled ? scroll->horizontalScrollBar()->maximum() : 0);
        scroll->verticalScrollBar()->setValue(scrolled ? scroll->verticalScrollBar()->maximum() : 0);
        const QImage shown = scroll->viewport()->grab().toImage();
        // Unscrolled, the bottom-left corner is checked; scrolled to both maxima, the bottom-right
        // corner is checked. Each point lies a few pixels inside the edges.
        const QPoint corner = scrolled ? QPoint(shown.width() - 3, shown.height() - 3) : QPoint(2, shown.height() - 3);
        // Mapping the viewport point into form coordinates gives where the background picture lies
        // under the form. Equal pixels mean the background is drawn in form coordinates at zoom
        // 1.0 and moves with the scroll.
        const QPoint onForm = form->mapFrom(scroll->viewport(), corner);
        QCOMPARE(shown.pixel(corner), picture.pixel(onForm));
    }
}

void TestShell::menuTree()
{
    Shell shell;
    const QList<QAction*> top = shell.window.menuBar()->actions();
    QStringList captions;
    for (QAction* a : top)
        captions << QString(a->text()).remove(QLatin1Char('&')); // the access keys are marked
    QCOMPARE(captions, (QStringList{"Karten 1 - 18", "Karten 19 - 36", "Kombinationen 1 - 18",
                                    "Kombinationen 19 - 36", "Kartenlegen", "Über", "Spenden", "Beenden"}));
    // The first menu holds cards 1 to 18, one action each.
    QCOMPARE(top[0]->menu()->actions().size(), 18);
    QCOMPARE(top[0]->menu()->actions().first()->text(), QStringLiteral("1 - Reiter"));
    QCOMPARE(top[1]->menu()->actions().last()->text(), QStringLiteral("36 - Kreuz"));
    QCOMPARE(shell.item(QStringLiteral("kombi_baer"))->text(), QStringLiteral("15. Bär"));
    QCOMPARE(shell.item(QStringLiteral("kombi_kreuz"))->text(), QStringLiteral("36. Kreuz"));
    QCOMPARE(shell.item(QStringLiteral("karte12"))->text(), QStringLiteral("12 - Vögel"));
    QStringList reading;
    for (QAction* a : top[4]->menu()->actions())
        reading << a->objectName() + QLatin1Char('=') + a->text();
    // The entry "=" is the separator, which has neither an object name nor a text.
    QCOMPARE(reading, (QStringList{"tageskarte=Tageskarte", "lege1=3 Karten (VGZ)", "kleineskreuz=Kleines Kreuz",
                                   "tafel=Große Tafel", "=", "legungen=Meine Legungen", "suchen=Suchen",
                                   "drucken=Drucken…", "pdf=Als PDF speichern…"}));
    QCOMPARE(shell.item(QStringLiteral("suchen"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(shell.item(QStringLiteral("drucken"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(shell.item(QStringLiteral("quintara"))->text(), QStringLiteral("Madame Quintara"));
    QCOMPARE(shell.item(QStringLiteral("urheber"))->text(), QStringLiteral("Urheber"));
    // Spenden and Beenden sit on the menu bar as plain actions without a submenu, so triggering
    // them runs their command directly.
    QVERIFY(!top[6]->menu() && !top[7]->menu());
}

void TestShell::cardCommandShowsPictureAndTextWithOneFooter()
{
    Shell shell;
    shell.content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, 12), QSize(250, 379));
    // \'f6 is the RTF escape for a hex character code; the text compared below shows it as ö.
    shell.content.writeRtf(ContentStore::cardTextPath(12), "Die V\\'f6gel zwitschern.");
    shell.content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, 33), QSize(200, 300));
    shell.content.writeRtf(ContentStore::cardTextPath(33), "Der Schl\\'fcssel.");
    shell.window.start();

    // Two rounds with the same card show that the view is reused and still carries exactly one
    // footer.
    for (int round = 0; round < 2; ++round) {
        shell.trigger(QStringLiteral("karte12"));
        Form_einzelkarte* view = shell.window.cardViewForm();
        QVERIFY(view);
        // Opening a card maximises both the main window and the view's sub-window.
        QVERIFY(shell.window.isMaximized());
        QVERIFY(MDIForm1::subWindowOf(view)->isMaximized());
        QCOMPARE(MDIForm1::subWindowOf(view)->windowTitle(), QStringLiteral("Einzelkarte"));
        QCOMPARE(view->picture()->size(), QSize(250, 379));
        // The loaded text is followed by a blank line (two CRLFs) and then the footer.
        QCOMPARE(view->pane()->text(), QStringLiteral("Die Vögel zwitschern.\r\n\r\n") + Product::footer());
    }

    shell.trigger(QStringLiteral("karte33"));
    Form_einzelkarte* view = shell.window.cardViewForm();
    QCOMPARE(view->picture()->size(), QSize(200, 300));
    // The second card's picture has a different size, yet its top-left corner stays at 43,53; only
    // the size follows the picture.
    QCOMPARE(view->picture()->pos(), QPoint(43, 53)); // top-left corner stays
    QVERIFY(view->pane()->text().startsWith(QStringLiteral("Der Schlüssel.")));
    QCOMPARE(footerCount(view->pane()->text()), 1);
    // After a load the caret sits at the start of the text.
    QCOMPARE(view->pane()->selStart(), 0);
}

void TestShell::missingFilesKeepThePreviousPictureAndText()
{
    Shell shell;
    shell.content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, 1), QSize(120, 80));
    shell.content.writeRtf(ContentStore::cardTextPath(1), "Reiter");
    // Triggering card 2 before start() creates the view without the welcome window.
    shell.trigger(QStringLiteral("karte2")); // neither picture nor text of card 2 exists
    Form_einzelkarte* view = shell.window.cardViewForm();
    // Before any card picture the view shows its empty frame.
    QCOMPARE(view->picture()->size(), QSize(250, 379));
    QCOMPARE(view->picture()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             QImage(QStringLiteral(":/pictures/bildrahmen.png")).convertToFormat(QImage::Format_RGB32));
    shell.trigger(QStringLiteral("karte1"));
    // Card 2's files are missing, so card 1's 120×80 picture and its text stay in the view.
    shell.trigger(QStringLiteral("karte2"));
    QCOMPARE(view->picture()->size(), QSize(120, 80));
    // The kept text keeps its one footer.
    QCOMPARE(view->pane()->text(), QStringLiteral("Reiter\r\n\r\n") + Product::footer());
    QVERIFY(MDIForm1::subWindowOf(view)->isMaximized());
}

// The text is laid out in one go after its preset; the view still shows its beginning.
void TestShell::nextCardTextShowsFromItsStart()
{
    Shell shell;
    // There are 200 RTF paragraphs, enough to make the pane scroll.
    const QByteArray longText = QByteArray("Zeile\\par ").repeated(200);
    shell.content.writeRtf(ContentStore::cardTextPath(1), longText);
    shell.content.writeRtf(ContentStore::cardTextPath(2), longText);
    shell.window.start();
    shell.trigger(QStringLiteral("karte1"));
    QScrollBar* bar = shell.window.cardViewForm()->pane()->editor()->widget()->verticalScrollBar();
    // The scroll range only grows once the text has been laid out, so QTRY_VERIFY polls while
    // events are processed.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    shell.trigger(QStringLiteral("karte2"));
    // Loading the next card resets the scroll bar, which was left at its maximum, back to the top.
    QCOMPARE(bar->value(), 0);
    QCOMPARE(shell.window.cardViewForm()->pane()->selStart(), 0);
}

void TestShell::aboutPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("textFile");
    // Each about page reuses the single-card view with a card picture and its own RTF file: card 9
    // for Madame Quintara, card 1 for Urheber.
    QTest::newRow("Madame Quintara") << "quintara" << 9 << "\\texte\\madame-quintara.rtf";
    QTest::newRow("Urheber") << "urheber" << 1 << "\\texte\\ueber.rtf";
}

void TestShell::aboutPages()
{
    QFETCH(QString, item);
    QFETCH(int, card);
    QFETCH(QString, textFile);
    Shell shell;
    shell.content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, card), QSize(99, 77));
    shell.content.writeRtf(textFile, "Seite");
    shell.trigger(item);
    Form_einzelkarte* view = shell.window.cardViewForm();
    QCOMPARE(view->picture()->size(), QSize(99, 77));
    QCOMPARE(view->pane()->text(), QStringLiteral("Seite\r\n\r\n") + Product::footer());
    QCOMPARE(MDIForm1::subWindowOf(view)->windowTitle(), QStringLiteral("Einzelkarte"));
}

void TestShell::openingRule()
{
    Shell shell;
    shell.window.start();
    shell.trigger(QStringLiteral("karte1"));
    Form_einzelkarte* view = shell.window.cardViewForm();
    QMdiSubWindow* sub = MDIForm1::subWindowOf(view);
    QVERIFY(shell.window.isMaximized());

    // Main window restored, child maximized: the outer size is set, the child is not refocused.
    shell.window.showNormal();
    QVERIFY(!shell.window.isMaximized());
    // Activating the welcome window first makes it visible whether openWindow brings the card view
    // to the front again.
    shell.window.area()->setActiveSubWindow(MDIForm1::subWindowOf(shell.window.introForm()));
    QVERIFY(sub->isMaximized());
    // openWindow gets the same view and numbers in all three cases; only the state of the main
    // window and the child changes between them.
    shell.window.openWindow(view, 12650, 13700);
    // The size of the rule, within the screen's free area.
    QCOMPARE(shell.window.frameGeometry().size(),
             QSize(913, 843).boundedTo(shell.window.screen()->availableGeometry().size()));
    // In this case the view stays behind the welcome window.
    QVERIFY(shell.window.area()->activeSubWindow() != sub);

    // Child not maximized: it is maximized and activated.
    sub->showNormal();
    shell.window.openWindow(view, 12650, 13700);
    QVERIFY(sub->isMaximized());
    QCOMPARE(shell.window.area()->activeSubWindow(), sub);

    // Main window maximized: always maximized and activated.
    shell.window.showMaximized();
    shell.window.area()->setActiveSubWindow(MDIForm1::subWindowOf(shell.window.introForm()));
    shell.window.openWindow(view, 12650, 13700);
    QCOMPARE(shell.window.area()->activeSubWindow(), sub);
}

void TestShell::closedViewIsCreatedAnew()
{
    Shell shell;
    shell.trigger(QStringLiteral("karte1"));
    QPointer<Form_einzelkarte> first = shell.window.cardViewForm();
    // Closing the sub-window deletes the form only once events are processed, so the guarded
    // pointer is polled until it clears.
    MDIForm1::subWindowOf(first)->close();
    QTRY_VERIFY(!first);
    QVERIFY(!shell.window.cardViewForm());
    // The main window is restored first, so finding it maximised afterwards shows that the new
    // view's load step ran.
    shell.window.showNormal();
    shell.trigger(QStringLiteral("karte2"));
    QVERIFY(shell.window.cardViewForm());
    QVERIFY(shell.window.isMaximized()); // the load step ran again
}

void TestShell::donationOpensTheDonationPage()
{
    Shell shell;
    shell.trigger(QStringLiteral("spenden"));
    QCOMPARE(shell.web->opened.size(), 1);
    const QUrl url = shell.web->opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/donate"));
    // The query's hosted_button_id must equal Donation::buttonId.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("hosted_button_id")), Donation::buttonId);
    // No dialog is shown before the page opens.
    QVERIFY(shell.dialogs->shown.isEmpty());
}

void TestShell::exitQuestion()
{
    Shell shell;
    shell.window.start();
    // With no answers queued, the fake dialog's reply is No, so the window stays open with its
    // welcome form.
    shell.trigger(QStringLiteral("beenden")); // answered No
    QCOMPARE(shell.dialogs->shown.size(), 1);
    QCOMPARE(shell.dialogs->shown[0].title, QStringLiteral("Abfrage"));
    QCOMPARE(shell.dialogs->shown[0].text,
             QStringLiteral("Quintara Office schließen?\r\nFreiwillige Paypal Spende an ") + Donation::recipient);
    QVERIFY(shell.window.isVisible());
    QVERIFY(shell.window.introForm());

    // The queued true answers the next question with Yes, and the window then hides.
    shell.dialogs->answers = {true};
    shell.trigger(QStringLiteral("beenden"));
    QVERIFY(!shell.window.isVisible());
}

void TestShell::welcomeButtonClosesTheWelcomeWindow()
{
    Shell shell;
    shell.window.start();
    QPointer<Form_intro> intro = shell.window.introForm();
    // A real mouse click on the button; the form goes away only after the event loop runs, hence
    // QTRY_VERIFY on the guarded pointer.
    QTest::mouseClick(intro->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!intro);
}

void TestShell::qtSpeaksGerman()
{
    // install() must succeed before the box is built, because the buttons take their texts on
    // construction.
    QVERIFY(GermanLocale::install());
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Abfrage"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    // Each button's access-key marker is removed before its text is compared.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
    QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
