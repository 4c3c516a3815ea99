/*
 * Turns an errno value into a German sentence by searching a fixed table. describeReading()
 * rewords two numbers for reading and passes every other number to describe().
 */
#include "core/systemerror.h"

#include <cerrno>

namespace SystemError {

namespace {

struct Reason {
    int number;
    const char* sentence;
};

// Some sentences are shared, e.g. EMFILE and ENFILE, and EBUSY and ETXTBSY. The loop returns the
// first row whose number matches.
const Reason reasons[] = {
    {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    {EDQUOT, "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht."},
    {EFBIG, "Die Datei würde größer, als das System diesem Programm erlaubt."},
    {EROFS, "Der Datenträger ist schreibgeschützt."},
    {EACCES, "Sie haben keine Berechtigung, hier zu schreiben."},
    {EPERM, "Das System erlaubt diesen Vorgang nicht."},
    {ENAMETOOLONG, "Der Dateiname ist zu lang."},
    {ENOENT, "Der Ordner ist nicht vorhanden."},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
    {EISDIR, "An Stelle der Datei liegt ein Ordner."},
    {EEXIST, "Unter diesem Namen liegt schon eine Datei."},
    {ELOOP, "Der Pfad führt über zu viele Verweise."},
    {EIO, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."},
    {EMFILE, "Es sind zu viele Dateien geöffnet."},
    {ENFILE, "Es sind zu viele Dateien geöffnet."},
    {ENOMEM, "Der Arbeitsspeicher reicht nicht aus."},
    {EBUSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
    {ETXTBSY, "Die Datei wird gerade von einem anderen Programm benutzt."},
    {EINVAL, "Der Dateiname ist ungültig."},
    {EXDEV, "Die Datei kann nicht auf einen anderen Datenträger verschoben werden."},
    {EINTR, "Der Vorgang wurde unterbrochen."},
};

} // namespace

QString describe(int errorNumber)
{
    for (const Reason& reason : reasons)
        if (reason.number == errorNumber)
            return QString::fromUtf8(reason.sentence);
    // Any other number gets a general sentence that names it, e.g. 42 gives "Unbekannter Fehler
    // des Systems (Nummer 42)."
    return QStringLiteral("Unbekannter Fehler des Systems (Nummer %1).").arg(errorNumber);
}

QString describeReading(int errorNumber)
{
    // Only EACCES and ENOENT are reworded; the table's sentences for them speak of writing and of
    // a missing folder.
    switch (errorNumber) {
    case EACCES:
        return QStringLiteral("Sie haben keine Berechtigung, diese Datei zu lesen.");
    case ENOENT:
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    default:
        return describe(errorNumber);
    }
}

} // namespace SystemError
