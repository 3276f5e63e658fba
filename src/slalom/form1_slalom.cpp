#include "app/form1.h"

#include "widgets/stacking.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tleddisplay.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QTimer>

namespace {
void moveDown(QWidget *picture, int pixels)
{
    picture->move(picture->x(), picture->y() + pixels);
}
} // namespace

// The skier moves one gate row down per solved task; the left and right turn pictures take turns.
QString TForm1::slalomProgress(unsigned solved)
{
    return QStringLiteral("Slalom: Aufgabe %1 von %2 geschafft").arg(solved).arg(kTasksPerRun);
}

void TForm1::AufgabeRichtig()
{
    // The board has ten places; a run never counts more than ten solved tasks.
    if (Geloest >= kTasksPerRun)
        return;
    const unsigned c = Geloest;
    switch (c) {
    case 0:
        ImageOben->hide();
        ImageStart->show();
        break;
    case 1:
        ImageStart->hide();
        ImageLinks->show();
        ImageLinks->move(ImageLinks->x(), 52);
        break;
    case 2:
        ImageLinks->hide();
        ImageRechts->show();
        ImageRechts->move(ImageRechts->x(), 112);
        break;
    case 3:
    case 5:
    case 7:
        ImageLinks->show();
        ImageRechts->hide();
        moveDown(ImageLinks, 120);
        break;
    case 4:
    case 6:
    case 8:
        ImageLinks->hide();
        ImageRechts->show();
        moveDown(ImageRechts, 120);
        break;
    case 9:
        ImageRechts->hide();
        bringToFront(ImagePokal);
        ImagePokal->show();
        OvalButtonNaechsteAufgabe->hide();
        Timer2->stop();
        break;
    }
    LTafelAufgabe[c]->show();
    LTafelErgebnis[c]->show();
    ++Geloest;
    Panel1->setAccessibleName(slalomProgress(Geloest));
}

void TForm1::Timer2Timer()
{
    ++Sekunden;
    // The display itself holds at its largest four-digit value.
    LEDDisplay1->setValue(int(Sekunden));
}
