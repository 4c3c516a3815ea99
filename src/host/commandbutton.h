#pragma once

#include <QString>

class ChildForm;
class QPushButton;
class QRectF;
class QWidget;

// A command button of the tables: its caption in the bold control font, placed in twips on the
// window at every zoom, and pressed with Enter as with Space.
QPushButton* addCommandButton(ChildForm& form, QWidget* parent, const char* name, const QString& caption,
                              const QRectF& place);
