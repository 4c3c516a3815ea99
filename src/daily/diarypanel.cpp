/*
 * Builds the diary half of the daily-card window and keeps it locked until the password box
 * matches the stored password. On a match, loadDiary replaces the notice with the stored diary and
 * switches the state to Open, and only then may save write. load and open both apply the text and
 * its colouring inside one Batch. Afterwards they set the modified flag themselves, so the
 * colouring never counts as an edit. A Draft follows unsaved text: it is scheduled on every change
 * while hasUnsavedText holds, removed when the pane stops being modified, and offered back by
 * offerDraft after a successful load.
 */
#include "daily/diarypanel.h"

#include "core/contentlog.h"
#include "core/contentstore.h"
#include "core/cp1252.h"
#include "core/dialogs.h"
#include "core/diaryfiles.h"
#include "core/draft.h"
#include "core/product.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/childform.h"
#include "host/platebutton.h"
#include "host/style.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor ink{17, 34, 117};
const QColor paper{232, 232, 199};
constexpr double fontSize = 15;

QFont buttonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setItalic(true);
    return font;
}

} // namespace

const QString DiaryPanel::draftPath = QStringLiteral("\\entwuerfe\\tagebuch.txt");

template <class Action>
QPushButton* DiaryPanel::addButton(const char* name, const QString& caption, int left, int width, Action action)
{
    auto* button = new QPushButton(caption, &m_form);
    button->setObjectName(QLatin1String(name));
    // All four buttons share one row of the twip layout, with top 9480 and height 375; only the
    // left edge and the width differ.
    m_form.place(button, QRectF(left, 9480, width, 375));
    m_form.setControlFont(button, buttonFont());
    PlateButton::dress(*button, QStringLiteral(":/buttons/knopf-klein.png"));
    // action is a DiaryPanel member pointer, and this is the context object, so the connection
    // ends when the panel is destroyed.
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

DiaryPanel::DiaryPanel(ChildForm& form, AppHost& host)
    : QObject(&form), m_form(form), m_host(host), m_pane(new RichTextView(&form, PaneEditor::Kind::OneStyle)),
      m_password(new QLineEdit(&form))
{
    m_pane->setObjectName(QStringLiteral("tagebuch"));
    m_pane->setPaneName(QStringLiteral("Tagebuch"));
    m_form.place(m_pane, QRectF(13800, 1680, 6495, 7095));
    m_pane->setBaseFont(TextPresets::serifFont, fontSize);
    m_pane->setText(QStringLiteral("Kein Zugriff ohne Passwort"));

    addButton("Com_oeffnen", QStringLiteral("Öffnen"), 13920, 1575, &DiaryPanel::open);
    addButton("Com_speichern", QStringLiteral("Speichern"), 15600, 1575, &DiaryPanel::save);
    addButton("Com_datum", QStringLiteral("Datum/Uhrzeit"), 17280, 1815, &DiaryPanel::insertStamp);
    addButton("Com_schliessen", QStringLiteral("Schließen"), 19200, 1215, &DiaryPanel::close);

    m_password->setObjectName(QStringLiteral("zugang"));
    m_password->setAccessibleName(QStringLiteral("Passwort"));
    m_form.place(m_password, QRectF(13920, 9960, 1575, 375));
    m_password->setEchoMode(QLineEdit::Password);
    m_form.setControlFont(m_password, buttonFont());
    m_password->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: rgb(192, 192, 192);"
                       " border: 1px solid rgb(120, 80, 40); lineedit-password-character: 42; }")
            .arg(Style::houseRed.name()));
    // The box starts filled in, so load opens the diary without asking whenever the stored
    // password matches this preset text.
    m_password->setText(QStringLiteral("lichtbar"));
    connect(m_password, &QLineEdit::returnPressed, this, &DiaryPanel::open);

    // The draft gets its text through this lambda as UTF-8, which is why offerDraft decodes a
    // restored draft with fromUtf8.
    m_draft = new Draft(host.content(), draftPath, [this] { return m_pane->text().toUtf8(); }, this);
    connect(m_pane, &RichTextView::contentsChanged, this, [this] {
        // Edits only schedule a draft while the diary is Open, so text typed over the locked
        // notice never becomes a draft.
        if (hasUnsavedText())
            m_draft->schedule();
    });
    connect(m_pane, &RichTextView::modificationChanged, this, [this](bool modified) {
        // When the pane reports it is no longer modified, as after save, load or discardUnsaved,
        // the draft no longer holds anything unsaved and is removed.
        if (!modified)
            m_draft->remove();
    });
}

