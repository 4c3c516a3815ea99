#pragma once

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

// Writes the notebook's RTF followed by CR LF into legung/, named from the theme and the present
// moment; an earlier reading of the same name is replaced. The file always lands directly in
// legung/: a name holding a character the file system refuses is reported and nothing is written.
void saveReading(const ContentStore& content, Dialogs& dialogs, const QString& theme, const QByteArray& rtf);

// The pair (N, M) when path is the combination text texte/N-M.txt under the content root.
std::optional<std::pair<int, int>> pairOfTextFile(const ContentStore& content, const QString& path);

// After the question, writes text followed by CR LF into the combination text the pane holds
// (loadedPath). When that is no combination text, says so and writes nothing.
void saveCombinationText(const ContentStore& content, Dialogs& dialogs, const QString& loadedPath,
                         const QString& text);

} // namespace NotebookFiles
