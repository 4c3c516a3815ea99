/*
 * Tests the rules of the 36-place tableau. They cover how places map to cells in the 9×4 grid and
 * in the 8×4+4 grid, whose fifth row of four sits under columns 2 to 5, and the relations, mirrors
 * and corners a reading uses. They also cover finding a card by number or name, typing in an own
 * layout, moving cards between places, and the reading built for one card. inOwnHouses and
 * reversed give two fixed layouts. readingText flattens a reading into one line per heading,
 * showing links as [first-second], so whole expected readings can be written out.
 */
#include "core/cardcatalogue.h"
#include "core/cardentry.h"
#include "core/ownlayoutentry.h"
#include "core/tableaugrid.h"
#include "core/tableaulayout.h"
#include "core/tableaureading.h"

#include <QTest>

#include <algorithm>
#include <map>

// Lets the QTest data columns hold GridKind and TableauLayout values.
Q_DECLARE_METATYPE(GridKind)
Q_DECLARE_METATYPE(TableauLayout)

namespace {

using Places = QList<int>;

constexpr GridKind nine = GridKind::NineByFour;
constexpr GridKind eight = GridKind::EightByFourPlusFour;

// Card N on place N, every card in its own house.
TableauLayout inOwnHouses(GridKind kind) {
    TableauLayout layout;
    layout.kind = kind;
    // cards[p - 1] is the card on place p.
    for (int p = 1; p <= 36; ++p) layout.cards[std::size_t(p - 1)] = p;
    return layout;
}

// Card 37 - N on place N.
TableauLayout reversed(GridKind kind) {
    TableauLayout layout = inOwnHouses(kind);
    // Reversing the array puts card 37 - p on place p, for example card 23 on place 14.
    std::reverse(layout.cards.begin(), layout.cards.end());
    return layout;
}

// The reading as text, a link as [first-second] of its pair.
QStringList readingText(const QList<TableauReading::Line>& lines) {
    QStringList text;
    for (const TableauReading::Line& line : lines) {
        // The heading, ": ", then all pieces in order. Separators such as ", " must therefore be
        // text pieces of the reading itself.
        QString s = line.heading + QStringLiteral(": ");
        for (const TableauReading::Piece& piece : line.pieces)
            s += piece.isLink() ? QStringLiteral("[%1-%2]").arg(piece.first).arg(piece.second) : piece.text;
        text << s;
    }
    return text;
}

} // namespace

class TestTableauRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void everyPlaceHasOneCell();
    void relations_data();
    void relations();
    void mirrors_data();
    void mirrors();
    void corners();
    void cardEntry_data();
    void cardEntry();
    void ownLayoutEntry();
    void putOnPlace();
    void reading_data();
    void reading();
    void readingNamesTheCards();
};

void TestTableauRules::cells_data() {
    QTest::addColumn<GridKind>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // 9×4 fills rows from left to right: place p is at row (p-1)/9 and column (p-1)%9, so place 10
    // starts row 1.
    QTest::newRow("9x4 first") << nine << 1 << 0 << 0;
    QTest::newRow("9x4 end of the first row") << nine << 9 << 0 << 8;
    QTest::newRow("9x4 start of the second row") << nine << 10 << 1 << 0;
    QTest::newRow("9x4 last") << nine << 36 << 3 << 8;
    QTest::newRow("8x4+4 end of the first row") << eight << 8 << 0 << 7;
    QTest::newRow("8x4+4 last of the fourth row") << eight << 32 << 3 << 7;
    // 8×4+4 puts places 1 to 32 in four rows of eight and places 33 to 36 in row 4, at columns 2
    // to 5.
    QTest::newRow("8x4+4 fifth row, first") << eight << 33 << 4 << 2;
    QTest::newRow("8x4+4 fifth row, last") << eight << 36 << 4 << 5;
}

