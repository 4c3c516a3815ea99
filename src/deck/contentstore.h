#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

enum class ImageSet { Large, Medium, Small };

// The content folders beside the program and the name of every content file.
// Relative paths are written as the program has always named them, with a leading backslash
// ("\texte\text1.rtf"); contentPath maps them onto this platform's separator.
class ContentStore {
public:
    explicit ContentStore(QString root);
    // The store under the program's own directory.
    static ContentStore forApplication();

    const QString& root() const { return m_root; }
    QString contentPath(const QString& relativePath) const;

    static QString cardTextPath(int n);
    static QString dailyTextPath(int n);
    static QString shortTextPath(int n);
    static QString combinationTextPath(int n, int m);
    static QString cardPicturePath(ImageSet set, int n);
    static QString cardBackPath();

    struct WriteResult {
        bool ok = false;
        QString error; // the platform's description when ok is false
    };

    // The whole file decoded from Windows-1252, line breaks untouched; nothing when it cannot be read.
    static std::optional<QString> readAllText(const QString& path);
    // The text in Windows-1252 followed by one CR LF, written through a temporary file and a rename,
    // so that a failed write leaves the former file as it was.
    static WriteResult writeAllText(const QString& path, const QString& text);
    // The bytes as they are, written the same way.
    static WriteResult writeAllBytes(const QString& path, const QByteArray& bytes);

    // "dd.mm.yyyy - hh:mm" of the present moment.
    static QString dateTimeStamp();
    static QString dateTimeStamp(const QDateTime& moment);

private:
    QString m_root;
};
