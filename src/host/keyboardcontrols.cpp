#include "host/keyboardcontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

#include <memory>

namespace KeyboardControls {

void pressWithEnter(QPushButton& button) {
    button.setAutoDefault(true);
}

void onChoice(QButtonGroup& group, std::function<void(int id)> choose) {
    // A click that selects an option toggles it before it reports the click; only a click on the
    // option that was already selected at the press is left to the click signal.
    auto pressedSelected = std::make_shared<bool>(false);
    QObject::connect(&group, &QButtonGroup::idPressed, &group,
                     [&group, pressedSelected](int id) { *pressedSelected = group.button(id)->isChecked(); });
    QObject::connect(&group, &QButtonGroup::idToggled, &group, [choose](int id, bool checked) {
        if (checked) choose(id);
    });
    QObject::connect(&group, &QButtonGroup::idClicked, &group, [pressedSelected, choose](int id) {
        if (*pressedSelected) choose(id);
        *pressedSelected = false;
    });
}

} // namespace KeyboardControls