void TestTableauRules::cells() {
    QFETCH(GridKind, kind);
    QFETCH(int, place);
    QFETCH(int, row);
    QFETCH(int, column);
    const TableauGrid grid(kind);
    QCOMPARE(grid.cell(place), (GridCell{row, column}));
    // place is the inverse of cell.
    QCOMPARE(grid.place(row, column), place);
}

void TestTableauRules::everyPlaceHasOneCell() {
    for (const GridKind kind : {nine, eight}) {
        const TableauGrid grid(kind);
        int places = 0;
        // The scan goes one row and one column past each edge, so cells outside the grid are
        // checked to give 0.
        for (int row = -1; row <= grid.rows(); ++row)
            for (int column = -1; column <= grid.columns(); ++column)
                if (const int p = grid.place(row, column)) {
                    ++places;
                    QCOMPARE(grid.cell(p), (GridCell{row, column}));
                }
        // Each of the 36 places is found once and maps back to the cell it was found at.
        QCOMPARE(places, 36);
    }
    // The fifth row's outer columns and a fifth row of 9×4 hold no place.
    QCOMPARE(TableauGrid(eight).place(4, 1), 0);
    QCOMPARE(TableauGrid(eight).place(4, 6), 0);
    QCOMPARE(TableauGrid(nine).place(4, 2), 0);
}

