/*
 * Checks the shipped texts, read from the shipped content root. RTF pages must open with the RTF
 * header and parse with Rtf::read into a QTextDocument. Their plain text must run past 100
 * characters with no leftover backslashes or braces, and card and daily texts must contain their
 * card's display name. Plain texts must exist, hold more than whitespace, and pass
 * plainTextFault's byte scan. combinationTexts walks every card with each of its partners and
 * checks each pair text's bytes, length and uniqueness.
 */
#include "core/cardcatalogue.h"
#include "core/contentstore.h"
#include "richtext/rtfreader.h"
#include "testsupport/fixtures.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

// Gives an empty array when the file cannot be opened, so a missing RTF page fails the header
// check in rtfPages.
QByteArray bytesOf(const QString& relativePath)
{
    QFile file(ContentStore(shippedContentRoot()).contentPath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exists(const QString& relativePath)
{
    return QFile::exists(ContentStore(shippedContentRoot()).contentPath(relativePath));
}

// Empty when the bytes are Windows-1252 text with CR LF line ends only; otherwise what is wrong.
QString plainTextFault(const QByteArray& bytes)
{
    // Scans byte by byte and returns only the first fault found. For "a\rb", the byte at 1 is a CR
    // not followed by LF, so the result is "bare CR at 1".
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return QStringLiteral("byte %1 is not Windows-1252").arg(b, 0, 16);
        // CR is checked against the next byte and LF against the previous one, so a CR LF pair
        // passes both checks.
        if (b == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
            return QStringLiteral("bare CR at %1").arg(i);
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return QStringLiteral("bare LF at %1").arg(i);
        // Tab, CR and LF are the only control bytes allowed, and any CR or LF reaching here has
        // already passed its pairing check.
        if (b < 0x20 && b != '\r' && b != '\n' && b != '\t')
            return QStringLiteral("control byte at %1").arg(i);
    }
    return {};
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rtfPages_data();
    void rtfPages();
    void plainTexts_data();
    void plainTexts();
    void combinationTexts();
};

void TestTexts::rtfPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mustContain");
    // Card numbers run 1 to 36. Each card gives two rows, its card text and its daily text, and
    // both must contain the card's display name.
    for (int n = 1; n <= 36; ++n) {
        const QString name = CardCatalogue::card(n).displayName;
        QTest::addRow("text%d", n) << ContentStore::cardTextPath(n) << name;
        QTest::addRow("tagtext%d", n) << ContentStore::dailyTextPath(n) << name;
    }
    // Fixed pages carry an empty mustContain, which skips the name check in rtfPages.
    for (const char* page : {"legemuster-3karten", "legemuster-kleines-kreuz", "legemuster-blinderfleck",
                             "legemuster-fegefeuer", "legemuster-beziehung", "legemuster-zweifel", "tafeltext",
                             "anleitung-9karten", "anleitung-siebener-weg", "kombitext", "anleitung-editor",
                             "ueber", "madame-quintara"})
        QTest::addRow("%s", page) << QStringLiteral("\\texte\\%1.rtf").arg(QLatin1String(page)) << QString();
}

void TestTexts::rtfPages()
{
    QFETCH(QString, path);
    QFETCH(QString, mustContain);
    const QByteArray bytes = bytesOf(path);
    QVERIFY2(bytes.startsWith("{\\rtf1\\ansi"), qPrintable(path));
    QTextDocument document;
    QVERIFY(Rtf::read(bytes, &document));
    const QString text = document.toPlainText();
    // Trimmed, more than 100 characters must remain, so a page that parses to almost nothing
    // fails.
    QVERIFY2(text.trimmed().size() > 100, qPrintable(text));
    // A backslash or brace left in the plain text would be RTF syntax passed through as text.
    QVERIFY2(!text.contains(QLatin1Char('\\')) && !text.contains(QLatin1Char('{')), qPrintable(text.left(200)));
    if (!mustContain.isEmpty())
        QVERIFY2(text.contains(mustContain), qPrintable(path));
}

void TestTexts::plainTexts_data()
{
    QTest::addColumn<QString>("path");
    for (int n = 1; n <= 36; ++n)
        QTest::addRow("kurztext%d", n) << ContentStore::shortTextPath(n);
    QTest::newRow("vorlage-legung") << QStringLiteral("\\texte\\vorlage-legung.txt");
    QTest::newRow("tgb") << QStringLiteral("\\texte\\tgb.txt");
    QTest::newRow("pwd") << QStringLiteral("\\texte\\pwd.txt");
}

void TestTexts::plainTexts()
{
    QFETCH(QString, path);
    QVERIFY2(exists(path), qPrintable(path));
    const QByteArray bytes = bytesOf(path);
    // trimmed() drops whitespace, so a file holding only blanks or line breaks fails.
    QVERIFY(!bytes.trimmed().isEmpty());
    const QString fault = plainTextFault(bytes);
    QVERIFY2(fault.isEmpty(), qPrintable(path + QStringLiteral(": ") + fault));
}

void TestTexts::combinationTexts()
{
    QSet<QByteArray> seen;
    int count = 0;
    // Each of the 36 cards has 35 partners, and the order of a pair matters ("4-5" and "5-4" are
    // different files). That gives 36 × 35 = 1260 texts, which the final count checks.
    for (int n = 1; n <= 36; ++n) {
        for (int m : CardCatalogue::partners(n)) {
            const QString path = ContentStore::combinationTextPath(n, m);
            QVERIFY2(exists(path), qPrintable(path));
            const QByteArray bytes = bytesOf(path);
            const QString fault = plainTextFault(bytes);
            QVERIFY2(fault.isEmpty(), qPrintable(path + QStringLiteral(": ") + fault));
            // Unlike the plain texts, a pair text must not end in a line break, while
            // plainTextFault still requires CR LF for any break inside.
            QVERIFY2(!bytes.endsWith('\n') && !bytes.endsWith('\r'), qPrintable(path));
            // Bounds are inclusive and counted in bytes, which equals characters in this
            // single-byte code page.
            QVERIFY2(bytes.size() >= 120 && bytes.size() <= 400, qPrintable(path));
            // Whole byte arrays are compared, so a text copied unchanged to a second pair is
            // caught.
            QVERIFY2(!seen.contains(bytes), qPrintable(path + QStringLiteral(" repeats another text")));
            seen.insert(bytes);
            ++count;
        }
    }
    QCOMPARE(count, 1260);
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
