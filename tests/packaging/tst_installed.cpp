#include "core/contentstore.h"
#include "host/picturebox.h"
#include "richtext/richtextview.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_intro.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "testsupport/fakedialogs.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>
#include <QTest>

// Run from the bin folder of an installation (TestInstall.cmake copies it there): the program's
// start finds the installed content under share/quintaraoffice, and the user's files go to the
// user's data folder when the installation may not be written.
class TestInstalled : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheInstalledContent();
    void startsWithItsPictures();
};

namespace {

QString installedContent()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quintaraoffice")).canonicalPath();
}

QSize sizeOf(const QString& relativePath)
{
    return QImageReader(installedContent() + QLatin1Char('/') + relativePath).size();
}

} // namespace

void TestInstalled::findsTheInstalledContent()
{
    QVERIFY(!installedContent().isEmpty());
    const ContentStore store = ContentStore::forApplication();
    QCOMPARE(QDir(store.root()).canonicalPath(), installedContent());
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(store.userRoot(), ContentStore::isWritableRoot(store.root()) ? store.root() : dataFolder);
    for (int n = 1; n <= 36; ++n)
        for (const QString& rel : {ContentStore::cardTextPath(n), ContentStore::cardPicturePath(ImageSet::Medium, n)})
            QVERIFY2(QFileInfo::exists(store.contentPath(rel)), qPrintable(rel));
}

void TestInstalled::startsWithItsPictures()
{
    // as main() does
    QCoreApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    MDIForm1 window(ContentStore::forApplication(), std::make_unique<FakeDialogs>());
    window.start();
    QCOMPARE(window.introForm()->backgroundPicture().size(), sizeOf(QStringLiteral("grafik/holz-intro.jpg")));
    window.showCardNumber(15);
    // The picture at the size the window is zoomed to.
    QCOMPARE(window.cardViewForm()->picture()->size(),
             (QSizeF(sizeOf(QStringLiteral("karten/15-baer.gif"))) * window.cardViewForm()->zoom()).toSize());
    QVERIFY(window.cardViewForm()->pane()->text().contains(QStringLiteral("Bär")));
    window.openThreeCards();
    QCOMPARE(window.threeCardsForm()->backgroundPicture().size(),
             sizeOf(QStringLiteral("grafik/holz-3karten.jpg")));
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
