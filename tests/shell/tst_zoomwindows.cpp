/*
 * Checks the zoom of each child window of the main window, using the shipped content. Named
 * controls must move and resize by the factor, and explicitly set fonts and text documents must
 * scale with it. Windows must fit common screens without scroll bars. Tiles must end sharp after a
 * zoom step, and drags and the daily card's drawing must map back to the same twips at each
 * factor. Saved files must be byte-identical at any zoom, and the Ctrl+plus, minus and 0 keys must
 * drive the zoom all windows share. The openers table tells, per window, how to open it and where
 * to find its form, and the data-driven tests index it by row.
 */
#include "table/cardtable.h"
#include "core/dailynumber.h"
#include "core/diaryfiles.h"
#include "daily/diarypanel.h"
#include "daily/doodlesurface.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "shell/form_kombi.h"
#include "table/form_tafel.h"
#include "daily/form_tageskarte.h"
#include "host/formscrollarea.h"
#include "shell/form_legungen.h"
#include "shell/mdiform1.h"
#include "core/randomsource.h"
#include "richtext/richtextview.h"
#include "table/tableaunotebook.h"
#include "core/textzoom.h"
#include "table/tilewidget.h"
#include "core/twips.h"
#include "host/picturefile.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>

#include <functional>

// Every window zoomed as a whole: its controls, fonts and texts scale together, the models keep
// their twips, and nothing zoomed reaches a file.
class TestZoomWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsScaleWithTheWindow_data();
    void controlsScaleWithTheWindow();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void tilesEndSharpAfterAZoomStep_data();
    void tilesEndSharpAfterAZoomStep();
    void dropLandsOnTheSameTwips_data();
    void dropLandsOnTheSameTwips();
    void dailyNumberFromTheSamePoint_data();
    void dailyNumberFromTheSamePoint();
    void savedFilesDoNotDependOnTheZoom();
    void keysChangeEveryWindowUntilFit();
};

namespace {

struct Opener {
    const char* name;
    // open creates the window or brings it forward; form then returns its form, which is nullptr
    // when the window is not open.
    std::function<void(MDIForm1&)> open;
    std::function<ChildForm*(const MDIForm1&)> form;
};

const std::vector<Opener>& openers()
{
    // Built once on first use. The test data stores positions in this list, so each row finds its
    // window by index.
    static const std::vector<Opener> all{
        {"Herzlich willkommen", [](MDIForm1& w) { w.start(); }, [](const MDIForm1& w) -> ChildForm* { return w.introForm(); }},
        {"Karte", [](MDIForm1& w) { w.showCardNumber(12); }, [](const MDIForm1& w) -> ChildForm* { return w.cardViewForm(); }},
        {"Kombinationen", [](MDIForm1& w) { w.showCombinations(5); }, [](const MDIForm1& w) -> ChildForm* { return w.combinationForm(); }},
        {"3 Karten", [](MDIForm1& w) { w.openThreeCards(); }, [](const MDIForm1& w) -> ChildForm* { return w.threeCardsForm(); }},
        {"Kleines Kreuz", [](MDIForm1& w) { w.openSmallCross(); }, [](const MDIForm1& w) -> ChildForm* { return w.smallCrossForm(); }},
        {"Große Tafel", [](MDIForm1& w) { w.openTableau(); }, [](const MDIForm1& w) -> ChildForm* { return w.tableauForm(); }},
        {"Tageskarte", [](MDIForm1& w) { w.openDailyCard(); }, [](const MDIForm1& w) -> ChildForm* { return w.dailyCardForm(); }},
        {"Meine Legungen", [](MDIForm1& w) { w.openReadings(); }, [](const MDIForm1& w) -> ChildForm* { return w.readingsForm(); }},
    };
    return all;
}

struct App {
    // dialogs is declared before window, so its default initialiser runs before window's even
    // though only window is in the list. Swapping the two members would hand the window an unset
    // pointer.
    explicit App(ContentStore content) : window(std::move(content), std::unique_ptr<Dialogs>(dialogs))
    {
        window.resize(1600, 1000);
        window.show();
    }
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window;
};

// The controls a window names, with their places in the window.
QHash<QWidget*, QRect> namedControls(ChildForm* form)
{
    QHash<QWidget*, QRect> places;
    // Only widgets with an object name count, and Qt's internal widgets named qt_… are skipped.
    // mapTo gives each place in form coordinates, which includes any frames a control sits in.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            places.insert(w, QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    return places;
}

bool near(const QRect& actual, const QRectF& expected, double slack)
{
    // Each coordinate and each side may differ from the real-valued expectation by at most slack
    // pixels.
    return qAbs(actual.x() - expected.x()) <= slack && qAbs(actual.y() - expected.y()) <= slack &&
           qAbs(actual.width() - expected.width()) <= slack && qAbs(actual.height() - expected.height()) <= slack;
}

void addFactors()
{
    QTest::addColumn<double>("factor");
    // Gives three rows, 0.7, 1.0 and 1.6, each named after its number.
    for (const double f : {0.7, 1.0, 1.6})
        QTest::newRow(qPrintable(QString::number(f))) << f;
}

} // namespace

