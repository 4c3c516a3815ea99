#pragma once

#include "cardpageform.h"

// The card view: one card's large picture beside a formatted text.
class Form_einzelkarte : public CardPageForm {
    Q_OBJECT
public:
    explicit Form_einzelkarte(AppHost& host);

    // Loads the picture and the text; a file that cannot be read keeps what was shown before.
    // Returns whether the text was loaded.
    bool fill(const QString& picturePath, const QString& textPath);
    // Turns the whole text dark brown Times New Roman and closes it with the product footer.
    void applyPreset();
};
