/*
 * Defines the content log category; only warnings and worse are on by default.
 */
#include "core/contentlog.h"

Q_LOGGING_CATEGORY(contentLog, "quintara.content", QtWarningMsg)
