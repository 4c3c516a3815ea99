#pragma once

// The card faces in three sizes and the card back.

#include <QImage>
#include <QString>

namespace art {

enum class FaceSize { Large, Medium, Small };

// The face of card n at one of the three sizes (250 × 379, 157 × 225, 100 × 151); at a scale of 2
// the picture has twice as many pixels in each direction and a device pixel ratio of 2.
QImage cardFace(int n, const QString& name, FaceSize size, qreal scale = 1);
QSize faceSize(FaceSize size);

// The card back at any size; a title, when given, stands in a cartouche in the middle.
QImage cardBack(QSize size, const QString& title = QString(), qreal scale = 1);

} // namespace art
