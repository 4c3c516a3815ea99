/*
 * Tests the RTF reader and writer against QTextDocument. Table-driven rows wrap small RTF bodies
 * in a header with fonts, colours and lists (withTables, withLists) and pass them through
 * Rtf::read. Each row then checks the resulting text (textOf) and, optionally, one formatting
 * aspect at one position (aspect, listItem). Other tests build documents in code, write them with
 * Rtf::write and read them back, comparing every aspect at every position. The rest check that
 * repeated formatting is written once, that Rtf::PieceWriter matches a whole write or yields
 * nothing after a change, and that malformed input still loads and round-trips.
 */
#include "richtext/rtflists.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>
#include <memory>

namespace {

// The paragraphs' text joined by '\n': the index of a character is its document position.
QString textOf(const QTextDocument& document)
{
    // An empty document still has one empty block, so it yields an empty string, not a null one.
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(u'\n');
}

// With no brush the result is a null string, so "no colour" compares equal to QString() in the
// rows; otherwise the colour is given as "#rrggbb".
QString colorName(const QBrush& brush) { return brush.style() == Qt::NoBrush ? QString() : brush.color().name(); }

// These names must match the branches of aspect(); the round-trip test compares every one of them
// at every position.
const QStringList charAspects = {"bold",   "italic", "underline",  "strike",  "size",
                                 "family", "color",  "background", "vertical"};
const QStringList blockAspects = {"align", "left", "right", "indent", "top", "bottom", "list"};

// The block's place in its list: style, level and, for numbers, the item's number with its
// prefix and suffix ("decimal 2 (3)"); empty outside lists.
QString listItem(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const QTextListFormat f = list->format();
    static const QStringList styles = {"disc",       "circle",     "square",     "decimal",
                                       "loweralpha", "upperalpha", "lowerroman", "upperroman"};
    // QTextListFormat styles run from ListDisc = -1 down to ListUpperRoman = -8, so -1 - style
    // maps them to indices 0..7 (ListDecimal -4 gives 3, "decimal"); an undefined style gives -1,
    // and value() returns an empty string.
    const QString style = styles.value(-1 - int(f.style()));
    // Disc, circle and square are the three styles at or above ListSquare; they have no number, so
    // only the style and the indent level are given.
    if (f.style() >= QTextListFormat::ListSquare)
        return QStringLiteral("%1 %2").arg(style).arg(f.indent());
    // itemNumber is zero-based, so the list's start is added: ls4 starts at 5, and its second item
    // gives 5 + 1 = 6.
    return QStringLiteral("%1 %2 %3%4%5")
        .arg(style)
        .arg(f.indent())
        .arg(f.numberPrefix())
        .arg(Rtf::listStart(f) + list->itemNumber(block))
        .arg(Rtf::numberSuffix(f));
}

// One formatting aspect of the character at position, as the pane shows it.
QVariant aspect(const QTextDocument& document, int position, const QString& name)
{
    // QTextCursor needs a non-const document; the cursor is only used to read the format.
    QTextCursor c(const_cast<QTextDocument*>(&document));
    // A cursor's charFormat is that of the character before it, so moving one past position yields
    // the format of the character at position.
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    const QTextBlockFormat b = document.findBlock(position).blockFormat();
    if (name == "bold")
        return f.fontWeight() > QFont::Medium;
    if (name == "italic")
        return f.fontItalic();
    if (name == "underline")
        return f.fontUnderline();
    if (name == "strike")
        return f.fontStrikeOut();
    if (name == "size")
        return f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF();
    if (name == "family") {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? document.defaultFont().family() : families.first();
    }
    if (name == "color")
        return colorName(f.foreground());
    if (name == "background")
        return colorName(f.background());
    if (name == "vertical")
        return int(f.verticalAlignment());
    if (name == "align")
        return int(b.alignment() & Qt::AlignHorizontal_Mask);
    if (name == "left")
        return b.leftMargin();
    if (name == "right")
        return b.rightMargin();
    if (name == "indent")
        return b.textIndent();
    if (name == "top")
        return b.topMargin();
    if (name == "bottom")
        return b.bottomMargin();
    if (name == "list")
        return listItem(document.findBlock(position));
    return {};
}

// Wraps a body in an RTF header with three fonts (f0 is the default, f2's name has a hex escape)
// and a colour table whose index 0 is empty, so \cf1 and \cf2 name the two listed colours; the
// final brace closes the outer group.
QByteArray withTables(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Quintara Sans;}"
           "{\\f1\\froman\\fcharset0 Quintara Serif;}{\\f2 M\\'fcnchen Grotesk;}}\r\n"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n" +
           body + "}";
}

