/*
 * Cuts a diary's text into search documents, one per dated entry. Each valid dd.MM.yyyy stamp
 * starts an entry that runs up to the next valid stamp, and any text before the first stamp
 * becomes an undated entry. Blank stretches are dropped, and each entry keeps its start offset in
 * the diary.
 */
#include "diaryentries.h"

#include "textfold.h"

#include <QRegularExpression>

namespace DiaryEntries {

namespace {

void add(std::vector<SearchDocument>& entries, const QString& diary, int from, int to, const QDate& date)
{
    const QStringView text = QStringView(diary).mid(from, to - from);
    if (text.trimmed().isEmpty())
        return;
    SearchDocument entry;
    entry.place.kind = SearchPlace::Kind::Diary;
    entry.place.moment = date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    entry.place.offset = from;
    entry.text = text.toString();
    entry.folded = TextFold::fold(text);
    entries.push_back(std::move(entry));
}

} // namespace

std::vector<SearchDocument> split(const QString& diary)
{
    // The lookarounds keep a stamp from matching inside a longer run of digits.
    static const QRegularExpression stamp(QStringLiteral("(?<!\\d)(\\d\\d)\\.(\\d\\d)\\.(\\d\\d\\d\\d)(?!\\d)"));
    std::vector<SearchDocument> entries;
    int from = 0;
    QDate date;
    for (auto it = stamp.globalMatch(diary); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate found(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // QDate takes year, month, day; an impossible stamp such as 31.02 is invalid, is skipped
        // and stays inside the current entry's text.
        if (!found.isValid())
            continue;
        add(entries, diary, from, int(m.capturedStart()), date);
        from = int(m.capturedStart());
        date = found;
    }
    add(entries, diary, from, int(diary.size()), date);
    return entries;
}

} // namespace DiaryEntries
