/*
 * Sets a control's accessible name only when it differs from the current one, then hands each
 * change to the single registered listener, if one is set.
 */
#include "host/spokenname.h"

#include <QWidget>

namespace SpokenName {

namespace {

Listener& listener()
{
    static Listener current;
    return current;
}

} // namespace

bool set(QWidget& control, const QString& name)
{
    if (control.accessibleName() == name)
        return false;
    control.setAccessibleName(name); // Qt sends the NameChanged event
    if (const Listener& hear = listener())
        hear(control, name);
    return true;
}

void listen(Listener hear) { listener() = std::move(hear); }

} // namespace SpokenName