void TestZoomWindows::controlsScaleWithTheWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<double>("factor");
    // Gives eight windows at two factors each, 16 rows in all.
    for (int i = 0; i < int(openers().size()); ++i)
        for (const double f : {0.7, 1.6})
            QTest::addRow("%s at %g", openers()[std::size_t(i)].name, f) << i << f;
}

void TestZoomWindows::controlsScaleWithTheWindow()
{
    QFETCH(int, window);
    QFETCH(double, factor);
    App app{ContentStore(shippedContentRoot())};
    const Opener& opener = openers()[std::size_t(window)];
    opener.open(app.window);
    ChildForm* form = opener.form(app.window);
    QVERIFY(form);
    // Setting 1.0 first records the design geometry and font sizes, whatever zoom the window was
    // opened with.
    form->setZoom(1.0);
    const QHash<QWidget*, QRect> design = namedControls(form);
    QHash<QWidget*, double> points;
    for (QWidget* w : design.keys())
        points.insert(w, w->font().pointSizeF());
    QVERIFY(!design.isEmpty());

    form->setZoom(factor);
    // The minimum size is the design size times the factor, rounded; for example, a 600×400 design
    // at 0.7 gives 420×280.
    QCOMPARE(form->minimumSize(), (QSizeF(form->designSize()) * factor).toSize());
    const QHash<QWidget*, QRect> zoomed = namedControls(form);
    for (auto it = design.constBegin(); it != design.constEnd(); ++it) {
        QWidget* w = it.key();
        // The position and the size are scaled separately: 100,50 80×20 at 1.6 gives 160,80
        // 128×32.
        const QRectF expected(QPointF(it->topLeft()) * factor, QSizeF(it->size()) * factor);
        // Rounded once for the control and once for a frame it lies in.
        QVERIFY2(near(zoomed.value(w), expected, 2.0),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 at 1.0, %6,%7 %8x%9 zoomed")
                                .arg(w->objectName())
                                .arg(it->x()).arg(it->y()).arg(it->width()).arg(it->height())
                                .arg(zoomed.value(w).x()).arg(zoomed.value(w).y())
                                .arg(zoomed.value(w).width()).arg(zoomed.value(w).height())));
        // A text edit scales through its document's zoom factor, not its widget font. Other
        // widgets are checked only when they set their own font, and then the point size must be
        // exactly the design size times the factor.
        if (auto* edit = qobject_cast<QTextEdit*>(w))
            QCOMPARE(TextZoom::factorOf(*edit->document()), factor);
        else if (w->testAttribute(Qt::WA_SetFont))
            QCOMPARE(w->font().pointSizeF(), points.value(w) * factor);
    }
    for (RichTextView* pane : form->findChildren<RichTextView*>()) {
        auto* document = const_cast<QTextDocument*>(pane->document());
        QCOMPARE(TextZoom::factorOf(*document), factor);
        // Laid out for the pane's new room at the new size: laying it out again changes nothing.
        QVERIFY(document->isLayoutEnabled());
        const QTextLayout* first = document->firstBlock().layout();
        // An empty first block has no line to compare, so the pane is skipped.
        if (first->lineCount() == 0)
            continue;
        const QTextLine line = first->lineAt(0);
        const std::pair<qreal, int> laid(line.width(), line.textLength());
        // markContentsDirty forces the whole document to be laid out again. An unchanged first
        // line proves the earlier layout already used the new width and size.
        document->markContentsDirty(0, document->characterCount());
        const QTextLine again = document->firstBlock().layout()->lineAt(0);
        QCOMPARE(std::pair(again.width(), again.textLength()), laid);
    }
}

