// A bare Qt window showing one label, left open: the reference for the idle measurement.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Zerlix"));
    label.resize(736, 573);
    label.show();
    return application.exec();
}
