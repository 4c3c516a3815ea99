/*
 * Writes a reading into a pane, one paragraph per line with a bold heading and then its pieces.
 * Link pieces carry an href built by linkTo, and pairOf parses such an href back into its two card
 * numbers.
 */
#include "table/tableaureadingtext.h"

#include "core/cardcatalogue.h"
#include "richtext/richtextview.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace TableauReadingText {

namespace {

const QColor linkColor(128, 0, 0);

QString linkTo(int first, int second) { return QStringLiteral("paar:%1-%2").arg(first).arg(second); }

} // namespace

void append(RichTextView& pane, const QList<TableauReading::Line>& lines) {
    if (lines.isEmpty()) return;
    // The batch groups every insert below into one change of the pane.
    RichTextView::Batch batch(pane);
    QTextCursor cursor(pane.editor()->document());
    cursor.movePosition(QTextCursor::End);
    // The format at the end of the text, so the appended lines continue in the document's own
    // character format.
    const QTextCharFormat plain = cursor.charFormat();
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    // An empty paragraph separates the reading from the text before it. Each line then opens its
    // own paragraph.
    cursor.insertBlock();
    for (const TableauReading::Line& line : lines) {
        cursor.insertBlock();
        cursor.insertText(line.heading + QStringLiteral(": "), heading);
        for (const TableauReading::Piece& piece : line.pieces) {
            // Each piece starts again from plain, so a link's colour and underline do not carry
            // over to the next piece.
            QTextCharFormat format = plain;
            if (piece.isLink()) {
                format.setAnchor(true);
                format.setAnchorHref(linkTo(piece.first, piece.second));
                format.setForeground(linkColor);
                format.setFontUnderline(true);
            }
            cursor.insertText(piece.text, format);
        }
    }
}

std::optional<std::pair<int, int>> pairOf(const QString& target) {
    // Only one or two digits per card are accepted: "paar:3-17" gives (3, 17).
    static const QRegularExpression pair(QStringLiteral("^paar:(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pair.match(target);
    if (!match.hasMatch()) return std::nullopt;
    const int first = match.captured(1).toInt();
    const int second = match.captured(2).toInt();
    // Numbers outside the catalogue, or a card paired with itself such as "paar:5-5", give
    // nothing.
    if (!CardCatalogue::isCardNumber(first) || !CardCatalogue::isCardNumber(second) || first == second)
        return std::nullopt;
    return std::pair(first, second);
}

} // namespace TableauReadingText
