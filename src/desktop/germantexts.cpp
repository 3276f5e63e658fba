/*
 * Loads the translation from the program's resources; if that fails, Qt's texts stay as they were.
 */
#include "germantexts.h"

#include <QCoreApplication>
#include <QTranslator>

void installGermanQtTexts()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/qtbase_de.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
