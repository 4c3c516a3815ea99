// Emblems of animals, and the rider on his horse.

#include "emblems.h"

#include <QtMath>

namespace art {

namespace {

// Draws a filled dot of radius r in colour::ink at (x, y). Only when ink.fine is set does it add a
// translucent white highlight of radius 0.35r, shifted up and left by 0.35r. For r = 1.4 the
// highlight sits 0.49 units up-left with radius 0.49.
void eye(QPainter& p, const Ink& ink, qreal x, qreal y, qreal r)
{
    p.fillPath(circle(x, y, r), colour::ink);
    if (ink.fine)
        p.fillPath(circle(x - r * 0.35, y - r * 0.35, r * 0.35), QColor(255, 255, 255, 220));
}

// A leg as a tapered band along the joints, ending in a dark foot.
void leg(QPainter& p, const Ink& ink, const char* joints, qreal w0, qreal w1, const QColor& c,
         const QColor& foot = QColor(), qreal footFrom = 0.8)
{
    // The joint string is parsed once here and reused, both for the leg ribbon and for sampling
    // the foot.
    const QPainterPath centre = path(joints);
    // The leg is a ribbon that goes from width w0 at the first joint to w1 at the last. It is
    // drawn before the foot so the foot covers its end.
    shade(p, ribbon(centre, w0, w1, 24), c, ink, 0);
    // The default QColor() is invalid, so a call that passes no foot colour draws only the tapered
    // band. The arm in paintRider and the bear's paws rely on this.
    if (foot.isValid()) {
        QPainterPath tip;
        // The foot is rebuilt as a polyline of 13 points on the leg's centre line. They run from
        // fraction footFrom to 1, so footFrom = 0.8 gives t = 0.8, 0.8167, … 1.0, covering the
        // last fifth of the leg.
        const int steps = 12;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = footFrom + (1 - footFrom) * i / steps;
            const QPointF q = centre.pointAtPercent(t);
            // The first sample starts the subpath and each later one extends it, giving one open
            // line for ribbon().
            i == 0 ? tip.moveTo(q) : tip.lineTo(q);
        }
        // The start width of the foot is interpolated between w0 and w1 at the midpoint of the
        // foot's span, not at footFrom. For the rider's leg (w0 6, w1 4.5, footFrom 0.6) this
        // gives 6 − 1.5·0.8 = 4.8.
        const qreal w = w0 + (w1 - w0) * (footFrom + 1) / 2;
        // The foot ribbon narrows from w to w1 and is painted over the leg's end in the foot
        // colour.
        shade(p, ribbon(tip, w, w1, 8), foot, ink, 0);
    }
}

// A bird sitting, facing right, its body centred on the origin.
void bird(QPainter& p, const Ink& ink, const QTransform& at, const QColor& back, const QColor& breast)
{
    // Every part is written in the bird's own units around the origin and mapped through `at`.
    // This lets the same drawing be moved, enlarged or mirrored by the caller. The tail comes
    // first so that the body covers its root.
    const QPainterPath tail = at.map(path("M-10 4 L-24 12 L-22 16 L-8 9 Z"));
    shade(p, tail, tint(back, -0.2), ink);
    const QPainterPath body = at.map(path("M-12 5 C -12 -4 -4 -9 4 -9 C 10 -9 14 -4 14 2 C 14 9 6 12 -2 12 "
                                          "C -8 12 -12 9 -12 5 Z"));
    shade(p, body, back, ink);
    const QPainterPath belly = at.map(path("M-4 11 C 4 12 12 8 14 1 C 12 -2 8 -2 6 0 C 2 6 -2 9 -4 11 Z"));
    // The breast patch lies over the lower front of the body, and the wing is painted later over
    // both.
    shade(p, belly, breast, ink, 90);
    const QPainterPath head = at.map(circle(9, -9, 6.5));
    shadeRound(p, head, back, ink);
    const QPainterPath beak = at.map(path("M14.5 -11 L21 -8.5 L14.5 -6.5 Z"));
    flat(p, beak, QColor(236, 168, 40), ink);
    const QPainterPath wing = at.map(path("M-8 0 C -2 -6 6 -5 8 0 C 6 5 -2 7 -10 7 Z"));
    shade(p, wing, tint(back, -0.25), ink);
    if (ink.fine)
        p.strokePath(at.map(path("M-6 3 L4 1 M-6 5 L2 4")), QPen(tint(back, -0.5), 0.5));
    // Only the eye's centre is mapped, so its radius of 1.4 stays the same whatever scale `at`
    // carries. With the 1.25 scale in paintBirds it does not grow.
    const QPointF e = at.map(QPointF(11, -10.5));
    eye(p, ink, e.x(), e.y(), 1.4);
    // The legs are mapped strokes, but the pen width is ink.line in card units and is not scaled
    // by `at`.
    p.strokePath(at.map(path("M0 12 L-1 17 M4 12 L4 17")), QPen(QColor(90, 60, 40), ink.line));
}

} // namespace