void TestTableauRules::relations_data() {
    QTest::addColumn<GridKind>("kind");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<int>("place");
    QTest::addColumn<Places>("expected");

    // Lists come in ascending place order. The corner place 1 has only three neighbours.
    QTest::newRow("near, top left corner") << nine << "near" << 1 << Places{2, 10, 11};
    QTest::newRow("near, top right corner") << nine << "near" << 9 << Places{8, 17, 18};
    QTest::newRow("near, inside") << nine << "near" << 14 << Places{4, 5, 6, 13, 15, 22, 23, 24};
    QTest::newRow("near, bottom right corner") << nine << "near" << 36 << Places{26, 27, 35};
    // Place 25 is row 3, column 0 of 8×4+4; the fifth row does not reach under it, so it has only
    // three neighbours.
    QTest::newRow("near, 8x4+4 corner over the gap") << eight << "near" << 25 << Places{17, 18, 26};
    // Place 27 is at column 2, so it touches fifth-row places 33 (column 2) and 34 (column 3), but
    // nothing at column 1.
    QTest::newRow("near, 8x4+4 over the fifth row") << eight << "near" << 27 << Places{18, 19, 20, 26, 28, 33, 34};
    QTest::newRow("near, fifth row left end") << eight << "near" << 33 << Places{26, 27, 28, 34};
    QTest::newRow("near, fifth row right end") << eight << "near" << 36 << Places{29, 30, 31, 35};

    QTest::newRow("left") << nine << "left" << 14 << Places{10, 11, 12, 13};
    QTest::newRow("right") << nine << "right" << 14 << Places{15, 16, 17, 18};
    QTest::newRow("left at the edge") << nine << "left" << 10 << Places{};
    QTest::newRow("above") << nine << "above" << 14 << Places{5};
    QTest::newRow("below") << nine << "below" << 14 << Places{23, 32};
    QTest::newRow("fifth row, left") << eight << "left" << 34 << Places{33};
    QTest::newRow("fifth row, right") << eight << "right" << 34 << Places{35, 36};
    // Place 34 is at column 3, so above it lie column 3's places 4, 12, 20 and 28.
    QTest::newRow("fifth row, above") << eight << "above" << 34 << Places{4, 12, 20, 28};
    QTest::newRow("fifth row, below") << eight << "below" << 34 << Places{};
    // Column 0 of 8×4+4 stops at row 3, so below place 9 are only 17 and 25.
    QTest::newRow("column over the gap, below") << eight << "below" << 9 << Places{17, 25};

    QTest::newRow("diagonals from a corner") << nine << "diagonals" << 1 << Places{11, 21, 31};
    QTest::newRow("diagonals inside") << nine << "diagonals" << 14 << Places{4, 6, 22, 24, 30, 34};
    QTest::newRow("diagonals, 8x4+4 left edge") << eight << "diagonals" << 25 << Places{4, 11, 18};
    // Place 24 is row 2, column 7. Down and left it passes 31 and reaches 36 at row 4, column 5.
    QTest::newRow("diagonals into the fifth row") << eight << "diagonals" << 24 << Places{6, 15, 31, 36};
    QTest::newRow("diagonals, fifth row") << eight << "diagonals" << 34 << Places{8, 9, 15, 18, 22, 27, 29};

    // Knight moves go two cells one way and one the other: from (0,0) to 12 at (1,2) and to 20 at
    // (2,1).
    QTest::newRow("knight from a corner") << nine << "knight" << 1 << Places{12, 20};
    QTest::newRow("knight inside") << nine << "knight" << 14 << Places{3, 7, 21, 25, 31, 33};
    QTest::newRow("knight, all eight") << eight << "knight" << 20 << Places{3, 5, 10, 14, 26, 30, 33, 35};
    // From 33 at (4,2), the moves reach 25 at (3,0), 29 at (3,4), 18 at (2,1) and 20 at (2,3).
    QTest::newRow("knight, fifth row") << eight << "knight" << 33 << Places{18, 20, 25, 29};

    // The expected far places are those at least three rows or three columns away. From 14 at row
    // 1, column 4, only columns 0, 1, 7 and 8 qualify.
    QTest::newRow("far, middle of the second row")
        << nine << "far" << 14 << Places{1, 2, 8, 9, 10, 11, 17, 18, 19, 20, 26, 27, 28, 29, 35, 36};
    QTest::newRow("far, from a corner")
        << nine << "far" << 1
        << Places{4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
    QTest::newRow("far, fifth row")
        << eight << "far" << 34
        << Places{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25, 31, 32};
}

void TestTableauRules::relations() {
    QFETCH(GridKind, kind);
    QFETCH(QString, relation);
    QFETCH(int, place);
    QFETCH(Places, expected);
    const TableauGrid grid(kind);
    // Maps each relation name to a TableauGrid member, so one data column chooses the relation.
    // at() throws on a name not listed.
    const std::map<QString, QList<int> (TableauGrid::*)(int) const> relations = {
        {"near", &TableauGrid::neighbours}, {"left", &TableauGrid::leftOf},       {"right", &TableauGrid::rightOf},
        {"above", &TableauGrid::above},     {"below", &TableauGrid::below},       {"diagonals", &TableauGrid::diagonals},
        {"knight", &TableauGrid::knightMoves}, {"far", &TableauGrid::far}};
    QCOMPARE((grid.*relations.at(relation))(place), expected);
}

void TestTableauRules::mirrors_data() {
    QTest::addColumn<GridKind>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("both");
    // vertical mirrors across the middle column, horizontal across the middle row, and both across
    // both. 0 means the mirror is the place itself, as for place 14 in the middle column.
    QTest::newRow("9x4 corner") << nine << 1 << 9 << 28 << 36;
    QTest::newRow("9x4 left edge") << nine << 10 << 18 << 19 << 27;
    QTest::newRow("9x4 middle column") << nine << 14 << 0 << 23 << 0;
    QTest::newRow("8x4+4 corner") << eight << 1 << 8 << 25 << 32;
    // In 8×4+4 the horizontal mirror uses only the four full rows: 27 at (3,2) mirrors to 3 at
    // (0,2).
    QTest::newRow("8x4+4 fourth row") << eight << 27 << 30 << 3 << 6;
    // Fifth-row places mirror only within their row, 33 with 36 and 34 with 35.
    QTest::newRow("fifth row") << eight << 33 << 36 << 0 << 0;
    QTest::newRow("fifth row, inner") << eight << 34 << 35 << 0 << 0;
}

void TestTableauRules::mirrors() {
    QFETCH(GridKind, kind);
    QFETCH(int, place);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    QFETCH(int, both);
    const TableauGrid::Mirrors m = TableauGrid(kind).mirrors(place);
    QCOMPARE(m.vertical, vertical);
    QCOMPARE(m.horizontal, horizontal);
    QCOMPARE(m.both, both);
}

void TestTableauRules::corners() {
    QCOMPARE(TableauGrid(nine).corners(), (Places{1, 9, 28, 36}));
    QCOMPARE(TableauGrid(eight).corners(), (Places{1, 8, 25, 32}));
}

void TestTableauRules::cardEntry_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("card");
    QTest::addColumn<Places>("candidates");
    // A number from 1 to 36 gives that card directly; any other number gives 0 without candidates.
    QTest::newRow("number") << "1" << 1 << Places{};
    QTest::newRow("highest number") << "36" << 36 << Places{};
    QTest::newRow("zero") << "0" << 0 << Places{};
    QTest::newRow("past the deck") << "37" << 0 << Places{};
    QTest::newRow("negative") << "-3" << 0 << Places{};
    // A prefix that two names share gives card 0 and the candidates in card order.
    QTest::newRow("two cards begin so") << "Schl" << 0 << Places{7, 33};
    QTest::newRow("umlaut typed") << "Schlü" << 33 << Places{};
    // ü may be typed as ue and ä as ae, and case does not matter.
    QTest::newRow("umlaut spelled out") << "schlue" << 33 << Places{};
    QTest::newRow("upper case") << "SCHLA" << 7 << Places{};
    QTest::newRow("whole name with umlaut") << "Bär" << 15 << Places{};
    QTest::newRow("whole name spelled out") << "baer" << 15 << Places{};
    QTest::newRow("Ba is Baum or Bär") << "Ba" << 0 << Places{5, 15};
    QTest::newRow("Her is Herz or Herr") << "Her" << 0 << Places{24, 28};
    QTest::newRow("blanks around") << " Herz " << 24 << Places{};
    // A single letter is enough when only one name starts with it.
    QTest::newRow("one letter enough") << "D" << 29 << Places{};
    QTest::newRow("no card") << "Xylophon" << 0 << Places{};
    QTest::newRow("empty") << "" << 0 << Places{};
}