// Lists: ls1 bullets (a circle on level 1); ls2 and ls3 numbers, letters on level 1 below "1.",
// "(i)" on level 2; ls4 numbers from 5; ls5 is ls2 restarted at 3; ls6 numbers nothing.
QByteArray withLists(const QByteArray& body)
{
    // ls2 and ls3 both point at list 2, so they share its levels but count their items separately;
    // ls5 points at list 2 too but overrides the start.
    return withTables("{\\*\\listtable"
                      "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}"
                      "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}}\\listid1}\r\n"
                      "{\\list\\listtemplateid7{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                      "{\\levelnumbers\\'01;}}{\\listlevel\\levelnfcn4{\\leveltext\\'03\\'00.\\'01;}}"
                      "{\\listlevel\\levelnfc2{\\leveltext\\'03(\\'02);}}{\\listname Zahlen;}\\listid2}"
                      "{\\list{\\listlevel\\levelnfc0\\levelstartat5{\\leveltext\\'02\\'00.;}}\\listid3}"
                      "{\\list{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid4}}\r\n"
                      "{\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
                      "{\\listoverride\\listid2\\ls2}{\\listoverride\\listid2\\ls3}{\\listoverride\\listid3\\ls4}"
                      "{\\listoverride\\listid2\\listoverridecount1{\\lfolevel\\listoverridestartat\\levelstartat3}"
                      "\\ls5}{\\listoverride\\listid4\\ls6}}\r\n" +
                      body);
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name fetches.
class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksLikeRtf();
    void reads_data();
    void reads();
    void roundTripKeepsTextAndFormats();
    void writesOnlyChanges();
    void writesInPieces();
    void malformedInputLoads_data();
    void malformedInputLoads();
};

// Only input that begins with the RTF group counts as RTF; a failed read must leave the document's
// old content alone.
void TestRtf::looksLikeRtf()
{
    QVERIFY(Rtf::looksLikeRtf("{\\rtf1\\ansi x}"));
    QVERIFY(!Rtf::looksLikeRtf("Hallo {\\rtf1}"));
    QTextDocument document;
    document.setPlainText("bleibt");
    QVERIFY(!Rtf::read("kein rtf", &document));
    QCOMPARE(document.toPlainText(), QStringLiteral("bleibt"));
}