void DiaryPanel::load()
{
    bool loaded = false;
    {
        // The block scope ends the Batch before setModified(false) below, so the text and its
        // colouring are applied together first.
        RichTextView::Batch batch(*m_pane);
        RichTextView::Style style;
        style.characters.setForeground(ink);
        style.characters.setFontFamilies({TextPresets::serifFont});
        style.characters.setFontPointSize(fontSize);
        // With a wrong password loadDiary is never called, so the state stays Locked and the pane
        // keeps what it had.
        if (DiaryFiles::matches(DiaryFiles::storedPassword(m_host.content()), m_password->text()))
            loaded = loadDiary(style);
        if (loaded) {
            paintPaper();
        } else {
            // When nothing was loaded, the existing text is coloured from the caret to the end,
            // and the selection gets the diary's serif font and size.
            colourFromCaret();
            m_pane->setSelFontName(TextPresets::serifFont);
            m_pane->setSelFontSize(fontSize);
        }
        m_pane->setSelStart(0);
    }
    // The flag is cleared whether or not the diary loaded, because everything load did is styling,
    // not an edit of the user's.
    m_pane->setModified(false);
    if (loaded)
        offerDraft();
}

void DiaryPanel::open()
{
    bool loaded = false;
    const bool right = DiaryFiles::matches(DiaryFiles::storedPassword(m_host.content()), m_password->text());
    // Only the right password replaces the pane's text, so only then are this panel's unsaved
    // edits asked about; declining leaves everything as it is.
    if (right && !mayLetGo(m_host.dialogs(), {this}))
        return;
    m_host.dialogs().inform(Product::appTitle,
                            right ? QStringLiteral("Passwort ist richtig. Tagebuch wird geöffnet.")
                                  : QStringLiteral("Falsches Passwort"),
                            Dialogs::Icon::None);
    bool edited = false;
    {
        // The diary and its colour are laid out as one.
        RichTextView::Batch batch(*m_pane);
        RichTextView::Style style;
        style.characters.setForeground(ink);
        if (right)
            loaded = loadDiary(style);
        // A diary goes in already in its ink; after a wrong password this colours from the caret
        // to the end. Colouring is no edit of the user's.
        edited = m_pane->isModified() && !loaded;
        if (loaded)
            paintPaper();
        else
            colourFromCaret();
        m_pane->setSelStart(0);
    }
    m_pane->setModified(edited);
    if (loaded)
        offerDraft();
}

void DiaryPanel::offerDraft()
{
    // Only a draft that a former run left is offered; otherwise the freshly loaded diary stays as
    // it is.
    if (!m_draft->isLeftover())
        return;
    if (!m_host.dialogs().ask(QStringLiteral("Abfrage"),
                              QStringLiteral("Ihr Tagebuch wurde beim letzten Mal nicht gespeichert. "
                                             "Ein Entwurf ist erhalten.\r\nWiederherstellen?"))) {
        // Answering no deletes the leftover, so it is not offered again on the next open.
        m_draft->removeLeftover();
        return;
    }
    const ReadResult<QByteArray> kept = m_draft->read();
    // A draft that cannot be read is only logged; the loaded diary stays shown and unmodified.
    if (!kept) {
        qCDebug(contentLog).noquote() << "Draft not restored:" << m_draft->path() << "-" << kept.reason();
        return;
    }
    m_pane->setText(QString::fromUtf8(*kept));
    colourFromCaret();
    m_pane->setSelStart(0);
    // The restored text counts as unsaved, so saving, closing and hasUnsavedText treat it like the
    // user's own edits.
    m_pane->setModified(true);
    m_draft->adopt();
    m_draft->schedule();
}

void DiaryPanel::colourFromCaret()
{
    // The length is that of the whole text, so a selection starting at the caret reaches the end.
    m_pane->setSelLength(m_pane->textLength());
    m_pane->setSelColor(ink);
    paintPaper();
}

