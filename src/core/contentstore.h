#pragma once

#include "core/readresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

enum class ImageSet { Large, Medium, Small };

// The content folders and the name of every content file.
//
// Content lies in one or two roots. The shipped root holds the content as it was installed; the
// user's root holds what the user writes or replaces. Where the shipped root may be written (the
// build tree, an installation into a folder of the user's) both are the same folder. A system-wide
// installation keeps its content read-only; the user's root is then the application's data folder
// (on Linux ~/.local/share/quintaraoffice), and a file there stands in for the shipped file of the
// same name.
//
// Relative paths are written as the program has always named them, with a leading backslash
// ("\texte\text1.rtf"); the store maps them onto this platform's separator.
//   read:   readAllText(store.contentPath("\texte\tgb.txt")), or load the path into a pane;
//   write:  writeAllText(store.writablePath("\texte\tgb.txt"), text), and name that path in messages;
//   browse: the notebook's file dialog starts in readingsFolder().
class ContentStore {
public:
    // One root for everything.
    explicit ContentStore(QString root);
    // Shipped content under shippedRoot, the user's files under userRoot.
    ContentStore(QString shippedRoot, QString userRoot);

    // The store of the running program: forProgramFolder with the program's directory and the
    // application's data folder.
    static ContentStore forApplication();
    // The shipped root found from the program's folder; when it may be written it is the only root,
    // otherwise the user's files go to userDataFolder.
    static ContentStore forProgramFolder(const QString& programFolder, const QString& userDataFolder);
    // The content beside the program when there is a folder "texte" there (the build tree, or a folder
    // holding program and content side by side), else the installed content under the prefix
    // (bin/../share/quintaraoffice).
    static QString shippedRootFor(const QString& programFolder);
    // Whether the program may write its users' files into this root: the root and its "texte" folder
    // exist and are writable for the user who runs it.
    static bool isWritableRoot(const QString& root);

    const QString& root() const { return m_root; }
    const QString& userRoot() const { return m_userRoot; }
    bool hasSeparateUserRoot() const { return m_userRoot != m_root; }

    // Where to read a content file: the user's file when it exists, else the shipped one.
    QString contentPath(const QString& relativePath) const;
    // Where to write a content file: always in the user's root; the folder it lies in is created.
    QString writablePath(const QString& relativePath) const;
    // The same path, without making any folder.
    QString userPath(const QString& relativePath) const { return join(m_userRoot, relativePath); }
    // The user's folder of saved readings ("legung"), created when missing.
    QString readingsFolder() const;

    static QString cardTextPath(int n);
    static QString dailyTextPath(int n);
    static QString shortTextPath(int n);
    static QString combinationTextPath(int n, int m);
    static QString cardPicturePath(ImageSet set, int n);
    static QString cardBackPath();

    struct WriteResult {
        bool ok = false;
        QString error; // the reason in German when ok is false
        QString path;  // the file written
    };

    // The whole file as it is, or why it cannot be read.
    static ReadResult<QByteArray> readAllBytes(const QString& path);
    // The whole file decoded from Windows-1252, line breaks untouched, or why it cannot be read.
    static ReadResult<QString> readAllText(const QString& path);
    // The text in Windows-1252 followed by one CR LF, written through a temporary file and a rename,
    // so that a failed write leaves the former file as it was.
    static WriteResult writeAllText(const QString& path, const QString& text);
    // The bytes writeAllText writes for the text.
    static QByteArray textFileBytes(const QString& text);
    // The bytes as they are, written the same way. A link in place of the file stands for the file
    // it leads to; a file that may not be written is not replaced.
    static WriteResult writeAllBytes(const QString& path, QByteArrayView bytes);
    // The bytes as a new regular file directly in folder, under the first of the names nameFor(1),
    // nameFor(2), … that nothing lies under: no file, folder or link there is replaced or followed.
    // A write that fails leaves nothing behind.
    static WriteResult writeNewFile(const QString& folder, const std::function<QString(int)>& nameFor,
                                    const QByteArray& bytes);

    // "dd.mm.yyyy - hh:mm" of the present moment.
    static QString dateTimeStamp();
    static QString dateTimeStamp(const QDateTime& moment);

private:
    static QString join(const QString& root, const QString& relativePath);

    QString m_root;     // the shipped content
    QString m_userRoot; // the user's files; the same as m_root for a writable installation
};
