#include "host/childform.h"

#include "core/textzoom.h"
#include "core/twips.h"
#include "core/zoom.h"
#include "host/apphost.h"
#include "host/picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <vector>

ChildForm::ChildForm(AppHost& host, double widthTwips, double heightTwips, QWidget* parent)
    : QWidget(parent), m_host(host), m_background(host.backgrounds()), m_design(Twips::size(widthTwips, heightTwips))
{
    setMinimumSize(m_design);
    resize(minimumSize());
}

bool ChildForm::setBackgroundPicture(const QString& path)
{
    if (!m_background.load(path))
        return false;
    // A window still being made is fitted to the room it opens in right after: it is decoded then,
    // at the zoom it shows.
    if (m_fitted)
        prefetchBackground();
    update();
    return true;
}

void ChildForm::prefetchBackground()
{
    // A window shows at most a screenful, from the top-left corner when it opens.
    if (const QScreen* shownOn = screen())
        m_background.prefetch(QRect(QPoint(0, 0), shownOn->availableSize()), m_zoom);
}

void ChildForm::setBackgroundColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void ChildForm::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    // The formatted texts are laid out once, at their new size in their new room, rather than in
    // the new room at their old size first.
    const QList<QTextEdit*> formatted = findChildren<QTextEdit*>();
    std::vector<QTextDocument*> paused;
    for (QTextEdit* edit : formatted) {
        if (edit->document()->isLayoutEnabled()) {
            edit->document()->setLayoutEnabled(false);
            paused.push_back(edit->document());
        }
    }
    setMinimumSize((QSizeF(m_design) * factor).toSize());
    resize(size().expandedTo(minimumSize()));
    for (const Control& c : m_controls)
        show(c);
    // Every text, in panes and in small boxes alike, whichever editor holds it, and every picture box.
    for (QTextEdit* edit : formatted)
        TextZoom::apply(*edit->document(), factor);
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        TextZoom::apply(*edit->document(), factor);
    for (QTextDocument* document : paused)
        document->setLayoutEnabled(true);
    for (PictureBox* box : findChildren<PictureBox*>())
        box->setZoom(factor);
    zoomChanged();
    update();
    prepareFontsAhead();
}

void ChildForm::setFitted()
{
    m_fitted = true;
    prefetchBackground();
    prepareFontsAhead();
}

void ChildForm::prepareFontsAhead()
{
    m_fontsAhead.prepare([this] {
        QList<QFont> fonts;
        for (const double step : {Zoom::stepUp(m_zoom), Zoom::stepDown(m_zoom)}) {
            if (step == m_zoom)
                continue;
            for (const Control& c : m_controls)
                if (c.widget && c.font && !qobject_cast<QTextEdit*>(c.widget))
                    fonts.append(zoomedFont(c, step).resolve(c.widget->font()));
            for (const QTextEdit* edit : findChildren<QTextEdit*>())
                fonts += FontsAhead::ofDocument(*edit->document(), step);
            for (const QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
                fonts += FontsAhead::ofDocument(*edit->document(), step);
        }
        return fonts;
    });
}

ChildForm::Control& ChildForm::control(QWidget* widget)
{
    std::erase_if(m_controls, [](const Control& c) { return c.widget.isNull(); });
    const auto known = std::find_if(m_controls.begin(), m_controls.end(),
                                    [widget](const Control& c) { return c.widget == widget; });
    return known != m_controls.end() ? *known : m_controls.emplace_back(Control{widget, {}, {}});
}

void ChildForm::place(QWidget* control, const QRectF& twips)
{
    Control& c = this->control(control);
    c.twips = twips;
    show(c);
}

void ChildForm::setControlFont(QWidget* control, const QFont& font)
{
    Control& c = this->control(control);
    c.font = font;
    show(c);
}

void ChildForm::show(const Control& c) const
{
    if (!c.widget)
        return;
    if (c.twips)
        c.widget->setGeometry(Twips::rect(*c.twips, m_zoom));
    if (c.font)
        c.widget->setFont(zoomedFont(c, m_zoom));
}

QFont ChildForm::zoomedFont(const Control& c, double zoom)
{
    // A text box zooms its text with its document.
    QFont font = *c.font;
    if (!qobject_cast<QTextEdit*>(c.widget) && zoom != 1.0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

void ChildForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
    // The whole visible part at once, so that the small paints that follow find it decoded.
    if (!m_background.paint(painter, visibleRegion().boundingRect() | event->rect(), m_zoom))
        awaitBackground();
}

void ChildForm::awaitBackground()
{
    // One question at a time, however many paints drew the stand-in.
    if (m_awaitingBackground)
        return;
    m_awaitingBackground = true;
    // The decode runs on a plain thread: asked again a frame later.
    QTimer::singleShot(16, this, [this] {
        m_awaitingBackground = false;
        if (m_background.decoded())
            update();
        else
            awaitBackground();
    });
}
