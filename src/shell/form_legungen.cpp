/*
 * Shows the saved readings and a search across the readings, the diary and the content's texts.
 * The index given to setIndex supplies a corpus, and each of its updates rebuilds the reading list
 * and repeats a running search. Every change in the search field recomputes the terms. With terms,
 * the hit list replaces the reading list in the same box; without them, the readings return.
 * m_terms thus decides which list is live for the status text and for Down, Page Down and Return
 * in the field. Activating a row emits readingChosen or placeChosen.
 */
#include "shell/form_legungen.h"

#include "core/diaryentries.h"
#include "core/readinglist.h"
#include "core/searchindex.h"
#include "core/searchquery.h"
#include "core/textsearch.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"
#include "shell/hitdelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

// Hits beyond these are counted, not shown: nobody reads further, and the list stays quick.
constexpr int shownHits = 300;
constexpr int previewLength = 140;
// Both roles are stored on column 0 of each reading row: the file's path and whether it can be
// opened.
constexpr int pathRole = Qt::UserRole;
constexpr int readableRole = Qt::UserRole + 1;
// The list of readings and, while searching, the list of hits in its place.
const QRectF listBox(720, 840, 11370, 10020);
// The widths of the columns before the preview, which takes the rest.
constexpr double columnTwips[] = {1900, 3000, 900};

// The list's paper and ink, as the text panes of the reference views.
void dress(ChildForm& form, QWidget& list)
{
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, Style::houseCream);
    colours.setColor(QPalette::AlternateBase, QColor(224, 222, 186));
    colours.setColor(QPalette::Text, TextPresets::darkBrown);
    list.setPalette(colours);
    form.setControlFont(&list, Style::controlFont());
}

// The preview says when a file is unreadable and shows an ellipsis for a readable one the corpus
// has no document for.
QString preview(const SearchDocument* document, bool readable)
{
    if (!readable)
        return QStringLiteral("nicht lesbar");
    if (!document)
        return QStringLiteral("…");
    // Reading 280 characters before simplified() keeps the work bounded for long texts and leaves
    // room for collapsed whitespace; the result is then cut to 140 with an ellipsis.
    QString text = document->text.left(previewLength * 2).simplified();
    if (text.size() > previewLength)
        text = text.left(previewLength) + QStringLiteral("…");
    return text;
}

// Marks are taken in the order given, and one that starts before the previous mark ends is
// skipped, so no text is repeated: marks (2,3) and (4,2) in abcdefgh give ab, a red span cde, then
// fgh.
QString markedHtml(const TextSearch::Context& context)
{
    QString html;
    int at = 0;
    for (const TextRange& mark : context.marks) {
        if (mark.start < at)
            continue;
        html += context.line.mid(at, mark.start - at).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color:#c00000;font-weight:bold\">") +
                context.line.mid(mark.start, mark.length).toHtmlEscaped() + QStringLiteral("</span>");
        at = mark.start + mark.length;
    }
    return html + context.line.mid(at).toHtmlEscaped();
}

} // namespace

