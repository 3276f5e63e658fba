#include "app/form1.h"

#include "widgets/tleddisplay.h"

void TForm1::Timer2Timer()
{
    ++Sekunden;
    LEDDisplay1->setValue(int(qMin(Sekunden, 9999u)));
}
