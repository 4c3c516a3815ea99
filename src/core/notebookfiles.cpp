#include "core/notebookfiles.h"

#include "core/cardcatalogue.h"
#include "core/clock.h"
#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/product.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace NotebookFiles {

namespace {

const QString errorTitle = QStringLiteral("Fehler!");

// Characters no file name may hold here. A separator would lead out of the readings' folder.
bool refusedInFileName(QChar c) {
#ifdef Q_OS_WIN
    if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c)) return true;
#endif
    return c.isNull() || c == QLatin1Char('/');
}

} // namespace

QString cleanTheme(const QString& theme) {
    QString cleaned = theme;
    for (const QChar c : QStringLiteral("?!&%§/()*"))
        cleaned.replace(c, QLatin1Char(' '));
    return cleaned;
}

QString readingFileName(const QString& theme, const QDateTime& moment) {
    return QStringLiteral("legung_") + cleanTheme(theme) + QLatin1Char('_') +
           moment.toString(QStringLiteral("dd.MM.yyyy-hh-mm")) + QStringLiteral(".rtf");
}

void saveReading(const ContentStore& content, Dialogs& dialogs, const QString& theme, const QByteArray& rtf) {
    const QString name = readingFileName(theme, Clock::now());
    if (std::any_of(name.begin(), name.end(), refusedInFileName)) {
        dialogs.inform(errorTitle,
                       QStringLiteral("Das Thema enthält Zeichen, die in keinem Dateinamen stehen dürfen."),
                       Dialogs::Icon::Error);
        return;
    }
    // Joined here, not through the content path, so that a backslash in the theme stays a character.
    const QString path = QDir(content.readingsFolder()).filePath(name);
    const ContentStore::WriteResult written =
        ContentStore::writeAllBytes(path, rtf + QByteArrayLiteral("\r\n"));
    if (!written.ok) {
        dialogs.inform(errorTitle, written.error, Dialogs::Icon::Error);
        return;
    }
    dialogs.inform(Product::footer(),
                   QStringLiteral("Die Legung \"") + cleanTheme(theme) +
                       QStringLiteral("\" wurde im Ordner Legung gespeichert"),
                   Dialogs::Icon::Information);
}

std::optional<std::pair<int, int>> pairOfTextFile(const ContentStore& content, const QString& path) {
    static const QRegularExpression pairName(QStringLiteral("([1-9][0-9]?)-([1-9][0-9]?)\\.txt$"));
    const QRegularExpressionMatch match = pairName.match(path);
    if (!match.hasMatch()) return std::nullopt;
    const int n = match.captured(1).toInt();
    const int m = match.captured(2).toInt();
    if (n == m || !CardCatalogue::isCardNumber(n) || !CardCatalogue::isCardNumber(m))
        return std::nullopt;
    // The shipped file or the user's own copy of it.
    const QString relative = ContentStore::combinationTextPath(n, m);
    if (path != content.contentPath(relative) && path != content.writablePath(relative))
        return std::nullopt;
    return std::pair{n, m};
}

void saveCombinationText(const ContentStore& content, Dialogs& dialogs, const QString& loadedPath,
                         const QString& text) {
    const auto pair = pairOfTextFile(content, loadedPath);
    if (!pair) {
        dialogs.inform(
            Product::appTitle,
            QStringLiteral("Es ist kein Kombitext geladen. Wählen Sie zuerst eine Kombination aus der "
                           "Kombiliste; nur deren Text kann gespeichert werden."),
            Dialogs::Icon::Information);
        return;
    }
    if (!dialogs.ask(QStringLiteral("Abfrage"), QStringLiteral("Änderungen am Kombitext speichern?"))) return;
    const QString path = content.writablePath(ContentStore::combinationTextPath(pair->first, pair->second));
    const ContentStore::WriteResult written = ContentStore::writeAllText(path, text);
    if (!written.ok) {
        dialogs.inform(errorTitle, written.error, Dialogs::Icon::Error);
        return;
    }
    dialogs.inform(QStringLiteral("\r\n") + Product::footer(),
                   QStringLiteral("Der Kombitext ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" wurde gespeichert"),
                   Dialogs::Icon::Information);
}

} // namespace NotebookFiles