// Both lists take the same box, and only one is visible at a time; the hit list starts hidden.
Form_legungen::Form_legungen(AppHost& host)
    : ChildForm(host, 12810, 11460), m_searchText(new QLineEdit(this)), m_status(new QLabel(this)),
      m_readings(new QTreeWidget(this)), m_hits(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Meine Legungen"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tafel.png")));
    // The lists fill the window; no picture of frames for other controls shows behind them.
    setBackgroundColor(TextPresets::darkBrown);

    auto* label = new QLabel(QStringLiteral("Suchen:"), this);
    place(label, QRectF(720, 240, 900, 375));
    setControlFont(label, Style::controlFont());
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 220)"));
    label->setBuddy(m_searchText);

    m_searchText->setObjectName(QStringLiteral("suchtext"));
    place(m_searchText, QRectF(1620, 240, 5400, 375));
    setControlFont(m_searchText, Style::controlFont());
    m_searchText->setAccessibleName(QStringLiteral("Suchen in allen Texten"));
    m_searchText->setPlaceholderText(QStringLiteral("Wörter oder \"Wortgruppe\""));
    m_searchText->setClearButtonEnabled(true);
    // The filter lets the field hand Down, Page Down and Return to the visible list, as
    // eventFilter shows.
    m_searchText->installEventFilter(this);
    // Every edit searches again, and clearing the field brings the reading list back.
    connect(m_searchText, &QLineEdit::textChanged, this, &Form_legungen::search);

    m_status->setObjectName(QStringLiteral("Label_treffer"));
    place(m_status, QRectF(7200, 240, 4890, 375));
    setControlFont(m_status, Style::controlFont());
    m_status->setStyleSheet(QStringLiteral("color: rgb(255, 255, 220)"));

    m_readings->setObjectName(QStringLiteral("liste_legungen"));
    place(m_readings, listBox);
    m_readings->setAccessibleName(QStringLiteral("Meine Legungen"));
    m_readings->setHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Thema"), QStringLiteral("Legung"), QStringLiteral("Vorschau")});
    m_readings->setRootIsDecorated(false);
    m_readings->setUniformRowHeights(true);
    m_readings->setAlternatingRowColors(true);
    m_readings->header()->setStretchLastSection(true);
    // The widths depend on the zoom, so zoomChanged repeats this call.
    sizeColumns();
    dress(*this, *m_readings);
    connect(m_readings, &QTreeWidget::itemActivated, this, &Form_legungen::openReading);

    m_hits->setObjectName(QStringLiteral("liste_treffer"));
    place(m_hits, listBox);
    m_hits->setAccessibleName(QStringLiteral("Treffer"));
    m_hits->setUniformItemSizes(true);
    // The delegate draws the HTML role that search() sets; each item's plain text stays the title
    // and line.
    m_hits->setItemDelegate(new HitDelegate(m_hits));
    dress(*this, *m_hits);
    m_hits->hide();
    connect(m_hits, &QListWidget::itemActivated, this, &Form_legungen::openHit);
}

void Form_legungen::sizeColumns()
{
    // columnTwips has three entries, so the last, stretching preview column is never sized here.
    for (int column = 0; column < int(std::size(columnTwips)); ++column)
        m_readings->setColumnWidth(column, Twips::toPixels(columnTwips[column], zoom()));
}

void Form_legungen::zoomChanged()
{
    sizeColumns();
}

void Form_legungen::load()
{
    host().maximizeMainWindow();
    host().maximizeChild(this);
}

void Form_legungen::setIndex(SearchIndex& index)
{
    // Connecting to the same index again would run updated() twice on each update.
    if (m_index == &index)
        return;
    m_index = &index;
    connect(&index, &SearchIndex::updated, this, &Form_legungen::updated);
    // Fills the lists at once instead of waiting for the index's next update.
    updated();
}

void Form_legungen::focusSearch()
{
    m_searchText->setFocus(Qt::ShortcutFocusReason);
    m_searchText->selectAll();
}

void Form_legungen::updated()
{
    // The reading list is rebuilt even while hits hide it, so it is current when the field is
    // cleared.
    showReadings();
    if (!m_terms.isEmpty())
        search();
}

void Form_legungen::showReadings()
{
    // The current row is remembered by its path because clear() deletes the items; after the
    // rebuild the same reading is selected again.
    const QString current = m_readings->currentItem() ? m_readings->currentItem()->data(0, pathRole).toString()
                                                       : QString();
    m_readings->clear();
    // Without an index the list stays empty.
    if (!m_index)
        return;
    const std::shared_ptr<const SearchCorpus> corpus = m_index->corpus();
    // Until the texts have been read the list shows the readings by their names alone.
    const std::vector<ReadingList::Entry> entries =
        m_index->isLoaded() ? corpus->readings() : ReadingList::scan(host().content());
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(entries.size()));
    QTreeWidgetItem* chosen = nullptr;
    for (const ReadingList::Entry& entry : entries) {
        auto* row = new QTreeWidgetItem(
            {entry.saved.toString(QStringLiteral("dd.MM.yyyy  hh:mm")), entry.theme, entry.layout,
             preview(corpus->document(entry.path), entry.readable)});
        row->setData(0, pathRole, entry.path);
        row->setData(0, readableRole, entry.readable);
        row->setToolTip(1, entry.path);
        if (entry.path == current)
            chosen = row;
        rows.append(row);
    }
    m_readings->addTopLevelItems(rows);
    // When the remembered reading is gone the first row is chosen; an empty list gives a null item
    // and nothing is current.
    m_readings->setCurrentItem(chosen ? chosen : m_readings->topLevelItem(0));
    // While searching, the status line shows the hit count, so it is left alone here.
    if (m_terms.isEmpty())
        m_status->setText(rows.size() == 1 ? QStringLiteral("1 Legung") : QStringLiteral("%1 Legungen").arg(rows.size()));
}

