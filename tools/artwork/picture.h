#pragma once

#include <QImage>
#include <QString>

namespace art {

// One generated picture and where it belongs, relative to the source tree.
struct Picture {
    QString path;
    QImage image;
};

} // namespace art
