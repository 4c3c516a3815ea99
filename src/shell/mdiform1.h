#pragma once

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/randomsource.h"
#include "core/zoom.h"
#include "host/apphost.h"
#include "host/picturebudget.h"
#include "host/picturecache.h"
#include "host/webopener.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class ChildForm;

class Form_einzelkarte;
class Form_intro;
class Form_kartenlegen;
class Form_kleineskreuz;
class Form_tageskarte;
class Form_tafel;
class Form_kombi;
class Form_legungen;
class QMdiArea;
class SearchIndex;
struct Printout;
struct SearchPlace;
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
    // Its first step alone: taken before a window is made or filled, so that the window is fitted
    // to the room it will show in, and its texts and background are made once, at that zoom.
    void sizeForWindow(int heightTwips, int widthTwips);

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
    PictureCache& pictures() override { return m_pictures; }
    PictureBudget& backgrounds() override { return m_backgrounds; }
    RandomSource& random() override { return m_random; }
    void maximizeMainWindow() override;
    void maximizeChild(QWidget* form) override;
    void closeChild(QWidget* form) override;
    void showCard(const QString& picturePath, const QString& textPath) override;
    void openDailyCard() override;
    void openThreeCards() override;
    void openSmallCross();
    void openTableau();
    // "Meine Legungen": the saved readings, and the search through all texts above them.
    Form_legungen* openReadings();
    // Ctrl+F: "Meine Legungen" with the keyboard in its search box.
    void openSearch();
    // A saved reading in the grand tableau's notebook, as "Öffnen" shows it.
    bool openReading(const QString& path);
    // The place of a search hit, with the words of the search marked.
    void openPlace(const SearchPlace& place, const QStringList& terms);
    // "Drucken…" and "Als PDF speichern…": the active window's text, with its card pictures.
    void printActive();
    void savePdfOfActive();

    QMdiArea* area() const { return m_area; }
    // The child windows as they exist now (null when closed or never opened).
    Form_intro* introForm() const;
    Form_einzelkarte* cardViewForm() const;
    Form_kartenlegen* threeCardsForm() const;
    Form_kleineskreuz* smallCrossForm() const;
    Form_tageskarte* dailyCardForm() const;
    Form_tafel* tableauForm() const;
    Form_kombi* combinationForm() const;
    Form_legungen* readingsForm() const;
    SearchIndex& searchIndex() const { return *m_searchIndex; }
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
    // The windows behind a maximized front window are covered by it.
    void coverBehind(const QMdiSubWindow* front);
    void applyZoom();
    // Start and opening sizes never larger than the screen's free area, frame included.
    QSize fitToScreen(QSize outer) const;
    void centreOnScreen();
    template <class Form> Form* touch(QPointer<QMdiSubWindow>& slot);
    // What the print commands put on paper for the active window; nothing for a window without text.
    std::optional<Printout> printoutOfActive() const;

    ContentStore m_content;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<WebOpener> m_web;
    PictureCache m_pictures;
    PictureBudget m_backgrounds;
    RandomSource m_random;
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
    QPointer<QMdiSubWindow> m_readings;
    SearchIndex* m_searchIndex;
};
