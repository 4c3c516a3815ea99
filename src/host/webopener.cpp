/*
 * Hands an address to QDesktopServices and returns whether it could be opened.
 */
#include "host/webopener.h"

#include <QDesktopServices>

bool DesktopWebOpener::open(const QUrl& address) { return QDesktopServices::openUrl(address); }
