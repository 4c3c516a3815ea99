#pragma once

#include <QString>

#include <functional>

class QWidget;

// The names a screen reader reads for controls whose name tells what they show now: a card tile
// ("Karte 24, Herz, aufgedeckt, Platz 2"), a reading pane ("Kartentext, Karte 24, Herz"). Qt tells
// assistive technology of every name set, one NameChanged event each, the same name again too; set
// here, a name is set only when it changes, so that a screen reader hears each change once and
// nothing while nothing changed.
namespace SpokenName {

// Sets the control's accessible name; true when it changed and was told.
bool set(QWidget& control, const QString& name);

// Hears each change as well, with the control and its new name; an empty function stops. Qt passes
// a change on only while assistive technology listens, so that whoever else wants to know (the
// tests) listens here.
using Listener = std::function<void(const QWidget& control, const QString& name)>;
void listen(Listener listener);

} // namespace SpokenName
