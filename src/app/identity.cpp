/*
 * Sets process-wide names through static calls, which startZerlix makes before any window exists.
 */
#include "app/identity.h"

#include <QGuiApplication>

void setApplicationIdentity()
{
    QGuiApplication::setApplicationName(QStringLiteral("Zerlix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.zerlix.Zerlix"));
}
