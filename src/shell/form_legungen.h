#pragma once

#include "host/childform.h"
#include "core/searchplace.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class RichTextView;
class SearchIndex;

// "Meine Legungen": every saved reading, newest first, with its date, theme and the start of its
// text; and above it the search through all texts, whose hits take the list's place while words
// stand in the search box. Enter or a double click opens a reading or a hit.
class Form_legungen : public ChildForm {
    Q_OBJECT
public:
    explicit Form_legungen(AppHost& host);

    void load() override;

    // The texts to list and search. The window shows what the index holds and follows its updates.
    void setIndex(SearchIndex& index);
    // Where the search finds the diary's pane while the diary is open (null while it is locked).
    void setDiary(std::function<const RichTextView*()> openDiary) { m_openDiary = std::move(openDiary); }
    // Puts the keyboard into the search box, its text selected.
    void focusSearch();
    // Fills the list again from the index.
    void showReadings();
    // The hits of the search box's text, in place of the list; the list again when it is empty.
    void search();

    QLineEdit* searchText() const { return m_searchText; }
    QTreeWidget* readingList() const { return m_readings; }
    QListWidget* hitList() const { return m_hits; }
    QLabel* status() const { return m_status; }

protected:
    void zoomChanged() override;
    // The arrow keys lead from the search box into the list below it.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void readingChosen(const QString& path);
    void placeChosen(const SearchPlace& place, const QStringList& terms);

private:
    void sizeColumns();
    void updated();
    void openReading();
    void openHit();
    const std::vector<SearchDocument>& diaryEntries();

    QLineEdit* m_searchText;
    QLabel* m_status;
    QTreeWidget* m_readings;
    QListWidget* m_hits;
    SearchIndex* m_index = nullptr;
    std::function<const RichTextView*()> m_openDiary;
    QStringList m_terms;
    std::vector<SearchPlace> m_hitPlaces;
    // The open diary split into entries, with the pane and the revision they were made from.
    std::vector<SearchDocument> m_diary;
    const void* m_diaryDocument = nullptr;
    int m_diaryRevision = -1;
};
