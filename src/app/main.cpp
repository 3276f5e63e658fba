#include "app/form1.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // FreeType draws the bundled face on Windows as on Linux: the same glyphs and widths in every size
    // and weight, where Windows' font mapper put another face in for the condensed bold captions.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = startZerlix(realEnvironment());
    return application.exec();
}
