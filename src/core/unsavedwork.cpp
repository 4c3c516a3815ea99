/*
 * Asks one question for all holders that still have unsaved text, then saves or discards each of
 * them by the answer.
 */
#include "core/unsavedwork.h"

#include "core/dialogs.h"

#include <QStringList>

bool UnsavedWork::mayLetGo(Dialogs& dialogs, const QList<UnsavedWork*>& holders)
{
    QList<UnsavedWork*> pending;
    QStringList names;
    for (UnsavedWork* holder : holders) {
        if (holder && holder->hasUnsavedText()) {
            pending << holder;
            names << holder->unsavedName();
        }
    }
    if (pending.isEmpty())
        return true;
    const QString question = QStringLiteral("Noch nicht gespeichert: ") + names.join(QStringLiteral(" und ")) +
                             QStringLiteral(".\r\nJetzt speichern?");
    switch (dialogs.askOrCancel(QStringLiteral("Abfrage"), question)) {
    case Dialogs::Answer::Yes:
        // Saving stops at the first failure: the holders after it are not saved, and false keeps
        // the caller from replacing any text.
        for (UnsavedWork* holder : std::as_const(pending))
            if (!holder->saveUnsaved())
                return false;
        return true;
    case Dialogs::Answer::No:
        for (UnsavedWork* holder : std::as_const(pending))
            holder->discardUnsaved();
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}
