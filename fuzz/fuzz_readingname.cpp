// A saved reading's file from any theme: the file lands directly in the readings' folder or is not
// written at all, and nothing else appears anywhere under the content root.

#include "core/clock.h"
#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/notebookfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The content root shared by every run. It is made once in LLVMFuzzerInitialize and kept, so every
// input is checked against the same tree.
QTemporaryDir* root = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    root = new QTemporaryDir;
    // Both folders exist before any input runs. The walk below skips exactly these two, so they
    // never count as stray entries.
    QDir(root->path()).mkpath(QStringLiteral("texte"));
    QDir(root->path()).mkpath(QStringLiteral("legung"));
    const QDateTime moment(QDate(2024, 12, 24), QTime(18, 5));
    // The clock is fixed, so every run sees the same moment whatever the input.
    Clock::setSource([moment] { return moment; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Input bytes are taken in pairs as UTF-16 characters; an odd last byte is dropped (5 bytes
    // give a 2-character theme).
    const QString theme(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const ContentStore content(root->path());
    SilentDialogs dialogs;
    NotebookFiles::saveReading(content, dialogs, theme, "{\\rtf1 x}");

    const QString folder = QDir(root->path()).filePath(QStringLiteral("legung"));
    QDirIterator every(root->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (every.hasNext()) {
        const QFileInfo entry(every.next());
        if (entry.filePath() == folder || entry.filePath() == QDir(root->path()).filePath(QStringLiteral("texte")))
            continue;
        // Anything that is a folder, or a file not directly inside the readings' folder, fails the
        // run.
        if (entry.isDir() || entry.absolutePath() != folder)
            std::abort();
        // Each accepted file is deleted, so the next input starts from an empty readings' folder
        // and is checked only for what it wrote itself.
        QFile::remove(entry.filePath());
    }
    return 0;
}