// Paint order builds the depth. First come the far legs in the darker coat, then the tail, then
// the near legs. The horse's body is then laid over the tops of all four legs, followed by the
// mane, eye, nostril, saddle cloth and the rider from leg to hat.
void paintRider(QPainter& p, const Ink& ink)
{
    // The colour for the far side is the coat tinted by −0.3. The mane colour doubles as the hoof
    // colour for every leg.
    const QColor coat(150, 96, 52), mane(58, 36, 24), dark = tint(coat, -0.3);
    // far legs first, in shadow
    leg(p, ink, "M64 62 C 60 68 56 72 58 76 C 60 80 62 82 62 84", 5.5, 3.5, dark, mane);
    leg(p, ink, "M34 60 C 30 66 26 72 24 76 C 22 80 24 84 24 86", 6.5, 3.5, dark, mane);
    // tail
    shade(p, ribbon3(path("M27 48 C 18 50 14 60 16 74"), 4, 6, 2), mane, ink, 0);
    // body, neck and head as one shape
    const QPainterPath horse = path("M58 44 C 64 40 70 32 73 26 L73 19 L77 24 C 81 26 86 31 89 36 "
                                    "C 92 39 91 44 86 44 C 83 43 80 42 78 41 C 76 43 74 47 72 52 "
                                    "C 72 58 70 62 66 64 C 56 67 44 67 36 64 C 30 63 26 60 25 55 "
                                    "C 24 50 26 46 30 45 C 40 43 50 45 58 44 Z");
    // near legs
    leg(p, ink, "M68 58 C 69 66 70 72 69 76 C 68 80 68 83 68 86", 6, 3.8, coat, mane);
    leg(p, ink, "M38 60 C 40 66 42 72 40 76 C 38 80 37 83 36 86", 7, 3.8, coat, mane);
    // The body path was built earlier but is only filled here, after the near legs, so that it
    // hides where they join.
    shade(p, horse, coat, ink, 60);
    // These two translucent strokes, a light one on the belly and a dark one at the shoulder,
    // appear only in fine ink.
    if (ink.fine) {
        stroke(p, path("M30 52 C 34 48 40 48 44 50"), QColor(255, 230, 200, 90), 1.2);
        stroke(p, path("M64 60 C 66 56 67 52 68 48"), QColor(60, 30, 10, 80), 0.8);
    }
    // mane along the crest
    shade(p, ribbon3(path("M58 45 C 64 40 69 32 73 24"), 3, 5, 2), mane, ink, 0);
    eye(p, ink, 79, 31, 1.2);
    // This is a small dark dot near the end of the muzzle.
    p.fillPath(circle(88, 39, 0.9), colour::ink);
    // saddle cloth and rider
    shade(p, path("M42 44 L58 44 L60 56 L44 57 Z"), QColor(170, 36, 40), ink, 90);
    // The gold trim along the lower edge of the saddle cloth is only drawn in fine ink.
    if (ink.fine)
        stroke(p, path("M44 55 L59 54"), colour::goldLight, 0.9);
    const QColor jacket(44, 74, 128), skin(236, 196, 160), boot(40, 30, 26);
    // leg along the horse's flank
    leg(p, ink, "M49 40 C 54 44 56 48 56 52 C 56 56 54 58 54 62", 6, 4.5, QColor(226, 214, 190), boot, 0.6);
    // body
    const QPainterPath torso = path("M44 42 C 43 34 44 26 48 21 C 51 19 55 20 56 23 C 57 28 56 36 54 42 Z");
    // The torso is painted after the leg so the jacket overlaps the top of the thigh.
    shade(p, torso, jacket, ink);
    // arm holding the reins
    leg(p, ink, "M53 24 C 57 28 60 32 64 34", 4.5, 3.5, tint(jacket, -0.1));
    shadeRound(p, circle(65, 34.5, 2.2), skin, ink);
    // The reins run from the hand to the horse's mouth and are thinner in fine ink (0.7) than
    // otherwise (1.0).
    stroke(p, path("M66 34 C 74 36 80 40 86 41"), QColor(80, 40, 20), ink.fine ? 0.7 : 1.0);
    // head and hat
    shadeRound(p, circle(51.5, 15, 5), skin, ink);
    eye(p, ink, 54, 14, 0.8);
    // Brim and crown are two subpaths of one path, so one shade call covers the whole hat.
    shade(p, path("M44 11 C 46 10 56 9 59 11 C 58 12 46 13 44 11 Z M47 11 C 46 6 48 2 52 2 C 56 2 57 6 56 10 Z"),
          QColor(40, 34, 40), ink);
    // The red band reuses the saddle cloth's red and is only drawn in fine ink.
    if (ink.fine)
        stroke(p, path("M47.5 9 C 50 9.5 53 9.5 56 9"), QColor(170, 36, 40), 1.2);
}

