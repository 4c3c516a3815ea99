/*
 * Writes a dealt tableau into a reading's RTF as one extra destination group and reads it back.
 * withLayout builds the group from the kind, the querent and each place's card with its face sign,
 * and splices it in. read finds the last such group, bounds its body and hands it to parse, which
 * checks every word, so a damaged or foreign group yields nothing rather than part of a layout.
 */
#include "core/tableaulayoutfile.h"

#include "core/contentlog.h"

#include <QList>
#include <QSet>

namespace {

const QByteArray keyword = QByteArrayLiteral("{\\*\\quintaratafel ");
// Far more than 38 words of at most five characters take; a longer group is no layout of ours.
constexpr qsizetype longestBody = 400;

// Used both to write the kind and to match it when parsing, so the two spellings stay in step.
QByteArray kindWord(GridKind kind) { return kind == GridKind::NineByFour ? "9x4" : "8x4+4"; }

// A card's number as written: 1 to 36 in decimal digits without leading zeros.
int cardNumber(const QByteArray& digits) {
    // An empty word, more than two characters or a leading zero give 0, and so does 37 at the
    // range check; "07" is refused rather than read as 7.
    if (digits.isEmpty() || digits.size() > 2 || digits.front() == '0') return 0;
    for (const char c : digits)
        if (c < '0' || c > '9') return 0;
    const int n = digits.toInt();
    return n <= TableauGrid::placeCount ? n : 0;
}

// The layout in a group's words, or nothing when one of them is not as written.
std::optional<TableauLayout> parse(const QByteArray& body) {
    // simplified() turns runs of blanks and line breaks into single blanks, so a group broken
    // across lines still splits into 38 words: the kind, the querent and 36 places.
    const QList<QByteArray> words = body.simplified().split(' ');
    if (words.size() != 2 + TableauGrid::placeCount) return std::nullopt;

    TableauLayout layout;
    if (words[0] == kindWord(GridKind::NineByFour))
        layout.kind = GridKind::NineByFour;
    else if (words[0] == kindWord(GridKind::EightByFourPlusFour))
        layout.kind = GridKind::EightByFourPlusFour;
    else
        return std::nullopt;
    layout.querent = cardNumber(words[1]);
    if (!layout.querent) return std::nullopt;

    QSet<int> laid;
    for (std::size_t i = 0; i < layout.cards.size(); ++i) {
        const QByteArray& word = words[qsizetype(i) + 2];
        // Only an empty place has no face sign; any other word is a card number followed by + or
        // -, so "12+" gives card 12 face up.
        if (word == "0") continue;
        const char face = word.back();
        const int card = cardNumber(word.chopped(1));
        if (!card || (face != '+' && face != '-') || laid.contains(card)) return std::nullopt;
        laid.insert(card);
        layout.cards[i] = card;
        layout.faceUp[i] = face == '+';
    }
    return layout;
}

} // namespace

namespace TableauLayoutFile {

QByteArray withLayout(const QByteArray& rtf, const TableauLayout& layout) {
    QByteArray group = keyword + kindWord(layout.kind) + ' ' + QByteArray::number(layout.querent);
    for (std::size_t i = 0; i < layout.cards.size(); ++i) {
        group += ' ' + QByteArray::number(layout.cards[i]);
        if (layout.cards[i]) group += layout.faceUp[i] ? '+' : '-';
    }
    group += '}';
    // The group goes before the last closing brace, which closes the RTF document, so it lies
    // inside the document; text with no brace gets it appended.
    const qsizetype end = rtf.lastIndexOf('}');
    if (end < 0) return rtf + group;
    return rtf.left(end) + group + rtf.mid(end);
}

std::optional<TableauLayout> read(const QByteArray& file, const QString& name) {
    const qsizetype start = file.lastIndexOf(keyword);
    if (start < 0) return std::nullopt;
    const qsizetype bodyStart = start + keyword.size();
    const qsizetype end = file.indexOf('}', bodyStart);
    std::optional<TableauLayout> layout;
    // A missing closing brace, a body longer than longestBody or a body parse refuses all count as
    // damaged; the log then shows up to 80 bytes from the keyword.
    if (end >= 0 && end - bodyStart <= longestBody) layout = parse(file.mid(bodyStart, end - bodyStart));
    if (!layout)
        qCDebug(contentLog).noquote() << "Damaged layout group skipped:" << name << "-"
                                      << QString::fromLatin1(file.mid(start, 80));
    return layout;
}

} // namespace TableauLayoutFile
