#include "app/form1.h"
#include "app/startup.h"
#ifdef Q_OS_WASM
#include "desktop/pageleaving.h"
#include "desktop/pagetyping.h"
#endif

#include <QApplication>

#ifdef Q_OS_WASM
#include <QFont>
#include <emscripten.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // FreeType draws the bundled face on Windows as on Linux: the same glyphs and widths in every size
    // and weight, where Windows' font mapper put another face in for the condensed bold captions.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QApplication application(argc, argv);
#ifdef Q_OS_WASM
    // A browser has no desktop font setting, and Qt's default there is larger than a desktop's: the
    // boxes get the size of a desktop's usual 9 points.
    QFont boxFont = QApplication::font();
    boxFont.setPixelSize(12);
    QApplication::setFont(boxFont);
#endif
    const std::unique_ptr<TForm1> Form1 = startZerlix(realEnvironment());
#ifdef Q_OS_WASM
    // A page cannot close its browser tab: once the main window has closed, the page shows that the run
    // has ended and offers a new one.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed,
                     [] { emscripten_run_script("window.zerlixEnded && window.zerlixEnded()"); });
    askBeforeLeavingPage([form = Form1.get()] { return form->closingMustAsk(); });
    connectPageTyping(&application);
#endif
    return application.exec();
}
