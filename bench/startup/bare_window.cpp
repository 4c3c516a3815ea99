// The toolkit's floor for a start: a main window with a menu bar and an MDI area holding one
// maximized child with a text pane, shown and painted once, then ended.

#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTextEdit>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Karten"))->addAction(QStringLiteral("1 - Reiter"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* text = new QTextEdit;
    text->setPlainText(QStringLiteral("Herzlich willkommen"));
    QMdiSubWindow* child = area->addSubWindow(text);
    window.resize(759, 717);
    window.show();
    child->showMaximized();
    QuitAfterFirstPaint quit(text->viewport());
    return QApplication::exec();
}
