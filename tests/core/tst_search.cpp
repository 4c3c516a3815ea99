/*
 * Pins down the rules of the full-text search: folding of umlauts, sharp s, case and white space,
 * splitting typed input into terms, finding every occurrence in the unfolded text, cutting a line
 * of context around a hit, and limiting hits while still counting all matches. It also checks
 * extraction of plain text from RTF bytes, splitting a diary into dated entries, and the titles of
 * search places. Ranges are compared as "start+length" strings made by written, so each data row
 * states its expected marks in one column.
 */
#include "core/diaryentries.h"
#include "core/rtfplaintext.h"
#include "core/searchquery.h"
#include "core/textfold.h"
#include "core/textsearch.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<TextRange>)

namespace {

// Ranges written as "start+length start+length …".
std::vector<TextRange> ranges(const QString& written)
{
    std::vector<TextRange> parsed;
    for (const QString& r : written.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = r.split(u'+');
        parsed.push_back({parts[0].toInt(), parts[1].toInt()});
    }
    return parsed;
}

// Joins each range as start+length with single blanks; an empty list gives an empty string, which
// the rows with no hits expect. For {4,5} it gives "4+5".
QString written(const std::vector<TextRange>& list)
{
    QStringList parts;
    for (const TextRange& r : list)
        parts.append(QStringLiteral("%1+%2").arg(r.start).arg(r.length));
    return parts.join(u' ');
}

SearchDocument document(const QString& text, int card)
{
    // The folded copy is made here from the text, so search sees the same text and folded pair in
    // every document.
    SearchDocument d{{SearchPlace::Kind::Card, card}, text, TextFold::fold(text)};
    return d;
}

} // namespace

// Folding, queries, matching with the context of a hit, the words of a stored text and the diary's
// entries: the rules of the search through all texts.
class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fold_data();
    void fold();
    void terms_data();
    void terms();
    void occurrences_data();
    void occurrences();
    void context_data();
    void context();
    void searchKeepsOrderAndCountsBeyondTheLimit();
    void plainText_data();
    void plainText();
    void diaryEntries();
    void placeTitles();
};

void TestSearch::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("umlaut") << "Glück" << "glueck";
    QTest::newRow("capitals") << "GLÜCK" << "glueck";
    QTest::newRow("spelled out") << "glueck" << "glueck";
    QTest::newRow("sharp s") << "Straße" << "strasse";
    // The capital sharp s folds to the same two letters as the small one.
    QTest::newRow("capital sharp s") << "STRAẞE" << "strasse";
    QTest::newRow("all umlauts") << "ÄÖÜäöü" << "aeoeueaeoeue";
    // A run of CR, LF, tab and blanks becomes a single blank.
    QTest::newRow("line break and blanks as one blank") << "neue \r\n\tArbeit" << "neue arbeit";
    QTest::newRow("no-break space") << "a\u00a0b" << "a b";
    // Letters other than the German umlauts are only lowercased.
    QTest::newRow("other letters kept") << "Café" << "café";
    QTest::newRow("empty") << "" << "";
}

void TestSearch::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(TextFold::fold(text), folded);
    // foldMapped must fold exactly as fold does and keep one origin entry per folded character;
    // "Glück" gives six folded characters, so six entries.
    const TextFold::Mapped mapped = TextFold::foldMapped(text);
    QCOMPARE(mapped.text, folded);
    QCOMPARE(int(mapped.origin.size()), int(folded.size()));
}

void TestSearch::terms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("one word") << "Reise" << QStringList{"reise"};
    QTest::newRow("words") << "  Glück   Liebe " << QStringList{"glueck", "liebe"};
    // A quoted phrase stays one term, folded like a word.
    QTest::newRow("phrase") << "\"neue Arbeit\" Job" << QStringList{"neue arbeit", "job"};
    // German quotation marks open and close a phrase too, and the blank run inside becomes one
    // blank.
    QTest::newRow("german quotes") << "„Neue   Arbeit“" << QStringList{"neue arbeit"};
    // An unclosed quote runs to the end of the input.
    QTest::newRow("unclosed quote") << "Haus \"am Meer" << QStringList{"haus", "am meer"};
    QTest::newRow("phrase glued to a word") << "Reise\"zum Meer\"" << QStringList{"reise", "zum meer"};
    // An empty phrase gives no term rather than an empty one.
    QTest::newRow("empty quotes") << "\"\"" << QStringList{};
    // Terms equal after folding are kept once.
    QTest::newRow("repeated") << "Weg weg WEG" << QStringList{"weg"};
    QTest::newRow("blank") << "   " << QStringList{};
}

void TestSearch::terms()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, terms);
    QCOMPARE(SearchQuery::terms(typed), terms);
}