void TestZoomWindows::windowsFitTheScreen_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("screen");
    for (int i = 0; i < int(openers().size()); ++i)
        for (const QSize screen : {QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440)})
            QTest::addRow("%s at %dx%d", openers()[std::size_t(i)].name, screen.width(), screen.height())
                << i << screen;
}

// The main window's room on a screen, less what a desktop's panel and title bar take: every control
// lies inside it without scrolling, and on large screens the controls fill most of it.
void TestZoomWindows::windowsFitTheScreen()
{
    QFETCH(int, window);
    QFETCH(QSize, screen);
    App app{ContentStore(shippedContentRoot())};
    const Opener& opener = openers()[std::size_t(window)];
    opener.open(app.window);
    app.window.showNormal();
    // 60 pixels of height are taken off for the panel and the title bar.
    app.window.resize(screen - QSize(0, 60));
    ChildForm* form = opener.form(app.window);
    QVERIFY(form);
    // The form sits in the scroll area's viewport, so its grandparent is the FormScrollArea.
    auto* scroll = qobject_cast<FormScrollArea*>(form->parentWidget()->parentWidget());
    QVERIFY(scroll);
    // The fitting zoom follows the resize only after events run, so the test polls until it equals
    // the design size fitted into the scroll area.
    QTRY_COMPARE(form->zoom(), Zoom::toFit(form->designSize(), scroll->size()));
    // Being above the smallest zoom shows that the fit was not clamped.
    QVERIFY(form->zoom() > Zoom::smallest);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    const QRect shown(QPoint(0, 0), scroll->viewport()->size());
    const QHash<QWidget*, QRect> controls = namedControls(form);
    QRect span;
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it)
        if (it.key()->isVisible() && !qobject_cast<TileWidget*>(it.key())) {
            QVERIFY2(shown.contains(*it), qPrintable(it.key()->objectName()));
            span |= *it;
        }
    // The welcome window keeps the size of its greeting; the daily card's design leaves bare wood
    // right of the diary and below its buttons (its controls span 78 % of the width it fits).
    if (screen.width() >= 1920 && form != app.window.introForm() && form != app.window.dailyCardForm())
        QVERIFY2(span.width() >= 0.8 * shown.width() || span.height() >= 0.8 * shown.height(),
                 qPrintable(QStringLiteral("%1x%2 of %3x%4")
                                .arg(span.width()).arg(span.height()).arg(shown.width()).arg(shown.height())));
}

void TestZoomWindows::tilesEndSharpAfterAZoomStep_data()
{
    QTest::addColumn<double>("factor");
    for (const double f : {0.7, 1.6})
        QTest::newRow(qPrintable(QString::number(f))) << f;
}

