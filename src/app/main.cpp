#include "app/form1.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = startZerlix(realEnvironment());
    return application.exec();
}