void paintBirds(QPainter& p, const Ink& ink)
{
    // the branch with its leaves
    const QPainterPath branch = ribbon3(path("M0 76 C 30 72 60 74 100 66"), 5, 3.5, 2);
    shade(p, branch, QColor(120, 80, 46), ink, 90);
    shade(p, ribbon(path("M70 70 C 76 78 80 84 88 86"), 2.4, 1), QColor(120, 80, 46), ink, 90);
    // Each tuple is (x, y, angle) for one leaf. The leaf shape runs from its stalk at the origin
    // 14 units along +x, and the transform moves it there and then turns it.
    for (const auto& l : {std::tuple{14.0, 73.0, 160.0}, std::tuple{90.0, 86.0, 20.0}, std::tuple{54.0, 73.0, 110.0}}) {
        QTransform t;
        t.translate(std::get<0>(l), std::get<1>(l));
        t.rotate(std::get<2>(l));
        shade(p, t.map(path("M0 0 C 3 -4 10 -4 14 0 C 10 4 3 4 0 0 Z")), QColor(90, 150, 60), ink);
    }
    QTransform left;
    left.translate(30, 58);
    left.scale(1.25, 1.25);
    bird(p, ink, left, QColor(78, 110, 170), QColor(238, 146, 70));
    // This bird is mirrored by a negative x scale, so it faces left towards the first one. Its
    // eye, legs and feather lines follow the mirror because they are mapped through the same
    // transform.
    QTransform right;
    right.translate(70, 55);
    right.scale(-1.25, 1.25);
    bird(p, ink, right, QColor(150, 110, 70), QColor(246, 222, 170));
    // a little heart between them
    if (ink.fine)
        flat(p, path("M50 36 C 48 33 44 34 45 37 C 46 39 49 41 50 42 C 51 41 54 39 55 37 C 56 34 52 33 50 36 Z"),
             QColor(214, 60, 70), ink);
}

