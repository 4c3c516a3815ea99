#pragma once

#include "core/doodlecanvas.h"
#include "host/childform.h"

class DiaryPanel;
class DoodleSurface;
class QLabel;
class QLineEdit;
class QPushButton;

// The daily card and the diary in one window. On the left the user paints in the gold frame; every
// release of a button pressed there draws the card of the day, and a click on the lily shows it in
// the card view and closes the window. On the right lies the diary.
class Form_tageskarte : public ChildForm {
    Q_OBJECT
public:
    explicit Form_tageskarte(AppHost& host);

    void load() override;
    // Unsaved diary text is asked about first.
    bool mayClose() override;

    // The card a click on the lily shows: 1 when the window is created, then the card drawn at the
    // last release on the drawing surface.
    int cardNumber() const { return m_cardNumber; }
    void showDailyCard();

    DoodleSurface* drawingSurface() const { return m_picture1; }
    DoodleSurface* windowSurface() const { return m_surface; }
    QLabel* instructions() const { return m_label1; }
    QPushButton* lily() const { return m_lily; }
    DiaryPanel* diary() const { return m_diary; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void zoomChanged() override;

private:
    void drawCardNumber(QPointF release);
    // Whether the surface's tip and the lily's description ask for a doodle first.
    void showDoodleHint(bool beforeDrawing);

    DoodleCanvas::Pen m_pen;
    int m_cardNumber = 1;
    DoodleSurface* m_surface;
    QLabel* m_label1;
    DoodleSurface* m_picture1;
    QPushButton* m_lily;
    QLineEdit* m_textNum; // shows m_cardNumber
    DiaryPanel* m_diary;
};
