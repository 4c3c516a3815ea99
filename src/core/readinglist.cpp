/*
 * Finds the saved readings. It reads the theme and moment from each file name by fixed positions
 * rather than a regex. It scans the readings folder, plus the content root's legung folder when
 * the user root is separate. Only the first file of each name is kept, and the list comes back
 * newest first.
 */
#include "core/readinglist.h"

#include "core/contentstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ReadingList {

namespace {

// The number written by the digits text[from, from + count), or -1 when one of them is no digit.
int number(QStringView text, qsizetype from, int count)
{
    // Fixed-width only: for "07" it gives 7, and any non-digit gives -1.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

// Read by hand, not by a pattern: the list reads thousands of names at each opening.
std::optional<Name> parseName(const QString& fileName)
{
    static const QString prefix = QStringLiteral("legung_"), suffix = QStringLiteral(".rtf");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return std::nullopt;
    // What lies between "legung_" and ".rtf": the theme, the stamp and an optional "_n".
    QStringView rest = QStringView(fileName).sliced(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // "_2", "_3" … of further readings of the same minute.
    qsizetype digits = 0;
    // Counts the trailing digits. Without a suffix these are the stamp's minute digits.
    while (digits < rest.size() && rest[rest.size() - 1 - digits].isDigit())
        ++digits;
    // Drops "_n" only when an underscore precedes the digits and at least 17 characters stand
    // before it. The minute digits of a plain name follow '-', so nothing is chopped there. For
    // "Ruhe" plus a stamp plus "_2", digits is 1 and the underscore sits at index 21, which is at
    // least 17, so two characters go.
    if (digits > 0 && digits < rest.size() && rest[rest.size() - 1 - digits] == u'_' && rest.size() - 1 - digits >= 17)
        rest.chop(digits + 1);
    // "_" dd "." mm "." yyyy "-" hh "-" mm
    constexpr qsizetype stampLength = 17;
    if (rest.size() < stampLength)
        return std::nullopt;
    const QStringView stamp = rest.last(stampLength);
    // The separators must stand at fixed offsets within the 17 characters, which start with the
    // underscore.
    if (stamp[0] != u'_' || stamp[3] != u'.' || stamp[6] != u'.' || stamp[11] != u'-' || stamp[14] != u'-')
        return std::nullopt;
    const int day = number(stamp, 1, 2), month = number(stamp, 4, 2), year = number(stamp, 7, 4);
    const int hour = number(stamp, 12, 2), minute = number(stamp, 15, 2);
    const QDate date(year, month, day);
    const QTime time(hour, minute);
    // A -1 day, month, hour or minute already makes the date or time invalid. Year -1 would be a
    // valid QDate, so it is refused here.
    if (year < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    // The theme is whatever precedes the stamp, still in its cleaned form; it may be empty.
    return Name{rest.chopped(stampLength).toString(), QDateTime(date, time)};
}

std::vector<QString> folders(const ContentStore& content)
{
    std::vector<QString> found{content.readingsFolder()};
    if (content.hasSeparateUserRoot())
        found.push_back(QDir(content.root()).filePath(QStringLiteral("legung")));
    return found;
}

std::vector<Entry> scan(const ContentStore& content)
{
    std::vector<Entry> entries;
    QSet<QString> seen;
    for (const QString& folder : folders(content)) {
        // The filter is looser than parseName. Files whose names do not parse are still listed,
        // with no theme or saved moment.
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*legung*.rtf")}, QDir::Files);
        for (const QFileInfo& file : files) {
            // Names are compared within all folders. The readings folder comes first, so its copy
            // wins.
            if (seen.contains(file.fileName()))
                continue;
            seen.insert(file.fileName());
            Entry entry{file.filePath(), file.fileName(), file.completeBaseName(), file.lastModified(), file.isReadable()};
            if (const auto name = parseName(file.fileName())) {
                entry.theme = name->theme;
                entry.saved = name->saved;
            }
            entries.push_back(std::move(entry));
        }
    }
    // Sorted by keys made once: comparing local times converts each of them again and again.
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order.push_back({entries[i].saved.date().toJulianDay() * 86'400'000 +
                             entries[i].saved.time().msecsSinceStartOfDay(),
                         i});
    std::sort(order.begin(), order.end(), [&entries](const auto& a, const auto& b) {
        // Newest first. Entries saved in the same minute fall back to file name, also descending.
        if (a.first != b.first)
            return a.first > b.first;
        return entries[a.second].fileName > entries[b.second].fileName;
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const auto& [key, i] : order)
        sorted.push_back(std::move(entries[i]));
    return sorted;
}

} // namespace ReadingList
