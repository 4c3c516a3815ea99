#pragma once

#include "table/readingform.h"

#include <array>

class QRadioButton;
class QTextEdit;

// The small cross: four cards laid as a cross, in one of five patterns.
class Form_kleineskreuz : public ReadingForm {
    Q_OBJECT
public:
    explicit Form_kleineskreuz(AppHost& host);

    void load() override;
    // What choosing the pattern's option button does (0 to 4), and a click on the chosen one.
    void choosePattern(int index);

    QRadioButton* option(int index) const { return m_options[std::size_t(index)]; }
    // thema1 … thema4: bottom, left, right, top.
    QTextEdit* captionBox(int number) const { return m_captions[std::size_t(number - 1)]; }

private:
    std::array<QRadioButton*, 5> m_options{};
    std::array<QTextEdit*, 4> m_captions{};
};
