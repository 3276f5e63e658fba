/*
 * Applies the application-wide settings first, then builds and shows the main window under them.
 */
#include "app/startup.h"

#include "app/form1.h"
#include "app/identity.h"
#include "desktop/accessibility.h"
#include "desktop/contrastsetting.h"
#include "desktop/formwindow.h"
#include "desktop/germantexts.h"
#include "desktop/windowactivation.h"
#include "desktop/windowscale.h"
#include "widgets/fonts.h"

#include <QApplication>

std::unique_ptr<TForm1> startZerlix(Environment environment)
{
    setApplicationIdentity();
    loadBundledFonts();
    installGermanQtTexts();
    installAccessibility();
    keepWindowsActiveWithoutWindowManager();
    scaleWindowsToFitScreen(TForm::kDesignedSize);
    followRequestedContrast();

    // The constructor already poses the first task, so this comes before show().
    auto Form1 = std::make_unique<TForm1>(std::move(environment));
    Form1->show();
    // The caller owns the window; main keeps the pointer until exec() has returned.
    return Form1;
}