void paintFox(QPainter& p, const Ink& ink)
{
    const QColor fur(214, 110, 40), pale(250, 240, 224), sock(50, 34, 28);
    // The far legs are drawn in the tinted fur before the tail and body. With footFrom 0.55 the
    // dark socks cover the last 45% of each leg.
    leg(p, ink, "M62 62 C 60 70 60 78 59 86", 4.5, 3.5, tint(fur, -0.3), sock, 0.55);
    leg(p, ink, "M36 62 C 33 70 32 78 31 86", 5, 3.5, tint(fur, -0.3), sock, 0.55);
    // the bushy tail with its white tip
    const QPainterPath tailCentre = path("M31 56 C 18 56 10 62 6 76");
    // The tail is drawn before the body so the body hides its root. The white tip is an ellipse
    // placed at the tail's end near (6, 76).
    shade(p, ribbon3(tailCentre, 6, 14, 6), fur, ink, 45);
    shadeRound(p, ellipse(6.5, 77, 4.5, 5.5), pale, ink);
    const QPainterPath body = path("M30 52 C 40 47 58 47 66 50 C 70 51 72 54 72 58 C 72 64 66 67 60 66 "
                                   "C 50 67 40 67 34 65 C 28 63 26 56 30 52 Z");
    leg(p, ink, "M68 60 C 69 70 70 78 70 86", 5, 3.5, fur, sock, 0.55);
    leg(p, ink, "M42 62 C 44 70 44 78 44 86", 5.5, 3.5, fur, sock, 0.55);
    // The body is filled after the near legs, like the horse, so their tops disappear under it.
    shade(p, body, fur, ink, 70);
    // head: ears, skull, long snout
    const QPainterPath head = path("M64 52 C 66 46 70 40 73 36 L72 24 L79 31 L83 30 L87 21 L88 33 "
                                   "C 90 37 93 41 97 44 C 96 47 92 48 88 48 C 84 50 78 55 72 58 Z");
    shade(p, head, fur, ink, 45);
    const QPainterPath chest = path("M88 48 C 82 50 76 55 72 60 C 68 57 68 52 72 49 C 77 50 82 49 88 48 Z");
    shade(p, chest, pale, ink, 90, 0.4);
    // These are the two dark inner ear triangles, in one path. The black dot at (96.5, 44.3) that
    // follows is the nose at the snout's tip.
    flat(p, path("M74 27 L78.5 31.5 L75 33 Z M86.5 24 L87 32 L84 31.5 Z"), QColor(70, 40, 30), ink);
    p.fillPath(circle(96.5, 44.3, 1.4), colour::ink);
    eye(p, ink, 84.5, 38, 1.3);
    if (ink.fine)
        stroke(p, path("M44 52 C 50 50 56 50 62 52 M40 56 l2 2 M48 55 l2 2 M56 55 l2 2"), QColor(150, 70, 20, 150),
               0.6);
}

