#pragma once

#include <QString>

// The product's name, version and web address, as the windows and messages show them.
namespace Product {

inline const QString title = QStringLiteral("Quintara Office 1.0");
// The application's title: the caption of messages without a title of their own.
inline const QString appTitle = QStringLiteral("quintaraoffice");
inline const QString webAddress = QStringLiteral("https://www.quintara-office.example");

// The line that closes the texts of the reference and reading panes.
inline QString footer() { return title + QStringLiteral(" · ") + webAddress; }

} // namespace Product
