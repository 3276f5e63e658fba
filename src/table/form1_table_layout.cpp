/*
 * Creates the prime factor table: the panel with its labels, input field, button and check marks,
 * and then the draggable tiles with the dots between them. buildTablePanel must run before
 * createTilesAndDots, which needs PTab as parent and as source of the palette. Because the tiles
 * are made later, they lie above the row frames and the hint text. Most of the work here is
 * wiring: key presses, the button, the timer and the tiles' mouse events are handed to other
 * methods of the form.
 */
#include "app/form1.h"

#include "widgets/checkmarks.h"
#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTimer>

namespace {
TLabel *numberLabel(QWidget *parent, const char *name, QRect geometry, std::uint32_t color)
{
    auto *label = new TLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFont(uiFont(19));
    label->setTextColor(colorFromBgr(color));
    // Starts hidden; for LTab1 and LTab2 the last step of Timer1Timer calls show().
    label->hide();
    return label;
}

TShape *shape(QWidget *parent, const char *name, QRect geometry, const QColor &brush)
{
    auto *s = new TShape(parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(geometry);
    s->setBrushColor(brush);
    // Hidden at first: Stab3 appears at the end of the reveal, STab1 and Stab2 also while a tile
    // of their row is dragged.
    s->hide();
    return s;
}
} // namespace

void TForm1::buildTablePanel()
{
    const QColor panelColor = colorFromBgr(Bgr::panel);
    PTab = new TPanel(this);
    PTab->setObjectName(QStringLiteral("PTab"));
    // Timer1Timer sets the height again on each tick, so 337 is not what the panel has during the
    // reveal. The lowest control, PtabHelp, ends at 312 + 20 = 332.
    PTab->setGeometry(280, 104, 449, 337);
    PTab->setColor(panelColor);
    PTab->hide();

    LTabUeb = new TLabel(PTab);
    LTabUeb->setObjectName(QStringLiteral("LTabUeb"));
    LTabUeb->setGeometry(8, 8, 433, 25);
    LTabUeb->setText(QStringLiteral("Primfaktorentabelle"));
    LTabUeb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LTabUeb->setFont(uiFont(16, FontStyle::BoldUnderline));
    LTabUeb->setTextColor(Qt::black);

    // The numbers are right aligned and end at 8 + 57 = 65, just before the frames at 72. The
    // second row lies 35 pixels below the first, for labels and frames alike.
    LTab1 = numberLabel(PTab, "LTab1", {8, 128, 57, 25}, Bgr::clBlue);
    LTab2 = numberLabel(PTab, "LTab2", {8, 163, 57, 25}, Bgr::clRed);
    STab1 = shape(PTab, "STab1", {72, 125, 369, 32}, Qt::white);
    Stab2 = shape(PTab, "Stab2", {72, 160, 369, 32}, Qt::white);
    Stab3 = shape(PTab, "Stab3", {4, 200, 441, 3}, Qt::black);

    LTab3 = new TLabel(PTab);
    LTab3->setObjectName(QStringLiteral("LTab3"));
    LTab3->setGeometry(8, 214, 57, 25);
    LTab3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LTab3->setFont(uiFont(19, FontStyle::Bold));
    LTab3->setTextColor(Qt::black);
    LTab3->setBackground(panelColor);

    ETab = new TEdit(PTab);
    ETab->setObjectName(QStringLiteral("ETab"));
    ETab->setGeometry(72, 211, 369, 32);
    ETab->setColor(colorFromBgr(Bgr::edit));
    ETab->setFont(uiFont(19));
    ETab->setAccessibleName(QStringLiteral("Primfaktordarstellung des Ergebnisses eingeben"));
    // The key is passed on by reference, so that ETabKeyPress can replace it or set it to 0.
    ETab->setKeyFilter([this](QChar &key) { ETabKeyPress(key); });

    OvalButtonTabPruefen = createOvalButton(PTab, QStringLiteral("OvalButtonTabPruefen"), {280, 260, 121, 33},
                                            QStringLiteral("Prüfen"), FontStyle::Bold,
                                            QStringLiteral(":/pictures/glyph_question_disc.svg"), 5);
    connect(OvalButtonTabPruefen, &TOvalButton::clicked, this, &TForm1::OvalButtonTabPruefenClick);

    // The helper creates the panel and both marks together; the form keeps the three pointers
    // because PruefeTab switches the marks and Timer1Timer shows the panel.
    const CheckMarks marks = createCheckMarks(PTab, {412, 258, 30, 30}, QStringLiteral("PpruefTab"),
                                              QStringLiteral("ITabFalsch"), QStringLiteral("ITabRichtig"));
    PpruefTab = marks.panel;
    ITabFalsch = marks.wrong;
    ITabRichtig = marks.right;

    PtabHelp = new TPanel(PTab);
    PtabHelp->setObjectName(QStringLiteral("PtabHelp"));
    PtabHelp->setGeometry(5, 312, 438, 20);
    PtabHelp->setAlignment(Qt::AlignLeft);
    PtabHelp->setBevels(Bevel::None, Bevel::Lowered);
    PtabHelp->setColor(panelColor);
    PtabHelp->setFont(uiFont(11));

    // The arrow and Memo1 explain the dragging. They are shown when the reveal ends and hidden
    // again by NewMouseDown.
    IPfeil = new TImage(PTab);
    IPfeil->setObjectName(QStringLiteral("IPfeil"));
    IPfeil->move(200, 72);
    IPfeil->setPicture(QStringLiteral(":/pictures/arrow_down.svg"));
    IPfeil->setAccessibleName(QStringLiteral("Pfeil nach unten zu den Zielzeilen"));
    IPfeil->hide();

    Memo1 = new TMemo(PTab);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(232, 64, 73, 104);
    Memo1->setColors(panelColor, colorFromBgr(Bgr::hintGreen));
    Memo1->setFont(uiFont(11));
    Memo1->setLines({QStringLiteral("Die einzelnen"), QStringLiteral("Primfaktoren"),
                     QStringLiteral("können mit der"), QStringLiteral("linken Maus-"),
                     QStringLiteral("taste ange-"), QStringLiteral("klickt und nach"),
                     QStringLiteral("Unten gescho-"), QStringLiteral("ben werden.")});
    Memo1->hide();

    // The timer is only prepared here and not started. One tick is one step of the reveal, so the
    // interval of 20 milliseconds sets its speed.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::createTilesAndDots()
{
    const QFont tileFont = uiFont(pixelsForPoints(14));
    for (int k = 0; k < 2; ++k) {
        const QColor color = colorFromBgr(k == 0 ? Bgr::clBlue : Bgr::clRed);
        // Starts from the panel's palette and changes only the text colour, blue for the first
        // number's tiles and red for the second's.
        QPalette tilePalette = PTab->palette();
        tilePalette.setColor(QPalette::WindowText, color);
        // Creates the full stock of kMaxFaktoren tiles and dots per number, hidden, so that
        // NewMouseUp can use any index without creating widgets.
        for (int i = 0; i < kMaxFaktoren; ++i) {
            auto *tile = new TPanel(PTab);
            tile->setObjectName(
                QStringLiteral("PFaktor[%1][%2]").arg(QString::number(k), QString::number(i)));
            tile->setFont(tileFont);
            tile->setPalette(tilePalette);
            // The tiles of a number share the left edge 70 for now, and the width stays as
            // constructed; only row and height are settled here.
            tile->setGeometry(70, k == 0 ? 45 : 77, tile->width(), 30);
            tile->setBevels(Bevel::Lowered, Bevel::Raised);
            tile->setColor(colorFromBgr(Bgr::clSilver));
            tile->hide();
            // A tile follows the mouse only between its press and release, which switch its move handler.
            tile->onMouseDown = [this](TPanel *sender, Qt::MouseButton button, int x, int y) {
                NewMouseDown(sender, button, x, y);
            };
            tile->onMouseUp = [this](TPanel *sender, Qt::MouseButton button, int x, int y) {
                NewMouseUp(sender, button, x, y);
            };
            // findTile recognises a tile by this pointer, and its two indexes give the number and
            // the tile.
            PFaktor[k][i] = tile;

            auto *dot = new TShape(PTab, TShape::Kind::Circle);
            dot->setObjectName(QStringLiteral("SPunkt[%1][%2]").arg(QString::number(k), QString::number(i)));
            // The dot is centred on the tile row: 58 + 2 = 60 equals 45 + 15, and 90 + 2 = 92
            // equals 77 + 15. NewMouseUp later changes only its x and keeps this y.
            dot->setGeometry(0, k == 0 ? 58 : 90, 4, 4);
            dot->setPenColor(color);
            dot->setBrushColor(color);
            dot->hide();
            SPunkt[k][i] = dot;
        }
    }
}
