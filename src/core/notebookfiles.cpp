/*
 * Writes the notebook's two kinds of file and reports through Dialogs. A reading gets a name made
 * from the cleaned theme and the present minute, is checked for refused characters, and goes to
 * the store as a new file in the readings folder. A combination text is saved only when the loaded
 * path is exactly one of the two places for a valid card pair. The user must agree to the save. If
 * the shipped file has changed since it was loaded, the user must agree to that too, and the text
 * is then written to the writable copy.
 */
#include "core/notebookfiles.h"

#include "core/cardcatalogue.h"
#include "core/clock.h"
#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/product.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace NotebookFiles {

namespace {

const QString errorTitle = QStringLiteral("Fehler!");

// Characters no file name may hold here. A separator would lead out of the readings' folder.
bool refusedInFileName(QChar c) {
#ifdef Q_OS_WIN
    // Only on Windows are control characters and the characters the file system reserves there
    // refused as well.
    if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c)) return true;
#endif
    // NUL and the slash are refused on every platform.
    return c.isNull() || c == QLatin1Char('/');
}

} // namespace

QString cleanTheme(const QString& theme) {
    QString cleaned = theme;
    // Each listed character becomes exactly one blank, so the cleaned theme keeps the length of
    // the original.
    for (const QChar c : QStringLiteral("?!&%§/()*"))
        cleaned.replace(c, QLatin1Char(' '));
    return cleaned;
}

QString readingFileName(const QString& theme, const QDateTime& moment) {
    return readingFileName(theme, moment, 1);
}

QString readingFileName(const QString& theme, const QDateTime& moment, int n) {
    // For n = 1 the name has no suffix. For n = 3 it ends "_3.rtf", directly after the minute.
    return QStringLiteral("legung_") + cleanTheme(theme) + QLatin1Char('_') +
           moment.toString(QStringLiteral("dd.MM.yyyy-hh-mm")) +
           (n > 1 ? QStringLiteral("_%1").arg(n) : QString()) + QStringLiteral(".rtf");
}

bool saveReading(const ContentStore& content, Dialogs& dialogs, const QString& theme, const QByteArray& rtf) {
    // The moment is taken once, so every name choice the store tries shares the same minute.
    const QDateTime moment = Clock::now();
    const QString name = readingFileName(theme, moment);
    // Only the first choice is checked. Later choices differ only by an underscore and digits, so
    // they get the same verdict.
    if (std::any_of(name.begin(), name.end(), refusedInFileName)) {
        dialogs.inform(errorTitle,
                       QStringLiteral("Das Thema enthält Zeichen, die in keinem Dateinamen stehen dürfen."),
                       Dialogs::Icon::Error);
        return false;
    }
    // Joined there, not through the content path, so that a backslash in the theme stays a character.
    const ContentStore::WriteResult written =
        ContentStore::writeNewFile(content.readingsFolder(),
                                   [&](int n) { return readingFileName(theme, moment, n); },
                                   rtf + QByteArrayLiteral("\r\n"));
    if (!written.ok) {
        dialogs.inform(errorTitle, written.error, Dialogs::Icon::Error);
        return false;
    }
    QString message = QStringLiteral("Die Legung \"") + cleanTheme(theme) +
                      QStringLiteral("\" wurde im Ordner Legung gespeichert");
    // The written name differs from the first choice only when the store had to take a later one,
    // and then the message names the file.
    if (const QString writtenName = QFileInfo(written.path).fileName(); writtenName != name)
        message += QStringLiteral("\r\nDer Name war schon vergeben; die Datei heißt ") + writtenName;
    dialogs.inform(Product::footer(), message, Dialogs::Icon::Information);
    return true;
}

std::optional<std::pair<int, int>> pairOfTextFile(const ContentStore& content, const QString& path) {
    // Each number is 1 to 99 without a leading zero. The pattern is anchored only at the end, so
    // any folder may precede the name.
    static const QRegularExpression pairName(QStringLiteral("([1-9][0-9]?)-([1-9][0-9]?)\\.txt$"));
    const QRegularExpressionMatch match = pairName.match(path);
    if (!match.hasMatch()) return std::nullopt;
    const int n = match.captured(1).toInt();
    const int m = match.captured(2).toInt();
    // A pair of the same card, or a number that is no card, is no combination text.
    if (n == m || !CardCatalogue::isCardNumber(n) || !CardCatalogue::isCardNumber(m))
        return std::nullopt;
    // The shipped file or the user's own copy of it.
    const QString relative = ContentStore::combinationTextPath(n, m);
    // Only the two exact computed paths count; a file of the same name in another folder is
    // refused.
    if (path != content.contentPath(relative) && path != content.writablePath(relative))
        return std::nullopt;
    return std::pair{n, m};
}

std::optional<QString> saveCombinationText(const ContentStore& content, Dialogs& dialogs, const QString& loadedPath,
                                           const QString& text, const std::optional<FileState>& loaded) {
    const auto pair = pairOfTextFile(content, loadedPath);
    if (!pair) {
        dialogs.inform(
            Product::appTitle,
            QStringLiteral("Es ist kein Kombitext geladen. Wählen Sie zuerst eine Kombination aus der "
                           "Kombiliste; nur deren Text kann gespeichert werden."),
            Dialogs::Icon::Information);
        return std::nullopt;
    }
    // Nothing is checked against the disk until the user has agreed to save.
    if (!dialogs.ask(QStringLiteral("Abfrage"), QStringLiteral("Änderungen am Kombitext speichern?")))
        return std::nullopt;
    const QString relative = ContentStore::combinationTextPath(pair->first, pair->second);
    // Compares against the shipped file under the content root, not the user's copy. With no
    // loaded state, this question is skipped.
    if (loaded && FileState::of(content.contentPath(relative)) != *loaded &&
        !dialogs.ask(QStringLiteral("Abfrage"),
                     QStringLiteral("Der Kombitext wurde seit dem Laden von einem anderen Programm geändert.\r\n"
                                    "Trotzdem überschreiben?")))
        return std::nullopt;
    // Always writes the user's copy under the writable root, whichever of the two paths was
    // loaded.
    const QString path = content.writablePath(relative);
    const ContentStore::WriteResult written = ContentStore::writeAllText(path, text);
    if (!written.ok) {
        dialogs.inform(errorTitle, written.error, Dialogs::Icon::Error);
        return std::nullopt;
    }
    dialogs.inform(QStringLiteral("\r\n") + Product::footer(),
                   QStringLiteral("Der Kombitext ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" wurde gespeichert"),
                   Dialogs::Icon::Information);
    // Gives the written path to the caller, which may differ from loadedPath when the shipped file
    // was loaded.
    return path;
}

} // namespace NotebookFiles
