/*
 * Declares the Qt implementation of Dialogs, in which each method runs a modal dialog over the
 * parent widget and returns the user's answer.
 */
#pragma once

#include "core/dialogs.h"

class QWidget;

// The dialogs as Qt shows them, each modal to parent.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : m_parent(parent) {}

    bool ask(const QString& title, const QString& text) override;
    Answer askOrCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text, Icon icon) override;
    FileChoice openFile(const QString& folder, const QString& pattern) override;
    FileChoice saveFile(const QString& suggested, const QString& pattern) override;
    bool choosePrinter(QPrinter& printer) override;

private:
    // Not owned; the widget must outlive every dialog shown.
    QWidget* m_parent;
};
