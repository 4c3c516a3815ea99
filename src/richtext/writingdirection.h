#pragma once

#include <QStringView>

class QTextDocument;

// The way a formatted pane's paragraphs run. Left to the text, the page layout reads each
// paragraph up to its first letter to learn its direction, and after a change it asks every
// paragraph below the change anew: on each key, a long text is read all the way down. A text
// without a single right-to-left letter (Hebrew, Arabic and the like) runs left to right
// throughout, so while a document holds none, its direction is fixed to left to right, which
// shows exactly the same; the first right-to-left letter that comes in leaves the direction to
// the text again, once. A paragraph whose format gives its direction keeps it either way.
namespace WritingDirection {

// Whether text holds a letter written right to left.
bool hasRightToLeft(QStringView text);
// Fixes the document to left to right when it holds no right-to-left letter, and otherwise leaves
// the direction to each paragraph's text. Reads the whole text: for a document that is new, before
// it is laid out.
void settle(QTextDocument& document);
// Keeps the document so from now on (a second call changes nothing): a change that replaces the whole text settles it anew; any
// other reads only what came in.
void follow(QTextDocument& document);

} // namespace WritingDirection
