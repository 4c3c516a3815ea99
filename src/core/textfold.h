#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The form in which the search compares texts: lower case, ä ö ü spelled ae oe ue, ß as ss, and
// every run of blanks, tabs and line breaks as one blank. So "Glück", "glueck" and "GLÜCK" read the
// same, and a phrase matches across a line break.
namespace TextFold {

QString fold(QStringView text);

// The folded text together with, for each of its characters, the position in the original text of
// the character it came from ("ü" gives two characters that both point at it).
struct Mapped {
    QString text;
    std::vector<int> origin;
};
Mapped foldMapped(QStringView text);

} // namespace TextFold
