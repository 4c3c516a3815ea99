#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class ContentStore;

// The saved readings of the grand tableau, as "Meine Legungen" lists them.
namespace ReadingList {

struct Entry {
    QString path;
    QString fileName;
    QString theme;   // from the file name; the whole name without ".rtf" when it is not one the notebook writes
    QDateTime saved; // from the file name; else the file's time of change
    bool readable = true;
    // The dealt tableau the reading keeps: "9×4" or "8×4+4"; empty when it keeps none.
    QString layout;
};

// Theme and moment of a name the notebook writes: "legung_" theme "_" dd.mm.yyyy "-" hh-mm ".rtf",
// possibly with "_2", "_3" … before ".rtf" for further readings of the same minute.
struct Name {
    QString theme;
    QDateTime saved;
};
std::optional<Name> parseName(const QString& fileName);

// Every reading ("*legung*.rtf") in the user's folder of readings and in the program's, each file
// name once (the user's file stands in for the program's of the same name), newest first.
std::vector<Entry> scan(const ContentStore& content);

// The folders that hold readings: the user's first, then the program's when it is another one.
std::vector<QString> folders(const ContentStore& content);

} // namespace ReadingList
