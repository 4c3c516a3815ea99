#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QList>
#include <QObject>

class QTextDocument;

// Fonts a window will draw after the user's next zoom step, loaded while the program waits for
// input. The toolkit loads a font the first time it is drawn at a size, which took about 40 % of a
// zoom step to a size not shown before; loaded ahead, the step finds them ready.
class FontsAhead : public QObject {
public:
    using QObject::QObject;

    // Forgets the fonts still to be loaded and loads these, a few at a time, once the program has
    // waited a moment for input.
    void prepare(QList<QFont> fonts);
    bool isDone() const { return m_fonts.isEmpty(); }

    // The fonts of a document's text as it is drawn at that zoom.
    static QList<QFont> ofDocument(const QTextDocument& document, double zoom);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QList<QFont> m_fonts;
    QBasicTimer m_timer;
};
