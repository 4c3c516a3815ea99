// Emblems of people: the child, the gentleman and the lady.

#include "emblems.h"

namespace art {

namespace {

// Skin tone shared by every face and by the hands, ears, necks and the lady's shoulders, so all
// three figures match.
const QColor skin(240, 202, 168);

// A friendly face in the oval around (cx, cy).
void face(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal rx, qreal ry, bool lashes = false)
{
    // The head is shaded with a radial gradient at contrast 0.6, softer than the default, so the
    // face does not look like a ball.
    shadeRound(p, ellipse(cx, cy, rx, ry), skin, ink, 0.6);
    // Eye offsets from the centre: ex sideways, ey a little upwards because y grows down. For
    // face(50, 28, 11, 12) the left eye sits at (45.6, 27.04).
    const qreal ex = rx * 0.4, ey = -ry * 0.08;
    // s is -1 for the left feature and +1 for the right, so each eye, brow, lash and cheek is
    // drawn as a mirrored pair.
    for (qreal s : {-1.0, 1.0}) {
        p.fillPath(ellipse(cx + s * ex, cy + ey, rx * 0.1, ry * 0.11), colour::ink);
        // Brows only in fine ink: a quadratic arch from 0.2·rx left of the eye to 0.2·rx right of
        // it, raised 0.22·ry, so the arch is centred over the eye.
        if (ink.fine)
            stroke(p, path(qPrintable(QStringLiteral("M%1 %2 q%3 %4 %5 0")
                                          .arg(cx + s * ex - rx * 0.2).arg(cy + ey - ry * 0.22)
                                          .arg(rx * 0.2).arg(-ry * 0.1).arg(rx * 0.4))),
                   QColor(110, 70, 40), 0.6);
        // A lash is a short tick leaving the outer edge of each eye; the s factors point it away
        // from the nose and up.
        if (lashes)
            stroke(p, path(qPrintable(QStringLiteral("M%1 %2 l%3 %4").arg(cx + s * ex + s * rx * 0.08).arg(cy + ey - ry * 0.06)
                                          .arg(s * rx * 0.1).arg(-ry * 0.08))),
                   colour::ink, 0.5);
        // Cheeks are translucent (alpha 90) pink discs below and outside the eyes, so the skin
        // shading shows through.
        p.fillPath(circle(cx + s * rx * 0.55, cy + ry * 0.3, rx * 0.18), QColor(236, 120, 110, 90));
    }
    // The nose is drawn only in fine ink, as one quadratic curve starting just below the face
    // centre.
    if (ink.fine)
        stroke(p, path(qPrintable(QStringLiteral("M%1 %2 q%3 %4 %5 %6").arg(cx).arg(cy + ry * 0.02)
                                      .arg(-rx * 0.12).arg(ry * 0.25).arg(rx * 0.08).arg(ry * 0.3))),
               QColor(180, 120, 90), 0.6);
}

// A quadratic curve from cx − w/2 to cx + w/2 with its control 0.4·w below, so the lowest point of
// the smile dips 0.2·w below cy.
void smile(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal w, const QColor& c = QColor(170, 60, 50))
{
    // The pen is thinner in fine ink, which keeps the mouth from looking heavy at the larger size.
    stroke(p, path(qPrintable(QStringLiteral("M%1 %2 q%3 %4 %5 0").arg(cx - w / 2).arg(cy).arg(w / 2).arg(w * 0.4).arg(w))),
           c, ink.fine ? 0.9 : 1.3);
}

} // namespace

// Layers are painted back to front: legs, arms and hands, dress, plaits, face, fringe, bow,
// flower. Each later shape hides the joins of the earlier ones.
void paintChild(QPainter& p, const Ink& ink)
{
    const QColor dress(206, 58, 60), hair(236, 190, 90);
    // legs and shoes
    for (qreal x : {44.0, 56.0}) {
        // White stockings from y 70 to 84, 4.4 wide, with gradient angle 0 and half contrast.
        shade(p, path(qPrintable(QStringLiteral("M%1 70 L%2 70 L%2 84 L%1 84 Z").arg(x - 2.2).arg(x + 2.2))),
              QColor(250, 246, 236), ink, 0, 0.5);
        // Each shoe starts 3 left of the leg and overlaps its foot by one unit. The curve bulges
        // out to x + 6, so both toes point to the right.
        shade(p, path(qPrintable(QStringLiteral("M%1 83 L%2 83 C %3 83 %3 88 %2 88 L%1 88 Z")
                                     .arg(x - 3).arg(x + 3).arg(x + 6))),
              QColor(60, 40, 40), ink);
    }
    // arms, one waving
    shade(p, ribbon(path("M41 44 C 34 48 30 54 28 60"), 4.5, 3.6), dress, ink, 0);
    // The waving arm runs up to (72, 28); the hand drawn below at (72.5, 26) caps its end.
    shade(p, ribbon(path("M59 44 C 66 40 70 34 72 28"), 4.5, 3.6), dress, ink, 0);
    // The hand at the end of the lowered arm, whose path ends at (28, 60).
    shadeRound(p, circle(27.5, 62, 3), skin, ink);
    shadeRound(p, circle(72.5, 26, 3), skin, ink);
    // the dress with a white collar and apron
    const QPainterPath frock = path("M42 42 L58 42 C 62 52 66 62 70 72 C 60 75 40 75 30 72 C 34 62 38 52 42 42 Z");
    // The frock is drawn after the arms so it covers where they start at the shoulders.
    shade(p, frock, dress, ink, 60);
    // The apron is the frock's outline inset by about one unit, in white at low contrast.
    shade(p, path("M43 46 L57 46 C 59 56 61 64 62 71 C 54 73 46 73 38 71 C 39 64 41 56 43 46 Z"),
          QColor(250, 248, 240), ink, 60, 0.3);
    // The collar is drawn last on the body so it lies over both the frock and the apron.
    shade(p, path("M42 42 C 46 46 54 46 58 42 C 54 40 46 40 42 42 Z"), QColor(250, 248, 240), ink, 90, 0.3);
    // head with golden hair and two plaits
    shade(p, ribbon(path("M38 26 C 34 32 34 38 36 42"), 5, 3), hair, ink, 0);
    shade(p, ribbon(path("M62 26 C 66 32 66 38 64 42"), 5, 3), hair, ink, 0);
    // The head sits over the collar. The smile at y 32 is 4 below the face centre.
    face(p, ink, 50, 28, 11, 12);
    smile(p, ink, 50, 32, 6);
    // The fringe is drawn after the face so it overlaps the forehead down to the line the two
    // lower curves make.
    const QPainterPath fringe = path("M38.5 26 C 38 14 46 12 50 12 C 56 12 62 14 61.5 26 C 58 20 54 19 52 22 "
                                     "C 50 19 44 18 38.5 26 Z");
    shade(p, fringe, hair, ink, 45);
    // a bow in the hair
    shade(p, path("M58 14 L66 10 L66 18 Z M58 14 L52 9 L52 17 Z"), QColor(80, 130, 200), ink);
    // a flower in the raised hand
    stroke(p, path("M73 26 L76 14"), QColor(70, 120, 50), ink.fine ? 0.9 : 1.3);
    // Five petals 72° apart on a circle of radius 2.4 round (76, 12), just above the top of the
    // stem at (76, 14).
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        p.fillPath(circle(76 + std::cos(a) * 2.4, 12 + std::sin(a) * 2.4, 1.8), QColor(250, 220, 80));
    }
    // The flower's heart is painted last so it covers the inner edges of the petals.
    p.fillPath(circle(76, 12, 1.3), QColor(200, 100, 30));
}

