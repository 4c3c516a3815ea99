#pragma once

#include <QString>

// The reasons the system gives for a failed file operation, as the German sentences every message
// of the program shows.
namespace SystemError {

// The sentence for a system error number (errno); a number without one of its own is named.
QString describe(int errorNumber);

// The same for a file that was to be read: where a sentence speaks of writing or of the folder,
// one of reading and of the file.
QString describeReading(int errorNumber);

} // namespace SystemError
