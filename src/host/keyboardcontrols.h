#pragma once

#include <functional>

class QButtonGroup;
class QPushButton;

// What Qt's standard controls need to work from the keyboard and from assistive technology as
// they do with the mouse.
namespace KeyboardControls {

// Enter and Return press the command button as Space does (outside dialogs Qt leaves them alone).
void pressWithEnter(QPushButton& button);

// Calls choose with an option's id whenever the option becomes selected, however that happens (a
// click, the arrow keys, Space, an assistive tool's toggle, a call of setChecked or toggle), and
// when the selected option is clicked again.
void onChoice(QButtonGroup& group, std::function<void(int id)> choose);

} // namespace KeyboardControls
