#pragma once

#include <QColor>
#include <QWidget>

// An outline painted on a table, with an optional small caption along its lower edge. It takes no
// mouse input, so a tile dropped over it lands on the table.
class OutlineShape : public QWidget {
public:
    OutlineShape(QWidget* parent, const QColor& color, int lineWidth = 3);

    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_lineWidth;
    QString m_caption;
};