// Painted back to front: coat, shirt, lapels, cravat, neck, ears, face, whiskers, hat. The hat
// comes last so its brim lies over the forehead.
void paintGentleman(QPainter& p, const Ink& ink)
{
    const QColor coat(42, 52, 86), hat(34, 30, 36);
    // shoulders and coat with lapels
    const QPainterPath shoulders = path("M14 100 C 14 76 24 62 42 58 L58 58 C 76 62 86 76 86 100 Z");
    shade(p, shoulders, coat, ink, 45);
    const QPainterPath shirt = path("M42 58 L58 58 L54 100 L46 100 Z");
    shade(p, shirt, QColor(250, 248, 240), ink, 90, 0.3);
    // The two lapels are tinted 0.15 lighter and darker than the coat, as if lit from the left.
    shade(p, path("M42 58 L50 80 L44 100 L34 100 L38 70 Z"), tint(coat, 0.15), ink, 45);
    shade(p, path("M58 58 L50 80 L56 100 L66 100 L62 70 Z"), tint(coat, -0.15), ink, 45);
    // the cravat and a pin
    shade(p, path("M44 58 L56 58 L52 64 L54 74 L50 78 L46 74 L48 64 Z"), QColor(150, 30, 40), ink, 60);
    // The pin is only drawn in fine ink.
    if (ink.fine)
        shadeRound(p, circle(50, 68, 1.2), colour::gold, ink);
    // neck, ears, face
    shade(p, path("M44 48 L56 48 L57 60 L43 60 Z"), tint(skin, -0.1), ink, 0);
    // The ears sit 12.5 either side of the face centre and are drawn first, so the face covers
    // their inner halves.
    for (qreal s : {-1.0, 1.0})
        shadeRound(p, ellipse(50 + s * 12.5, 38, 2.5, 4), skin, ink);
    face(p, ink, 50, 37, 12, 15);
    // sideburns, moustache and the top hat
    shade(p, path("M38 30 C 37 38 38 44 40 48 L42 44 C 41 38 41 34 42 30 Z"), QColor(90, 58, 36), ink);
    shade(p, path("M62 30 C 63 38 62 44 60 48 L58 44 C 59 38 59 34 58 30 Z"), QColor(90, 58, 36), ink);
    shade(p, path("M41 45 C 44 41 48 42 50 43.5 C 52 42 56 41 59 45 C 55 45 52 46 50 45.5 C 48 46 45 45 41 45 Z"),
          QColor(90, 58, 36), ink);
    // The mouth at y 48 sits just under the moustache, whose lowest point is about 46.
    smile(p, ink, 50, 48, 4, QColor(150, 70, 60));
    const QPainterPath crown = path("M38 24 L40 0 L60 0 L62 24 Z");
    // The crown reaches the top edge at y 0 and is shaded at contrast 1.4 to read as dark silk.
    shade(p, crown, hat, ink, 30, 1.4);
    // The hat band is painted over the crown.
    shade(p, path("M39 18 L61 18 L61.5 23 L38.5 23 Z"), QColor(140, 30, 40), ink, 90);
    // The brim goes on after the crown and band so it covers their lower edges.
    const QPainterPath brim = path("M28 26 C 30 22 70 22 72 26 C 70 29 30 29 28 26 Z");
    shade(p, brim, hat, ink, 90, 1.4);
    // The highlight on the crown appears only in fine ink, because glint draws nothing otherwise.
    glint(p, path("M43 3 L42 16"), ink, 1.0, 120);
}