void TestTableauRules::cardEntry() {
    QFETCH(QString, word);
    QFETCH(int, card);
    QFETCH(Places, candidates);
    const CardEntry::Match match = CardEntry::find(word);
    QCOMPARE(match.card, card);
    QCOMPARE(match.candidates, candidates);
}

void TestTableauRules::ownLayoutEntry() {
    OwnLayoutEntry entry(eight);
    // Words may be separated by commas, semicolons and blanks in any mix. Each card goes to the
    // next free place.
    OwnLayoutEntry::Result r = entry.enter(QStringLiteral("1, Klee;  schiff"));
    QCOMPARE(r.laid, (Places{1, 2, 3}));
    QVERIFY(r.message.isEmpty());
    QVERIFY(r.rest.isEmpty());
    QCOMPARE(entry.nextPlace(), 4);

    // An ambiguous name stops the entry; the words from it on are given back, nothing is lost.
    r = entry.enter(QStringLiteral("Haus Schl 5"));
    QCOMPARE(r.laid, (Places{4}));
    QCOMPARE(r.rest, QStringLiteral("Schl 5"));
    QCOMPARE(r.message, QStringLiteral("„Schl“ passt zu mehreren Karten: Schlange, Schlüssel. Bitte mehr Buchstaben eingeben."));
    QCOMPARE(entry.nextPlace(), 5);

    // A card that is already laid is refused with a message, and nothing is laid.
    r = entry.enter(QStringLiteral("Reiter"));
    QCOMPARE(r.message, QStringLiteral("Reiter liegt schon auf Platz 1. Jede Karte kann nur einmal gelegt werden."));
    QVERIFY(r.laid.isEmpty());
    r = entry.enter(QStringLiteral("40"));
    QCOMPARE(r.message,
             QStringLiteral("„40“ ist keine Karte. Bitte eine Zahl von 1 bis 36 oder den Namen einer Karte eingeben."));
    // A refused word does not advance the next place.
    QCOMPARE(entry.nextPlace(), 5);

    QStringList rest;
    for (int n = 36; n >= 5; --n) rest << QString::number(n);
    // Cards 36 down to 5 fill places 5 to 36, which is 32 cards. The trailing 7 finds no place and
    // comes back as rest.
    r = entry.enter(rest.join(' ') + QStringLiteral(" 7"));
    QCOMPARE(r.laid.size(), 32);
    QVERIFY(entry.complete());
    QCOMPARE(r.rest, QStringLiteral("7"));
    QCOMPARE(r.message, QStringLiteral("Alle 36 Plätze sind schon belegt."));
    QCOMPARE(entry.layout().kind, eight);
    QCOMPARE(entry.layout().cardOn(4), 4);
    // Place 5 got the first number entered, 36.
    QCOMPARE(entry.layout().cardOn(5), 36);
    QVERIFY(entry.layout().full());
    // Entered cards lie face up, down to place 36.
    QVERIFY(entry.layout().faceUp[35]);
}

