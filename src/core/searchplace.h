#pragma once

#include <QDateTime>
#include <QString>

// Where a text the search looks through lies: a saved reading, an entry of the diary, a pair text,
// a card text, a daily text or a card's short text.
struct SearchPlace {
    enum class Kind { Reading, Diary, Pair, Card, Daily, Short };

    Kind kind = Kind::Card;
    int card = 0;     // the card of a card, daily or short text; the first card of a pair
    int partner = 0;  // the second card of a pair
    QString path;     // the file the text was read from; empty for the diary
    QString theme;    // a reading's theme
    QDateTime moment; // when a reading was saved; the date stamp a diary entry begins with
    int offset = 0;   // where a diary entry begins in the diary's text

    // What a hit shows as its place: "Kombination Bär – Reiter", "Legung „Beruf“ vom 12.03.2026",
    // "Tagebuch, 02.04.2026", "Karte Bär", "Tagestext Bär", "Kurztext Bär".
    QString title() const;
};

// One text of the search: its place, its plain text and that text folded for comparing.
struct SearchDocument {
    SearchPlace place;
    QString text;
    QString folded;
};
