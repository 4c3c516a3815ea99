/*
 * Creates a named push button under the given parent and registers its twips rectangle and bold
 * font with the form, so that both scale with the form's zoom; Enter presses it too.
 */
#include "host/commandbutton.h"

#include "host/childform.h"
#include "host/keyboardcontrols.h"
#include "host/style.h"

#include <QPushButton>

QPushButton* addCommandButton(ChildForm& form, QWidget* parent, const char* name, const QString& caption,
                              const QRectF& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The rectangle is taken relative to parent, which may be a container inside the form rather
    // than the form itself.
    form.place(button, place);
    form.setControlFont(button, Style::boldControlFont());
    KeyboardControls::pressWithEnter(*button);
    return button;
}
