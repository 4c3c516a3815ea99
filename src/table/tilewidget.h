#pragma once

#include "host/pressablewidget.h"

#include <QPixmap>

class CardTable;
class CardTableForm;

// A card tile Pic1 … Pic36 on a table window. In Automatic a left press starts a drag; in Manual
// the tile takes presses, double clicks and releases itself. From the keyboard or an assistive
// tool a press turns it, and the table's keys lay it (CardTableForm). Its accessible name tells
// the card only once it is turned, and the place it lies on; a turn by the keyboard so announces
// the card to a screen reader.
class TileWidget : public PressableWidget {
    Q_OBJECT
public:
    TileWidget(CardTableForm& form, CardTable& table, int card);

    int card() const { return m_card; }
    // Place, size, picture and accessible name from the table.
    void sync();
    // Turns the card, as a double click on a tile in Manual does.
    void press() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The focus frame is the window's, drawn above the other tiles (CardTableForm::frameFocus).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void startDrag(QMouseEvent* event);
    void keepShown(const QPixmap& copy, qint64 from, double zoom);

    CardTableForm& m_form;
    CardTable& m_table;
    int m_card;
    QPixmap m_shown; // the picture at the window's zoom, as painted last
    qint64 m_shownFrom = 0; // the cache key of the picture it was made from
    double m_shownZoom = 0;
    bool m_dragging = false;
};
