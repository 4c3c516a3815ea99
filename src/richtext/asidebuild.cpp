#include "richtext/asidebuild.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>

namespace AsideBuild {

namespace {

// What a document is set to beside its content, read on the thread it belongs to.
struct Settings {
    QFont font;
    QTextOption option;
    qreal margin;
    qreal indentWidth;
    bool designMetrics;
    QString styleSheet;
    Qt::CursorMoveStyle moveStyle;
    int maximumBlockCount;

    explicit Settings(const QTextDocument& d)
        : font(d.defaultFont()), option(d.defaultTextOption()), margin(d.documentMargin()),
          indentWidth(d.indentWidth()), designMetrics(d.useDesignMetrics()), styleSheet(d.defaultStyleSheet()),
          moveStyle(d.defaultCursorMoveStyle()), maximumBlockCount(d.maximumBlockCount())
    {
    }

    void applyTo(QTextDocument& d) const
    {
        d.setUndoRedoEnabled(false);
        d.setDefaultFont(font);
        d.setDefaultTextOption(option);
        d.setDocumentMargin(margin);
        d.setIndentWidth(indentWidth);
        d.setUseDesignMetrics(designMetrics);
        d.setDefaultStyleSheet(styleSheet);
        d.setDefaultCursorMoveStyle(moveStyle);
        d.setMaximumBlockCount(maximumBlockCount);
    }
};

// While it lives: holds back the deletion of an object and of the objects it lies in (a window
// closed meanwhile), and passes it on when it ends; and keeps a layout from going on laying out its
// text a piece at a time, since the text is about to be replaced.
class Wait : public QObject {
public:
    Wait(QObject& keep, QObject* layout) : m_keep(keep), m_layout(layout)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Wait() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject>& held : std::as_const(m_held))
            if (held)
                held->deleteLater();
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            return watched == m_layout;
        if (event->type() != QEvent::DeferredDelete)
            return false;
        for (const QObject* o = &m_keep; o; o = o->parent()) {
            if (o == watched) {
                m_held.append(watched);
                return true;
            }
        }
        return false;
    }

private:
    QObject& m_keep;
    QPointer<QObject> m_layout;
    QList<QPointer<QObject>> m_held;
};

} // namespace

std::unique_ptr<QTextDocument> build(const QTextDocument& like, std::function<void(QTextDocument&)> fill,
                                     QObject& keep)
{
    QTextDocument* built = nullptr;
    QThread* home = QThread::currentThread();
    std::unique_ptr<QThread> worker(QThread::create([&built, home, fill = std::move(fill), settings = Settings(like)] {
        auto* document = new QTextDocument;
        settings.applyTo(*document);
        fill(*document);
        document->moveToThread(home);
        built = document;
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    {
        Wait wait(keep, like.documentLayout());
        worker->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        worker->wait();
    }
    return std::unique_ptr<QTextDocument>(built);
}

std::unique_ptr<QTextDocument> blank(const QTextDocument& like)
{
    auto document = std::make_unique<QTextDocument>();
    Settings(like).applyTo(*document);
    return document;
}

} // namespace AsideBuild
