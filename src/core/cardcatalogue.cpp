/*
 * Builds the 36-card table once, on first use, from a fixed list of display names. Each card's
 * number is its position plus one, and its file stem is derived from the name. Every caption
 * function and partners() reach cards only through card().
 */
#include "core/cardcatalogue.h"

#include <QtGlobal>

#include <array>

namespace {

// Index i holds card i+1, so "Reiter" at index 0 is card 1.
const std::array<const char*, CardCatalogue::cardCount> displayNames = {
    "Reiter", "Klee",  "Schiff", "Haus",  "Baum",   "Wolken", "Schlange", "Sarg",      "Blumen",
    "Sense",  "Rute",  "Vögel",  "Kind",  "Fuchs",  "Bär",    "Stern",    "Storch",    "Hund",
    "Turm",   "Park",  "Berg",   "Weg",   "Maus",   "Herz",   "Ring",     "Buch",      "Brief",
    "Herr",   "Dame",  "Lilie",  "Sonne", "Mond",   "Schlüssel", "Fische", "Anker",    "Kreuz",
};

// Only lowercase umlauts remain after toLower, so three replacements cover them: "Schlüssel"
// becomes "schluessel".
QString stemOf(const QString& displayName)
{
    QString stem = displayName.toLower();
    stem.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    stem.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    stem.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return stem;
}

const std::array<Card, CardCatalogue::cardCount>& cards()
{
    // A function-local static, built by the lambda on the first call and reused afterwards.
    static const std::array<Card, CardCatalogue::cardCount> table = [] {
        std::array<Card, CardCatalogue::cardCount> t;
        for (int i = 0; i < CardCatalogue::cardCount; ++i) {
            const QString name = QString::fromUtf8(displayNames[i]);
            t[i] = Card{i + 1, name, stemOf(name)};
        }
        return t;
    }();
    return table;
}

} // namespace

namespace CardCatalogue {

bool isCardNumber(int n) { return n >= 1 && n <= cardCount; }

const Card& card(int n)
{
    Q_ASSERT(isCardNumber(n));
    // When Q_ASSERT is compiled out, n is clamped into range: 0 yields card 1 and 40 yields card
    // 36.
    return cards()[std::size_t(qBound(1, n, cardCount) - 1)];
}

QString cardCaption(int n) { return QString::number(n) + QStringLiteral(" - ") + card(n).displayName; }

QString spokenCard(int n) { return QStringLiteral("Karte %1, %2").arg(n).arg(card(n).displayName); }

QString combinationCaption(int n) { return QString::number(n) + QStringLiteral(". ") + card(n).displayName; }

QString combinationLabel(int n, int m)
{
    return card(n).displayName + QStringLiteral(" - ") + QString::number(m) + QStringLiteral(". ") +
           card(m).displayName;
}

// For an n outside 1..36 no m equals n, so all 36 numbers are returned.
QList<int> partners(int n)
{
    QList<int> result;
    result.reserve(cardCount - 1);
    for (int m = 1; m <= cardCount; ++m)
        if (m != n)
            result.append(m);
    return result;
}

} // namespace CardCatalogue