void paintBear(QPainter& p, const Ink& ink)
{
    const QColor fur(122, 78, 44), dark = tint(fur, -0.3);
    // Each paw is a tapered leg with no foot, plus a rounded pad centred 1.5 right of and 0.5
    // above the leg's end. The pad's half-width is 0.7·w1, so for w1 = 7 the pad is 4.9 by 2.6.
    auto paw = [&](const char* joints, qreal w0, qreal w1, const QColor& c) {
        leg(p, ink, joints, w0, w1, c);
        const QPointF end = path(joints).pointAtPercent(1);
        shadeRound(p, ellipse(end.x() + 1.5, end.y() - 0.5, w1 * 0.7, 2.6), c, ink);
    };
    paw("M66 62 C 67 72 65 78 64 84", 11, 7, dark);
    paw("M30 62 C 29 72 28 78 27 84", 12, 7, dark);
    const QPainterPath body = path("M16 62 C 14 46 26 34 44 34 C 54 33 62 36 70 42 C 74 46 76 54 74 62 "
                                   "C 72 68 66 70 56 70 L36 70 C 24 70 17 68 16 62 Z");
    paw("M70 58 C 72 70 71 78 71 85", 12, 7.5, fur);
    paw("M36 60 C 38 70 37 78 36 85", 13, 7.5, fur);
    // The body is painted over the near paws, so only their lower parts show.
    shade(p, body, fur, ink, 60);
    const QPainterPath head = path("M66 44 C 68 38 74 36 80 38 C 86 40 90 44 94 50 C 96 53 95 56 92 57 "
                                   "C 88 58 84 58 80 60 C 74 62 68 58 66 52 Z");
    shade(p, head, fur, ink, 45);
    shadeRound(p, circle(73, 38, 4), fur, ink);
    // This darker disc inside the ear gives the ear its hollow.
    p.fillPath(circle(73, 38.5, 1.8), tint(fur, -0.45));
    shade(p, path("M86 48 C 90 49 93 51 94 54 C 92 57 88 57 85 55 Z"), QColor(190, 150, 110), ink, 90, 0.5);
    p.fillPath(ellipse(93.3, 51.5, 2, 1.6), colour::ink);
    eye(p, ink, 81, 45, 1.3);
    // claws
    QPainterPath claws;
    // The claws are three short slanted strokes under each near paw, at x 36 and 71. For x = 36
    // they run from (37, 86.5), (39, 86.5) and (41, 86.5), each 1 right and 1.5 down. The comma
    // operator performs both path calls in a single loop statement.
    for (qreal x : {36.0, 71.0})
        for (qreal dx : {1.0, 3.0, 5.0})
            claws.moveTo(x + dx, 86.5), claws.lineTo(x + dx + 1, 88);
    stroke(p, claws, colour::ink, ink.line);
    if (ink.fine)
        for (int i = 0; i < 24; ++i) {
            // Candidate fur flecks come from hashNoise with fixed arguments, scaled by 48 and 26
            // and offset from (22, 40). Only points inside the body are stroked, and a third hash
            // value above 0.5 picks the dark colour instead of the light one.
            const qreal x = 22 + hashNoise(i, 1, 31) * 48, y = 40 + hashNoise(i, 2, 31) * 26;
            if (body.contains(QPointF(x, y)))
                stroke(p, path(qPrintable(QStringLiteral("M%1 %2 l1.4 2.4").arg(x).arg(y))),
                       hashNoise(i, 3, 31) > 0.5 ? QColor(70, 40, 20, 140) : QColor(220, 170, 120, 120), 0.6);
        }
}

void paintStork(QPainter& p, const Ink& ink)
{
    const QColor red(214, 70, 40), white(250, 248, 242), black(36, 32, 36);
    // legs
    stroke(p, path("M52 56 L53 86"), red, 2);
    stroke(p, path("M58 55 L64 68 L55 71"), red, 2);
    stroke(p, path("M53 86 l-4 1.5 M53 86 l3 1.5"), red, 1.4);
    // body with the black flight feathers
    const QPainterPath body = path("M30 40 C 36 32 56 32 68 38 C 76 42 84 48 90 56 C 78 57 66 58 56 57 "
                                   "C 44 56 34 50 30 40 Z");
    shade(p, body, white, ink, 70, 0.6);
    const QPainterPath wing = path("M48 46 C 60 42 76 48 90 56 C 78 59 66 60 56 57 C 52 54 48 50 48 46 Z");
    // The black wing is painted over the rear of the white body, along the same lower edge.
    shade(p, wing, black, ink, 70);
    if (ink.fine)
        stroke(p, path("M60 52 L80 56 M58 55 L74 58"), QColor(120, 120, 130), 0.6);
    // neck and head
    shade(p, ribbon(path("M38 44 C 30 36 28 28 31 19"), 8, 5.5), white, ink, 0, 0.6);
    shadeRound(p, circle(31, 17, 5), white, ink, 0.6);
    // The beak is a long triangle from the head down and left to (4, 31). The eye is painted after
    // it.
    const QPainterPath beak = path("M28 15 L4 31 L28.5 20 Z");
    shade(p, beak, red, ink, 45);
    eye(p, ink, 31, 15.5, 1.1);
    // a nest of twigs in the grass
    if (ink.fine)
        stroke(p, path("M40 88 C 48 84 60 84 68 88 M42 90 C 50 86 58 86 66 90"), QColor(140, 100, 60), 0.8);
}

