#pragma once

#include <QWidget>

class CardTable;
class CardTableForm;

// A card tile Pic1 … Pic36 on a table window. In Automatic a left press starts a drag; in Manual
// the tile takes presses, double clicks and releases itself.
class TileWidget : public QWidget {
    Q_OBJECT
public:
    TileWidget(CardTableForm& form, CardTable& table, int card);

    int card() const { return m_card; }
    // Place, size and picture from the table.
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void startDrag(QMouseEvent* event);

    CardTableForm& m_form;
    CardTable& m_table;
    int m_card;
    bool m_dragging = false;
};