// A zoom step draws the faces at hand scaled and makes their sizes afterwards: what a tile ends
// showing is the picture as made on the spot, from the twin where it is shown larger.
void TestZoomWindows::tilesEndSharpAfterAZoomStep()
{
    QFETCH(double, factor);
    App app{ContentStore(shippedContentRoot())};
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    app.window.setZoomChoice(ZoomChoice(1.0));
    // Turning tile 12 shows its face, and grabbing paints it once at 1.0, so the zoom step starts
    // from a face already drawn.
    form->table().turnTile(12);
    TileWidget* tile = form->tile(12);
    tile->grab(); // shown at 1.0 first
    app.window.setZoomChoice(ZoomChoice(factor));
    QCOMPARE(form->zoom(), factor);

    const QString face = ContentStore(shippedContentRoot()).contentPath(QStringLiteral("\\kartens\\12-voegel.gif"));
    // The expectation loads the face at the ratio for the factor and then scales it by the factor.
    const QImage expected = PictureFile::zoomed(PictureFile::load(face, PictureFile::ratioAt(factor)), factor)
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    // 157×225 times the factor, rounded; for example, 1.6 gives 251×360.
    QCOMPARE(expected.size(), (QSizeF(157, 225) * factor).toSize());
    const auto shown = [&] {
        return tile->grab().toImage().copy(QRect(QPoint(0, 0), expected.size())).convertToFormat(QImage::Format_RGB32);
    };
    // The sharp picture replaces the scaled one later, so the grab is polled until it matches.
    QTRY_COMPARE(shown(), expected);
}

void TestZoomWindows::dropLandsOnTheSameTwips_data() { addFactors(); }

void TestZoomWindows::dropLandsOnTheSameTwips()
{
    QFETCH(double, factor);
    App app{ContentStore(shippedContentRoot())};
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    form->setZoom(factor);
    TileWidget* tile = form->tile(7);
    // The tile's geometry comes from its model rectangle in twips, converted at the factor.
    QCOMPARE(tile->geometry(), Twips::rect(form->table().tile(7).left, form->table().tile(7).top,
                                          form->table().tile(7).width, form->table().tile(7).height, factor));
    // A pointer whose pixel is a whole number of twips at each factor, left of where the deck lies.
    const QPoint pointer = Twips::point(4500, 6000, factor);
    // The grab lies 3,3 pixels into the tile, and that offset must not move the drop.
    form->beginDrag(*tile, tile->pos() + QPoint(3, 3));
    form->moveDrag(pointer);
    QCOMPARE(form->dragOutline()->size(), tile->size());
    form->endDrag(*tile, pointer);
    const TableGeometry& g = TableGeometry::threeCards();
    // The model stores the pointer's twips less the table's drop offsets, independent of the
    // factor and the grab offset.
    QCOMPARE(form->table().tile(7).left, 4500 - g.dropX);
    QCOMPARE(form->table().tile(7).top, 6000 - g.dropY);
    // The widget then sits at those twips converted back at the factor.
    QCOMPARE(tile->pos(), Twips::point(4500 - g.dropX, 6000 - g.dropY, factor));
}

void TestZoomWindows::dailyNumberFromTheSamePoint_data() { addFactors(); }

