#pragma once

#include <QLabel>

// A picture box without border: it takes the size of the picture it shows, its top-left corner
// staying in place.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture in the file; a file that cannot be read keeps the picture shown before.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    void setBackColor(const QColor& color);
};
