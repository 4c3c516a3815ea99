#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QList>
#include <QObject>

#include <functional>

class QTextDocument;

// Fonts a window will draw after the user's next zoom step, loaded while the program waits for
// input. The toolkit loads a font the first time it is drawn at a size, which took about 40 % of a
// zoom step to a size not shown before; loaded ahead, the step finds them ready.
class FontsAhead : public QObject {
public:
    using QObject::QObject;

    using Fonts = std::function<QList<QFont>()>;
    // Forgets the fonts still to be loaded; once the program has waited a moment for input, asks
    // for the fonts to load and loads them, a few at a time. Nothing is asked before: a window
    // resized step by step asks once, at the end.
    void prepare(Fonts fonts);
    bool isDone() const { return !m_timer.isActive(); }

    // The fonts of a document's text as it is drawn at that zoom.
    static QList<QFont> ofDocument(const QTextDocument& document, double zoom);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Fonts m_ask;
    QList<QFont> m_fonts;
    QBasicTimer m_timer;
};