void DiaryPanel::paintPaper()
{
    m_pane->setBackColor(paper);
    // Text typed where no colour was set, after a new line at the end say, takes the ink too.
    m_pane->setTextColor(ink);
}

bool DiaryPanel::loadDiary(const PaneFill::Style& style)
{
    const QString path = m_host.content().contentPath(DiaryFiles::diaryPath);
    const QFileInfo file(path);
    if (!file.exists()) {
        // With no diary file yet, the pane gets one empty line in the diary's style, and m_stored
        // records that path's state so that a later save can compare against it.
        m_pane->setText({{QString(), {}}}, style);
        m_stored = FileState::of(path);
    } else {
        // A file the pane judges too large is rejected before it is read; the pane and the Locked
        // state stay unchanged.
        if (m_pane->refusesSize(path, file.size()))
            return false;
        // Read, decoded and let go of where the pane builds its text, a long diary on another thread.
        // Plain text always, whatever it begins with; the state from the bytes read, not read again.
        std::optional<FileState> read;
        // The reader may run on another thread, so it captures path by value; read is captured by
        // reference and is taken below only when readText reports the text shown.
        const bool shown = m_pane->readText(
            file.size(),
            [path, &read]() -> std::optional<QString> {
                const ReadResult<QByteArray> stored = ContentStore::readAllBytes(path);
                if (!stored) {
                    qCDebug(contentLog).noquote() << "Diary not opened:" << path << "-" << stored.reason();
                    return std::nullopt;
                }
                // The state comes from the bytes actually read, so m_stored describes exactly what
                // the pane shows even if the file changes later.
                read = FileState::of(path, *stored);
                return DiaryFiles::paneText(Cp1252::decodeLines(*stored));
            },
            style);
        if (!shown)
            return false;
        m_stored = *read;
    }
    // Only a successful load reaches this line; nothing in this class ever sets the state back to
    // Locked.
    m_state = State::Open;
    return true;
}

bool DiaryPanel::save()
{
    // A locked pane holds only the notice or text typed over it, so saving is refused and the
    // stored diary is never overwritten by it.
    if (m_state == State::Locked) {
        m_host.dialogs().inform(Product::appTitle,
                                QStringLiteral("Das Tagebuch ist nicht geöffnet und wurde nicht gespeichert. "
                                               "Öffnen Sie es zuerst mit Ihrem Passwort."),
                                Dialogs::Icon::None);
        return false;
    }
    std::optional<FileState> saved;
    // The check is built from m_stored so that saveDiary can tell whether the file changed since
    // it was last loaded or saved.
    const std::function<bool()> changed = DiaryFiles::changeCheck(m_host.content(), m_stored);
    // The bytes exist only inside the callback; if saveDiary writes nothing, saved stays empty and
    // save returns false.
    m_pane->useTextFileBytes([&](QByteArrayView bytes) {
        saved = DiaryFiles::saveDiary(m_host.content(), m_host.dialogs(), bytes, changed);
    });
    if (!saved)
        return false;
    m_stored = *saved;
    // Clearing the flag also removes the draft, through the modificationChanged connection made in
    // the constructor.
    m_pane->setModified(false);
    return true;
}

bool DiaryPanel::hasUnsavedText() const
{
    return m_state == State::Open && m_pane->isModified();
}

QString DiaryPanel::unsavedName() const
{
    return QStringLiteral("Ihr Tagebuch");
}

void DiaryPanel::discardUnsaved()
{
    // Only the flag is cleared; the text stays in the pane, and the draft goes with the flag.
    m_pane->setModified(false);
}

void DiaryPanel::insertStamp()
{
    m_pane->setSelText(ContentStore::dateTimeStamp());
    m_pane->setFocus();
}

void DiaryPanel::close()
{
    // Unsaved edits go through the shared save-or-discard question; with none, a plain yes/no
    // confirmation is asked instead.
    if (hasUnsavedText()) {
        if (!mayLetGo(m_host.dialogs(), {this}))
            return;
    } else if (!m_host.dialogs().ask(QStringLiteral("Abfrage"),
                                     QStringLiteral("Tagebuch schließen? Alles gespeichert?"))) {
        return;
    }
    m_host.closeChild(&m_form);
    // After this window is closed, the host is asked to open its three-card view.
    m_host.openThreeCards();
}
