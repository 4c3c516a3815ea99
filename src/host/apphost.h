#pragma once

#include <QString>

class ContentStore;
class Dialogs;
class QWidget;

// What the child windows ask of the main window that holds them.
class AppHost {
public:
    virtual ~AppHost() = default;

    virtual const ContentStore& content() const = 0;
    virtual Dialogs& dialogs() = 0;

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
