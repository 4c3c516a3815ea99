#pragma once

#include "table/cardtableform.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class RichTextView;
class TableauNotebook;
struct TableauPattern;

// The grand tableau: the whole deck as small cards on the table, three patterns with their marks,
// the short text of the card turned last with the list of its 35 combinations, and the reading's
// notebook in the right-hand column.
class Form_tafel : public CardTableForm {
    Q_OBJECT
public:
    explicit Form_tafel(AppHost& host);

    void load() override;
    // What every opening from the menu shows, whatever pattern is chosen: the tableau's
    // instructions and the combination instructions.
    void showIntroduction();
    // What choosing the pattern's option button does (an index into TableauPattern::all()).
    void choosePattern(int index);
    // What choosing an entry of the combination list does.
    void chooseCombination(int index);

    RichTextView* shortTextPane() const { return m_tafeltext; }
    RichTextView* combinationPane() const { return m_kombitext; }
    QComboBox* combinationList() const { return m_kombiliste; }
    QRadioButton* patternOption(int index) const { return m_patterns[std::size_t(index)]; }
    QRadioButton* womanOption() const { return m_frau; }
    QRadioButton* manOption() const { return m_mann; }
    TableauNotebook& notebook() const { return *m_notebook; }

    // The card turned last; 0 before the first turn.
    int currentCard() const;
    // The file whose text the combination pane holds: the one it loaded last, unless the pane was
    // emptied since without a file taking its place.
    QString combinationFile() const { return m_combinationFile; }

    // The font of the window's buttons and option buttons.
    static QFont controlFont();

private:
    QString contentPath(const QString& relativePath) const;
    void showMarks(const TableauPattern& pattern);
    void showTurnedCard(int card);
    void showListText(const QString& text);
    void markQuerent(CardTile& tile) const;

    RichTextView* m_tafeltext;
    RichTextView* m_kombitext;
    QComboBox* m_kombiliste;
    QLineEdit* m_kapitel;
    QRadioButton* m_frau;
    QRadioButton* m_mann;
    std::array<QRadioButton*, 3> m_patterns{};
    QList<QWidget*> m_sevenMarks;
    QList<QWidget*> m_nineMarks;
    TableauNotebook* m_notebook;
    QString m_combinationFile;
};
