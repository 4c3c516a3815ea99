/*
 * Builds each window background in layers: generated wood, a soft light over it, then the
 * recesses, frames, panes, plates and lettering that lie under the window's controls, and finally
 * a fade into a flat colour beyond the window's own size. The rectangles in `at` are control
 * positions in device-independent pixels, and every painter works in those units because the wood
 * canvas carries the scale as its device pixel ratio. `backgrounds` walks a table of entries, each
 * pairing a file name, canvas size, window size, fade colour, wood seed and painting function, and
 * returns one picture per entry, named for the scale.
 */
#include "scenes.h"

#include "cards.h"
#include "core/cardcatalogue.h"
#include "paint.h"
#include "tablepieces.h"
#include "wood.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <functional>

namespace art {

namespace {

// Pixel rectangles of the windows' controls that the pictures are painted under.
namespace at {
// three cards
const QRectF threePane(992, 64, 441, 649), threeShuffle(1080, 736, 249, 49);
// small cross: the caption boxes under the four places, the option buttons, the pane, the shuffle area
const QRectF crossTop(193, 242, 147, 25), crossLeft(104, 490, 147, 25), crossRight(284, 490, 147, 25),
    crossBottom(193, 738, 147, 25);
const QRectF crossOptions(24, 560, 121, 121), crossPane(992, 64, 441, 641), crossShuffle(1088, 736, 249, 41);
// grand tableau
const QRectF tableArea(12, 12, 1156, 827), tafeltext(1192, 16, 377, 393), kombitext(1192, 496, 377, 169),
    protokoll(1584, 168, 313, 457), tableauShuffle(1264, 696, 249, 41);
// welcome
const QRectF introButton(291, 365, 169, 25);
// card view and combination view
const QRectF picture(43, 53, 250, 379), cardPane(376, 64, 441, 625), kombiPane(376, 56, 441, 633),
    search(48, 16, 241, 25);
// daily card
const QRectF dailyLabel(88, 80, 481, 73), drawing(112, 208, 427, 249), lily(632, 208, 169, 169),
    diary(920, 112, 433, 473), diaryButtons(920, 632, 475, 57);
} // namespace at

// The size of every card place on the three-card table and the small cross, in device-independent
// pixels.
const QSize medium(157, 225);

// Places a card centred over a caption box, with its bottom `gap` above the caption's top. For
// crossTop (193, 242, 147, 25) the centre x is 266.5, so the card's left edge is 188 and its top
// is 242 - 2 - 225 = 15.
QRectF cardAbove(const QRectF& caption, qreal gap = 2)
{
    return QRectF(caption.center().x() - medium.width() / 2.0, caption.top() - gap - medium.height(), medium.width(),
                  medium.height());
}

// The largest font size up to px at which the text fits the width.
qreal fitting(const QString& text, qreal px, qreal width, bool bold, bool italic)
{
    // Shrinks in half-pixel steps and stops at 8, so text still too wide at 8 is returned at 8. A
    // starting size of 8 or less is returned unchanged.
    while (px > 8 && QFontMetricsF(serif(px, bold, italic)).horizontalAdvance(text) > width)
        px -= 0.5;
    return px;
}

void paintThreeCards(QPainter& p)
{
    // One place on the three-card table: the number shown in its medal, its title, its question
    // and the y of its card.
    struct Place {
        int number;
        const char* title;
        const char* question;
        qreal top;
    };
    // numbered from the bottom up: the past at the bottom, the future at the top
    const Place places[] = {
        {3, "Zukunft", "Was kommt auf mich zu?", 44},
        {2, "Gegenwart", "Wo stehe ich jetzt?", 308},
        {1, "Vergangenheit", "Was liegt hinter mir?", 572},
    };
    // The three questions share one size, the smallest at which every one of them fits 176 px, so
    // the italic lines match from place to place.
    qreal questionPx = 19;
    for (const Place& pl : places)
        questionPx = std::min(questionPx, fitting(QString::fromUtf8(pl.question), 19, 176, false, true));
    for (const Place& pl : places) {
        // The cards stand at x 40. The medal, title, rule and question are centred on x 300, to
        // the right of the card.
        const QRectF card(40, pl.top, medium.width(), medium.height());
        cardPlace(p, card);
        const qreal cx = 300;
        const QPointF medal(cx, card.top() + 58);
        // A corner radius of 24 on a 48 px square makes the shadow round, like the medal above it.
        dropShadow(p, QRectF(medal.x() - 24, medal.y() - 24, 48, 48), 24, 5, 120);
        // The focus is moved 8 px up and left of the centre so the gold looks lit from the upper
        // left.
        const QRadialGradient g = goldRadial(medal - QPointF(8, 8), 34);
        p.setPen(QPen(QColor(80, 46, 12), 1.2));
        p.setBrush(g);
        p.drawEllipse(medal, 24, 24);
        // The wine disc of radius 18.5 leaves a 5.5 px gold rim around the number.
        p.setBrush(colour::wine);
        p.drawEllipse(medal, 18.5, 18.5);
        centredText(p, medal + QPointF(0, 1), QString::number(pl.number), serif(26, true), colour::cream,
                    QColor(40, 0, 0, 200));
        const QString title = QString::fromUtf8(pl.title);
        // Each title has its own size: it starts at 30 px and shrinks until it fits 172 px.
        lettering(p, QPointF(cx, card.top() + 114), title, fitting(title, 30, 172, true, false));
        ornamentRule(p, QPointF(cx, card.top() + 140), 78);
        const QString question = QString::fromUtf8(pl.question);
        centredText(p, QPointF(cx, card.top() + 166), question, serif(questionPx, false, true),
                    QColor(244, 226, 188), QColor(20, 4, 0, 200), 1.2);
    }
    // The parchment reaches 14 px beyond the text pane. The plaque covers the shuffle button's
    // area exactly.
    parchment(p, at::threePane, 14);
    plaque(p, at::threeShuffle, QStringLiteral("Karten mischen"));
}

void paintSmallCross(QPainter& p)
{
    for (const QRectF& caption : {at::crossTop, at::crossLeft, at::crossRight, at::crossBottom}) {
        // A margin of 5 instead of the default 8 keeps the card places of the cross from crowding
        // one another.
        cardPlace(p, cardAbove(caption), 5);
        // a dark plate for the caption box, a little larger than the box
        recess(p, caption.adjusted(-4, -3, 4, 3), 4);
    }
    // the board of the option buttons, with its heading
    const QRectF board = at::crossOptions.adjusted(-10, -36, 10, 10);
    // The board reaches 36 px above the buttons to leave room for the heading, which is centred 17
    // px below the board's top.
    recess(p, board, 8);
    lettering(p, QPointF(board.center().x(), board.top() + 17), QStringLiteral("Legemuster"), 19);
    parchment(p, at::crossPane, 14);
    plaque(p, at::crossShuffle, QStringLiteral("Karten mischen"));
}

void paintTableau(QPainter& p)
{
    // the table area: a dark red cloth with a gold border
    const QRectF cloth = at::tableArea;
    // The shadow is painted before the cloth so that it shows only around the cloth's edges.
    dropShadow(p, cloth, 10, 12, 170);
    // The radius is 0.6 of the width, so the lighter red stays near the middle and the corners
    // turn dark.
    QRadialGradient g(cloth.center(), cloth.width() * 0.6);
    g.setColorAt(0, QColor(112, 20, 26));
    g.setColorAt(1, QColor(62, 8, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(cloth, 10, 10);
    // the weave of the cloth
    for (int i = 0; i < 9000; ++i) {
        // The fixed seed 91 places the marks the same on every run and at every scale. The count
        // of 9000 does not depend on the area. Each mark is a dark horizontal dash plus a faint
        // light vertical dash offset from it.
        const QPointF c(cloth.left() + hashNoise(i, 1, 91) * cloth.width(), cloth.top() + hashNoise(i, 2, 91) * cloth.height());
        p.fillRect(QRectF(c, QSizeF(2, 1)), QColor(0, 0, 0, 18));
        p.fillRect(QRectF(c + QPointF(3, 2), QSizeF(1, 2)), QColor(255, 180, 160, 8));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::gold, 2));
    p.drawRoundedRect(cloth.adjusted(8, 8, -8, -8), 6, 6);
    p.setPen(QPen(withAlpha(colour::goldDark, 200), 1));
    p.drawRoundedRect(cloth.adjusted(13, 13, -13, -13), 4, 4);
    // The lilies are centred on the corners of the outer gold border, 8 px in from each corner of
    // the cloth.
    for (const QPointF& c : {cloth.topLeft() + QPointF(8, 8), cloth.topRight() + QPointF(-8, 8),
                             cloth.bottomLeft() + QPointF(8, -8), cloth.bottomRight() + QPointF(-8, -8)})
        goldLily(p, QRectF(c.x() - 11, c.y() - 11, 22, 22), 1.2);
    for (const QRectF& pane : {at::tafeltext, at::kombitext, at::protokoll})
        parchment(p, pane, 6);
    plaque(p, at::tableauShuffle, QStringLiteral("Karten mischen"));
}

// A fan of card faces, the middle one upright.
void cardFan(QPainter& p, const QPointF& pivot, const QList<int>& cards, qreal spread, FaceSize size)
{
    // Cards are painted in an order that puts the middle one last. For five cards the order is 0,
    // 4, 1, 3, 2, so each pair of outer cards lies under the next pair in.
    const QSize s = faceSize(size);
    const int count = int(cards.size());
    // the outer cards first, the middle one on top
    QList<int> order;
    for (int k = 0; k < count; ++k)
        order.append(k % 2 == 0 ? k / 2 : count - 1 - k / 2);
    for (int i : order) {
        // Angles are symmetric about the middle card. Five cards with a spread of 10 turn by -20,
        // -10, 0, 10 and 20 degrees.
        const qreal angle = (i - (count - 1) / 2.0) * spread;
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        // The face stands well above the pivot, with its top 2.2 and its bottom 1.2 card heights
        // up. Turning it about a pivot that far below makes the cards fan out from a point under
        // the picture.
        const QRectF r(-s.width() / 2.0, -s.height() * 2.2, s.width(), s.height());
        dropShadow(p, r, 4, 8, 140);
        // The face is rendered at the painter's device pixel ratio, so it stays sharp at a scale
        // of 2.
        p.drawImage(r.topLeft(), cardFace(cards[i], CardCatalogue::card(cards[i]).displayName, size,
                                          p.device()->devicePixelRatio()));
        p.restore();
    }
}

void paintIntro(QPainter& p)
{
    // The horizontal centre of every heading, line and ornament in this scene.
    const qreal cx = 379.5;
    lettering(p, QPointF(cx, 62), QStringLiteral("Herzlich willkommen"), 34, true);
    lettering(p, QPointF(cx, 118), QStringLiteral("Quintara Office"), 62);
    ornamentRule(p, QPointF(cx, 162), 180);
    centredText(p, QPointF(cx, 194), QStringLiteral("Legen und Deuten der 36 Karten"), serif(24, false, true),
                QColor(244, 226, 188), QColor(20, 4, 0, 200), 1.3);
    const char* lines[] = {"Die Bedeutung jeder Karte und alle Kombinationen,",
                           "drei Legetische, Ihre Tageskarte und Ihr Tagebuch"};
    for (int i = 0; i < 2; ++i)
        centredText(p, QPointF(cx, 250 + i * 27), QString::fromUtf8(lines[i]), serif(18), QColor(236, 214, 172),
                    QColor(20, 4, 0, 200), 1.2);
    ornamentRule(p, QPointF(cx, 318), 120);
    // small lilies either side of the button's board
    const QRectF board = at::introButton.adjusted(-12, -10, 12, 10);
    // The board reaches 12 px to the left and right of the button and 10 px above and below it.
    // The lilies sit in 32 px boxes, 8 px clear of the board on each side.
    recess(p, board, 10);
    goldLily(p, QRectF(board.left() - 40, board.center().y() - 16, 32, 32), 1.5);
    goldLily(p, QRectF(board.right() + 8, board.center().y() - 16, 32, 32), 1.5);
    // the fan of cards below
    cardFan(p, QPointF(cx, 920), {16, 2, 31, 24, 30}, 10, FaceSize::Medium);
}

void paintCardView(QPainter& p, const QRectF& pane, const QString& title, bool searchRow)
{
    if (searchRow)
        recess(p, at::search.adjusted(-7, -5, 7, 4), 6);
    // With the search row the frame is 7 px wide instead of 12, which keeps it clear of the search
    // box above.
    goldFrame(p, at::picture, searchRow ? 7 : 12);
    parchment(p, pane, 14);
    // A 220 by 44 plate starts 40 px below the picture and is centred under it. The lily is 40 px
    // below the plate.
    const QRectF plate(at::picture.center().x() - 110, at::picture.bottom() + 40, 220, 44);
    plaque(p, plate, title);
    goldLily(p, QRectF(at::picture.center().x() - 40, plate.bottom() + 40, 80, 80), 2);
}

void paintDailyCard(QPainter& p)
{
    lettering(p, QPointF(at::dailyLabel.center().x(), 42), QStringLiteral("Tageskarte"), 50);
    lettering(p, QPointF(at::diary.center().x(), 62), QStringLiteral("Mein Tagebuch"), 50);
    // a darker band behind the light instruction text
    recess(p, at::dailyLabel.adjusted(-10, -6, 10, 6), 10);
    // The frame is painted first, and then the field inside it is filled, covering any part of the
    // frame's shadow that reaches into the field.
    goldFrame(p, at::drawing, 22);
    p.fillRect(at::drawing, QColor(238, 231, 195));
    // the lily in a round medallion
    const QPointF c = at::lily.center();
    // Three rings, each painted over the last: a gold disc of radius 84, a red field of 72 and a
    // fine light line at 66. A shadow radius of 84 on a 168 px square makes the shadow round.
    dropShadow(p, QRectF(c.x() - 84, c.y() - 84, 168, 168), 84, 12, 160);
    const QRadialGradient rim = goldRadial(c - QPointF(30, 30), 120);
    p.setPen(QPen(QColor(80, 46, 12), 1.5));
    p.setBrush(rim);
    p.drawEllipse(c, 84, 84);
    QRadialGradient field(c - QPointF(20, 20), 90);
    field.setColorAt(0, QColor(150, 30, 34));
    field.setColorAt(1, QColor(70, 6, 10));
    p.setBrush(field);
    p.drawEllipse(c, 72, 72);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(colour::goldLight, 150), 1));
    p.drawEllipse(c, 66, 66);
    goldLily(p, QRectF(c.x() - 52, c.y() - 54, 104, 104), 2);
    centredText(p, QPointF(c.x(), at::lily.bottom() + 34), QStringLiteral("Ihre Tageskarte"), serif(22, false, true),
                QColor(244, 226, 188), QColor(20, 4, 0, 200), 1.3);
    // the deck spread out under the frame
    const QImage back = cardBack(QSize(75, 113), QString(), p.device()->devicePixelRatio());
    // The nine cards turn from -28 to 28 degrees in 7 degree steps about a pivot 430 px below the
    // frame. Each card's top sits 360 px above that pivot, so the upright middle card's top lies
    // 70 px below the frame.
    for (int i = 0; i < 9; ++i) {
        p.save();
        p.translate(at::drawing.center().x(), at::drawing.bottom() + 430);
        p.rotate((i - 4) * 7.0);
        const QRectF r(-37.5, -360, 75, 113);
        dropShadow(p, r, 3, 5, 120);
        p.drawImage(r.topLeft(), back);
        p.restore();
    }
    // the diary's sheet of paper, lying a little askew under the pane
    p.save();
    p.translate(at::diary.center());
    p.rotate(-1.2);
    p.translate(-at::diary.center());
    parchment(p, at::diary.adjusted(-6, -4, 6, 8), 10);
    p.restore();
    // The straight pane is painted over the tilted sheet, so only the sheet's askew edges show
    // around it.
    parchment(p, at::diary, 12);
    recess(p, at::diaryButtons.adjusted(-10, -8, 10, 8), 8);
}

// One background: the file it is saved to, the size of the whole picture, the window's size, the
// colour the rest fades into, the wood seed and the scene painter.
struct Background {
    const char* path;
    QSize canvas;
    QSize design; // the window's own size; beyond it the picture fades into the colour
    QColor fadeInto;
    // Each entry has its own seed, so each background gets different wood.
    quint32 seed;
    std::function<void(QPainter&)> paint;
};

} // namespace

