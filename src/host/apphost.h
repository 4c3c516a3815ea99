#pragma once

#include <QString>

class ContentStore;
class Dialogs;
class PictureBudget;
class PictureCache;
class RandomSource;
class QWidget;

// What the child windows ask of the main window that holds them.
class AppHost {
public:
    virtual ~AppHost() = default;

    virtual const ContentStore& content() const = 0;
    virtual Dialogs& dialogs() = 0;
    // What the windows share, made once by the main window: the card pictures, the memory of the
    // background pictures, and the random numbers of shuffles and the daily card.
    virtual PictureCache& pictures() = 0;
    virtual PictureBudget& backgrounds() = 0;
    virtual RandomSource& random() = 0;

    virtual void maximizeMainWindow() = 0;
    // Maximizes the child window that holds form, unless it is maximized already.
    virtual void maximizeChild(QWidget* form) = 0;
    // Closes the child window that holds form.
    virtual void closeChild(QWidget* form) = 0;

    // The card view with a large picture and a text (content paths relative to the content root).
    virtual void showCard(const QString& picturePath, const QString& textPath) = 0;
    virtual void openDailyCard() = 0;
    virtual void openThreeCards() = 0;
};
