/*
 * Binds the notes pane to its buttons, the theme field, the checkbox that unlocks "Kombi
 * speichern", and a draft kept through the content store. The pane's modified flag is what counts
 * as unsaved notes. Each change while it is set schedules a draft write, and clearing it through
 * markKept (after load, guide, clear, save or open) removes the draft. Commands that replace the
 * whole text go through replaceUndoably so one Ctrl+Z takes them back, while inserts go in at the
 * caret through setSelRtf. openReading reads the file first, then asks about unsaved notes through
 * mayLetGo, then loads the pane and hands the same bytes to the form's openLayout.
 */
#include "table/tableaunotebook.h"

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/draft.h"
#include "core/notebookfiles.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/commandbutton.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "richtext/rtfwriter.h"
#include "table/form_tafel.h"
#include "table/tableaupane.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Written on its own line after an inserted short or combination text.
const QString marker = QStringLiteral("***Hier markieren und einfügen***");

// The notes' draft: their RTF, written a stretch of paragraphs at a time.
class RtfDraft : public DraftMaker {
public:
    explicit RtfDraft(const QTextDocument& notes) : m_writer(notes) {}
    // makeOn and take pass straight to the piece writer, which receives each call's nanosecond
    // budget.
    bool makeOn(qint64 nanoseconds) override { return m_writer.writeOn(nanoseconds); }
    std::optional<QByteArray> take() override { return m_writer.take(); }

private:
    Rtf::PieceWriter m_writer;
};

} // namespace

// Relative to the content store's root, in its backslash form.
const QString TableauNotebook::draftPath = QStringLiteral("\\entwuerfe\\notizbuch.rtf");

template <class Command>
QPushButton* TableauNotebook::addButton(const char* name, const QString& caption, const QRectF& place,
                                        Command command) {
    // Unlike the grid panel's buttons, these sit directly on the form rather than in a frame.
    QPushButton* button = addCommandButton(m_form, &m_form, name, caption, place);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

TableauNotebook::TableauNotebook(Form_tafel& form, AppHost& host)
    : QObject(&form), m_form(form), m_host(host), m_protokoll(new RichTextView(&form)),
      m_thema(new QLineEdit(&form)), m_check(new QCheckBox(&form)) {
    addButton("Com_haupttext", QStringLiteral("Haupttext einfügen"), QRectF(17880, 6360, 2775, 375),
              &TableauNotebook::insertShortText);
    addButton("Com_kombitext", QStringLiteral("Kombitext einfügen"), QRectF(21000, 6360, 2535, 375),
              &TableauNotebook::insertCombinationText);

    m_check->setObjectName(QStringLiteral("Check_kombi_speichern"));
    m_form.place(m_check, QRectF(18000, 6960, 210, 210));
    m_check->setAccessibleName(QStringLiteral("Kombitext speichern erlauben"));
    Style::setColors(m_check, {.back = Qt::black, .filled = false});
    m_check->setAutoFillBackground(true);
    m_saveCombination = addButton("Com_kombi_speichern", QStringLiteral("Kombi speichern"),
                                  QRectF(18480, 6840, 2175, 375), &TableauNotebook::saveCombinationText);
    Style::setColors(m_saveCombination, {.back = QColor(255, 128, 0), .filled = false});
    // Disabled, its caption is still readable on the orange.
    QPalette disabled = m_saveCombination->palette();
    disabled.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(185, 90, 10));
    m_saveCombination->setPalette(disabled);
    // Starts disabled to match the unchecked box; the toggled connection then keeps the two in
    // step.
    m_saveCombination->setEnabled(false);
    connect(m_check, &QCheckBox::toggled, m_saveCombination, &QPushButton::setEnabled);

    m_thema->setObjectName(QStringLiteral("thema"));
    m_form.place(m_thema, QRectF(23760, 1680, 4695, 375));
    m_thema->setAccessibleName(QStringLiteral("Thema"));
    m_thema->setText(QStringLiteral("Thema"));
    m_thema->setAlignment(Qt::AlignCenter);
    QFont themeFont(QStringLiteral("Arial"));
    themeFont.setPointSizeF(11.25);
    m_form.setControlFont(m_thema, themeFont);
    QPalette themeColors = m_thema->palette();
    themeColors.setColor(QPalette::Base, Qt::white);
    themeColors.setColor(QPalette::Text, Qt::black);
    m_thema->setPalette(themeColors);

    addButton("Command1", QStringLiteral("Editor löschen"), QRectF(25320, 2120, 1695, 375),
              &TableauNotebook::clear);

    m_protokoll->setObjectName(QStringLiteral("protokoll"));
    m_form.place(m_protokoll, QRectF(23760, 2520, 4695, 6855));
    m_protokoll->setPaneName(QStringLiteral("Notizbuch"));
    m_protokoll->setBaseFont(QStringLiteral("Arial"), 11); // for the plain template and what is typed into it
    m_protokoll->setText(QStringLiteral("Protokoll"));
    // The factory makes a fresh RtfDraft over the pane's current document each time the draft asks
    // for one.
    m_draft = new Draft(
        host.content(), draftPath,
        [this]() -> std::unique_ptr<DraftMaker> { return std::make_unique<RtfDraft>(*m_protokoll->document()); },
        this);
    connect(m_protokoll, &RichTextView::contentsChanged, this, [this] {
        // A change that leaves the pane unmodified schedules no draft.
        if (hasUnsavedText()) m_draft->schedule();
    });
    connect(m_protokoll, &RichTextView::modificationChanged, this, [this](bool modified) {
        // markKept removes the draft itself as well, since the flag may already be clear, and then
        // no change would be reported here.
        if (!modified) m_draft->remove();
    });

    QPushButton* date = addButton("Com_datum", QStringLiteral("Datum"), QRectF(23760, 9600, 1095, 375),
                                  &TableauNotebook::insertDate);
    date->setToolTip(QStringLiteral("Datum und Uhrzeit einfügen"));
    Style::setColors(date, {.back = QColor(255, 255, 192), .filled = false});
    addButton("Com_thema", QStringLiteral("Thema"), QRectF(24960, 9600, 1095, 375),
              &TableauNotebook::insertTheme)
        ->setToolTip(QStringLiteral("Thema einfügen"));
    addButton("Com_oeffnen", QStringLiteral("Öffnen"), QRectF(26160, 9600, 975, 375), &TableauNotebook::open);
    addButton("Com_speichern", QStringLiteral("Speichern"), QRectF(27240, 9600, 1215, 375),
              &TableauNotebook::save);
}