void TestRtf::reads_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("aspect"); // empty: the text alone
    QTest::addColumn<QVariant>("expected");

    // Position and aspect default to 0 and empty, so rows that check the text alone give only a
    // name, body and text.
    const auto row = [](const char* name, const QByteArray& body, const QString& text, int position = 0,
                        const QString& aspect = {}, const QVariant& expected = {}) {
        QTest::newRow(name) << withTables(body) << text << position << aspect << expected;
    };
    row("bold in its group", "a{\\b b}c", "abc", 1, "bold", true);
    row("bold ends with its group", "a{\\b b}c", "abc", 2, "bold", false);
    row("bold off", "\\b a\\b0 b", "ab", 1, "bold", false);
    row("italic", "\\i x", "x", 0, "italic", true);
    row("underline", "\\ul x", "x", 0, "underline", true);
    row("underline none", "\\ul x\\ulnone y", "xy", 1, "underline", false);
    row("underline zero", "\\ul x\\ul0 y", "xy", 1, "underline", false);
    row("strike", "\\strike x\\strike0 y", "xy", 0, "strike", true);
    // Font sizes are in half points: \fs36 gives 36 / 2 = 18.0.
    row("size in half points", "\\fs36 x", "x", 0, "size", 18.0);
    row("size by default", "x", "x", 0, "size", 12.0);
    // The size is clamped rather than overflowing: a huge \fs still yields 500.0.
    row("absurd size capped", "\\fs99999999999 x", "x", 0, "size", 500.0);
    row("font", "\\f1 x", "x", 0, "family", "Quintara Serif");
    row("default font", "x", "x", 0, "family", "Quintara Sans");
    row("font name with hex escape", "\\f2 x", "x", 0, "family", "München Grotesk");
    row("plain resets", "\\b\\fs40 a\\plain b", "ab", 1, "bold", false);
    row("plain resets the size", "\\b\\fs40 a\\plain b", "ab", 1, "size", 12.0);
    row("colour", "\\cf1 x", "x", 0, "color", "#ff0000");
    row("colour off", "\\cf1 x\\cf0 y", "xy", 1, "color", QString());
    row("colour out of range", "\\cf9 x", "x", 0, "color", QString());
    row("highlight", "\\highlight2 x", "x", 0, "background", "#008000");
    row("cell background", "\\cb1 x", "x", 0, "background", "#ff0000");
    row("centred", "\\qc x", "x", 0, "align", int(Qt::AlignHCenter));
    row("right", "\\qr x", "x", 0, "align", int(Qt::AlignRight));
    row("justified", "\\qj x", "x", 0, "align", int(Qt::AlignJustify));
    // Position 2 is the "b" after the paragraph break; \pard drops the \li300 set for the
    // paragraph before.
    row("pard resets", "\\qc\\li300 a\\par\\pard b", "a\nb", 2, "left", 0.0);
    row("paragraph format ends with the paragraph", "\\qc a\\par\\pard b", "a\nb", 0, "align", int(Qt::AlignHCenter));
    // Indents and spacing are read as twips divided by 15: 1500 gives 100, 300 gives 20, -450
    // gives -30, 150 gives 10 and 75 gives 5.
    row("left indent", "\\li1500 x", "x", 0, "left", 100.0);
    row("right indent", "\\ri300 x", "x", 0, "right", 20.0);
    row("first line indent", "\\fi-450 x", "x", 0, "indent", -30.0);
    row("space before", "\\sb150 x", "x", 0, "top", 10.0);
    row("space after", "\\sa75 x", "x", 0, "bottom", 5.0);
    // The hex escapes are read through the code page named in the header, giving the text shown.
    row("code page bytes", "Gr\\'fc\\'DF \\'80", "Grüß €");
    row("unicode with fallback", "\\u8364?x", "€x");
    row("negative unicode, two fallback chars", "\\uc2\\u-223\\'81\\'82z", "Ａz");
    // The fallback count belongs to its group: after the group closes, only one character (the
    // "?") is skipped again.
    row("fallback count is scoped", "{\\uc2 a}\\u8364?b", "a€b");
    row("surrogate pair", "\\u-10188?\\u-8930?", "𝄞");
    // \line becomes U+2028, QTextDocument's line separator inside a block, while \par starts a new
    // block.
    row("breaks", "a\\line b\\tab c\\par d", "a\u2028b\tc\nd");
    row("last par makes no paragraph", "Hallo\\par", "Hallo");
    // Only the final \par is dropped, so two give one empty paragraph at the end.
    row("empty line before the end", "a\\par\\par", "a\n");
    row("source line breaks", "a\r\nb\nc", "abc");
    // A backslash before a raw line break acts as \par, whereas plain source line breaks are
    // ignored.
    row("escaped line break is a par", "a\\\nb", "a\nb");
    row("symbols",
        "\\~\\-\\_\\{\\}\\\\\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
        "\u00a0\u00ad\u2011{}\\—–•‘’“”");
    // Each of these destinations is skipped with everything inside it; only the text "a" and the
    // field result "b" remain.
    row("skipped destinations",
        "{\\*\\generator x;}{\\info{\\title T}}{\\stylesheet{\\s0 S;}}{\\pict\\pngblip 89504e47}"
        "{\\header H}{\\footer F}{\\object{\\*\\objdata 01}}{\\*\\unbekannt U}a"
        "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt b}}",
        "ab");
    // \bin4 takes the next four raw bytes after its delimiting space, "}{\}", as data, so the
    // braces among them neither close nor open a group.
    row("binary data skipped", "a{\\pict\\bin4 }{\\}}b", "ab");
    row("tab written as it is", "a\tb", "a\tb");
    // A field result is read even when it is marked with \*, and keeps its own formatting.
    row("field result behind a star", "{\\field{\\*\\fldinst {HYPERLINK \"x\"}}{\\*\\fldrslt{\\ul Verweis}}}.",
        "Verweis.", 0, "underline", true);
    // Inside a skipped destination the field result is skipped too.
    row("field result in a skipped group", "{\\header {\\field{\\*\\fldinst PAGE}{\\*\\fldrslt 1}}}a", "a");
    // \v hides text until \v0 or the end of its group.
    row("hidden text", "a{\\v verborgen}b\\v c\\v0 d", "abd");
    row("plain shows hidden text", "\\v a\\plain b", "b");
    // A hidden \par joins its paragraphs, so "b" and "c" share one; a visible \par after the
    // hidden "d" leaves an empty paragraph.
    row("hidden paragraph mark", "a\\par{\\v verborgen\\par}b {\\v x}c\\par\\v d\\v0\\par e", "a\nb c\n\ne");
    row("superscript", "m{\\super 2}", "m2", 1, "vertical", int(QTextCharFormat::AlignSuperScript));
    row("subscript", "H{\\sub 2}O", "H2O", 1, "vertical", int(QTextCharFormat::AlignSubScript));
    row("superscript off", "\\super a\\nosupersub b", "ab", 1, "vertical", int(QTextCharFormat::AlignNormal));
    row("raised", "\\up6 a", "a", 0, "vertical", int(QTextCharFormat::AlignSuperScript));
    row("raised by nothing", "\\up6 a\\up0 b", "ab", 1, "vertical", int(QTextCharFormat::AlignNormal));
    row("lowered", "\\dn a", "a", 0, "vertical", int(QTextCharFormat::AlignSubScript));

    // The aspect comes last and defaults to "list", so most list rows name only the expected item.
    const auto list = [](const char* name, const QByteArray& body, const QString& text, int position,
                         const QVariant& item, const QString& aspect = "list") {
        QTest::newRow(name) << withLists(body) << text << position << aspect << item;
    };
    // The \listtext marker is dropped because the paragraph has a list of its own.
    list("bullet", "{\\listtext\\'95\\tab}\\ls1 eins\\par", "eins", 0, "disc 1");
    // \ilvl1 is the second level, so the indent reads 2.
    list("bullet on level 1", "\\ls1\\ilvl1 x", "x", 0, "circle 2");
    // The second paragraph has no \pard, so it keeps \ls2 and becomes item 2.
    list("marker before the list words", "\\pard{\\listtext 1.\\tab}\\ls2 a\\par{\\listtext 2.\\tab}b", "a\nb", 2,
         "decimal 1 2.");
    list("numbers go on", "\\ls2 a\\par b\\par c", "a\nb\nc", 4, "decimal 1 3.");
    // Position 4 is "b": the plain paragraph between ends the item but not the count.
    list("numbers go on after other paragraphs", "\\ls2 a\\par\\pard x\\par\\ls2 b", "a\nx\nb", 4,
         "decimal 1 2.");
    list("paragraph between is no item", "\\ls2 a\\par\\pard x\\par\\ls2 b", "a\nx\nb", 2, "");
    // Position 4 is "c", which keeps \ilvl1 and is the second letter item.
    list("nested", "\\ls2 a\\par\\ilvl1 b\\par c", "a\nb\nc", 4, "loweralpha 2 2");
    // Position 8 is "e": returning to level 0 at "d" makes the nested level count from 1 again.
    list("nested level starts anew", "\\ls2 a\\par\\ilvl1 b\\par c\\par\\ilvl0 d\\par\\ilvl1 e",
         "a\nb\nc\nd\ne", 8, "loweralpha 2 1");
    list("level above goes on", "\\ls2 a\\par\\ilvl1 b\\par\\ilvl0 c", "a\nb\nc", 4, "decimal 1 2.");
    list("prefix and suffix", "\\ls2\\ilvl2 a", "a", 0, "lowerroman 3 (1)");
    // ls3 is another entry for the same list, so it counts from 1 again.
    list("another entry starts anew", "\\ls2 a\\par b\\par\\ls3 c", "a\nb\nc", 4, "decimal 1 1.");
    list("start number", "\\ls4 a\\par b", "a\nb", 2, "decimal 1 6.");
    list("entry restarts at", "\\ls5 a", "a", 0, "decimal 1 3.");
    list("level without numbers", "{\\listtext\\tab}\\ls6 a", "a", 0, "");
    // An \ls with no entry in the override table makes no list, and the marker stays as text.
    list("unknown entry keeps its marker", "{\\listtext 1.\\tab}\\ls9 a", "1.\ta", 0, "");
    list("marker without a list", "{\\listtext\\f1 \\'95\\tab}a", "•\ta", 0, "");
    // \li900 and \fi-300 would be 60 and -20, yet the item reads left 20 and indent 0: the list's
    // share of the indent is taken off the paragraph.
    list("item without the list's indent", "\\ls2\\li900\\fi-300 a", "a", 0, 20.0, "left");
    list("item without hanging indent", "\\ls2\\li900\\fi-300 a", "a", 0, 0.0, "indent");
    // Old \pn numbering becomes a real list; the \pntext markers are dropped.
    list("old numbering", "{\\pntext 1.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}a\\par"
         "{\\pntext 2.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}b",
         "a\nb", 2, "decimal 1 2.");
    // \pnstart1 on a later paragraph does not restart the count; "b" is still item 2.
    list("old numbering goes on after other paragraphs",
         "\\pard{\\pn\\pnlvlbody\\pndec}a\\par\\pard x\\par\\pard{\\pn\\pnlvlbody\\pndec\\pnstart1}b", "a\nx\nb", 4,
         "decimal 1 2.");
    list("old numbering's start and style", "\\pard{\\*\\pn\\pnstart4\\pnucrm\\pnlvlbody}a", "a", 0,
         "upperroman 1 4.");
    list("old bullets", "{\\pntext\\f1\\'b7\\tab}\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}a", "a", 0,
         "disc 1");
    // Bullets between numbered paragraphs do not break the numbering: "c" is item 2.
    list("old bullets beside numbers", "\\pard{\\pn\\pnlvlbody}a\\par\\pard{\\pn\\pnlvlblt}b\\par\\pard{\\pn\\pnlvlbody}c",
         "a\nb\nc", 4, "decimal 1 2.");
    // An outline level (\pnlvl2) makes no list item, and its marker is dropped as well.
    list("old outline numbering makes no item", "{\\pntext a.\\tab}\\pard{\\*\\pn\\pnlvl2\\pnlcltr}a", "a", 0, "");
    // \ls set inside a group that also holds the paragraph's \par still applies to that paragraph.
    list("numbering in a group of the paragraph",
         "\\pard{\\ql{\\*\\pn\\pnlvlblt}\\ls2\\ilvl0{a}{\\par}}{\\ql\\ls2{b}{\\par}}", "a\nb", 2, "decimal 1 2.");
    row("unknown words ignored", "\\foo12 a\\bar b", "ab");

    // A document as a word processor writes it.
    QFile file(QFINDTESTDATA("rtf/reiter.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    const QString text = "Der Reiter\n"
                         "Der Reiter bringt Nachrichten aus der Ferne; sie kommen schneller als gedacht.\n"
                         "·\tBewegung und Neuigkeiten\n"
                         "Bild hier\n"
                         "Glück: groß, Preis 5 € → Ziel\u2028zweite Zeile\n"
                         "Verweis";
    // The position is the first occurrence of the word in the expected text, so each word must
    // first appear where its aspect is meant to be checked.
    const auto at = [&](const char* name, const char* word, const char* aspect, const QVariant& expected) {
        QTest::newRow(name) << document << text << int(text.indexOf(QString::fromUtf8(word))) << QString(aspect)
                            << expected;
    };
    at("document: heading bold", "Der Reiter\n", "bold", true);
    at("document: heading size", "Der Reiter\n", "size", 16.0);
    at("document: heading font", "Der Reiter\n", "family", "Quintara Sans");
    at("document: heading colour", "Der Reiter\n", "color", "#800020");
    at("document: heading centred", "Der Reiter\n", "align", int(Qt::AlignHCenter));
    at("document: heading space before", "Der Reiter\n", "top", 16.0);
    at("document: body not bold", "bringt", "bold", false);
    at("document: body font", "bringt", "family", "Quintara Serif");
    at("document: body justified", "bringt", "align", int(Qt::AlignJustify));
    at("document: body indent", "bringt", "indent", 19.0);
    at("document: italic", "Ferne", "italic", true);
    at("document: after italic", "; sie", "italic", false);
    at("document: list indent", "Bewegung", "left", 48.0);
    at("document: hanging indent", "Bewegung", "indent", -24.0);
    at("document: underline", "Neuigkeiten", "underline", true);
    at("document: highlight", "groß", "background", "#ffff00");
    at("document: link", "Verweis", "color", "#800020");
}

void TestRtf::reads()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, aspect);
    QFETCH(QVariant, expected);
    QTextDocument document;
    // Pre-filling the document makes each row prove that a successful read replaces the old
    // content.
    document.setPlainText("alter Inhalt");
    QVERIFY(Rtf::read(rtf, &document));
    QCOMPARE(textOf(document), text);
    if (!aspect.isEmpty())
        QCOMPARE(::aspect(document, position, aspect), expected);
}