const std::vector<SearchDocument>& Form_legungen::diaryEntries()
{
    // When the callback is unset or returns null, the cached entries are dropped and an empty list
    // is returned.
    const RichTextView* diary = m_openDiary ? m_openDiary() : nullptr;
    if (!diary) {
        m_diary.clear();
        m_diaryDocument = nullptr;
        return m_diary;
    }
    const QTextDocument* document = diary->document();
    // The split is kept per document and revision: repeated searches over an unchanged diary reuse
    // it, while another document or any edit splits it anew.
    if (document != m_diaryDocument || document->revision() != m_diaryRevision) {
        m_diary = DiaryEntries::split(diary->text());
        m_diaryDocument = document;
        m_diaryRevision = document->revision();
    }
    return m_diary;
}

void Form_legungen::search()
{
    m_terms = SearchQuery::terms(m_searchText->text());
    m_hits->clear();
    // m_hitPlaces stays parallel to the rows of m_hits, so row n opens m_hitPlaces[n].
    m_hitPlaces.clear();
    const bool searching = !m_terms.isEmpty();
    m_hits->setVisible(searching);
    m_readings->setVisible(!searching);
    if (!searching) {
        showReadings();
        return;
    }
    // Without an index an empty corpus is searched, so only diary entries can match.
    const std::shared_ptr<const SearchCorpus> corpus = m_index ? m_index->corpus() : std::make_shared<SearchCorpus>();
    // Readings first, newest first, then the diary, then the content's texts.
    std::vector<const SearchDocument*> documents;
    const std::vector<SearchDocument>& diary = diaryEntries();
    documents.reserve(corpus->files().size() + diary.size());
    // The loop treats the first readings().size() entries of files() as the readings and inserts
    // the diary just before the entry at that index.
    const std::size_t readings = corpus->readings().size();
    for (std::size_t i = 0; i < corpus->files().size(); ++i) {
        if (i == readings)
            for (const SearchDocument& entry : diary)
                documents.push_back(&entry);
        documents.push_back(corpus->files()[i].document.get());
    }
    // When no file follows the readings, the loop never reaches that index; with 4 files and 4
    // readings the diary is appended after all four.
    if (corpus->files().size() <= readings)
        for (const SearchDocument& entry : diary)
            documents.push_back(&entry);

    // At most shownHits hits come back, while result.total still counts them all.
    const TextSearch::Result result = TextSearch::search(documents, m_terms, shownHits);
    for (const TextSearch::Hit& hit : result.hits) {
        const QString title = hit.place.title();
        auto* item = new QListWidgetItem(title + QLatin1Char('\n') + hit.context.line, m_hits);
        item->setData(HitDelegate::html, QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b><br>") +
                                             markedHtml(hit.context));
        m_hitPlaces.push_back(hit.place);
    }
    // Selecting the first hit lets Return in the field open it; with no hits there is no row 0 and
    // nothing is current.
    m_hits->setCurrentRow(0);
    QString status = result.total == 1 ? QStringLiteral("1 Treffer") : QStringLiteral("%1 Treffer").arg(result.total);
    if (result.total > shownHits)
        status += QStringLiteral(", die ersten %1 gezeigt").arg(shownHits);
    // While the index is still reading, a search covers only the texts read so far, and the status
    // says so.
    if (m_index && m_index->isBusy())
        status += QStringLiteral(" (die Texte werden noch gelesen …)");
    m_status->setText(status);
}

void Form_legungen::openReading()
{
    const QTreeWidgetItem* row = m_readings->currentItem();
    // Activating an unreadable row does nothing.
    if (row && row->data(0, readableRole).toBool())
        emit readingChosen(row->data(0, pathRole).toString());
}

bool Form_legungen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The live list follows m_terms, the same test that search() uses to choose the visible
        // list.
        QWidget* list = m_terms.isEmpty() ? static_cast<QWidget*>(m_readings) : m_hits;
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            list->setFocus(Qt::TabFocusReason);
            // Returning true keeps the key away from the line edit.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_terms.isEmpty() ? openReading() : openHit();
            return true;
        }
    }
    // All other keys and events take the usual path.
    return ChildForm::eventFilter(watched, event);
}

void Form_legungen::openHit()
{
    const int row = m_hits->currentRow();
    // The range check also covers an empty list, where currentRow is -1.
    if (row >= 0 && row < int(m_hitPlaces.size()))
        emit placeChosen(m_hitPlaces[std::size_t(row)], m_terms);
}
