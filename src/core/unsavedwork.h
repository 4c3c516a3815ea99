#pragma once

#include <QList>
#include <QString>

class Dialogs;

// Text the user wrote and has not saved yet, held by a window: the tableau's notebook, the diary.
class UnsavedWork {
public:
    virtual ~UnsavedWork() = default;

    virtual bool hasUnsavedText() const = 0;
    // What the question calls it, as in "Noch nicht gespeichert: Ihr Tagebuch."
    virtual QString unsavedName() const = 0;
    // Saves through the usual save with its messages; false when it failed.
    virtual bool saveUnsaved() = 0;
    // The user let the text go: it counts as saved from now on, and its draft is removed.
    virtual void discardUnsaved() = 0;

    // Before text would be replaced or thrown away: one question in the house style naming what
    // is unsaved, with Yes (save first), No (let it go) and Cancel (keep everything). True when
    // the text may go: nothing was unsaved, it was saved, or the user let it go. A failed save
    // lets nothing go.
    static bool mayLetGo(Dialogs& dialogs, const QList<UnsavedWork*>& holders);
};