// Takes the pane as a parameter so it serves both m_protokoll directly and the pane that
// replaceUndoably hands over.
bool TableauNotebook::fillWithGuide(RichTextView& pane) const {
    return pane.loadFile(m_host.content().contentPath(QStringLiteral("\\texte\\anleitung-editor.rtf")),
                         TableauPane::style());
}

void TableauNotebook::load() {
    // A guide that fails to load still leaves the notebook counted as kept.
    fillWithGuide(*m_protokoll);
    markKept();
}

void TableauNotebook::showGuide() {
    // A guide that cannot be read leaves the notes in place.
    if (m_protokoll->replaceUndoably([this](RichTextView& pane) { return fillWithGuide(pane); }))
        markKept();
}

void TableauNotebook::markKept() {
    m_protokoll->setModified(false);
    m_draft->remove();
}

void TableauNotebook::restoreDraft() {
    const QString path = m_draft->path();
    // When the draft cannot be loaded, replaceUndoably reports false and the notes stay as they
    // were.
    if (!m_protokoll->replaceUndoably([&](RichTextView& pane) { return pane.loadFile(path); })) return;
    // The restored text counts as unsaved. The draft is adopted and scheduled so that it is
    // written again from the pane.
    m_protokoll->setModified(true);
    m_draft->adopt();
    m_draft->schedule();
}

bool TableauNotebook::hasUnsavedText() const {
    return m_protokoll->isModified();
}

QString TableauNotebook::unsavedName() const {
    return QStringLiteral("die Notizen der Großen Tafel");
}

void TableauNotebook::discardUnsaved() {
    markKept();
}

void TableauNotebook::insert(const QString& text) {
    m_protokoll->setSelRtf(text);
}

