#pragma once

#include "core/zoom.h"

#include <QScrollArea>

class ChildForm;

// Holds a window's surface: the surface is zoomed to fill the area, or to the user's choice, and
// scroll bars appear only where the area is smaller than the zoomed surface.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollArea(ChildForm* form, QWidget* parent = nullptr);

    ChildForm* form() const;
    // The user's choice of zoom, which this window takes from now on.
    void setChoice(const ZoomChoice& choice);
    // Zooms the window for a room this area is about to have.
    void fitInto(QSize room);
    // While another window covers this one, a change of size or zoom is only noted, and the window
    // follows it when it shows again: a zoom step or a resize lays out just the window in sight.
    void setCovered(bool covered);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The child window closes only when its surface agrees.
    void closeEvent(QCloseEvent* event) override;

private:
    void fit();

    ZoomChoice m_choice;
    bool m_covered = false;
    bool m_stale = false; // a change waits for the window to show
};