void TestSearch::occurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("ranges");
    // Ranges refer to the unfolded text: "Glück" starts at 4 and is 5 long although "glueck" has 6
    // characters.
    QTest::newRow("umlaut typed as ue") << "Das Glück kommt" << "glueck" << true << "4+5";
    QTest::newRow("capitals typed") << "Das Glück kommt" << "GLÜCK" << true << "4+5";
    QTest::newRow("sharp s") << "Grüße an alle" << "GRUESSE" << true << "0+5";
    QTest::newRow("inside a word") << "eine Weltreise" << "Reise" << true << "9+5";
    // Every occurrence, in any case: at 0, 5 and 13.
    QTest::newRow("every occurrence") << "Weg, weg und WEG" << "weg" << true << "0+3 5+3 13+3";
    // Ranges come ordered by position, not by the order of the terms.
    QTest::newRow("all words, anywhere") << "Reise zum Meer" << "meer reise" << true << "0+5 10+4";
    // holdsAll fails when one term is missing, yet occurrences still lists the term it did find.
    QTest::newRow("one word missing") << "Reise zum Meer" << "reise berg" << false << "0+5";
    // The line break folds to one blank, so the phrase matches; its range covers all 12 characters
    // of "neue\r\nArbeit".
    QTest::newRow("phrase across a line break") << "neue\r\nArbeit" << "\"neue arbeit\"" << true << "0+12";
    QTest::newRow("phrase with words apart") << "neue gute Arbeit" << "\"neue arbeit\"" << false << "";
    // "a" matches the first half of the "ae" folded from Ä, and the range covers the whole Ä.
    QTest::newRow("half an umlaut marks all of it") << "Ärger" << "a" << true << "0+1";
    QTest::newRow("nothing typed") << "Reise" << "" << false << "";
}

void TestSearch::occurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, found);
    QFETCH(QString, ranges);
    const QStringList terms = SearchQuery::terms(typed);
    QCOMPARE(TextSearch::holdsAll(TextFold::fold(text), terms), found);
    QCOMPARE(written(TextSearch::occurrences(text, terms)), ranges);
}

void TestSearch::context_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marks");
    // Marks are counted from the start of the shown line: "Reise" at 4 in "Die Reise geht weit".
    QTest::newRow("its own line") << "Erste Zeile\r\nDie Reise geht weit\r\nDritte" << "reise"
                                  << "Die Reise geht weit" << "4+5";
    QTest::newRow("first line") << "Reise\nmehr" << "reise" << "Reise" << "0+5";
    // Leading blanks are dropped and the mark moves with them to 0.
    QTest::newRow("leading blanks dropped") << "x\r\n    Reise" << "reise" << "Reise" << "0+5";
    QTest::newRow("other words of the line marked") << "Reise ans Meer\r\nMeer" << "reise meer"
                                                    << "Reise ans Meer" << "0+5 10+4";
    // 200 a, a blank, "Reise", a blank and 200 b, so the hit starts at 201. The cut starts 36
    // characters before it and is 110 long, framed by ellipses; the mark is at 37, the ellipsis
    // plus the 36 characters.
    const QString longLine = QString(200, u'a') + QStringLiteral(" Reise ") + QString(200, u'b');
    QTest::newRow("long line cut around it")
        << longLine << "reise" << QStringLiteral("…") + longLine.mid(201 - 36, 110) + QStringLiteral("…")
        << "37+5";
}

void TestSearch::context()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, marks);
    const std::vector<TextRange> found = TextSearch::occurrences(text, SearchQuery::terms(typed));
    QVERIFY(!found.empty());
    // Context is asked for the line holding the first hit.
    const TextSearch::Context shown = TextSearch::context(text, found, found.front().start);
    QCOMPARE(shown.line, line);
    QCOMPARE(written(shown.marks), marks);
}

void TestSearch::searchKeepsOrderAndCountsBeyondTheLimit()
{
    const SearchDocument a = document(QStringLiteral("Eine Reise"), 1), b = document(QStringLiteral("Zuhause"), 2),
                         c = document(QStringLiteral("REISEN"), 3), d = document(QStringLiteral("Weltreise"), 4);
    // The null entry is skipped. Three documents match (cards 1, 3 and 4); with a limit of 2 only
    // the first two in input order become hits, while total still counts all three.
    const TextSearch::Result result = TextSearch::search({&a, &b, nullptr, &c, &d}, {QStringLiteral("reise")}, 2);
    QCOMPARE(result.total, 3);
    QCOMPARE(int(result.hits.size()), 2);
    QCOMPARE(result.hits[0].place.card, 1);
    // 5 is where "Reise" starts in "Eine Reise".
    QCOMPARE(result.hits[0].found.start, 5);
    QCOMPARE(result.hits[1].place.card, 3);
    QCOMPARE(result.hits[1].context.line, QStringLiteral("REISEN"));
    // With no terms nothing matches at all.
    QCOMPARE(TextSearch::search({&a}, {}, 10).total, 0);
}

