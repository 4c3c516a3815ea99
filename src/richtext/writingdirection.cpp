#include "richtext/writingdirection.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

bool isFixed(const QTextDocument& document)
{
    return document.defaultTextOption().textDirection() == Qt::LeftToRight;
}

// Telling the document lays it out anew: only when the direction changes.
void setFixed(QTextDocument& document, bool fixed)
{
    if (isFixed(document) == fixed)
        return;
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(fixed ? Qt::LeftToRight : Qt::LayoutDirectionAuto);
    document.setDefaultTextOption(option);
}

// Whether the characters from..from+count hold a right-to-left letter, read paragraph by
// paragraph.
bool cameInRightToLeft(const QTextDocument& document, int from, int count)
{
    const int end = from + count;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < end;
         block = block.next()) {
        const QString text = block.text();
        const qsizetype start = std::max(0, from - block.position());
        if (start < text.size()
            && WritingDirection::hasRightToLeft(QStringView(text).sliced(start).left(end - block.position() - start)))
            return true;
    }
    return false;
}

} // namespace

namespace WritingDirection {

bool hasRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Hebrew, the first script written right to left, begins at U+0590: a German text is
        // read without looking a letter up.
        if (c < 0x0590)
            continue;
        // A letter beyond the first plane comes as two halves.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

void settle(QTextDocument& document)
{
    setFixed(document, !hasRightToLeft(document.toRawText()));
}

void follow(QTextDocument& document)
{
    // Once for a document, however often a pane takes it back.
    static const char* const following = "followsWritingDirection";
    if (document.property(following).toBool())
        return;
    document.setProperty(following, true);
    QObject::connect(&document, &QTextDocument::contentsChange, &document, [&document](int from, int, int added) {
        if (from == 0 && added >= document.characterCount() - 1)
            settle(document);
        else if (isFixed(document) && cameInRightToLeft(document, from, added))
            setFixed(document, false);
    });
}

} // namespace WritingDirection
