/*
 * Sets up the three-card reading window on the shared reading form, with its tiles and the fixed
 * places of the three-card pattern.
 */
#include "table/form_kartenlegen.h"

#include "core/patternplaces.h"

Form_kartenlegen::Form_kartenlegen(AppHost& host)
    : ReadingForm(host, TableGeometry::threeCards(), QStringLiteral("text_kartenlegen"), 9735)
{
    setWindowTitle(QStringLiteral("3 Karten"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kartenlegen.png")));
    createTiles();
    setPlaces([] { return Places::threeCards(); });
}
