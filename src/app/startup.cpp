#include "app/startup.h"

#include "app/form1.h"
#include "app/identity.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/formwindow.h"
#include "widgets/germantexts.h"
#include "widgets/windowactivation.h"
#include "widgets/windowscale.h"

#include <QApplication>

std::unique_ptr<TForm1> startZerlix(Environment environment)
{
    setApplicationIdentity();
    loadBundledFonts();
    installGermanQtTexts();
    installAccessibility();
    keepWindowsActiveWithoutWindowManager();
    scaleWindowsToFitScreen(TForm::kDesignedSize);

    auto Form1 = std::make_unique<TForm1>(std::move(environment));
    Form1->show();
    return Form1;
}
