#pragma once

#include "table/readingform.h"

// The three-card reading: past, present and future.
class Form_kartenlegen : public ReadingForm {
    Q_OBJECT
public:
    explicit Form_kartenlegen(AppHost& host);
};
