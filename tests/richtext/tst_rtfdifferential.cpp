#include "richtext/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

// Files written by word processors, each read as the word processor itself reads it: the text
// expected of every file is its writer's own plain-text export (tools/rtf-fixtures.sh makes both).
class TestRtfDifferential : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAsTheWordProcessor_data();
    void readsAsTheWordProcessor();
};

namespace {

bool isBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// A list item's marker at the start of a line: a bullet, or a number, letter or roman numeral
// with its punctuation ("3.", "2.1.", "b)", "iv.").
const QRegularExpression
    marker(QStringLiteral("^\\s*(?:([•◦▪■–·*-])|((?:\\d+[.)])+|[a-zA-Z][.)]|[ivxlcIVXLC]+[.)]))(?:\\s+|$)"));

// The lines as they read, white space and list markers made comparable: cells and tab-separated
// parts each on a line of their own, runs of blanks as one, empty lines left out, and every list
// marker as "•" for a bullet or "#" for a number.
QStringList normalised(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        QString prefix;
        if (const auto m = marker.match(line); m.hasMatch()) {
            prefix = m.capturedLength(1) > 0 ? QStringLiteral("• ") : QStringLiteral("# ");
            line = line.mid(m.capturedLength());
        }
        for (const QString& part : line.split(u'\t')) {
            const QString simple = part.simplified();
            if (!simple.isEmpty())
                lines << std::exchange(prefix, QString()) + simple;
        }
        if (!prefix.isEmpty())
            lines << prefix.trimmed();
    }
    return lines;
}

// The document's text with a marker before each list item, as a word processor exports it.
QString exportedText(const QTextDocument& document)
{
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        const QString item = !list                              ? QString()
                             : isBullet(list->format().style()) ? QStringLiteral("• ")
                                                                : "1. ";
        blocks << item + b.text().replace(QChar::LineSeparator, u'\n');
    }
    return blocks.join(u'\n');
}

} // namespace

void TestRtfDifferential::readsAsTheWordProcessor_data()
{
    QTest::addColumn<QString>("rtfPath");
    QTest::addColumn<QString>("textPath");
    const QDir dir(QFINDTESTDATA("differential"));
    const QStringList files = dir.entryList({"*.rtf"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 15);
    for (const QString& file : files) {
        const QString rtf = dir.filePath(file);
        QTest::newRow(qPrintable(file)) << rtf << rtf.chopped(3) + "txt";
    }
}

void TestRtfDifferential::readsAsTheWordProcessor()
{
    QFETCH(QString, rtfPath);
    QFETCH(QString, textPath);
    QFile rtf(rtfPath);
    QFile text(textPath);
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QString expected = QString::fromUtf8(text.readAll());
    if (expected.startsWith(QChar::ByteOrderMark))
        expected.remove(0, 1);
    QTextDocument document;
    QVERIFY(Rtf::read(rtf.readAll(), &document));
    QCOMPARE(normalised(exportedText(document)), normalised(expected));
}

QTEST_MAIN(TestRtfDifferential)
#include "tst_rtfdifferential.moc"
