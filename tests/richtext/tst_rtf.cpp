#include "rtfreader.h"
#include "rtfwriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

// The paragraphs' text joined by '\n': the index of a character is its document position.
QString textOf(const QTextDocument& document)
{
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(u'\n');
}

QString colorName(const QBrush& brush) { return brush.style() == Qt::NoBrush ? QString() : brush.color().name(); }

const QStringList charAspects = {"bold", "italic", "underline", "strike", "size", "family", "color", "background"};
const QStringList blockAspects = {"align", "left", "right", "indent", "top", "bottom"};

// One formatting aspect of the character at position, as the pane shows it.
QVariant aspect(const QTextDocument& document, int position, const QString& name)
{
    QTextCursor c(const_cast<QTextDocument*>(&document));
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
    return {};
}

QByteArray withTables(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Quintara Sans;}"
           "{\\f1\\froman\\fcharset0 Quintara Serif;}{\\f2 M\\'fcnchen Grotesk;}}\r\n"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n" +
           body + "}";
}

} // namespace

class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksLikeRtf();
    void reads_data();
    void reads();
    void roundTripKeepsTextAndFormats();
    void writesOnlyChanges();
    void malformedInputLoads_data();
    void malformedInputLoads();
};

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
    row("size in half points", "\\fs36 x", "x", 0, "size", 18.0);
    row("size by default", "x", "x", 0, "size", 12.0);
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
    row("pard resets", "\\qc\\li300 a\\par\\pard b", "a\nb", 2, "left", 0.0);
    row("paragraph format ends with the paragraph", "\\qc a\\par\\pard b", "a\nb", 0, "align", int(Qt::AlignHCenter));
    row("left indent", "\\li1500 x", "x", 0, "left", 100.0);
    row("right indent", "\\ri300 x", "x", 0, "right", 20.0);
    row("first line indent", "\\fi-450 x", "x", 0, "indent", -30.0);
    row("space before", "\\sb150 x", "x", 0, "top", 10.0);
    row("space after", "\\sa75 x", "x", 0, "bottom", 5.0);
    row("code page bytes", "Gr\\'fc\\'DF \\'80", "Grüß €");
    row("unicode with fallback", "\\u8364?x", "€x");
    row("negative unicode, two fallback chars", "\\uc2\\u-223\\'81\\'82z", "Ａz");
    row("fallback count is scoped", "{\\uc2 a}\\u8364?b", "a€b");
    row("surrogate pair", "\\u-10188?\\u-8930?", "𝄞");
    row("breaks", "a\\line b\\tab c\\par d", "a\u2028b\tc\nd");
    row("last par makes no paragraph", "Hallo\\par", "Hallo");
    row("empty line before the end", "a\\par\\par", "a\n");
    row("source line breaks", "a\r\nb\nc", "abc");
    row("escaped line break is a par", "a\\\nb", "a\nb");
    row("symbols",
        "\\~\\-\\_\\{\\}\\\\\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
        "\u00a0\u00ad\u2011{}\\—–•‘’“”");
    row("skipped destinations",
        "{\\*\\generator x;}{\\info{\\title T}}{\\stylesheet{\\s0 S;}}{\\pict\\pngblip 89504e47}"
        "{\\header H}{\\footer F}{\\object{\\*\\objdata 01}}{\\*\\unbekannt U}a"
        "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt b}}",
        "ab");
    row("binary data skipped", "a{\\pict\\bin4 }{\\}}b", "ab");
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
    add("€ 5 – Ω 𝄞 {\\} Ä\tTab\u2028neue Zeile");
    paragraph([](auto&) {});
    paragraph([](auto&) {});
    add("Ende");
    paragraph([](auto&) {});

    const QByteArray rtf = Rtf::write(&original);
    for (const char byte : rtf)
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, rtf.constData());
    QTextDocument copy;
    QVERIFY(Rtf::read(rtf, &copy));
    QCOMPARE(textOf(copy), textOf(original));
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
    QCOMPARE(rtf.count(QStringLiteral("\\par")) - rtf.count(QStringLiteral("\\pard")), 3);
}

void TestRtf::malformedInputLoads_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text"); // null: anything readable

    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    QByteArray unclosed = "{\\rtf1 ";
    for (int i = 0; i < 100000; ++i)
        unclosed += "{\\b ";
    unclosed += "y";
    QByteArray garbage = "{\\rtf1 ";
    QRandomGenerator random(7);
    static const char syntax[] = "\\{}'0123456789abcdefu-*;\0";
    for (int i = 0; i < 200000; ++i)
        garbage += random.bounded(3) == 0 ? syntax[random.bounded(int(sizeof syntax))] : char(random.bounded(256));

    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 Hallo\\b") << "Hallo";
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 ab\\") << "ab";
    QTest::newRow("truncated in a hex escape") << QByteArray("{\\rtf1 Gr\\'f") << "Gr";
    QTest::newRow("hex escape without digits") << QByteArray("{\\rtf1 a\\'zz}") << "azz";
    QTest::newRow("truncated in the font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Quint") << "";
    QTest::newRow("header only") << QByteArray("{\\rtf") << "";
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b a {\\i b") << "a b";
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
    QTest::newRow("binary length past the end") << QByteArray("{\\rtf1 a\\bin99999999999 bcd}") << "a";
    static const char withNul[] = "{\\rtf1 a\0b\0\\par\0c}";
    QTest::newRow("NUL bytes") << QByteArray(withNul, sizeof withNul - 1) << "ab\nc";
    QTest::newRow("lone surrogates") << QByteArray("{\\rtf1 a\\u-10188?b\\u-8930?c}") << "abc";
    QTest::newRow("control bytes") << QByteArray("{\\rtf1 a\x01\x1f\x7f\\'81b}") << "ab";
    QTest::newRow("garbage") << garbage << QString();
}

void TestRtf::malformedInputLoads()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    QVERIFY(Rtf::read(rtf, &document));
    if (!text.isNull())
        QCOMPARE(textOf(document), text);
    // Whatever was read writes out and reads back unchanged.
    QTextDocument again;
    QVERIFY(Rtf::read(Rtf::write(&document), &again));
    QCOMPARE(textOf(again), textOf(document));
}

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
