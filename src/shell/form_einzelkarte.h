#pragma once

#include "childform.h"

class PictureBox;
class RichTextView;

// The card view: one card's large picture beside a formatted text.
class Form_einzelkarte : public ChildForm {
    Q_OBJECT
public:
    explicit Form_einzelkarte(AppHost& host);

    void load() override;
    // Loads the picture and the text; a file that cannot be read keeps what was shown before.
    // Returns whether the text was loaded.
    bool fill(const QString& picturePath, const QString& textPath);
    // Turns the whole text dark brown Times New Roman and closes it with the product footer.
    void applyPreset();

    PictureBox* picture() const { return m_picture; }
    RichTextView* pane() const { return m_text; }

private:
    PictureBox* m_picture;
    RichTextView* m_text;
};
