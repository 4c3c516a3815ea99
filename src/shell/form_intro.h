#pragma once

#include "host/childform.h"

class QPushButton;

// The welcome window: the first window of every start.
class Form_intro : public ChildForm {
    Q_OBJECT
public:
    explicit Form_intro(AppHost& host);

    void load() override;
    QPushButton* closeButton() const { return m_command1; }

private:
    QPushButton* m_command1;
};
