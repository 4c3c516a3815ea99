#pragma once

// The program speaks German whatever the system's language, Qt's own dialogs included: German
// number and date formats, and Qt's German translation of its buttons and file dialog.
namespace GermanLocale {

// Call once after the application object exists. Returns false when Qt's translation is missing.
bool install();

} // namespace GermanLocale