void TestRtf::roundTripKeepsTextAndFormats()
{
    QTextDocument original;
    QTextCursor c(&original);
    // Each run gets a fresh format, so no attribute carries over from the run before.
    const auto add = [&](const QString& text, const std::function<void(QTextCharFormat&)>& change = {}) {
        QTextCharFormat f;
        if (change)
            change(f);
        c.insertText(text, f);
    };
    const auto paragraph = [&](const std::function<void(QTextBlockFormat&)>& change) {
        QTextBlockFormat f;
        change(f);
        c.insertBlock(f);
    };
    // The first block already exists, so its format is set in place rather than through
    // paragraph().
    c.setBlockFormat([] {
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        return f;
    }());
    add("Grüße ");
    add("fett", [](auto& f) { f.setFontWeight(QFont::Bold); });
    add(" kursiv", [](auto& f) { f.setFontItalic(true); });
    add(" unter", [](auto& f) { f.setFontUnderline(true); });
    add(" durch", [](auto& f) { f.setFontStrikeOut(true); });
    // The plain runs " m" and " H" keep the scripted "2"s apart from the formatted words before
    // them.
    add(" m", [](auto&) {});
    add("2", [](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    add(" H", [](auto&) {});
    add("2", [](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    paragraph([](auto& f) {
        f.setAlignment(Qt::AlignRight);
        f.setLeftMargin(40);
        f.setRightMargin(20);
        f.setTextIndent(-10);
        f.setTopMargin(10);
        f.setBottomMargin(5);
    });
    add("Größe", [](auto& f) { f.setFontPointSize(20); });
    add(" Schrift", [](auto& f) { f.setFontFamilies({"Quintara Serif"}); });
    add(" rot", [](auto& f) { f.setForeground(QColor(Qt::red)); });
    add(" hinterlegt", [](auto& f) {
        f.setBackground(QColor(Qt::yellow));
        f.setFontWeight(QFont::Bold);
        f.setFontPointSize(9.5);
    });
    paragraph([](auto& f) { f.setAlignment(Qt::AlignJustify); });
    // This paragraph needs escapes: characters outside Latin-1, one beyond the BMP (a surrogate
    // pair), RTF's own braces and backslash, a tab and a line separator.
    add("€ 5 – Ω 𝄞 {\\} Ä\tTab\u2028neue Zeile");
    // Numbers from 3 with a nested list of circles, then a list that starts anew.
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    numbers.setNumberSuffix(")");
    Rtf::setListStart(numbers, 3);
    // insertList adds a new block as the list's first item, so "drei" is numbered 3.
    QTextList* outer = c.insertList(numbers);
    add("drei");
    // The new block inherits the list membership, so "vier" becomes item 4.
    c.insertBlock();
    add("vier");
    QTextListFormat circles;
    circles.setStyle(QTextListFormat::ListCircle);
    circles.setIndent(2);
    c.insertList(circles);
    add("Kreis");
    c.insertBlock();
    c.insertBlock();
    add("Kreis nach leerem Punkt");
    c.insertBlock();
    // Moving this block back into the outer list makes it the third item there: 3 + 2 = 5, which
    // is checked as "decimal 1 5)" below.
    outer->add(c.block());
    add("fünf, eingerückt");
    // The extra margin sits on top of the list's indentation and must survive the round trip too.
    c.mergeBlockFormat([] {
        QTextBlockFormat f;
        f.setLeftMargin(10);
        return f;
    }());
    paragraph([](auto&) {});
    add("dazwischen");
    QTextListFormat roman;
    roman.setStyle(QTextListFormat::ListUpperRoman);
    roman.setNumberPrefix("(");
    c.insertList(roman);
    add("eins");
    QTextListFormat squares;
    squares.setStyle(QTextListFormat::ListSquare);
    c.insertList(squares);
    add("Quadrat");
    paragraph([](auto&) {});
    paragraph([](auto&) {});
    add("Ende");
    // The document ends with an empty paragraph, which the text comparison checks is kept.
    paragraph([](auto&) {});

    const QByteArray rtf = Rtf::write(&original);
    // The writer must escape everything outside ASCII; on failure the whole RTF is printed.
    for (const char byte : rtf)
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, rtf.constData());
    QTextDocument copy;
    QVERIFY(Rtf::read(rtf, &copy));
    QCOMPARE(textOf(copy), textOf(original));
    QCOMPARE(listItem(copy.findBlock(textOf(copy).indexOf("fünf"))), QStringLiteral("decimal 1 5)"));
    // The last character is the document's closing paragraph separator and is left out; the texts
    // were just shown equal, so positions in both documents line up.
    for (int p = 0; p < original.characterCount() - 1; ++p) {
        for (const QString& name : charAspects + blockAspects) {
            const QByteArray where = name.toUtf8() + " at " + QByteArray::number(p);
            QVERIFY2(aspect(copy, p, name) == aspect(original, p, name), where.constData());
        }
    }
}

void TestRtf::writesOnlyChanges()
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    c.setBlockFormat(centred);
    c.insertText("eins", bold);
    c.insertBlock(centred);
    c.insertText("zwei", bold);
    c.insertBlock(centred);
    c.insertText("drei", bold);
    const QString rtf = QString::fromLatin1(Rtf::write(&document));
    for (const char* word : {"b", "qc", "pard", "fs28"})
        QCOMPARE(rtf.count(QRegularExpression(QStringLiteral("\\\\%1(?![a-z0-9])").arg(word))), 1);
    // "\pard" also contains "\par", so it is subtracted; each of the three paragraphs ends with
    // its own \par, the last one included.
    QCOMPARE(rtf.count(QStringLiteral("\\par")) - rtf.count(QStringLiteral("\\pard")), 3);
}

// A long document written a stretch of paragraphs at a time gives what writing it at once gives;
// changed or gone meanwhile, it gives nothing.
void TestRtf::writesInPieces()
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // Every fourth paragraph is bold, every seventh coloured, and every tenth starts a new bullet
    // list that the following blocks inherit.
    for (int i = 0; i < 300; ++i) {
        QTextCharFormat f;
        f.setFontWeight(i % 4 == 0 ? QFont::Bold : QFont::Normal);
        if (i % 7 == 0)
            f.setForeground(QColor(128, 0, 0));
        if (i > 0)
            c.insertBlock();
        if (i % 10 == 0)
            c.createList(bullets);
        c.insertText(QStringLiteral("Absatz %1 über Glück").arg(i), f);
    }
    const QByteArray whole = Rtf::write(&document);

    Rtf::PieceWriter writer(document);
    int pieces = 1;
    // writeOn returns true once writing has finished, so the loop counts the calls it takes.
    while (!writer.writeOn(0))
        ++pieces;
    // More than two pieces shows the document really was split up.
    QVERIFY(pieces > 2);
    QCOMPARE(writer.take(), std::optional<QByteArray>(whole));

    Rtf::PieceWriter changed(document);
    QVERIFY(!changed.writeOn(0));
    c.insertText(QStringLiteral("neu"));
    // After the document changes, the writer finishes at once and take() yields nothing.
    QVERIFY(changed.writeOn(0));
    QVERIFY(!changed.take());

    auto gone = std::make_unique<QTextDocument>();
    gone->setHtml(QStringLiteral("<p>a</p>").repeated(200));
    Rtf::PieceWriter orphan(*gone);
    QVERIFY(!orphan.writeOn(0));
    gone.reset();
    // Even with its document destroyed, the writer finishes and yields nothing rather than reading
    // freed memory.
    QVERIFY(orphan.writeOn(-1));
    QVERIFY(!orphan.take());
}

void TestRtf::malformedInputLoads_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text"); // null: anything readable

    // Nesting 100000 deep checks that group depth does not exhaust the stack.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    QByteArray unclosed = "{\\rtf1 ";
    for (int i = 0; i < 100000; ++i)
        unclosed += "{\\b ";
    unclosed += "y";
    QByteArray garbage = "{\\rtf1 ";
    // A fixed seed makes the random input the same on every run.
    QRandomGenerator random(7);
    // sizeof counts the terminating NUL, so NUL bytes can be drawn as well as the one written out.
    static const char syntax[] = "\\{}'0123456789abcdefu-*;\0";
    for (int i = 0; i < 200000; ++i)
        garbage += random.bounded(3) == 0 ? syntax[random.bounded(int(sizeof syntax))] : char(random.bounded(256));
    // The words of lists, fields and hidden text in random order.
    static const char* const words[] = {
        "{", "}", "{", "}", "\\*", "\\ls1", "\\ls2", "\\ilvl1", "\\ilvl8", "\\pard", "\\par ", "x",
        "\\listtext ", "\\pntext ", "\\pn", "\\pnlvlbody", "\\pnlvlblt", "\\pndec", "\\listtable",
        "\\list", "\\listlevel", "\\levelnfc23", "\\levelnfc0", "\\leveltext", "\\'02", "\\'00",
        "\\'01", "\\listid1", "\\listoverridetable", "\\listoverride", "\\lfolevel", "\\levelstartat9",
        "\\fldrslt", "\\fldinst", "\\v", "\\super", "\\tab"};
    QByteArray listWords = "{\\rtf1 ";
    for (int i = 0; i < 100000; ++i)
        listWords += words[random.bounded(int(std::size(words)))];
    // Ten thousand levels in one list, with an item on level 8, check that the level count is
    // handled.
    QByteArray manyLevels = "{\\rtf1{\\*\\listtable{\\list";
    for (int i = 0; i < 10000; ++i)
        manyLevels += "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}";
    manyLevels += "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\ls1\\ilvl8 x}";

    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 Hallo\\b") << "Hallo";
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 ab\\") << "ab";
    QTest::newRow("truncated in a hex escape") << QByteArray("{\\rtf1 Gr\\'f") << "Gr";
    // Without hex digits the escape is dropped, and the letters after it are read as text.
    QTest::newRow("hex escape without digits") << QByteArray("{\\rtf1 a\\'zz}") << "azz";
    QTest::newRow("truncated in the font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Quint") << "";
    QTest::newRow("header only") << QByteArray("{\\rtf") << "";
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b a {\\i b") << "a b";
    // Text after the outer group has closed is ignored, so only "a" is read.
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}} b}") << "a";
    QTest::newRow("deep nesting") << deep << "x";
    QTest::newRow("deep nesting, never closed") << unclosed << "y";
    QTest::newRow("deep nesting in a skipped group")
        << "{\\rtf1 {\\*\\x " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}z}" << "z";
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1 \\fs99999999999\\li-99999999999\\cf99999999999\\f-99999999999\\highlight-7 "
                      "a\\u99999999999?b\\uc99999999999 c\\sa-99999999999\\par}")
        << "abc";
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
    // A binary length past the end swallows the rest of the input as data.
    QTest::newRow("binary length past the end") << QByteArray("{\\rtf1 a\\bin99999999999 bcd}") << "a";
    static const char withNul[] = "{\\rtf1 a\0b\0\\par\0c}";
    // sizeof - 1 drops only the terminator, and the length form of QByteArray keeps the embedded
    // NULs, which the reader must skip.
    QTest::newRow("NUL bytes") << QByteArray(withNul, sizeof withNul - 1) << "ab\nc";
    QTest::newRow("lone surrogates") << QByteArray("{\\rtf1 a\\u-10188?b\\u-8930?c}") << "abc";
    // The raw control bytes and the escaped byte are all dropped, leaving "ab".
    QTest::newRow("control bytes") << QByteArray("{\\rtf1 a\x01\x1f\x7f\\'81b}") << "ab";
    // U+FFFC marks a picture in the document; as a character of the text it is dropped.
    QTest::newRow("object replacement character") << QByteArray("{\\rtf1 a\\u-4?b\\u65532?c}") << "abc";
    QTest::newRow("garbage") << garbage << QString();
    QTest::newRow("truncated in a list table") << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'05")
                                               << "";
    QTest::newRow("truncated in a marker") << QByteArray("{\\rtf1 {\\listtext 1.\\tab") << "1.\t";
    QTest::newRow("list with ten thousand levels") << manyLevels << "x";
    QTest::newRow("list numbers out of range")
        << QByteArray("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc99999999999\\levelstartat-99999999999"
                      "{\\leveltext\\'ff\\'00;}}\\listid-99999999999}}{\\listoverridetable{\\listoverride"
                      "\\listid-99999999999\\ls99999999999}}\\ls99999999999\\ilvl99999999999 a\\par"
                      "\\ilvl-99999999999 b\\par\\pard{\\*\\pn\\pnlvlbody\\pnstart-99999999999}c}")
        << "a\nb\nc";
    QTest::newRow("garbage of list words") << listWords << QString();
}

void TestRtf::malformedInputLoads()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    // Malformed input must still count as a successful read, never as a failure.
    QVERIFY(Rtf::read(rtf, &document));
    if (!text.isNull())
        QCOMPARE(textOf(document), text);
    // Whatever was read writes out and reads back unchanged.
    QTextDocument again;
    // Writing what was read and reading it back must give the same text, so nothing the reader
    // accepts trips the writer.
    QVERIFY(Rtf::read(Rtf::write(&document), &again));
    QCOMPARE(textOf(again), textOf(document));
}

// QTEST_MAIN provides main(); the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
