#include "shell/form_intro.h"

#include "core/contentstore.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/platebutton.h"
#include "host/style.h"

#include <QPushButton>

// The surface is the part of the picture that the main window shows at its start size, so that the
// whole greeting is zoomed into whatever room the window has.
Form_intro::Form_intro(AppHost& host) : ChildForm(host, 11250, 10125), m_command1(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("Herzlich willkommen"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/intro.png")));

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setText(QStringLiteral("Schließen"));
    place(m_command1, QRectF(4365, 5480, 2535, 375));
    setControlFont(m_command1, Style::boldControlFont());
    PlateButton::dress(*m_command1, QStringLiteral(":/buttons/knopf-gross.png"));
    connect(m_command1, &QPushButton::clicked, this, [this] {
        this->host().closeChild(this);
        this->host().openDailyCard();
    });
}

// The built-in picture is decoded only when the content folder's picture cannot be read.
void Form_intro::load()
{
    if (!setBackgroundPicture(host().content().contentPath(QStringLiteral("\\grafik\\holz-intro.jpg"))))
        setBackgroundPicture(QStringLiteral(":/backgrounds/intro.jpg"));
}
