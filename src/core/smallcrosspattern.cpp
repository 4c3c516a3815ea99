/*
 * Holds the five small-cross patterns as one static table. Each entry gives the name, four
 * captions, their numbers and the content path of its instruction text.
 */
#include "core/smallcrosspattern.h"

const std::array<SmallCrossPattern, 5>& SmallCrossPattern::all()
{
    // In each entry, captions and numbers run bottom, left, right, top, and each caption begins
    // with the number at the same position. Only Zweifel's numbers differ from that order: 3, 1,
    // 2, 4.
    static const std::array<SmallCrossPattern, 5> patterns = {{
        {QStringLiteral("Kleines Kreuz"),
         {QStringLiteral("1. Thema"), QStringLiteral("2. Unwichtig"), QStringLiteral("3. Wichtig"),
          QStringLiteral("4. Ergebnis")},
         {1, 2, 3, 4},
         QStringLiteral("\\texte\\legemuster-kleines-kreuz.rtf")},
        {QStringLiteral("Blinder Fleck"),
         {QStringLiteral("1. Das sehe ich klar"), QStringLiteral("2. Das verberge ich"),
          QStringLiteral("3. Unkontrollierbar"), QStringLiteral("4. Blinder Fleck")},
         {1, 2, 3, 4},
         QStringLiteral("\\texte\\legemuster-blinderfleck.rtf")},
        {QStringLiteral("Fegefeuer"),
         {QStringLiteral("1. Das Problem"), QStringLiteral("2. Ursache"), QStringLiteral("3. Das hilft, unterstützt"),
          QStringLiteral("4. Sinn des Problems")},
         {1, 2, 3, 4},
         QStringLiteral("\\texte\\legemuster-fegefeuer.rtf")},
        {QStringLiteral("Beziehung"),
         {QStringLiteral("1. Beziehungsthema"), QStringLiteral("2. Meine Gefühle"),
          QStringLiteral("3. Seine/ihre Gefühle"), QStringLiteral("4. Das ist zu tun")},
         {1, 2, 3, 4},
         QStringLiteral("\\texte\\legemuster-beziehung.rtf")},
        // Here the places are numbered left, right, bottom.
        {QStringLiteral("Zweifel"),
         {QStringLiteral("3. Alternativer Weg..."), QStringLiteral("1. Weg 1 führt zu"),
          QStringLiteral("2. Weg 2 führt zu"), QStringLiteral("4. Rat der Karten")},
         {3, 1, 2, 4},
         QStringLiteral("\\texte\\legemuster-zweifel.rtf")},
    }};
    // The static array is built on the first call, and all callers get a reference to the same
    // array.
    return patterns;
}