void paintDog(QPainter& p, const Ink& ink)
{
    // The tail is drawn first so the body covers its root.
    const QColor coat(222, 186, 130), patch(128, 80, 44);
    // tail curled up behind
    shade(p, ribbon(path("M76 76 C 86 72 90 64 86 56"), 5, 2), coat, ink, 0);
    // sitting haunch and body
    const QPainterPath body = path("M38 46 C 44 44 50 48 54 54 C 66 52 80 60 80 74 C 80 82 76 87 68 87 "
                                   "L40 87 C 38 80 36 66 34 58 Z");
    shade(p, body, coat, ink, 60);
    shade(p, path("M60 58 C 70 58 76 64 76 74 C 72 70 66 66 60 66 Z"), patch, ink, 60);
    // This is the curved line separating the haunch from the body, in a darker coat tint.
    stroke(p, path("M62 87 C 64 80 66 76 70 74"), tint(coat, -0.4), ink.line);
    // front legs
    for (const auto& f : {std::pair{"M42 62 C 42 72 41 80 41 85", tint(coat, -0.12)}, std::pair{"M50 62 C 50 72 50 80 49 85", coat}}) {
        leg(p, ink, f.first, 7, 5, f.second);
        const QPointF end = path(f.first).pointAtPercent(1);
        shadeRound(p, ellipse(end.x() - 1.5, end.y() + 0.5, 4, 2.2), f.second, ink);
    }
    // head with a floppy ear
    const QPainterPath head = path("M30 30 C 32 22 42 20 48 26 C 52 30 52 38 48 44 C 46 48 40 50 34 48 "
                                   "C 28 48 22 46 18 44 C 14 42 16 36 20 35 C 24 34 28 34 30 30 Z");
    shade(p, head, coat, ink, 45);
    const QPainterPath ear = path("M40 24 C 48 22 54 28 52 40 C 51 46 46 48 44 44 C 42 38 40 32 40 24 Z");
    shade(p, ear, patch, ink, 45);
    // The nose is at the left end of the snout, and the mouth line runs back from it.
    p.fillPath(ellipse(17.5, 38.5, 2.6, 2), colour::ink);
    eye(p, ink, 31, 33, 1.5);
    stroke(p, path("M18 43 C 22 45 26 45 29 44"), colour::ink, ink.line * 0.8);
    // the red collar with a golden tag
    shade(p, path("M34 46 C 40 50 46 50 50 46 L51 50 C 46 54 40 54 34 50 Z"), QColor(190, 40, 40), ink, 90);
    // The golden tag hangs just below the collar's lower edge.
    shadeRound(p, circle(42, 54, 2.2), colour::gold, ink);
}

void paintMouse(QPainter& p, const Ink& ink)
{
    const QColor fur(150, 144, 140), pink(238, 170, 170);
    // The tail is stroked and then outlined as a ribbon along the same curve, so both strings must
    // stay identical for the outline to fit.
    stroke(p, path("M22 78 C 8 80 4 90 14 92 C 26 94 40 88 50 92"), QColor(200, 150, 150), ink.fine ? 1.6 : 2.2);
    outline(p, ribbon(path("M22 78 C 8 80 4 90 14 92 C 26 94 40 88 50 92"), 1.8, 1.2), ink, 0.5);
    const QPainterPath body = path("M20 72 C 18 56 34 44 52 46 C 64 47 74 54 80 62 C 84 66 90 70 88 74 "
                                   "C 82 77 76 77 70 79 C 60 83 30 83 20 72 Z");
    shade(p, body, fur, ink, 60);
    // feet
    flat(p, path("M40 80 C 42 84 48 84 50 82 Z M64 79 C 66 83 71 83 72 80 Z"), pink, ink);
    // the big round ear
    shadeRound(p, circle(64, 50, 10), fur, ink);
    // The pink inner ear is a smaller disc, nudged 0.5 right and down, on top of the fur disc.
    shadeRound(p, circle(64.5, 50.5, 6.5), pink, ink, 0.5);
    eye(p, ink, 77, 62, 1.8);
    // The nose is filled and then outlined separately, because fillPath draws no edge.
    p.fillPath(circle(88.5, 72.5, 1.8), QColor(220, 110, 120));
    outline(p, circle(88.5, 72.5, 1.8), ink, 0.6);
    // Whiskers from the nose and a light highlight on the back appear only in fine ink.
    if (ink.fine) {
        stroke(p, path("M84 70 L96 66 M84 72 L97 72 M84 74 L95 77"), QColor(60, 50, 50, 180), 0.45);
        stroke(p, path("M30 56 C 38 50 46 48 52 49"), QColor(255, 255, 255, 90), 1.4);
    }
    // a crumb of cheese
    const QPainterPath cheese = path("M70 90 L92 84 L94 92 L72 96 Z");
    shade(p, cheese, QColor(246, 206, 80), ink, 90);
    // The three cheese holes are only drawn in fine ink.
    if (ink.fine)
        for (const QPointF& h : {QPointF(78, 92), QPointF(86, 89), QPointF(90, 91.5)})
            p.fillPath(circle(h.x(), h.y(), 1), QColor(200, 150, 40));
}