void TestTableauRules::putOnPlace() {
    TableauLayout layout;
    layout.cards[0] = 5;
    layout.cards[1] = 6;
    layout.cards[2] = 7;
    layout.faceUp[0] = true;

    // put returns the card pushed off the target place, or 0 when there was none.
    QCOMPARE(layout.put(5, 1), 0); // onto its own place
    QCOMPARE(layout.put(5, 4), 0); // onto an empty place
    QCOMPARE(layout.placeOf(5), 4);
    QCOMPARE(layout.cardOn(1), 0);
    // The face travels with the card: place 1 was face up, and now place 4 is.
    QVERIFY(layout.faceUp[3]);
    QVERIFY(!layout.faceUp[0]);

    QCOMPARE(layout.put(5, 2), 6); // onto a taken place: the two change places
    QCOMPARE(layout.placeOf(5), 2);
    QCOMPARE(layout.placeOf(6), 4);
    // Card 5 moves to place 2 and takes its face up with it.
    QVERIFY(layout.faceUp[1]);

    QCOMPARE(layout.put(9, 3), 7); // from off the grid: the card that lay there has no place now
    QCOMPARE(layout.placeOf(9), 3);
    QCOMPARE(layout.placeOf(7), 0);
    // Card 7 is now off the grid, so the layout is not full.
    QVERIFY(!layout.full());

    // remove empties the card's place and leaves the card off the grid.
    layout.remove(9);
    QCOMPARE(layout.placeOf(9), 0);
    QCOMPARE(layout.cardOn(3), 0);
}

