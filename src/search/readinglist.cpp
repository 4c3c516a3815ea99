/*
 * Finds the saved readings on disk. It lists the readings folder and, when the user root is
 * separate, that root's legung folder, looking for RTF files whose name contains legung. A file
 * name already seen in an earlier folder is skipped. Names that follow the
 * legung_<theme>_dd.MM.yyyy-hh-mm pattern give the theme and save time. The list comes back sorted
 * newest first.
 */
#include "readinglist.h"

#include "contentstore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace ReadingList {

std::optional<Name> parseName(const QString& fileName)
{
    // The theme capture is greedy and may hold underscores, and an optional _<number> may precede
    // .rtf, so legung_Beruf_und_Geld_<dd.MM.yyyy>-<hh>-<mm>_2.rtf gives the theme Beruf_und_Geld.
    static const QRegularExpression pattern(QStringLiteral(
        "^legung_(.*)_(\\d\\d)\\.(\\d\\d)\\.(\\d\\d\\d\\d)-(\\d\\d)-(\\d\\d)(?:_\\d+)?\\.rtf$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(2).toInt());
    const QTime time(m.captured(5).toInt(), m.captured(6).toInt());
    // Out-of-range fields such as month 13 or hour 25 make the name unparsable rather than
    // clamped, and the entry keeps no theme or save time from it.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return Name{m.captured(1), QDateTime(date, time)};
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
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*legung*.rtf")}, QDir::Files);
        for (const QFileInfo& file : files) {
            // The folder order decides duplicates: a file in the readings folder hides a file of
            // the same name in the user root.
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
    // Newest save first; equal save times fall back to the file name in descending order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.saved != b.saved)
            return a.saved > b.saved;
        return a.fileName > b.fileName;
    });
    return entries;
}

} // namespace ReadingList
