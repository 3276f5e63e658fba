#include "app/environment.h"
#include "app/form1.h"
#include "app/shortcuts.h"
#include "app/spokenresults.h"
#include "info/forminfo.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/germantexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerlix"));
    loadBundledFonts();
    installGermanQtTexts();
    installAccessibility();

    TForm1 Form1(realEnvironment());
    TFormInfo FormInfo;
    installButtonShortcuts(&Form1);
    installSpokenResults(&Form1);
    installButtonShortcuts(&FormInfo);
    Form1.setInfoWindow(&FormInfo);
    Form1.show();
    return application.exec();
}
