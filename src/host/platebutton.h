#pragma once

#include <QString>

class QPushButton;

// The command buttons drawn on a plate picture (":/buttons/knopf-gross.png",
// ":/buttons/knopf-klein.png"): a dark brown caption, a pointing hand, the caption pressed in by a
// click, a dotted outline while the button has the keyboard's focus, and Enter and Return press it
// as Space does.
namespace PlateButton {

void dress(QPushButton& button, const QString& plate);

} // namespace PlateButton
