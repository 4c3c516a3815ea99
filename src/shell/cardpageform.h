#pragma once

#include "host/childform.h"

class PictureBox;
class RichTextView;

// The surface of the card view and the combination view: a card's large picture in its frame on
// the left and a text pane beside it, on the design's background.
class CardPageForm : public ChildForm {
    Q_OBJECT
public:
    // The views' load step: their colours, then the main window and the view maximized.
    void load() override;

    PictureBox* picture() const { return m_picture; }
    RichTextView* pane() const { return m_text; }

protected:
    // design names the window's icon and background picture among the design assets.
    CardPageForm(AppHost& host, const QString& caption, const QString& design, const QString& pictureName,
                 const QString& paneName, const QRect& paneTwips);
    // Shows the card's picture; a file that cannot be read keeps the picture shown before, and
    // before any the empty frame.
    void showPicture(const QString& path);

private:
    PictureBox* m_picture;
    RichTextView* m_text;
};
