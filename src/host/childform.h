#pragma once

#include "host/backgroundpicture.h"

#include <QColor>
#include <QWidget>

class AppHost;

// The surface of a child window: a fixed design size in twips with absolutely placed controls,
// a background colour and a background picture painted at its own size from the top-left corner.
// The main window puts it into a scroll area, so that a small screen still reaches every control.
class ChildForm : public QWidget {
    Q_OBJECT
public:
    ChildForm(AppHost& host, double widthTwips, double heightTwips, QWidget* parent = nullptr);

    // The window's load step; runs once, right after the main window has created the child window.
    virtual void load() {}

    // Replaces the background picture by a file; a file that cannot be read keeps the old one.
    bool setBackgroundPicture(const QString& path);
    void setBackgroundColor(const QColor& color);
    const BackgroundPicture& backgroundPicture() const { return m_background; }

protected:
    AppHost& host() const { return m_host; }
    void paintEvent(QPaintEvent* event) override;

private:
    AppHost& m_host;
    BackgroundPicture m_background;
    QColor m_backColor{64, 0, 0};
};
