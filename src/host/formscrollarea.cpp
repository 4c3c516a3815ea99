/*
 * Hosts a child form in a scroll area and keeps it zoomed and laid out to the area's size. Each
 * resize and each new zoom choice runs fit. fit sets the form's zoom from the choice, the form's
 * design size and the area's size, then decides which scroll bars are needed and resizes the form
 * to fill the room the bars leave. While the area is covered, fit only marks the layout stale, and
 * setCovered(false) runs it then. fitInto sets the zoom for a room given in advance, without
 * laying anything out.
 */
#include "host/formscrollarea.h"

#include "host/childform.h"

#include <QCloseEvent>
#include <QScrollBar>

FormScrollArea::FormScrollArea(ChildForm* form, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The form keeps the size fit gives it rather than following the viewport; fit resizes it
    // itself.
    setWidgetResizable(false);
    setWidget(form);
    // It takes the focus to scroll with the keys; it is named after its window.
    setAccessibleName(form->windowTitle());
}

ChildForm* FormScrollArea::form() const { return qobject_cast<ChildForm*>(widget()); }

void FormScrollArea::setChoice(const ZoomChoice& choice)
{
    m_choice = choice;
    fit();
}

void FormScrollArea::fitInto(QSize room)
{
    if (ChildForm* form = this->form()) {
        // The zoom is set for the room given, not the current size; the bars and the form's size
        // follow at the next fit.
        form->setZoom(m_choice.factor(form->designSize(), room));
        form->setFitted();
    }
}

void FormScrollArea::setCovered(bool covered)
{
    m_covered = covered;
    if (!covered && m_stale)
        fit();
}

void FormScrollArea::resizeEvent(QResizeEvent* event)
{
    fit();
    QScrollArea::resizeEvent(event);
}

void FormScrollArea::closeEvent(QCloseEvent* event)
{
    if (ChildForm* form = this->form(); form && !form->mayClose()) {
        event->ignore();
        return;
    }
    QScrollArea::closeEvent(event);
}

void FormScrollArea::fit()
{
    ChildForm* form = this->form();
    if (!form)
        return;
    // A covered area leaves the layout for setCovered(false); an uncovered one has nothing waiting
    // after this.
    m_stale = m_covered;
    if (m_covered)
        return;
    form->setZoom(m_choice.factor(form->designSize(), size()));
    // The form's minimum size, read after the zoom is set, is what the bars are judged against.
    const QSize design = form->minimumSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool needH = width() < design.width();
    bool needV = height() < design.height();
    // A bar takes room from the other direction.
    needH = needH || (needV && width() - barWidth < design.width());
    needV = needV || (needH && height() - barHeight < design.height());
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize room(width() - (needV ? barWidth : 0), height() - (needH ? barHeight : 0));
    // The form fills the room beside the bars but never shrinks below its minimum, so it scrolls
    // only where it is larger.
    form->resize(design.expandedTo(room));
}
