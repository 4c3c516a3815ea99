/*
 * Builds the German caption of a hit's place from its kind. Cards are named through the catalogue,
 * and dates are written as dd.MM.yyyy.
 */
#include "core/searchplace.h"

#include "core/cardcatalogue.h"

QString SearchPlace::title() const
{
    const auto name = [](int n) {
        // A number that is not a card number is shown as the number itself.
        return CardCatalogue::isCardNumber(n) ? CardCatalogue::card(n).displayName : QString::number(n);
    };
    const QString date = moment.date().toString(QStringLiteral("dd.MM.yyyy"));
    switch (kind) {
    case Kind::Reading:
        return QStringLiteral("Legung „%1“ vom %2").arg(theme, date);
    case Kind::Diary:
        // A diary place without a valid moment is shown without a date.
        return moment.isValid() ? QStringLiteral("Tagebuch, ") + date : QStringLiteral("Tagebuch");
    case Kind::Pair:
        return QStringLiteral("Kombination %1 – %2").arg(name(card), name(partner));
    case Kind::Card:
        return QStringLiteral("Karte ") + name(card);
    case Kind::Daily:
        return QStringLiteral("Tagestext ") + name(card);
    case Kind::Short:
        return QStringLiteral("Kurztext ") + name(card);
    }
    return {};
}