void TestSearch::plainText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    // Font and colour tables give no text, \'fc is read as ü, and both \par and \line end a line
    // with CR LF.
    QTest::newRow("paragraphs and escapes")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "\\f0\\fs22 Gl\\'fcck\\par {\\b Reise}\\line weit}")
        << "Glück\r\nReise\r\nweit";
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1\\uc1 5 \\u8364?\\u-4064? Euro}")
                                           << QString::fromUtf8("5 €\uf020 Euro");
    // A group opened with \* is skipped with all it holds.
    QTest::newRow("starred destination") << QByteArray("{\\rtf1 vor{\\*\\legemuster 9x4 1 2 3} nach}")
                                         << "vor nach";
    // Info and picture groups and the field instruction are skipped; only the field result "Link"
    // is kept.
    QTest::newRow("info, pictures, fields")
        << QByteArray("{\\rtf1{\\info{\\title T}}{\\pict 0a0b}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}} Text}")
        << "Link Text";
    // Text between \v and \v0 is hidden and left out.
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a\\v verborgen\\v0 b}") << "ab";
    QTest::newRow("named characters") << QByteArray("{\\rtf1 a\\emdash b\\tab c\\~d\\ldblquote e\\rdblquote}")
                                      << QString::fromUtf8("a—b\tc\u00a0d“e”");
    QTest::newRow("escaped braces") << QByteArray("{\\rtf1 \\{x\\}\\\\}") << "{x}\\";
    // \bin3 and its blank are followed by three raw bytes, "}}\", which are skipped; the next "}"
    // closes the group and "b" is text again.
    QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a{\\bin3 }}\\}b}") << "ab";
    // An escape cut off at the end of the data adds nothing, and the text before it is kept.
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 abc\\'f") << "abc";
    QTest::newRow("truncated word") << QByteArray("{\\rtf1 abc\\") << "abc";
    // Surplus closing braces are ignored, and the text after them is still read.
    QTest::newRow("unbalanced closing") << QByteArray("{\\rtf1 a}}}b") << "ab";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1 \\fs99999999999999999 a\\u99999999999?b}") << "ab";
    // 100000 levels of nesting still give the inner text.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "tief" + QByteArray(100000, '}')
                                  << "tief";
    // Data that does not start as RTF is read as Windows-1252 text, byte 0xFC becoming ü and the
    // line end kept.
    QTest::newRow("plain text as Windows-1252") << QByteArray("Gl\xfc" "ck\r\n") << "Glück\r\n";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestSearch::plainText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(RtfPlainText::extract(data), text);
}

void TestSearch::diaryEntries()
{
    // "Vorwort\r\n" comes before the first date stamp; each valid stamp at a line start opens a
    // new entry.
    const QString diary = QStringLiteral("Vorwort\r\n02.04.2026 - 10:00 Reise\r\n\r\n03.04.2026 - 11:00 Job 99.99.2026\r\n");
    const std::vector<SearchDocument> entries = DiaryEntries::split(diary);
    QCOMPARE(int(entries.size()), 3);
    // Text before the first stamp is an entry titled only "Tagebuch".
    QCOMPARE(entries[0].place.title(), QStringLiteral("Tagebuch"));
    QCOMPARE(entries[0].text, QStringLiteral("Vorwort\r\n"));
    QCOMPARE(entries[1].place.title(), QStringLiteral("Tagebuch, 02.04.2026"));
    // 9 is the length of "Vorwort\r\n", where the first stamp begins.
    QCOMPARE(entries[1].place.offset, 9);
    // The two line breaks ending the entry fold to one blank.
    QCOMPARE(entries[1].folded, QStringLiteral("02.04.2026 - 10:00 reise "));
    // An impossible date is no stamp: it stays in its entry.
    QCOMPARE(entries[2].place.title(), QStringLiteral("Tagebuch, 03.04.2026"));
    // 99.99.2026 cannot be a date, so it stays in the entry before it.
    QVERIFY(entries[2].text.endsWith(QStringLiteral("99.99.2026\r\n")));
    // Only blanks and a line break give no entry at all.
    QVERIFY(DiaryEntries::split(QStringLiteral(" \r\n")).empty());
}

void TestSearch::placeTitles()
{
    // A pair place takes two card numbers; 15 and 1 give the same title as the text "15-1.txt" in
    // the corpus test.
    SearchPlace pair{SearchPlace::Kind::Pair, 15, 1};
    QCOMPARE(pair.title(), QStringLiteral("Kombination Bär – Reiter"));
    SearchPlace reading{SearchPlace::Kind::Reading};
    reading.theme = QStringLiteral("Neue Arbeitsstelle");
    reading.moment = QDateTime(QDate(2026, 3, 12), QTime(18, 5));
    // The reading's theme is set in German quotes, followed by the date only, without the time.
    QCOMPARE(reading.title(), QStringLiteral("Legung „Neue Arbeitsstelle“ vom 12.03.2026"));
    QCOMPARE((SearchPlace{SearchPlace::Kind::Card, 15}).title(), QStringLiteral("Karte Bär"));
    QCOMPARE((SearchPlace{SearchPlace::Kind::Daily, 1}).title(), QStringLiteral("Tagestext Reiter"));
    QCOMPARE((SearchPlace{SearchPlace::Kind::Short, 36}).title(), QStringLiteral("Kurztext Kreuz"));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
