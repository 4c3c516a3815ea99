// Every window through the menus, with its main actions, on content folders that are missing,
// empty, random or cut short: the program stays up, shows what it could load and writes nothing
// outside its content folder.

#include "core/product.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/cardtableform.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Damage { Missing, Empty, RandomBytes, CutPictures };

bool isPicture(const QString& path)
{
    return path.endsWith(QLatin1String(".gif")) || path.endsWith(QLatin1String(".jpg")) ||
           path.endsWith(QLatin1String(".png"));
}

// Lays the shipped content into root, every file damaged the same way.
void layDamagedContent(const QString& root, Damage damage)
{
    for (const char* folder : {"texte", "karten", "kartens", "kartensx", "grafik", "legung"})
        QDir(root).mkpath(QLatin1String(folder));
    if (damage == Damage::Missing)
        return;
    QRandomGenerator random(1252);
    const QDir shipped(shippedContentRoot());
    QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = root + QLatin1Char('/') + shipped.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile in(source);
        QFile out(target);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        QByteArray bytes;
        switch (damage) {
        case Damage::Empty:
            break;
        case Damage::RandomBytes:
            bytes.resize(qMin<qint64>(in.size(), 4096));
            for (char& c : bytes)
                c = char(random.bounded(256));
            break;
        case Damage::CutPictures:
            bytes = in.readAll();
            if (isPicture(source))
                bytes.truncate(bytes.size() / 2);
            break;
        case Damage::Missing:
            break;
        }
        out.write(bytes);
    }
}

QList<QWidget*> openForms(const MDIForm1& window)
{
    QList<QWidget*> forms;
    for (QMdiSubWindow* sub : window.area()->subWindowList())
        if (auto* scroll = qobject_cast<QScrollArea*>(sub->widget()))
            forms.append(scroll->widget());
    return forms;
}

// Every command of the menu bar, the exit question (answered No) included.
void triggerEveryMenuEntry(MDIForm1& window)
{
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->menu()) {
            top->trigger();
            continue;
        }
        for (QAction* item : top->menu()->actions())
            item->trigger();
    }
}

// Lays and turns some cards on every table, and shuffles once in between.
void turnCardsOnEveryTable(MDIForm1& window)
{
    for (CardTableForm* form : window.findChildren<CardTableForm*>()) {
        for (int card : {1, 12, 29, 36}) {
            form->table().dropOnSurface(card, 3000, 3000);
            form->table().turnTile(card);
            form->table().turnTile(card);
        }
        form->table().scatter();
        form->table().turnTile(28);
    }
}

// Every button, option and list entry of every open window, once, with a word to search.
void useEveryControl(MDIForm1& window)
{
    for (QWidget* form : openForms(window)) {
        const QPointer<QWidget> alive(form);
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            edit->setText(QStringLiteral("e"));
        for (QComboBox* list : form->findChildren<QComboBox*>())
            for (int i = 0; i < list->count() && alive; ++i)
                list->setCurrentIndex(i);
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            buttons.append(button);
        for (const QPointer<QAbstractButton>& button : buttons)
            if (button && button->isVisible())
                button->click();
    }
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class TestBrokenContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowSurvives_data();
    void everyWindowSurvives();
};

void TestBrokenContent::everyWindowSurvives_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("every file missing") << Damage::Missing;
    QTest::newRow("every file empty") << Damage::Empty;
    QTest::newRow("every file random bytes") << Damage::RandomBytes;
    QTest::newRow("every picture cut short") << Damage::CutPictures;
}

void TestBrokenContent::everyWindowSurvives()
{
    QFETCH(Damage, damage);
    QTemporaryDir sandbox;
    const QString root = sandbox.filePath(QStringLiteral("inhalt"));
    layDamagedContent(root, damage);
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(sandbox.path());

    {
        auto* dialogs = new FakeDialogs;
        MDIForm1 window(ContentStore(root), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>());
        window.start();
        triggerEveryMenuEntry(window);
        const int opened = int(openForms(window).size());
        turnCardsOnEveryTable(window);
        useEveryControl(window);
        QCoreApplication::processEvents();

        QVERIFY(window.isVisible());
        // The welcome window, the six windows of the menus and "Meine Legungen".
        QCOMPARE(opened, 8);
        window.showCardNumber(36);
        const RichTextView* cardText = window.findChild<RichTextView*>(QStringLiteral("text_einzelkarte"));
        QVERIFY(cardText);
        // A text that could be read, however broken, is shown with its footer; with no file at all
        // the pane stays as it was.
        QCOMPARE(cardText->text().contains(Product::footer()), damage != Damage::Missing);
        if (damage == Damage::CutPictures) // the texts are whole: the card's own text is shown
            QVERIFY(cardText->text().size() > Product::footer().size() + 20);
    }

    QDir::setCurrent(oldCurrent);
    for (const QString& file : filesBelow(sandbox.path()))
        QVERIFY2(file.startsWith(root + QLatin1Char('/')), qPrintable(file));
}

QTEST_MAIN(TestBrokenContent)
#include "tst_brokencontent.moc"