void TestZoomWindows::dailyNumberFromTheSamePoint()
{
    QFETCH(double, factor);
    App app{ContentStore(shippedContentRoot())};
    app.window.openDailyCard();
    Form_tageskarte* form = app.window.dailyCardForm();
    form->setZoom(factor);
    DoodleSurface* surface = form->drawingSurface();
    // The drawing surface's size is its twips size converted at the factor.
    QCOMPARE(surface->size(), Twips::size(6405, 3735, factor));
    // 3000 × 1500 twips into the frame: 200 × 100 design pixels.
    const QPointF release = QPointF(200, 100) * factor;
    const auto send = [surface](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    // The next random value is scripted as 0.5, so the card number depends only on the release
    // point.
    app.window.random().script({0.5});
    send(QEvent::MouseButtonPress, QPointF(10, 10) * factor);
    send(QEvent::MouseMove, release);
    send(QEvent::MouseButtonRelease, release);
    // The number comes from the release point in twips, so it must be the same at every factor.
    QCOMPARE(form->cardNumber(), DailyNumber::cardNumber(3000, 1500, DailyNumber::randomTerm(0.5)));
    // The stroke lies where it was drawn, in design pixels, and shows zoomed.
    QCOMPARE(surface->canvas().currentPoint(), QPointF(200, 100));
}

void TestZoomWindows::savedFilesDoNotDependOnTheZoom()
{
    QList<QByteArray> readings, diaries;
    // Each factor gets a fresh fixture, so exactly one reading file is saved per pass.
    for (const double factor : {1.0, 0.7, 1.6}) {
        ContentFixture content;
        content.write(DiaryFiles::passwordPath, "lichtbar\r\n");
        App app{content.store()};
        app.window.openTableau();
        Form_tafel* tableau = app.window.tableauForm();
        tableau->setZoom(factor);
        RichTextView* notes = tableau->notebook().pane();
        notes->setText(QStringLiteral("Notiz zur Legung\r\nzweite Zeile"));
        notes->setSelStart(0);
        notes->setSelLength(5);
        // 15 points is written in RTF as \fs30, in half-points, which the first reading is checked
        // for.
        notes->setSelFontSize(15);
        notes->setSelLeftIndent(300);
        tableau->notebook().save();
        const QStringList saved = QDir(content.path(QStringLiteral("\\legung"))).entryList({QStringLiteral("*.rtf")});
        QCOMPARE(saved.size(), 1);
        QFile reading(content.path(QStringLiteral("\\legung\\") + saved.first()));
        QVERIFY(reading.open(QIODevice::ReadOnly));
        readings << reading.readAll();

        app.window.openDailyCard();
        Form_tageskarte* daily = app.window.dailyCardForm();
        daily->setZoom(factor);
        daily->diary()->open();
        daily->diary()->pane()->setText(QStringLiteral("Heute zoomt alles."));
        daily->diary()->save();
        QFile diary(content.path(DiaryFiles::diaryPath));
        QVERIFY(diary.open(QIODevice::ReadOnly));
        diaries << diary.readAll();
    }
    QVERIFY(readings.first().contains("\\fs30"));
    // Readings and diaries saved at 0.7 and 1.6 must be byte-identical to those saved at 1.0.
    QCOMPARE(readings.at(1), readings.at(0));
    QCOMPARE(readings.at(2), readings.at(0));
    QCOMPARE(diaries.at(1), diaries.at(0));
    QCOMPARE(diaries.at(2), diaries.at(0));
}

void TestZoomWindows::keysChangeEveryWindowUntilFit()
{
    App app{ContentStore(shippedContentRoot())};
    app.window.openThreeCards();
    app.window.openTableau();
    app.window.activateWindow();
    // Key clicks reach the forms only once the main window is active.
    QVERIFY(QTest::qWaitForWindowActive(&app.window));
    const double fitted = app.window.tableauForm()->zoom();
    const double threeFitted = app.window.threeCardsForm()->zoom();
    // Ctrl+Plus steps up from the fitted zoom of the front window.
    QTest::keyClick(app.window.tableauForm(), Qt::Key_Plus, Qt::ControlModifier);
    const double larger = Zoom::stepUp(fitted);
    QCOMPARE(app.window.tableauForm()->zoom(), larger);
    // The window beneath follows when it comes to the front.
    QCOMPARE(app.window.threeCardsForm()->zoom(), threeFitted);
    app.window.openThreeCards();
    QCOMPARE(app.window.threeCardsForm()->zoom(), larger);
    QTest::keyClick(app.window.threeCardsForm(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(app.window.threeCardsForm(), Qt::Key_Minus, Qt::ControlModifier);
    // Two Ctrl+Minus clicks step down twice from the larger zoom.
    const double smaller = Zoom::stepDown(Zoom::stepDown(larger));
    QCOMPARE(app.window.threeCardsForm()->zoom(), smaller);
    app.window.openTableau();
    QCOMPARE(app.window.tableauForm()->zoom(), smaller);
    // Ctrl+0 returns to fitting, which restores the zoom that was first fitted.
    QTest::keyClick(app.window.tableauForm(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(app.window.zoomChoice().fits());
    QCOMPARE(app.window.tableauForm()->zoom(), fitted);
}

QTEST_MAIN(TestZoomWindows)
#include "tst_zoomwindows.moc"
