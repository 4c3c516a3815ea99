#include "table/tableaunotebook.h"

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/notebookfiles.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/keyboardcontrols.h"
#include "richtext/richtextview.h"
#include "table/form_tafel.h"
#include "table/tableaupane.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString marker = QStringLiteral("***Hier markieren und einfügen***");

void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

} // namespace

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
    setBackground(m_check, Qt::black);
    m_check->setAutoFillBackground(true);
    m_saveCombination = addButton("Com_kombi_speichern", QStringLiteral("Kombi speichern"),
                                  QRectF(18480, 6840, 2175, 375), &TableauNotebook::saveCombinationText);
    setBackground(m_saveCombination, QColor(255, 128, 0));
    // Disabled, its caption is still readable on the orange.
    QPalette disabled = m_saveCombination->palette();
    disabled.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(185, 90, 10));
    m_saveCombination->setPalette(disabled);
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

    QPushButton* date = addButton("Com_datum", QStringLiteral("Datum"), QRectF(23760, 9600, 1095, 375),
                                  &TableauNotebook::insertDate);
    date->setToolTip(QStringLiteral("Datum und Uhrzeit einfügen"));
    setBackground(date, QColor(255, 255, 192));
    addButton("Com_thema", QStringLiteral("Thema"), QRectF(24960, 9600, 1095, 375),
              &TableauNotebook::insertTheme)
        ->setToolTip(QStringLiteral("Thema einfügen"));
    addButton("Com_oeffnen", QStringLiteral("Öffnen"), QRectF(26160, 9600, 975, 375), &TableauNotebook::open);
    addButton("Com_speichern", QStringLiteral("Speichern"), QRectF(27240, 9600, 1215, 375),
              &TableauNotebook::save);
}

QPushButton* TableauNotebook::addButton(const char* name, const QString& caption, const QRectF& place,
                                        void (TableauNotebook::*command)()) {
    auto* button = new QPushButton(caption, &m_form);
    button->setObjectName(QLatin1String(name));
    m_form.place(button, place);
    m_form.setControlFont(button, Form_tafel::controlFont());
    KeyboardControls::pressWithEnter(*button);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void TableauNotebook::showGuide() {
    RichTextView::Batch batch(*m_protokoll);
    m_protokoll->loadFile(m_host.content().contentPath(QStringLiteral("\\texte\\anleitung-editor.rtf")));
    TableauPane::applyPreset(*m_protokoll);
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
    insert(m_form.shortTextPane()->text() + QStringLiteral("\r\n\r\n") + marker + QStringLiteral("\r\n"));
}

void TableauNotebook::insertCombinationText() {
    insert(m_form.combinationPane()->text() + QStringLiteral("\r\n\r\nAnmerkung: \r\n\r\n") + marker +
           QStringLiteral("\r\n"));
}

void TableauNotebook::clear() {
    m_protokoll->setText(QString());
    m_protokoll->loadFile(m_host.content().contentPath(QStringLiteral("\\texte\\vorlage-legung.txt")));
}

void TableauNotebook::save() {
    NotebookFiles::saveReading(m_host.content(), m_host.dialogs(), m_thema->text(), m_protokoll->textRtf());
}

void TableauNotebook::open() {
    Dialogs& dialogs = m_host.dialogs();
    const Dialogs::FileChoice choice = dialogs.openFile(
        m_host.content().readingsFolder(), QStringLiteral("*legung*.rtf"));
    if (choice.outcome == Dialogs::FileChoice::Outcome::Cancelled) return;
    QString error = choice.error;
    if (choice.outcome == Dialogs::FileChoice::Outcome::Chosen) {
        // The notes stay until a reading has taken their place.
        RichTextView::Batch batch(*m_protokoll);
        if (m_protokoll->loadFile(choice.path)) {
            TableauPane::applyPreset(*m_protokoll);
            return;
        }
        QFile file(choice.path);
        error = QStringLiteral("Die Datei %1 kann nicht geöffnet werden.").arg(choice.path);
        if (!file.open(QIODevice::ReadOnly)) error += QStringLiteral("\r\n") + file.errorString();
    }
    dialogs.inform(QStringLiteral("Fehler!"), error, Dialogs::Icon::Error);
}

void TableauNotebook::saveCombinationText() {
    NotebookFiles::saveCombinationText(m_host.content(), m_host.dialogs(), m_form.combinationFile(),
                                       m_form.combinationPane()->text());
}
