#include "app/credits.h"
#include "app/form1.h"
#include "app/identity.h"
#include "app/shortcuts.h"
#include "info/forminfo.h"
#include "widgets/accessibility.h"
#include "widgets/environment.h"
#include "widgets/fonts.h"
#include "widgets/germantexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIdentity();
    loadBundledFonts();
    installGermanQtTexts();
    installAccessibility();

    TForm1 Form1(realEnvironment());
    TFormInfo FormInfo(unscrambledCredits());
    installButtonShortcuts(&FormInfo);
    Form1.setInfoWindow(&FormInfo);
    Form1.show();
    return application.exec();
}