void TestTableauRules::reading_data() {
    QTest::addColumn<TableauLayout>("layout");
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("expected");

    TableauLayout cards = reversed(nine); // card 23 on place 14, the middle of the second row
    // The lines come in a fixed order. Each link pairs the card with the card on a related place:
    // place 13 holds card 24, so it is [23-24].
    const QStringList middle = {
        "Haus: Platz 14, Haus [14-23]",
        "Nähe: [23-33], [23-32], [23-31], [23-24], [23-22], [23-15], [23-14], [23-13]",
        "Reihe: links: [23-27], [23-26], [23-25], [23-24]; rechts: [23-22], [23-21], [23-20], [23-19]",
        "Spalte: oben: [23-32]; unten: [23-14], [23-5]",
        "Diagonalen: [23-33], [23-31], [23-15], [23-13], [23-7], [23-3]",
        "Rösselsprung: [23-34], [23-30], [23-16], [23-12], [23-6], [23-4]",
        "Spiegel: waagerecht: [23-14]",
    };
    QTest::newRow("9x4, not the querent") << cards << 23 << middle;
    // Only the querent's reading adds the far and corners lines.
    cards.querent = 23;
    QTest::newRow("9x4, the querent")
        << cards << 23
        << middle + QStringList{"Ferne: [23-36], [23-35], [23-29], [23-28], [23-27], [23-26], [23-20], [23-19], "
                                "[23-18], [23-17], [23-11], [23-10], [23-9], [23-8], [23-2], [23-1]",
                                "Ecken: [23-36], [23-28], [23-9], [23-1]"};

    // In its own house, the house line carries a note instead of a link. Relations with no places,
    // such as left or above, are left out, and the mirror line lists only the mirrors that exist.
    QTest::newRow("9x4, own house in the corner")
        << inOwnHouses(nine) << 1
        << QStringList{"Haus: Platz 1, Reiter: Die Karte liegt in ihrem eigenen Haus.",
                       "Nähe: [1-2], [1-10], [1-11]",
                       "Reihe: rechts: [1-2], [1-3], [1-4], [1-5], [1-6], [1-7], [1-8], [1-9]",
                       "Spalte: unten: [1-10], [1-19], [1-28]",
                       "Diagonalen: [1-11], [1-21], [1-31]",
                       "Rösselsprung: [1-12], [1-20]",
                       "Spiegel: senkrecht: [1-9]; waagerecht: [1-28]; beide Mitten: [1-36]"};

    TableauLayout fifth = inOwnHouses(eight);
    fifth.querent = 34;
    fifth.cards[27] = 0; // place 28, above the card, is empty
    // Empty place 28 gives no link, although it is both near and above.
    QTest::newRow("8x4+4, querent in the fifth row, a place empty")
        << fifth << 34
        << QStringList{"Haus: Platz 34, Fische: Die Karte liegt in ihrem eigenen Haus.",
                       "Nähe: [34-27], [34-29], [34-33], [34-35]",
                       "Reihe: links: [34-33]; rechts: [34-35], [34-36]",
                       "Spalte: oben: [34-4], [34-12], [34-20]",
                       "Diagonalen: [34-8], [34-9], [34-15], [34-18], [34-22], [34-27], [34-29]",
                       "Rösselsprung: [34-19], [34-21], [34-26], [34-30]",
                       "Spiegel: senkrecht: [34-35]",
                       "Ferne: [34-1], [34-2], [34-3], [34-4], [34-5], [34-6], [34-7], [34-8], [34-9], [34-10], "
                       "[34-11], [34-12], [34-13], [34-14], [34-15], [34-16], [34-17], [34-23], [34-24], [34-25], "
                       "[34-31], [34-32]",
                       "Ecken: [34-1], [34-8], [34-25], [34-32]"};
    // Card 28 lies on no place here, so its reading is empty.
    QTest::newRow("a card on no place") << fifth << 28 << QStringList{};
}

void TestTableauRules::reading() {
    QFETCH(TableauLayout, layout);
    QFETCH(int, card);
    QFETCH(QStringList, expected);
    // Compares whole readings in text form.
    QCOMPARE(readingText(TableauReading::of(layout, card)), expected);
}

void TestTableauRules::readingNamesTheCards() {
    const QList<TableauReading::Line> lines = TableauReading::of(reversed(nine), 23);
    // The house by its card's name; every other link by the name of the card it leads to.
    QCOMPARE(lines[0].pieces[1].text, QStringLiteral("Fuchs"));
    // The first near link leads to card 33, and its text is that card's name.
    QCOMPARE(lines[1].pieces[0].text, QStringLiteral("Schlüssel"));
    // Every link after the house line shows the display name of the card on its related place.
    for (const TableauReading::Line& line : lines.mid(1))
        for (const TableauReading::Piece& piece : line.pieces)
            if (piece.isLink()) QCOMPARE(piece.text, CardCatalogue::card(piece.second).displayName);
}

QTEST_GUILESS_MAIN(TestTableauRules)
#include "tst_tableaurules.moc"
