#pragma once

#include "core/filestate.h"
#include "table/cardtableform.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class RichTextView;
class TableauGridPanel;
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
    // Unsaved notes are asked about first.
    bool mayClose() override;
    // What every opening from the menu shows, whatever pattern is chosen: the tableau's
    // instructions and the combination instructions.
    void showIntroduction();
    // What choosing the pattern's option button does (an index into TableauPattern::all()). With
    // unsaved notes the user is asked first; kept, they keep the former pattern chosen.
    void choosePattern(int index);
    // What choosing an entry of the combination list does.
    void chooseCombination(int index);
    // The text of the pair (card, partner) in the combination pane, as choosing it from the list shows it.
    void showPair(int card, int partner);
    // "Als Person wählen": the card is read as the querent's from now on.
    void chooseQuerent(int card);
    // The reading file's RTF with the dealt tableau kept in it, when the cards are dealt.
    QByteArray withLayout(const QByteArray& rtf) const;
    // Lays out the cards as the bytes of the reading file at path keep them; a file that keeps no
    // layout leaves them.
    void openLayout(const QString& path, const QByteArray& reading);

    RichTextView* shortTextPane() const { return m_tafeltext; }
    RichTextView* combinationPane() const { return m_kombitext; }
    QComboBox* combinationList() const { return m_kombiliste; }
    QRadioButton* patternOption(int index) const { return m_patterns[std::size_t(index)]; }
    QRadioButton* womanOption() const { return m_frau; }
    QRadioButton* manOption() const { return m_mann; }
    TableauNotebook& notebook() const { return *m_notebook; }
    TableauGridPanel& grid() const { return *m_grid; }

    // The card turned last; 0 before the first turn.
    int currentCard() const { return m_currentCard; }
    // The file whose text the combination pane holds: the one it loaded last, unless the pane was
    // emptied since without a file taking its place.
    QString combinationFile() const { return m_combinationFile; }
    // What that file was like when the pane loaded it.
    const FileState& combinationFileState() const { return m_combinationState; }
    // After the pane's text was written to path, which it holds from then on.
    void setCombinationFile(const QString& path);

protected:
    bool dropOnPlace(TileWidget& tile, QPoint pointer) override;
    bool layOnPlace(int card, QPointF at) override;

private:
    void addBandMarks();
    void addPlaceMarks();
    void setUpPanes();
    void addChoices();
    void addQuerentMenus();
    QString contentPath(const QString& relativePath) const;
    void showMarks(const TableauPattern& pattern);
    void showTurnedCard(int card);
    void showListText(const QString& text);
    void markQuerent(CardTile& tile) const;

    RichTextView* m_tafeltext;
    RichTextView* m_kombitext;
    QComboBox* m_kombiliste;
    QLineEdit* m_kapitel; // shows m_currentCard once a card is turned
    int m_currentCard = 0;
    QRadioButton* m_frau;
    QRadioButton* m_mann;
    std::array<QRadioButton*, 3> m_patterns{};
    QList<QWidget*> m_sevenMarks;
    QList<QWidget*> m_nineMarks;
    TableauNotebook* m_notebook;
    TableauGridPanel* m_grid;
    QButtonGroup* m_patternGroup;
    int m_pattern = 0; // the chosen one
    QString m_combinationFile;
    FileState m_combinationState;
};
