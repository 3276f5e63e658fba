/*
 * Builds the slalom board inside the main form: a panel with course lines, skier pictures,
 * captions and a seconds clock, then the gates and the hidden list of tasks. buildSlalomBoard has
 * to run first, because it creates Panel1, the parent that createGates and createTaskListLabels
 * hand to their widgets. Qt stacks later siblings above earlier ones, so the order of creation is
 * also the drawing order. Positions are fixed pixels relative to the panel, and the three methods
 * share the form's member pointers.
 */
#include "app/form1.h"

#include "widgets/delphicolor.h"
#include "widgets/fonts.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tleddisplay.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QTimer>

namespace {
// Of the pictures buildSlalomBoard makes with this, only ImageOben is passed as visible, so the
// board opens with the waiting skier alone.
TImage *picture(QWidget *parent, const char *name, QPoint position, const char *resource, bool visible,
                const QString &description)
{
    auto *image = new TImage(parent);
    image->setAccessibleName(description);
    image->setObjectName(QLatin1String(name));
    image->move(position);
    image->setPicture(QLatin1String(resource));
    image->setVisible(visible);
    return image;
}

TShape *line(QWidget *parent, const char *name, QRect geometry)
{
    auto *shape = new TShape(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(geometry);
    // A default QColor is invalid and names no colour; it stands for a bar without an outline,
    // where only the brush shows.
    shape->setPenColor(QColor());
    shape->setBrushColor(colorFromBgr(Bgr::darkGreen));
    return shape;
}

TLabel *boardCaption(QWidget *parent, const char *name, QRect geometry, const QString &text)
{
    auto *label = new TLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(uiFont(16, FontStyle::Bold));
    label->setTextColor(colorFromBgr(Bgr::clGreen));
    label->setBackground(colorFromBgr(Bgr::panel));
    return label;
}
} // namespace

void TForm1::buildSlalomBoard()
{
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(12, 8, 254, 561);
    Panel1->setColor(colorFromBgr(Bgr::panel));
    Panel1->setAccessibleName(slalomProgress(0));

    // Shape1 has the size of the whole panel and is created first, so that the lines, pictures and
    // captions lie above it.
    Shape1 = new TShape(Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 254, 561);
    Shape2 = line(Panel1, "Shape2", {4, 88, 249, 4});
    ImageLinks = picture(Panel1, "ImageLinks", {36, 32}, ":/pictures/skier_left.svg", false,
                         QStringLiteral("Skifahrer im Schwung nach links"));
    ImageRechts = picture(Panel1, "ImageRechts", {120, 92}, ":/pictures/skier_right.svg", false,
                          QStringLiteral("Skifahrer im Schwung nach rechts"));
    ImageOben = picture(Panel1, "ImageOben", {56, 1}, ":/pictures/skier_waiting.svg", true,
                        QStringLiteral("Skifahrer wartet am Start"));
    Shape3 = line(Panel1, "Shape3", {4, 552, 249, 4});
    Label1 = boardCaption(Panel1, "Label1", {168, 64, 49, 20}, QStringLiteral("Start"));
    Label2 = boardCaption(Panel1, "Label2", {36, 528, 49, 20}, QStringLiteral("Ziel"));
    ImagePokal = picture(Panel1, "ImagePokal", {16, 136}, ":/pictures/trophy.svg", false,
                         QStringLiteral("Pokal: alle zehn Aufgaben gelöst"));

    LEDDisplay1 = new TLEDDisplay(Panel1);
    LEDDisplay1->setObjectName(QStringLiteral("LEDDisplay1"));
    LEDDisplay1->setGeometry(197, 8, 40, 17);

    Label3 = new TLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The clock ends at x = 197 + 40 = 237, so the unit starts one pixel to its right.
    Label3->setGeometry(238, 6, 10, 20);
    Label3->setText(QStringLiteral("s"));
    Label3->setFont(uiFont(16, FontStyle::Bold));
    Label3->setTextColor(colorFromBgr(Bgr::clGreen));
    Label3->setBackground(Qt::white);

    ImageStart = picture(Panel1, "ImageStart", {36, 16}, ":/pictures/skier_start.svg", false,
                         QStringLiteral("Skifahrer startet"));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    // The clock starts with the board, not with the first task; the first timeout comes a second
    // later, once the event loop runs.
    Timer2->start();
}

void TForm1::createGates()
{
    // Four passes of four gates make 16, so the vector does not have to reallocate while it grows.
    Tore.reserve(16);
    for (int i = 0; i < 4; ++i) {
        // A pass adds a blue row and, 60 pixels below, a red row. For i = 1 the blue gates stand
        // at top 190 and the red ones at 250.
        Tore.emplace_back(Panel1, 5, 70 + 120 * i, false);
        Tore.emplace_back(Panel1, 130, 70 + 120 * i, false);
        Tore.emplace_back(Panel1, 92, 130 + 120 * i, true);
        Tore.emplace_back(Panel1, 217, 130 + 120 * i, true);
    }
    for (std::size_t i = 0; i < Tore.size(); ++i) {
        const QString gate = QStringLiteral("Tore[%1].").arg(i);
        Tore[i].StangeLinks->setObjectName(gate + QStringLiteral("StangeLinks"));
        Tore[i].StangeRechts->setObjectName(gate + QStringLiteral("StangeRechts"));
        Tore[i].Fahne->setObjectName(gate + QStringLiteral("Fahne"));
    }
}

void TForm1::createTaskListLabels()
{
    const auto taskListLabel = [this](const QString &name) {
        auto *label = new TLabel(Panel1);
        label->setObjectName(name);
        label->resize(93, 13);
        label->setBackground(Qt::white);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setTextColor(colorFromBgr(Bgr::clGreen));
        label->hide();
        return label;
    };
    for (int k = 0; k < 10; ++k) {
        LTafelAufgabe[k] = taskListLabel(QStringLiteral("LTafelAufgabe[%1]").arg(k));
        LTafelErgebnis[k] = taskListLabel(QStringLiteral("LTafelErgebnis[%1]").arg(k));
        if (k < 2) {
            LTafelAufgabe[k]->setGeometry(18, k == 0 ? 1 : 39, 130, 13);
            // The first two tasks use one wide line, so their result label is parked at x = 300,
            // outside the 254 pixel wide panel, where it is clipped.
            LTafelErgebnis[k]->move(300, 0);
        } else {
            // The left edge matches the gap between the two gates of a row: a blue gate is 32
            // wide, so the gap runs from 5 + 32 = 37 to 130, and in a red row from 92 + 32 = 124
            // to 217. Both are 93 wide, the label's width.
            const int left = k % 2 == 0 ? 37 : 124;
            LTafelAufgabe[k]->move(left, 60 * (k - 2) + 92);
            LTafelErgebnis[k]->move(left, 60 * (k - 2) + 105);
        }
    }
}