void paintFish(QPainter& p, const Ink& ink)
{
    // Each fish is drawn in its own units, facing +x. When `right` is false the x scale is negated
    // so the fish faces left. The tail and both fins are painted before the body, so the body
    // covers their roots.
    auto fish = [&](qreal x, qreal y, qreal s, bool right, const QColor& c) {
        QTransform t;
        t.translate(x, y);
        t.scale(right ? s : -s, s);
        shade(p, t.map(path("M-20 0 L-32 -11 C -29 -4 -29 4 -32 11 Z")), tint(c, -0.1), ink);
        shade(p, t.map(path("M-6 -10 C -2 -17 6 -17 10 -11 Z")), tint(c, -0.15), ink);
        shade(p, t.map(path("M-4 9 C -2 14 4 14 6 10 Z")), tint(c, -0.15), ink);
        const QPainterPath body = t.map(path("M-22 0 C -12 -12 10 -14 22 -2 C 24 0 24 1 22 3 C 10 14 -12 12 -22 0 Z"));
        shade(p, body, c, ink, 80);
        p.save();
        // Clipping to the body keeps the scale arcs from spilling past its edge. The save and
        // restore around it must stay paired so that later strokes are not clipped.
        p.setClipPath(body);
        if (ink.fine)
            for (int i = 0; i < 5; ++i)
                for (int j = -1; j <= 1; ++j)
                    p.strokePath(t.map(path(qPrintable(QStringLiteral("M%1 %2 q3 3 0 6")
                                                           .arg(-12 + i * 5).arg(-3 + j * 5 - 3)))),
                                 QPen(tint(c, -0.3), 0.5));
        p.restore();
        p.strokePath(t.map(path("M10 -7 C 13 -3 13 3 10 7")), QPen(colour::ink, ink.line * 0.8));
        // The white of the eye has a fixed radius of 2.4 and is not scaled. The pupil is shifted
        // 0.4 towards the direction the fish faces.
        const QPointF e = t.map(QPointF(15, -2));
        p.fillPath(circle(e.x(), e.y(), 2.4), QColor(250, 250, 240));
        eye(p, ink, e.x() + (right ? 0.4 : -0.4), e.y(), 1.3);
        glint(p, t.map(path("M-10 -6 C -2 -10 6 -10 12 -7")), ink, 1.2, 120);
    };
    // The larger orange fish faces right. The blue one below faces left.
    fish(44, 36, 1.25, true, QColor(232, 130, 50));
    fish(58, 68, 1.15, false, QColor(120, 160, 196));
    // Each tuple is (x, y, radius) for one bubble, drawn as an outline only.
    for (const auto& b : {std::tuple{76.0, 28.0, 2.2}, std::tuple{80.0, 18.0, 1.6}, std::tuple{22.0, 60.0, 1.8}}) {
        const QPainterPath bubble = circle(std::get<0>(b), std::get<1>(b), std::get<2>(b));
        p.strokePath(bubble, QPen(QColor(230, 250, 255, 220), ink.fine ? 0.6 : 0.9));
    }
    // water weed
    shade(p, ribbon(path("M10 100 C 6 86 14 78 10 64"), 3, 1), QColor(70, 130, 70), ink, 0);
    shade(p, ribbon(path("M90 100 C 94 88 86 82 90 72"), 3, 1), QColor(70, 130, 70), ink, 0);
}

} // namespace art
