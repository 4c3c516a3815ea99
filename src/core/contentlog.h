#pragma once

#include <QLoggingCategory>

// Where the program says why it skipped a file it could do without: a picture or text that was
// not shown, a draft that could not be read, a broken layout group. Off unless enabled by the
// usual logging rules, e.g. QT_LOGGING_RULES="quintara.*.debug=true"; users are never shown it.
Q_DECLARE_LOGGING_CATEGORY(contentLog)
