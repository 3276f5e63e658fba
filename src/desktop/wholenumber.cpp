/*
 * Converts typed text to a 32-bit number through StrToInt and reports a text that it rejects in a
 * message box.
 */
#include "wholenumber.h"

#include "environment.h"
#include "widgets/strtoint.h"

#include <QCoreApplication>

std::optional<std::int32_t> readWholeNumber(const Environment &environment, QWidget *parent,
                                            const QString &text)
{
    // The caller must test the result before using it; when it is empty, the report has already
    // been made.
    const std::optional<std::int32_t> value = StrToInt(text);
    if (!value)
        reportNotAWholeNumber(environment, parent, text);
    return value;
}

void reportNotAWholeNumber(const Environment &environment, QWidget *parent, const QString &text)
{
    environment.message(parent, QCoreApplication::applicationName(),
                        QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text), MessageIcon::Error,
                        {});
}
