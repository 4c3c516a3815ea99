/*
 * Gives a QPushButton the plate look by replacing its whole style sheet, with the plate picture's
 * path put in for %1, and lets Enter and Return press it.
 */
#include "host/platebutton.h"

#include "host/keyboardcontrols.h"

#include <QPushButton>

namespace PlateButton {

void dress(QPushButton& button, const QString& plate) {
    button.setCursor(Qt::PointingHandCursor);
    button.setStyleSheet(QStringLiteral("QPushButton { border-image: url(%1); color: rgb(60, 30, 10); }"
                                        "QPushButton:pressed { padding-top: 2px; }"
                                        "QPushButton:focus { outline: 2px dotted rgb(60, 30, 10); }")
                             .arg(plate));
    KeyboardControls::pressWithEnter(button);
}

} // namespace PlateButton