QList<Picture> backgrounds(qreal scale)
{
    // The intro scene appears twice, on two canvases of different sizes with different window
    // sizes.
    const Background table[] = {
        {"content/grafik/holz-intro.jpg", {1920, 1200}, {900, 800}, colour::window, 1, paintIntro},
        {"content/grafik/holz-3karten.jpg", {1920, 1200}, {1496, 845}, colour::window, 2, paintThreeCards},
        {"content/grafik/holz-kleineskreuz.jpg", {1920, 1200}, {1479, 791}, colour::window, 3, paintSmallCross},
        {"content/grafik/holz-tafel.jpg", {1980, 1200}, {1912, 851}, colour::window, 4, paintTableau},
        {"resources/backgrounds/intro.jpg", {1280, 1024}, {860, 780}, colour::window, 5, paintIntro},
        {"resources/backgrounds/einzelkarte.jpg", {1920, 1200}, {854, 764}, colour::viewBack, 6,
         [](QPainter& p) { paintCardView(p, at::cardPane, QStringLiteral("Kartenbedeutung"), false); }},
        {"resources/backgrounds/kombi.jpg", {1920, 1200}, {854, 764}, colour::viewBack, 7,
         [](QPainter& p) { paintCardView(p, at::kombiPane, QStringLiteral("Kombinationen"), true); }},
        {"resources/backgrounds/tageskarte.jpg", {1920, 1179}, {1574, 850}, colour::window, 8, paintDailyCard},
    };
    QList<Picture> out;
    for (const Background& b : table) {
        // The wood is generated at the scale, so the painters below draw in device-independent
        // pixels.
        QImage image = woodTable(b.canvas, b.seed, scale);
        {
            // The painter lives in its own block, so painting has ended before fadeEdges writes to
            // the pixels directly.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // a soft light over the table, darker towards the edges
            QRadialGradient light(QPointF(b.design.width() * 0.45, b.design.height() * 0.4),
                                  std::max(b.design.width(), b.design.height()) * 0.9);
            // The light is warm at a centre placed at 45 % of the window's width and 40 % of its
            // height, clear at 0.7 of the radius and darkest at the radius. For a 900 by 800
            // window, the centre is (405, 320) and the radius is 810.
            light.setColorAt(0, QColor(255, 210, 150, 26));
            light.setColorAt(0.7, QColor(0, 0, 0, 0));
            light.setColorAt(1, QColor(0, 0, 0, 70));
            p.fillRect(image.rect(), light);
            b.paint(p);
        }
        fadeEdges(image, b.design, b.fadeInto);
        // The file name gains the scale suffix from scaledName, so every entry yields a separate
        // picture for each scale.
        out.append({scaledName(QString::fromLatin1(b.path), scale), image});
    }
    return out;
}

} // namespace art
