#pragma once

#include "cardtableform.h"

class RichTextView;

// The three-card reading: past, present and future.
class Form_kartenlegen : public CardTableForm {
    Q_OBJECT
public:
    explicit Form_kartenlegen(AppHost& host);

    void load() override;
    RichTextView* pane() const { return m_text; }

private:
    RichTextView* m_text;
};
