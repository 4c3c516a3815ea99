#include "host/fontsahead.h"

#include "core/textzoom.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextFormat>
#include <QTimerEvent>

#include <utility>

namespace {

// Long enough for the paint after a step, and for a key held down to go on stepping.
constexpr int pauseMs = 300;
// Each font takes a fraction of a millisecond: a few at a time keep the program answering.
constexpr int fontsAtOnce = 4;

} // namespace

void FontsAhead::prepare(Fonts fonts)
{
    m_ask = std::move(fonts);
    m_fonts.clear();
    m_timer.start(pauseMs, this);
}

QList<QFont> FontsAhead::ofDocument(const QTextDocument& document, double zoom)
{
    QList<QFont> fonts;
    for (const QTextFormat& format : document.allFormats()) {
        if (!format.isCharFormat())
            continue;
        const QFont font = format.toCharFormat().font().resolve(document.defaultFont());
        if (!fonts.contains(font))
            fonts.append(font);
    }
    for (QFont& font : fonts)
        font = TextZoom::font(font, zoom);
    return fonts;
}

void FontsAhead::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (m_ask)
        m_fonts = std::exchange(m_ask, nullptr)();
    for (int n = 0; n < fontsAtOnce && !m_fonts.isEmpty(); ++n)
        QFontMetricsF(m_fonts.takeFirst()).height(); // loads the font at its size
    if (m_fonts.isEmpty())
        m_timer.stop();
    else
        m_timer.start(0, this);
}
