#pragma once

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/zoom.h"
#include "host/apphost.h"
#include "host/webopener.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class ChildForm;

class Form_einzelkarte;
class Form_intro;
class Form_kartenlegen;
class Form_kleineskreuz;
class Form_tageskarte;
class Form_tafel;
class Form_kombi;
class QMdiArea;
class QMdiSubWindow;


// The main window: the menu bar and the area that holds every other window.
// Each child window exists at most once; the first command that touches it creates it and runs
// its load step, and after it was closed the next touch creates it anew.
class MDIForm1 : public QMainWindow, public AppHost {
    Q_OBJECT
public:
    // Without dialogs or web opener the window uses Qt's message boxes and the desktop's browser.
    explicit MDIForm1(ContentStore content, std::unique_ptr<Dialogs> dialogs = nullptr,
                      std::unique_ptr<WebOpener> web = nullptr);
    ~MDIForm1() override;

    // Shows the main window at its start size, centred, with the welcome window maximized inside.
    // Notes a former run left unsaved are offered back then.
    void start();

    // The shared opening rule: outer size of the main window in twips when it is not maximized,
    // then the child maximized and focused.
    void openWindow(QWidget* form, int heightTwips, int widthTwips);

    void showCardNumber(int n);
    // The combination view of card n: its large picture beside the page of its combination texts.
    void showCombinations(int n);
    void showAboutQuintara();
    void showAboutAuthors();
    void donate();
    void askExit();

    // Ctrl++ and Ctrl+-: every window one step larger or smaller than the active one is now;
    // Ctrl+0: every window fits its room again.
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    const ZoomChoice& zoomChoice() const { return m_zoom; }
    void setZoomChoice(const ZoomChoice& choice);

    // AppHost
    const ContentStore& content() const override { return m_content; }
    Dialogs& dialogs() override { return *m_dialogs; }
    void maximizeMainWindow() override;
    void maximizeChild(QWidget* form) override;
    void closeChild(QWidget* form) override;
    void showCard(const QString& picturePath, const QString& textPath) override;
    void openDailyCard() override;
    void openThreeCards() override;
    void openSmallCross();
    void openTableau();

    QMdiArea* area() const { return m_area; }
    // The child windows as they exist now (null when closed or never opened).
    Form_intro* introForm() const;
    Form_einzelkarte* cardViewForm() const;
    Form_kartenlegen* threeCardsForm() const;
    Form_kleineskreuz* smallCrossForm() const;
    Form_tageskarte* dailyCardForm() const;
    Form_tafel* tableauForm() const;
    Form_kombi* combinationForm() const;
    static QMdiSubWindow* subWindowOf(const QWidget* form);

protected:
    void moveEvent(QMoveEvent* event) override;
    // Unsaved notes and diary text are asked about first.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The draft of the notebook a former run left: restored into the grand tableau, or removed.
    void offerNotebookDraft();
    QMdiSubWindow* addChild(ChildForm* form);
    double activeZoom() const;
    void applyZoom();
    // Start and opening sizes never larger than the screen's free area, frame included.
    QSize fitToScreen(QSize outer) const;
    void centreOnScreen();
    template <class Form> Form* touch(QPointer<QMdiSubWindow>& slot);

    ContentStore m_content;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<WebOpener> m_web;
    QMdiArea* m_area;
    ZoomChoice m_zoom;
    bool m_centreByFrame = false; // until the window manager has framed the started window
    QPointer<QMdiSubWindow> m_intro;
    QPointer<QMdiSubWindow> m_cardView;
    QPointer<QMdiSubWindow> m_threeCards;
    QPointer<QMdiSubWindow> m_smallCross;
    QPointer<QMdiSubWindow> m_dailyCard;
    QPointer<QMdiSubWindow> m_tableau;
    QPointer<QMdiSubWindow> m_combinations;
};
