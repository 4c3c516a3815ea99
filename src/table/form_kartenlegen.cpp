#include "table/form_kartenlegen.h"

Form_kartenlegen::Form_kartenlegen(AppHost& host)
    : ReadingForm(host, TableGeometry::threeCards(), 22440, 12675, QStringLiteral("text_kartenlegen"), 9735)
{
    setWindowTitle(QStringLiteral("3 Karten"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/kartenlegen.png")));
    createTiles();
}
