#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The house look: its two colours, the fonts of the controls, and how a control takes colours.
namespace Style {

// The dark red of the main window's ground, of the tables' controls and of a tile without picture.
inline const QColor houseRed{64, 0, 0};
// The cream of the text panes.
inline const QColor houseCream{233, 233, 200};

// Arial 9.75 pt: search box and search button.
QFont controlFont();
// Arial 9.75 pt bold: the buttons, frames and option buttons of the welcome window and the tableau.
QFont boldControlFont();

struct Colors {
    QColor back{};
    // Without it the text keeps its colour.
    QColor text{};
    // Option buttons and check boxes draw their mark in the text colour too; otherwise only a
    // text box's text takes it.
    bool markInText = false;
    // The ground fills the whole control, not only the face a button paints.
    bool filled = true;
};

// Gives w the ground back (window, button face, and a text box's base) and the text colour
// (window text, button text, and the text of a text box or, with markInText, of a mark).
void setColors(QWidget* w, const Colors& colors);

} // namespace Style
