/*
 * Builds the task panel with its labels, answer entry, OK button and tick, and connects them to
 * the form's handlers. It has to run before the first Aufgabe, which writes to these controls, and
 * after OvalButtonNaechsteAufgabe has been created, because that button is connected here. Each
 * control has a parent, so Qt deletes it along with the form.
 */
#include "app/form1.h"

#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

void TForm1::buildTaskPanel()
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(280, 8, 449, 81);
    Panel2->setColor(panelColor);
    Panel2->setBevels(Bevel::Lowered, Bevel::Raised);

    Label4 = new TLabel(Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 8, 433, 25);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setFont(uiFont(16, FontStyle::BoldUnderline));
    Label4->setTextColor(Qt::white);
    Label4->setBackground(panelColor);

    Label5 = new TLabel(Panel2);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Right-aligned so that the equals sign stays next to the entry however long the task is: the
    // label ends at 177, the entry starts at 184.
    Label5->setGeometry(8, 40, 169, 24);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label5->setFont(uiFont(19, FontStyle::Bold));
    Label5->setBackground(panelColor);

    EErgebnis = new TEdit(Panel2);
    EErgebnis->setObjectName(QStringLiteral("EErgebnis"));
    EErgebnis->setGeometry(184, 37, 153, 32);
    EErgebnis->setFont(uiFont(19));
    EErgebnis->setColor(colorFromBgr(Bgr::edit));
    EErgebnis->setAccessibleName(QStringLiteral("Ergebnis eingeben"));
    // Stays hidden until a task is posed; PruefeErg takes a hidden entry to mean that no task is
    // open.
    EErgebnis->hide();
    // The filter gets the key by reference, so EErgebnisKeyPress can replace a character that is
    // not allowed.
    EErgebnis->setKeyFilter([this](QChar &key) { EErgebnisKeyPress(key); });

    OvalButtonOk =
        createOvalButton(Panel2, QStringLiteral("OvalButtonOk"), {352, 35, 89, 37}, QStringLiteral("OK"),
                         FontStyle::Bold, QStringLiteral(":/pictures/glyph_exclamation.svg"), 10);
    connect(OvalButtonOk, &TOvalButton::clicked, this, &TForm1::OvalButtonOkClick);

    Label6 = new TLabel(Panel2);
    Label6->setObjectName(QStringLiteral("Label6"));
    // Starts at 184 like the entry, whose place it takes once the task is solved.
    Label6->setGeometry(184, 40, 169, 24);
    Label6->setFont(uiFont(19, FontStyle::Bold));
    Label6->setBackground(panelColor);

    Panel3 = new TPanel(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // Positions count from the parent: 356 within Panel2, itself at 280, is 636 in the window. The
    // frame lies over the OK button's area, so only one of the two may be shown.
    Panel3->setGeometry(356, 38, 30, 30);
    Panel3->setColor(panelColor);
    Panel3->setBevels(Bevel::None, Bevel::Lowered);

    Image2 = new TImage(Panel3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(2, 2);
    Image2->setPicture(QStringLiteral(":/pictures/tick.svg"));
    Image2->setAccessibleName(QStringLiteral("richtig"));

    // The next-task button lies on the window but belongs to the answer line.
    connect(OvalButtonNaechsteAufgabe, &TOvalButton::clicked, this, &TForm1::OvalButtonNaechsteAufgabeClick);
}
