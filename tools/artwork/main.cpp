// Draws every picture of the program into a folder, under the names it has in the source tree, with
// the double-resolution twins ("name@2x.ext") and the desktop's application icons; the card faces are
// written as PNG and turned into GIF by generate.sh.
// Usage: quintara-artwork OUTPUT-FOLDER

#include "cards.h"
#include "core/cardcatalogue.h"
#include "icons.h"
#include "paint.h"
#include "scenes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

int failures = 0;

void save(const QString& root, const QString& relativePath, const QImage& image)
{
    const QString path = QDir(root).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path);
    if (relativePath.endsWith(QLatin1String(".jpg")))
        writer.setQuality(85);
    if (!writer.write(image)) {
        QTextStream(stderr) << "could not write " << path << ": " << writer.errorString() << "\n";
        ++failures;
    }
}

void writeCards(const QString& out, qreal scale)
{
    struct Family {
        const char* folder;
        art::FaceSize size;
    };
    const Family families[] = {
        {"karten", art::FaceSize::Large}, {"kartens", art::FaceSize::Medium}, {"kartensx", art::FaceSize::Small}};
    for (const Family& f : families)
        for (int n = 1; n <= CardCatalogue::cardCount; ++n) {
            const Card& card = CardCatalogue::card(n);
            save(out,
                 art::scaledName(
                     QStringLiteral("content/%1/%2-%3.png").arg(QLatin1String(f.folder)).arg(n).arg(card.fileStem),
                     scale),
                 art::cardFace(n, card.displayName, f.size, scale));
        }
    save(out, art::scaledName(QStringLiteral("content/kartens/rueckseite.png"), scale),
         art::cardBack(QSize(75, 113), QString(), scale));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: quintara-artwork OUTPUT-FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // every picture at its own size, then the double-resolution twins of the pictures that need them
    for (const qreal scale : {1.0, 2.0}) {
        writeCards(out, scale);
        for (const art::Picture& picture : art::backgrounds(scale))
            save(out, picture.path, picture.image);
        for (const art::Picture& picture : art::smallPictures(scale))
            save(out, picture.path, picture.image);
    }
    for (const art::Picture& picture : art::themeIcons())
        save(out, picture.path, picture.image);
    QFile svg(QDir(out).filePath(QStringLiteral("resources/icons/quintara.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(art::applicationIconSvg()) < 0) {
        QTextStream(stderr) << "could not write " << svg.fileName() << "\n";
        ++failures;
    }
    return failures ? 1 : 0;
}
