/*
 * Builds the workspace panel with its controls and connects the buttons to the steps that run it.
 * buildWorkspacePanel has to run first, because createWorkspaceLabels puts its labels on Ppfd, and
 * it needs OvalButtonPfd1 and OvalButtonPfd2 to exist already for their connections. The vertical
 * places given here are starting values for the entry, marks and buttons, which later follow the
 * current row.
 */
#include "app/form1.h"

#include "widgets/checkmarks.h"
#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

void TForm1::buildWorkspacePanel()
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    Ppfd = new TPanel(this);
    Ppfd->setObjectName(QStringLiteral("Ppfd"));
    Ppfd->setGeometry(280, 240, 449, 289);
    Ppfd->setColor(panelColor);
    // Primfaktordarstellung shows the panel when a number is opened.
    Ppfd->hide();

    Lpfd1 = new TLabel(Ppfd);
    Lpfd1->setObjectName(QStringLiteral("Lpfd1"));
    Lpfd1->setGeometry(8, 8, 433, 25);
    Lpfd1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Lpfd1->setFont(uiFont(16, FontStyle::BoldUnderline));

    Lpfd2 = new TLabel(Ppfd);
    Lpfd2->setObjectName(QStringLiteral("Lpfd2"));
    // Ends at 65, 7 pixels before the entry; right alignment keeps the "=" beside it however long
    // the number is.
    Lpfd2->setGeometry(8, 48, 57, 25);
    Lpfd2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lpfd2->setFont(uiFont(19));
    Lpfd2->setTextColor(Qt::black);
    Lpfd2->setBackground(panelColor);

    Epfd = new TEdit(Ppfd);
    Epfd->setObjectName(QStringLiteral("Epfd"));
    Epfd->setGeometry(72, 45, 337, 32);
    Epfd->setColor(colorFromBgr(Bgr::edit));
    Epfd->setFont(uiFont(19));
    Epfd->setAccessibleName(QStringLiteral("Zerlegung als Produkt eingeben"));
    // The key is passed by reference so that EpfdKeyPress can change it, as when it turns a plus
    // into a star.
    Epfd->setKeyFilter([this](QChar &key) { EpfdKeyPress(key); });

    // The later moves of these three buttons change y and keep x, so the columns 288 and 72 are
    // fixed here.
    OvalButtonPruefen = createOvalButton(Ppfd, QStringLiteral("OvalButtonPruefen"), {288, 88, 121, 33},
                                         QStringLiteral("Prüfen"), FontStyle::Bold,
                                         QStringLiteral(":/pictures/glyph_question.svg"), 5);
    // 218 is where the buttons stand under the last row: 45 + 32 * 4 + 45.
    OvalButtonWeiter = createOvalButton(Ppfd, QStringLiteral("OvalButtonWeiter"), {72, 218, 193, 33},
                                        QStringLiteral("weiter zerlegen"), FontStyle::Bold);
    // The choice between going on and finishing is offered once a row is accepted.
    OvalButtonWeiter->hide();
    OvalButtonFertig = createOvalButton(Ppfd, QStringLiteral("OvalButtonFertig"), {288, 218, 121, 33},
                                        QStringLiteral("fertig"), FontStyle::Bold);
    OvalButtonFertig->hide();

    PpfdHelp = new TPanel(Ppfd);
    PpfdHelp->setObjectName(QStringLiteral("PpfdHelp"));
    PpfdHelp->setGeometry(5, 264, 438, 20);
    PpfdHelp->setAlignment(Qt::AlignLeft);
    PpfdHelp->setBevels(Bevel::None, Bevel::Lowered);
    PpfdHelp->setColor(panelColor);
    PpfdHelp->setFont(uiFont(11));

    // The entry ends at 72 + 337 = 409, so the marks start 4 pixels behind it.
    const CheckMarks marks = createCheckMarks(Ppfd, {413, 46, 30, 30}, QStringLiteral("Ppruef"),
                                              QStringLiteral("Ifalsch"), QStringLiteral("Irichtig"));
    Ppruef = marks.panel;
    Ifalsch = marks.wrong;
    Irichtig = marks.right;

    // The opening buttons lie on the window under this panel.
    connect(OvalButtonPfd1, &TOvalButton::clicked, this, &TForm1::OvalButtonPfd1Click);
    connect(OvalButtonPfd2, &TOvalButton::clicked, this, &TForm1::OvalButtonPfd2Click);
    connect(OvalButtonPruefen, &TOvalButton::clicked, this, &TForm1::OvalButtonPruefenClick);
    connect(OvalButtonWeiter, &TOvalButton::clicked, this, &TForm1::OvalButtonWeiterClick);
    connect(OvalButtonFertig, &TOvalButton::clicked, this, &TForm1::OvalButtonFertigClick);
}

// Qt stacks later siblings above earlier ones, so these labels lie over the controls already on
// the panel.
void TForm1::createWorkspaceLabels()
{
    // Row 0 has its "=" in Lpfd2, so LGleich[0] is not set here.
    for (int i = 1; i <= 4; ++i) {
        auto *label = new TLabel(Ppfd);
        label->setObjectName(QStringLiteral("LGleich[%1]").arg(i));
        label->setGeometry(8, 48 + 32 * i, 57, 17);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setFont(uiFont(pixelsForPoints(14)));
        label->setText(QStringLiteral("="));
        LGleich[i] = label;
    }
    for (int i = 0; i <= 4; ++i) {
        auto *label = new TLabel(Ppfd);
        label->setObjectName(QStringLiteral("LZeile[%1]").arg(i));
        // Two pixels right of the entry's left edge and 3 below its top, so that accepted text
        // appears about where it was typed.
        label->move(74, 48 + 32 * i);
        label->setFont(uiFont(pixelsForPoints(14)));
        // PruefePfd places the marks by the label's width, which therefore has to follow the text.
        label->setAutoSize(true);
        // Filler text: Primfaktordarstellung hides the rows, and PruefePfd sets the text before
        // showing one.
        label->setText(QStringLiteral("Zeile%1").arg(i));
        LZeile[i] = label;
    }
}
