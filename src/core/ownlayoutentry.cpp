/*
 * Lays the words of a typed entry onto the tableau's places in order. Each word is resolved with
 * CardEntry::find and checked against the layout. It is then placed at m_next, which only ever
 * grows. The first word that cannot be placed ends the entry, and that word and the ones after it
 * are handed back.
 */
#include "core/ownlayoutentry.h"

#include "core/cardcatalogue.h"
#include "core/cardentry.h"

#include <QRegularExpression>

namespace {

QString quoted(const QString& word) { return QStringLiteral("„%1“").arg(word); }

QString namesOf(const QList<int>& cards) {
    QStringList names;
    for (const int card : cards) names << CardCatalogue::card(card).displayName;
    return names.join(QStringLiteral(", "));
}

} // namespace

OwnLayoutEntry::Result OwnLayoutEntry::enter(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    // Runs of blanks, commas or semicolons count as one separator, and leading or trailing ones
    // give no empty words.
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    Result result;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // Once every place is taken, any word left stops the entry with its message.
        if (complete()) {
            result.message = QStringLiteral("Alle 36 Plätze sind schon belegt.");
        } else {
            const CardEntry::Match match = CardEntry::find(word);
            // A non-zero place means the card was laid by an earlier word or an earlier entry.
            const int usedOn = m_layout.placeOf(match.card);
            // Checked in this order: an ambiguous word first, then one that names no card, then a
            // card already laid.
            if (match.candidates.size() > 1)
                result.message = QStringLiteral("%1 passt zu mehreren Karten: %2. Bitte mehr Buchstaben eingeben.")
                                     .arg(quoted(word), namesOf(match.candidates));
            else if (!match.card)
                result.message =
                    QStringLiteral("%1 ist keine Karte. Bitte eine Zahl von 1 bis 36 oder den Namen einer Karte eingeben.")
                        .arg(quoted(word));
            else if (usedOn)
                result.message = QStringLiteral("%1 liegt schon auf Platz %2. Jede Karte kann nur einmal gelegt werden.")
                                     .arg(CardCatalogue::card(match.card).displayName)
                                     .arg(usedOn);
            else {
                // m_next counts places from 1, so place 1 is index 0.
                m_layout.cards[std::size_t(m_next - 1)] = match.card;
                m_layout.faceUp[std::size_t(m_next - 1)] = true;
                ++m_next;
                result.laid << match.card;
                continue;
            }
        }
        // The rest is joined with single blanks, whatever separators it had. For "1 2 x 4" where x
        // matches no card, cards 1 and 2 are laid and the rest is "x 4".
        result.rest = words.mid(i).join(QLatin1Char(' '));
        break;
    }
    return result;
}
