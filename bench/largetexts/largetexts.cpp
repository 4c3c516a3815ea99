// The user's texts as they grow: opening the diary, opening a reading in the tableau's notebook and
// showing a pair text in the tableau, each to the paint of its pane, against the floor of a bare
// QTextEdit of the pane's size showing the same text. One case per process, so that each has its
// own memory:
//   bench_large_texts generate DIR MEGABYTES   writes diary, reading and pair text of that size
//   bench_large_texts CASE DIR                 CASE is diary, reading or pair, or one of the
//                                              floors bare-diary, bare-reading, bare-pair
// A case prints the milliseconds from the start of the action to the end of the pane's paint, the
// kilobytes the process grew by at its peak, and the longest milliseconds the event loop stood
// still from the action until the text was laid out to its end. Three further cases, with their floors:
//   save-diary        the opened diary saved, against encoding its text and writing it with
//                     QSaveFile (bare-save-diary); no paint, the milliseconds of the write
//   type-diary, type-notebook
//                     keys typed into the opened diary or the notebook with the reading, at its
//                     start and, once all is laid out, at its end, against a bare QTextEdit
//                     (bare-type-diary, bare-type-notebook); the slowest key's milliseconds from
//                     its press to the end of the pane's paint

#include "core/cp1252.h"
#include "core/dialogs.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "richtext/richtextview.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QScrollArea>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

const QString diaryFile = QStringLiteral("texte/tgb.txt");
const QString passwordFile = QStringLiteral("texte/pwd.txt");
const QString readingFile = QStringLiteral("legung/lange-legung.rtf");
// The first entry of the tableau's combination list after card 1 was turned.
const QString pairFile = QStringLiteral("texte/1-2.txt");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Windows-1252 lines with CR LF, made from line(i) until the text has the size.
QByteArray lines(qint64 bytes, const std::function<QString(int)>& line)
{
    QByteArray out;
    out.reserve(bytes + 256);
    for (int i = 1; out.size() < bytes; ++i)
        out += Cp1252::encode(line(i) + QStringLiteral("\r\n"));
    return out;
}

QString diaryEntry(int day)
{
    return QStringLiteral("%1.%2.2024 - 21:%3 Heute zog ich die Karte %4. Ein ruhiger Tag, Gespräche über "
                          "die Zukunft, ein Brief, der lange unterwegs war, und abends Glück im Garten. "
                          "Morgen früh will ich die Große Tafel legen und sehen, was sie über die Arbeit sagt.\r\n")
        .arg(day % 28 + 1, 2, 10, QLatin1Char('0'))
        .arg(day % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(day % 60, 2, 10, QLatin1Char('0'))
        .arg(day % 36 + 1);
}

QString pairLine(int i)
{
    return QStringLiteral("Zeile %1: Diese Kombination bringt Glück, eine Begegnung und gute Nachricht.")
        .arg(i, 7, 10, QLatin1Char('0'));
}

// A reading as the notebook saves it: paragraphs in the tableau's style, every fourth a bold
// heading, every seventh dark red, every tenth a bulleted list item.
QByteArray reading(int paragraphs)
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(11);
    plain.setForeground(QColor(25, 25, 25));
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat red = plain;
    red.setForeground(QColor(128, 0, 0));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    for (int i = 1; i <= paragraphs; ++i) {
        if (i > 1)
            c.insertBlock(QTextBlockFormat());
        if (i % 10 == 0)
            c.createList(bullets);
        c.insertText(pairLine(i), i % 4 == 0 ? heading : i % 7 == 0 ? red : plain);
    }
    return Rtf::write(&document);
}

// A reading of about that many bytes, measured on a sample of its paragraphs.
QByteArray reading(qint64 bytes)
{
    constexpr int sample = 2000;
    const double perParagraph = double(reading(sample).size()) / sample;
    return reading(int(double(bytes) / perParagraph));
}

int generate(const QString& dir, double megabytes)
{
    const qint64 bytes = qint64(megabytes * 1024 * 1024);
    int day = 0;
    const bool ok = writeFile(dir + u'/' + diaryFile, lines(bytes, [&](int) { return diaryEntry(++day); }))
                    && writeFile(dir + u'/' + passwordFile, "lichtbar\r\n")
                    && writeFile(dir + u'/' + pairFile, lines(bytes, pairLine))
                    && writeFile(dir + u'/' + readingFile, reading(bytes));
    return ok ? 0 : 1;
}

