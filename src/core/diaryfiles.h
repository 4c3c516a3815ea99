#pragma once

#include "core/filestate.h"

#include <QString>

#include <functional>
#include <optional>

class ContentStore;
class Dialogs;

// The two files of the diary: the diary itself and the password that opens it, both plain
// Windows-1252 text in the folder "texte". The password file is only read; the user edits it.
namespace DiaryFiles {

inline const QString diaryPath = QStringLiteral("\\texte\\tgb.txt");
inline const QString passwordPath = QStringLiteral("\\texte\\pwd.txt");

// The password a password file's text stores: its last line, without the line end. A text that
// ends with a line end has its last line before it; an empty text stores the empty password.
// Lines end in CR LF, or in a lone CR or LF.
QString lastLine(const QString& text);

// The stored password, or nothing when the password file is missing or cannot be read.
std::optional<QString> storedPassword(const ContentStore& content);

// Whether the typed text opens the diary: equal character for character, letter case included.
// Without a stored password nothing does, not even empty text.
bool matches(const std::optional<QString>& stored, const QString& typed);

// What the pane shows of the stored diary's text: all of it but the line end that closes it, which
// saving adds again, so that a diary opened and saved unchanged stays byte for byte the same.
QString paneText(QString stored);

// Writes the bytes of the diary's text file (ContentStore::textFileBytes of its text: the text and
// one CR LF) as the diary, through a temporary file so that a failed write leaves the stored diary
// whole, and tells the user how it went; the state of the diary as written, or nothing when it was
// not written. With a check whether the stored diary changed since it was loaded (changeCheck), a
// diary another program (or a second copy of this one) changed is only overwritten when the user
// agrees.
std::optional<FileState> saveDiary(const ContentStore& content, Dialogs& dialogs, QByteArrayView bytes,
                                   const std::function<bool()>& changedSinceLoaded = {});

// Whether the stored diary differs from its state when it was loaded: the file is read and compared
// on another thread from this call on, so that a long diary is read while its text is encoded; the
// function returned waits for the answer.
std::function<bool()> changeCheck(const ContentStore& content, const FileState& loaded);

// The state of the stored diary now.
FileState diaryState(const ContentStore& content);

} // namespace DiaryFiles
