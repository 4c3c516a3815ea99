#pragma once

#include "shell/cardpageform.h"

// The card view: one card's large picture beside a formatted text.
class Form_einzelkarte : public CardPageForm {
    Q_OBJECT
public:
    explicit Form_einzelkarte(AppHost& host);

    // Loads the picture and the text; a file that cannot be read keeps what was shown before.
    // A loaded text is turned dark brown Times New Roman and closed with the product footer.
    void fill(const QString& picturePath, const QString& textPath);
};
