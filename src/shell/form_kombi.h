#pragma once

#include "shell/cardpageform.h"

class QLineEdit;
class QPushButton;

// The combination view: one card's large picture beside the page of its combination texts, with a
// search that marks every occurrence of a word in the page.
class Form_kombi : public CardPageForm {
    Q_OBJECT
public:
    explicit Form_kombi(AppHost& host);

    // Shows the picture (a file that cannot be read keeps the one shown before) and replaces the
    // whole text, earlier marks included, by the page in the pane's base font, dark brown, closed
    // by the footer block in Times New Roman 11 pt; the caret at the start.
    void fill(const QString& picturePath, const QString& page);
    // Marks every occurrence of the search text red and bold, leaves the caret where the last one
    // begins and reports the count.
    void search();

    QLineEdit* searchText() const { return m_searchText; }
    QPushButton* searchButton() const { return m_searchButton; }

private:
    QLineEdit* m_searchText;
    QPushButton* m_searchButton;
};
