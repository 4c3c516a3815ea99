#pragma once

#include "core/filestate.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

class ContentStore;
class Dialogs;

// The files the grand tableau's notebook writes: the saved readings in legung/ and the corrected
// combination texts in texte/. Both report through the message boxes.
namespace NotebookFiles {

// The theme with each of ? ! & % § / ( ) * replaced by one blank; nothing else changes.
QString cleanTheme(const QString& theme);
// "legung_" + cleaned theme + "_" + "dd.mm.yyyy-hh-mm" + ".rtf"
QString readingFileName(const QString& theme, const QDateTime& moment);
// The n-th choice of that name: the name itself for 1, then with "_n" before ".rtf".
QString readingFileName(const QString& theme, const QDateTime& moment, int n);

// Writes the notebook's RTF followed by CR LF as a new file into legung/, named from the theme and
// the present moment. Whatever lies under that name already (an earlier reading of the same minute,
// a link, a folder) stays as it is: the reading takes the next free name, "…-hh-mm_2.rtf", "_3", …,
// and the message names it. The file always lands directly in legung/ as a regular file: a name
// holding a character the file system refuses is reported and nothing is written.
// True when the reading was written.
bool saveReading(const ContentStore& content, Dialogs& dialogs, const QString& theme, const QByteArray& rtf);

// The pair (N, M) when path is the combination text texte/N-M.txt under the content root.
std::optional<std::pair<int, int>> pairOfTextFile(const ContentStore& content, const QString& path);

// After the question, writes text followed by CR LF into the combination text the pane holds
// (loadedPath). When that is no combination text, says so and writes nothing. With the state of the
// file when the pane loaded it, a file another program changed since is only overwritten when the
// user agrees. Gives the path written, or nothing.
std::optional<QString> saveCombinationText(const ContentStore& content, Dialogs& dialogs, const QString& loadedPath,
                                           const QString& text, const std::optional<FileState>& loaded = {});

} // namespace NotebookFiles
