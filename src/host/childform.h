#pragma once

#include "host/backgroundpicture.h"
#include "host/fontsahead.h"
#include "host/style.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class AppHost;

// The surface of a child window: a fixed design size in twips with absolutely placed controls,
// a background colour and a background picture painted at its own size from the top-left corner.
//
// The whole window is shown at one zoom factor: the places and fonts of its controls, the text
// in its panes, its pictures and its background all scale with it, so that the window fills the
// room it has. The main window puts it into a scroll area, so that a screen too small even for
// the smallest zoom still reaches every control.
class ChildForm : public QWidget {
    Q_OBJECT
public:
    ChildForm(AppHost& host, double widthTwips, double heightTwips, QWidget* parent = nullptr);

    // The window's load step; runs once, right after the main window has created the child window.
    virtual void load() {}
    // Asked before the window closes, by the user or a command; false keeps it open.
    virtual bool mayClose() { return true; }

    // Replaces the background picture by a file; a file that cannot be read keeps the old one.
    bool setBackgroundPicture(const QString& path);
    void setBackgroundColor(const QColor& color);
    const BackgroundPicture& backgroundPicture() const { return m_background; }

    // The design size in pixels, at a zoom of 1.
    QSize designSize() const { return m_design; }
    double zoom() const { return m_zoom; }
    // Shows the window at factor times its design size.
    void setZoom(double factor);
    // The window has the zoom of the room it opens in: from now on its background is decoded ahead
    // on another thread, starting now.
    void setFitted();

    // Places a control (relative to its parent) at a rectangle in twips, now and at every zoom.
    void place(QWidget* control, const QRectF& twips);
    // Gives a control its font at a zoom of 1; it is shown zoomed with the window.
    void setControlFont(QWidget* control, const QFont& font);

protected:
    AppHost& host() const { return m_host; }
    void paintEvent(QPaintEvent* event) override;
    // Lays out anew, after a change of the zoom, what the window places itself.
    virtual void zoomChanged() {}

private:
    struct Control {
        QPointer<QWidget> widget;
        std::optional<QRectF> twips;
        std::optional<QFont> font;
    };
    Control& control(QWidget* widget);
    void show(const Control& control) const;
    // A control's font as the window shows it at that zoom.
    static QFont zoomedFont(const Control& control, double zoom);
    // Loads the fonts the window will draw after a zoom step either way, while the user looks.
    void prepareFontsAhead();
    // Starts decoding the part of the background the window shows when it opens.
    void prefetchBackground();
    // Paints again once the background's new size is decoded.
    void awaitBackground();

    AppHost& m_host;
    BackgroundPicture m_background;
    QColor m_backColor = Style::houseRed;
    QSize m_design;
    double m_zoom = 1.0;
    bool m_fitted = false; // zoomed for the room it opens in
    bool m_awaitingBackground = false;
    std::vector<Control> m_controls;
    FontsAhead m_fontsAhead{this};
};