// Painted back to front: the long hair first so it shows behind the shoulders, then skin, gown,
// neck, pearls, face, lips, updo, feather, rose and earrings.
void paintLady(QPainter& p, const Ink& ink)
{
    const QColor gown(122, 40, 96), hair(128, 58, 30);
    // hair falling behind the shoulders
    shade(p, path("M34 30 C 28 44 28 58 32 70 L68 70 C 72 58 72 44 66 30 Z"), hair, ink, 45);
    // shoulders and gown with a low neckline
    const QPainterPath shoulders = path("M16 100 C 16 80 26 68 40 64 L60 64 C 74 68 84 80 84 100 Z");
    shade(p, shoulders, skin, ink, 45, 0.5);
    const QPainterPath bodice = path("M16 100 C 16 86 20 78 28 74 C 36 82 44 84 50 84 C 56 84 64 82 72 74 "
                                     "C 80 78 84 86 84 100 Z");
    shade(p, bodice, gown, ink, 45);
    // In fine ink a pale line follows the neckline 0.5 lower, as a trim along the gown's edge.
    if (ink.fine)
        stroke(p, path("M28 74.5 C 36 82.5 44 84.5 50 84.5 C 56 84.5 64 82.5 72 74.5"), QColor(250, 240, 230, 200),
               1.4);
    shade(p, path("M44 52 L56 52 L57 66 L43 66 Z"), tint(skin, -0.08), ink, 0);
    // a string of pearls
    for (int i = 0; i < (ink.fine ? 11 : 7); ++i) {
        const qreal t = i / qreal(ink.fine ? 10 : 6);
        const qreal x = 40 + t * 20, y = 66 + std::sin(t * M_PI) * 7;
        // The pearls are outlined with half the usual line width through a copy of the ink.
        shadeRound(p, circle(x, y, ink.fine ? 1.3 : 1.8), QColor(250, 248, 240), Ink{ink.line * 0.5, ink.fine});
    }
    // Only the lady's face gets lashes.
    face(p, ink, 50, 38, 11.5, 15, true);
    // The lips are a short, thick red curve in place of smile().
    stroke(p, path("M47 48 q3 2 6 0"), QColor(200, 50, 70), ink.fine ? 1.6 : 2);
    // the hair done up, with a curl on each side
    const QPainterPath updo = path("M37 40 C 34 22 42 14 50 14 C 58 14 66 22 63 40 C 62 30 58 24 50 26 "
                                   "C 44 24 38 30 37 40 Z");
    shade(p, updo, hair, ink, 45);
    // The bun is drawn on top of the updo.
    shadeRound(p, ellipse(50, 11, 9, 7), hair, ink);
    // Fine ink adds strands in a darker tint of the hair.
    if (ink.fine)
        stroke(p, path("M44 10 C 47 7 53 7 56 10 M42 20 C 46 18 50 18 52 20"), tint(hair, -0.4), 0.6);
    // a feather and a rose in the hair, earrings
    shade(p, path("M58 12 C 66 4 74 2 80 4 C 74 8 68 12 60 16 Z"), QColor(250, 246, 236), ink, 45, 0.5);
    shadeRound(p, circle(59, 15, 3.5), QColor(210, 50, 70), ink);
    // The earrings hang 12 either side of centre at y 45, the height of the ear lobes.
    for (qreal s : {-1.0, 1.0})
        shadeRound(p, circle(50 + s * 12, 45, 1.5), colour::gold, ink);
}

} // namespace art
