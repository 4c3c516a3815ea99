#pragma once

#include "table/cardtableform.h"

class RichTextView;

// A reading window whose pane shows the instructions and, after each turn, the text of the card
// turned last: the three-card reading and the small cross.
class ReadingForm : public CardTableForm {
    Q_OBJECT
public:
    ReadingForm(AppHost& host, const TableGeometry& geometry, const QString& paneName, double paneHeightTwips);

    // Maximizes the main window, colours the pane, shuffles the deck.
    void load() override;
    RichTextView* pane() const { return m_text; }

private:
    RichTextView* m_text;
};
