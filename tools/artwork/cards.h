#pragma once

// The card faces in three sizes and the card back.

#include <QImage>
#include <QString>

namespace art {

enum class FaceSize { Large, Medium, Small };

// The face of card n at one of the three sizes (250 × 379, 157 × 225, 100 × 151).
QImage cardFace(int n, const QString& name, FaceSize size);
QSize faceSize(FaceSize size);

// The card back at any size; a title, when given, stands in a cartouche in the middle.
QImage cardBack(QSize size, const QString& title = QString());

} // namespace art