long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Ends an event loop once the watched widget has been painted; unlike quitting the application,
// which closes its windows, so that it can wait for paint after paint. The paint has ended when,
// after it began, the next event that is not the paint's own comes: the window's paint ends before
// the event loop takes the next one, so that work coming after the paint, such as a layout going
// on with the rest of a long text on a timer, makes it no later.
class QuitAfterPaint : public QObject {
public:
    QuitAfterPaint(QWidget* watched, QEventLoop& loop) : m_watched(watched), m_loop(loop)
    {
        m_clock.start();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~QuitAfterPaint() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Nanoseconds from the start of the wait.
    qint64 paintedAt() const { return m_paintedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painting) {
            if (watched == m_watched && event->type() == QEvent::Paint) {
                m_painting = true;
                // An event to come after the paint, should nothing else.
                QTimer::singleShot(0, &m_loop, [] {});
            }
        } else if (m_paintedAt < 0 && !paintsOwn(watched)) {
            m_paintedAt = m_clock.nsecsElapsed();
            m_loop.quit();
        }
        return false;
    }

private:
    // Events of the painted widget's window go on as part of its paint.
    bool paintsOwn(QObject* watched) const
    {
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_watched->window();
    }

    QWidget* m_watched;
    QEventLoop& m_loop;
    QElapsedTimer m_clock;
    bool m_painting = false;
    qint64 m_paintedAt = -1;
};

// Runs the event loop until pane has been painted; the nanoseconds until the paint ended.
qint64 waitForPaint(QWidget* pane)
{
    QEventLoop loop;
    QuitAfterPaint quit(pane, loop);
    pane->update();
    loop.exec();
    return quit.paintedAt();
}

// The window may be larger than the screen; its scroll area brings the pane into view.
void bringIntoView(QWidget* pane)
{
    for (QWidget* w = pane->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(pane);
    QApplication::processEvents();
}

// The longest time the event loop did not run while it is watched: a timer of short interval notes
// the gap between its ticks, so that a step that holds the window up shows as one long gap.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() / 1e6);
            m_clock.start();
        });
        m_clock.start();
        m_timer.start(tick);
    }
    double longestMs() const { return std::max(m_longest, m_clock.nsecsElapsed() / 1e6); }

private:
    static constexpr int tick = 2;
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

// Whether the text in the editor of viewport is laid out to its end. A plain-text pane lays out
// only what it shows, so it is done once it has painted.
bool laidOut(QWidget* viewport)
{
    const QTextDocument* document = nullptr;
    if (auto* edit = qobject_cast<QTextEdit*>(viewport->parentWidget()))
        document = edit->document();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(viewport->parentWidget()))
        document = plain->document();
    return !document || qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout())
           || document->lastBlock().layout()->lineCount() > 0;
}

// Runs action, then the event loop until pane has been painted; prints the time and the growth, and
// the longest the event loop stood still from the action until the text was laid out to its end.
int measure(QWidget* pane, const std::function<void()>& action)
{
    bringIntoView(pane);
    const long before = residentKilobytes();
    StallWatch stalls;
    QElapsedTimer clock;
    clock.start();
    action();
    const double ms = (clock.nsecsElapsed() + waitForPaint(pane)) / 1e6;
    const long grown = peakKilobytes() - before;
    while (!laidOut(pane))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTextStream(stdout) << QString::number(ms, 'f', 1) << ' ' << grown << ' '
                        << QString::number(stalls.longestMs(), 'f', 1) << '\n';
    return 0;
}

// Answers the notebook's file dialog with one file.
class ChoosingDialogs : public SilentDialogs {
public:
    explicit ChoosingDialogs(QString path) : m_path(std::move(path)) {}
    FileChoice openFile(const QString&, const QString&) override
    {
        return {FileChoice::Outcome::Chosen, m_path, {}};
    }

private:
    QString m_path;
};

// Sends one key press and its release to the widget.
void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Types keys into edit where its caret stands, each to the paint of its viewport; the slowest key's
// milliseconds.
double typeKeys(QAbstractScrollArea* edit, int keys)
{
    double slowest = 0;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer clock;
        clock.start();
        sendKey(edit, Qt::Key_A + i % 26, Qt::NoModifier, QString(QChar(u'a' + i % 26)));
        slowest = std::max(slowest, (clock.nsecsElapsed() + waitForPaint(edit->viewport())) / 1e6);
    }
    return slowest;
}

// Keys typed at the start of the text and, once the whole text is laid out, at its end, the caret
// moved there as the user does with Ctrl+Home and Ctrl+End; prints the slowest key and the growth
// since the text was shown. A page layout (QTextEdit's) lays the text out a piece at a time while
// the program waits; a plain one (QPlainTextEdit's) lays out only what is shown, so there is
// nothing to wait for.
int measureTyping(QAbstractScrollArea* edit, const QTextDocument* document)
{
    bringIntoView(edit->viewport());
    edit->setFocus();
    waitForPaint(edit->viewport());
    if (!document->documentLayout()->inherits("QPlainTextDocumentLayout"))
        while (document->lastBlock().layout()->lineCount() == 0)
            QApplication::processEvents();
    const long before = residentKilobytes();
    constexpr int keys = 40;
    sendKey(edit, Qt::Key_Home, Qt::ControlModifier);
    double slowest = typeKeys(edit, keys);
    sendKey(edit, Qt::Key_End, Qt::ControlModifier);
    waitForPaint(edit->viewport());
    slowest = std::max(slowest, typeKeys(edit, keys));
    QTextStream(stdout) << QString::number(slowest, 'f', 1) << ' ' << (peakKilobytes() - before) << '\n';
    return 0;
}

