/*
 * Splits the diary text into search documents at each valid dd.mm.yyyy stamp, found by scanning
 * from dot to dot. Each entry keeps the date of the stamp that opens it, its offset in the diary,
 * its text and its folded form. Stretches holding only whitespace give no entry.
 */
#include "core/diaryentries.h"

#include "core/textfold.h"


namespace DiaryEntries {

namespace {

void add(std::vector<SearchDocument>& entries, const QString& diary, int from, int to, const QDate& date)
{
    const QStringView text = QStringView(diary).mid(from, to - from);
    // The empty stretch before a stamp at offset 0 is dropped here.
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
    std::vector<SearchDocument> entries;
    int from = 0;
    QDate date;
    const QStringView text(diary);
    const auto digit = [&text](qsizetype i) { return i >= 0 && i < text.size() && text[i].isDigit(); };
    // Found by hand, not by a pattern: the diary may hold megabytes.
    for (qsizetype dot = text.indexOf(u'.'); dot >= 0 && dot + 8 <= text.size(); dot = text.indexOf(u'.', dot + 1)) {
        const qsizetype at = dot - 2;
        // Two digits before the dot, two between, and four after the second dot, with no further
        // digit on either side, so a longer run of digits is not taken for a stamp.
        if (!digit(at) || !digit(at + 1) || digit(at - 1) || text[at + 5] != u'.' || !digit(at + 3) ||
            !digit(at + 4) || !digit(at + 6) || !digit(at + 7) || !digit(at + 8) || !digit(at + 9) || digit(at + 10))
            continue;
        // QDate rejects impossible values such as day 31 in month 2; such text stays inside the
        // current entry.
        const QDate found(text.mid(at + 6, 4).toInt(), text.mid(at + 3, 2).toInt(), text.mid(at, 2).toInt());
        if (!found.isValid())
            continue;
        add(entries, diary, from, int(at), date);
        from = int(at);
        date = found;
        // The scan resumes after the year, so the stamp's second dot is not examined again.
        dot = at + 9;
    }
    // The last entry runs to the end of the diary.
    add(entries, diary, from, int(diary.size()), date);
    return entries;
}

} // namespace DiaryEntries