void TableauNotebook::insertDate() {
    insert(ContentStore::dateTimeStamp() + QStringLiteral("\r\n"));
}

void TableauNotebook::insertTheme() {
    insert(m_thema->text() + QStringLiteral("\r\n"));
}

void TableauNotebook::insertShortText() {
    // The short text, a blank line, then the marker on its own line, leaving a place to mark and
    // paste into.
    insert(m_form.shortTextPane()->text() + QStringLiteral("\r\n\r\n") + marker + QStringLiteral("\r\n"));
}

void TableauNotebook::insertCombinationText() {
    insert(m_form.combinationPane()->text() + QStringLiteral("\r\n\r\nAnmerkung: \r\n\r\n") + marker +
           QStringLiteral("\r\n"));
}

void TableauNotebook::clear() {
    // A template that cannot be read leaves the notebook empty.
    m_protokoll->replaceUndoably([this](RichTextView& pane) {
        // The loader's result is ignored and true returned, so the replacement goes ahead even
        // with an empty pane.
        pane.loadFile(m_host.content().contentPath(QStringLiteral("\\texte\\vorlage-legung.txt")));
        return true;
    });
    // The fresh template is not counted as unsaved notes.
    markKept();
}

bool TableauNotebook::save() {
    // The pane's RTF goes through the form's withLayout before saving, along with the theme text.
    // On false nothing is marked kept, so the notes stay unsaved and their draft remains.
    if (!NotebookFiles::saveReading(m_host.content(), m_host.dialogs(), m_thema->text(),
                                    m_form.withLayout(m_protokoll->textRtf())))
        return false;
    markKept();
    return true;
}

void TableauNotebook::open() {
    Dialogs& dialogs = m_host.dialogs();
    const Dialogs::FileChoice choice = dialogs.openFile(
        m_host.content().readingsFolder(), QStringLiteral("*legung*.rtf"));
    // Cancelling is silent, a chosen file is opened, and any other outcome shows the dialog's
    // error text.
    if (choice.outcome == Dialogs::FileChoice::Outcome::Cancelled) return;
    if (choice.outcome == Dialogs::FileChoice::Outcome::Chosen) {
        openReading(choice.path);
        return;
    }
    dialogs.inform(QStringLiteral("Fehler!"), choice.error, Dialogs::Icon::Error);
}

bool TableauNotebook::openReading(const QString& path) {
    Dialogs& dialogs = m_host.dialogs();
    // A reading that cannot be read is reported before anything is asked about the notes; one too
    // large to show is not read at all, the pane refuses it with its own message.
    const qint64 size = QFileInfo(path).size();
    const bool tooLarge = size > RichTextView::maxFileBytes;
    // An oversized file skips the read and passes an empty byte array on, so refusesSize reports
    // it after the question about the notes.
    const ReadResult<QByteArray> reading = tooLarge ? QByteArray() : ContentStore::readAllBytes(path);
    if (!reading) {
        dialogs.inform(QStringLiteral("Fehler!"),
                       QStringLiteral("Die Datei %1 kann nicht geöffnet werden.\r\n%2").arg(path, reading.reason()),
                       Dialogs::Icon::Error);
        return false;
    }
    // Asked only once the file has been read, so a reading that fails never costs the user the
    // notes.
    if (!mayLetGo(dialogs, {this})) return false;
    if (m_protokoll->refusesSize(path, size)) return false;
    {
        // The notes stay until a reading has taken their place.
        RichTextView::Batch batch(*m_protokoll);
        m_protokoll->load(path, *reading, TableauPane::style());
    }
    // The form receives the same bytes the pane loaded, and only after the pane holds them.
    m_form.openLayout(path, *reading);
    markKept();
    return true;
}

void TableauNotebook::saveCombinationText() {
    // The form learns the file's name only when something was written.
    if (const std::optional<QString> written =
            NotebookFiles::saveCombinationText(m_host.content(), m_host.dialogs(), m_form.combinationFile(),
                                               m_form.combinationPane()->text(), m_form.combinationFileState()))
        m_form.setCombinationFile(*written);
}