// Reads the file into edit as the floor does: RTF or plain Windows-1252 text.
void fillBare(QTextEdit& edit, const QString& path, bool rich)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    if (rich)
        Rtf::read(data, edit.document());
    else
        edit.setPlainText(Cp1252::decode(data));
}

// The floor: a bare QTextEdit of the pane's size, font and colours, showing the same text; with
// typing, keys typed into it.
int bare(const RichTextView& like, const QString& path, bool rich, bool typing = false)
{
    QTextEdit edit;
    edit.resize(like.size());
    edit.setFont(like.document()->defaultFont());
    edit.show();
    if (typing) {
        fillBare(edit, path, rich);
        return measureTyping(&edit, edit.document());
    }
    return measure(edit.viewport(), [&] { fillBare(edit, path, rich); });
}

// The floor of saving: the same text encoded and written with QSaveFile.
int bareSave(const QString& text, const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(Cp1252::encode(text) + QByteArrayLiteral("\r\n"));
    if (!file.commit())
        return 1;
    QTextStream(stdout) << QString::number(clock.nsecsElapsed() / 1e6, 'f', 1) << " 0\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("generate"))
        return generate(args[2], args[3].toDouble());
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: bench_large_texts generate DIR MEGABYTES | CASE DIR\n";
        return 2;
    }
    const QString what = args[1];
    const QString dir = args[2];
    const bool floor = what.startsWith(QLatin1String("bare-"));
    QString subject = floor ? what.mid(5) : what;
    const bool typing = subject.startsWith(QLatin1String("type-"));
    const bool saving = subject.startsWith(QLatin1String("save-"));
    if (typing || saving)
        subject = subject.mid(5);

    // The windows read the shipped content beside the program and the user's files from dir, where
    // the diary's password is the initial text of the password box.
    MDIForm1 window(ContentStore(ContentStore::shippedRootFor(QApplication::applicationDirPath()), dir),
                    std::make_unique<ChoosingDialogs>(dir + u'/' + readingFile));
    window.show();
    if (subject == QLatin1String("diary")) {
        writeFile(dir + u'/' + passwordFile, "anders\r\n");
        window.openDailyCard();
        writeFile(dir + u'/' + passwordFile, "lichtbar\r\n");
        DiaryPanel& diary = *window.dailyCardForm()->diary();
        RichTextView& pane = *diary.pane();
        if (floor && !saving)
            return bare(pane, dir + u'/' + diaryFile, false, typing);
        if (!typing && !saving)
            return measure(pane.editor()->viewport(), [&] { diary.open(); });
        diary.open();
        if (typing)
            return measureTyping(pane.editor()->widget(), pane.document());
        if (floor)
            return bareSave(pane.text(), dir + QStringLiteral("/texte/kopie.txt"));
        if (saving) {
            QElapsedTimer clock;
            clock.start();
            diary.save();
            QTextStream(stdout) << QString::number(clock.nsecsElapsed() / 1e6, 'f', 1) << " 0\n";
            return 0;
        }
    }
    window.openTableau();
    Form_tafel& tableau = *window.tableauForm();
    if (subject == QLatin1String("reading")) {
        RichTextView& pane = *tableau.notebook().pane();
        if (floor)
            return bare(pane, dir + u'/' + readingFile, true);
        return measure(pane.editor()->viewport(), [&] { tableau.notebook().open(); });
    }
    if (subject == QLatin1String("notebook") && typing) {
        RichTextView& pane = *tableau.notebook().pane();
        if (floor)
            return bare(pane, dir + u'/' + readingFile, true, true);
        tableau.notebook().open();
        return measureTyping(pane.editor()->widget(), pane.document());
    }
    if (subject == QLatin1String("pair")) {
        RichTextView& pane = *tableau.combinationPane();
        if (floor)
            return bare(pane, dir + u'/' + pairFile, false);
        tableau.table().dropOnSurface(1, 3000, 3000);
        tableau.table().turnTile(1);
        return measure(pane.editor()->viewport(), [&] { tableau.chooseCombination(0); });
    }
    QTextStream(stderr) << "unknown case " << what << '\n';
    return 2;
}
