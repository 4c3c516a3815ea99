/*
 * Builds the daily-card window from twip-placed controls above a doodle surface that covers the
 * whole window. Each release on the framed drawing surface draws a card number from the release
 * point and a random term, writes it into the hidden field and drops the hints. The lily shows the
 * card for that number and closes the window. The diary panel shares the form, and its unsaved
 * text decides whether the window may close. Both surfaces share m_pen and follow the form's zoom.
 */
#include "daily/form_tageskarte.h"

#include "core/contentstore.h"
#include "core/dailynumber.h"
#include "core/randomsource.h"
#include "core/twips.h"
#include "daily/diarypanel.h"
#include "daily/doodlesurface.h"
#include "host/apphost.h"
#include "host/keyboardcontrols.h"
#include "richtext/textpresets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

Form_tageskarte::Form_tageskarte(AppHost& host)
    : ChildForm(host, 23610, 12750),
      // The window's own surface lies under every control; its lines show through the transparent labels.
      m_surface(new DoodleSurface(m_pen, QApplication::palette().color(QPalette::ButtonText), 1, this)),
      m_label1(new QLabel(this)), m_picture1(new DoodleSurface(m_pen, QColor(128, 0, 0), 2, this)),
      m_lily(new QPushButton(this)), m_textNum(new QLineEdit(QString::number(m_cardNumber), this)),
      m_diary(new DiaryPanel(*this, host))
{
    setWindowTitle(QStringLiteral("Tageskarte"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tageskarte.png")));
    setBackgroundPicture(QStringLiteral(":/backgrounds/tageskarte.jpg"));

    // The surface spans the whole window and is lowered below every control; resizeEvent keeps it
    // spanning the window.
    m_surface->setGeometry(rect());
    m_surface->lower();
    m_surface->setAccessibleName(QStringLiteral("Malgrund"));

    m_label1->setObjectName(QStringLiteral("Label1"));
    place(m_label1, QRectF(1320, 1200, 7215, 1095));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);
    setControlFont(m_label1, QFont(TextPresets::serifFont));

    m_picture1->setObjectName(QStringLiteral("Picture1"));
    place(m_picture1, QRectF(1680, 3120, 6405, 3735));
    m_picture1->setCursor(Qt::CrossCursor);
    m_picture1->setAccessibleName(QStringLiteral("Malfläche"));
    m_picture1->setAccessibleDescription(
        QStringLiteral("Mit gedrückter linker Maustaste oder mit den Pfeiltasten malen; beim Loslassen der "
                       "Maustaste oder mit der Eingabetaste wird die Tageskarte gezogen."));
    // Not by click, so that a mouse user never sees the focus frame.
    m_picture1->setFocusPolicy(Qt::TabFocus);
    connect(m_picture1, &DoodleSurface::released, this,
            [this](Qt::MouseButton, QPointF at) { drawCardNumber(at); });
    // A double click erases only the framed surface; the card number already drawn stays.
    connect(m_picture1, &DoodleSurface::doubleClicked, m_picture1, &DoodleSurface::clear);

    m_lily->setObjectName(QStringLiteral("Label_button"));
    place(m_lily, QRectF(9480, 3120, 2535, 2535));
    m_lily->setFlat(true);
    m_lily->setAccessibleName(QStringLiteral("Tageskarte öffnen"));
    // The hints ask for a doodle until drawCardNumber drops them after the first release.
    showDoodleHint(true);
    // Not by click, so that a mouse user never sees the focus frame on the picture.
    m_lily->setFocusPolicy(Qt::TabFocus);
    KeyboardControls::pressWithEnter(*m_lily);
    // With the keyboard's focus a light ring lies in the dark red field of the painted medallion,
    // round the lily; on the gold rim it would not show.
    m_lily->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"
                                         "QPushButton:focus { border: 4px solid rgb(255, 240, 200);"
                                         " border-radius: 62px; margin: 22px; }"));
    m_lily->setToolTip(QStringLiteral("Doppelklick öffnet Tageskarte"));
    const QPixmap lilyPointer(QStringLiteral(":/cursors/lilie.png"));
    m_lily->setCursor(lilyPointer.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(lilyPointer));
    connect(m_lily, &QPushButton::clicked, this, &Form_tageskarte::showDailyCard);

    m_textNum->setObjectName(QStringLiteral("Text_num"));
    place(m_textNum, QRectF(8880, 240, 735, 375));
    // The field is hidden; it only mirrors m_cardNumber.
    m_textNum->hide();
}

void Form_tageskarte::load()
{
    m_picture1->setBackColor(QColor(238, 231, 195));
    m_label1->setText(
        QStringLiteral("Malen Sie mit gedrückter linker Maustaste einige Sekunden fantasievoll auf der "
                       "goldgerahmten Fläche. Ein Klick auf die Lilie rechts öffnet Ihre Tageskarte."));
    QPalette palette = m_label1->palette();
    palette.setColor(QPalette::WindowText, QColor(231, 214, 183));
    m_label1->setPalette(palette);
    QFont font(TextPresets::serifFont);
    font.setPointSizeF(14);
    setControlFont(m_label1, font);
    // The main window is maximised before the child, and the diary loads last, once the window has
    // its size.
    host().maximizeMainWindow();
    host().maximizeChild(this);
    m_diary->load();
}

bool Form_tageskarte::mayClose()
{
    return UnsavedWork::mayLetGo(host().dialogs(), {m_diary});
}

void Form_tageskarte::drawCardNumber(QPointF release)
{
    const int r = DailyNumber::randomTerm(host().random().next());
    // The release point, in design pixels, is converted to twips before it enters the card number
    // together with the random term.
    m_cardNumber = DailyNumber::cardNumber(Twips::fromPixels(release.x()), Twips::fromPixels(release.y()), r);
    m_textNum->setText(QString::number(m_cardNumber));
    showDoodleHint(false);
}

void Form_tageskarte::showDoodleHint(bool beforeDrawing)
{
    // The lily shows card 1 until a doodle has drawn a card; both say so before.
    m_picture1->setToolTip(beforeDrawing ? QStringLiteral("Zuerst hier malen, dann auf die Lilie klicken") : QString());
    m_lily->setAccessibleDescription(
        beforeDrawing ? QStringLiteral("Zuerst auf der Malfläche malen; ohne Malen zeigt die Lilie immer Karte 1.")
                      : QStringLiteral("Zeigt die gezogene Tageskarte und schließt das Fenster."));
}

void Form_tageskarte::showDailyCard()
{
    // Only numbers from 1 to 36 show a card; with any other number the window still closes,
    // without showing a card.
    if (const int n = cardNumber(); n >= 1 && n <= 36)
        host().showCard(ContentStore::cardPicturePath(ImageSet::Large, n), ContentStore::dailyTextPath(n));
    host().closeChild(this);
}

void Form_tageskarte::zoomChanged()
{
    // Both surfaces take the form's factor, so their lines scale with the rest of the window.
    m_surface->setZoom(zoom());
    m_picture1->setZoom(zoom());
}

void Form_tageskarte::resizeEvent(QResizeEvent* event)
{
    // The background surface is resized before the base handler runs, so it follows the window's
    // new size.
    m_surface->setGeometry(rect());
    ChildForm::resizeEvent(event);
}
