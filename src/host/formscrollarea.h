#pragma once

#include <QScrollArea>

// Holds a window's surface: the surface fills the whole area, and scroll bars appear only where
// the area is smaller than the surface's design size.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollArea(QWidget* form, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The child window closes only when its surface agrees.
    void closeEvent(QCloseEvent* event) override;

private:
    void fit();
};
