#pragma once

#include <QLabel>

// A picture box without border: it takes the size of the picture it shows, zoomed with its window,
// its top-left corner staying in place.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture in the file; a file that cannot be read keeps the picture shown before.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    void setBackColor(const QColor& color);
    // Shows the picture at factor times its size, from the file's twin where that is sharper.
    void setZoom(double factor);

private:
    void showPicture(const QPixmap& picture);

    // A picture from a file is read again for another zoom; only what shows is kept in memory.
    QString m_path;    // the file it came from, if any
    QPixmap m_picture; // at its own size, for a picture not from a file
    double m_zoom = 1.0;
};
