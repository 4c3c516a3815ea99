#pragma once

#include <QString>

// The reasons the system gives for a failed file operation, as the German sentences every message
// of the program shows.
namespace SystemError {

// The sentence for a system error number (errno); a number without one of its own is named.
QString describe(int errorNumber);

// 0 when the file can be opened for reading, else the system's error number.
int openForReading(const QString& path);

} // namespace SystemError
