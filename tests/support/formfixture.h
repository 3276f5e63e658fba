#pragma once

#include "app/form1.h"
#include "support/testenvironment.h"

#include <QTest>
#include <memory>

// A main window on a test environment, shown off screen, with lookups by layout name.
struct FormFixture
{
    explicit FormFixture(QList<int> scriptedRandom = {});

    template <typename Control> Control *control(const QString &name) const
    {
        auto *found = form->findChild<Control *>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

    // Clicks a control the way a pupil does: the left button in its middle, on the window.
    void click(QWidget *widget) const;
    // Types text key by key into the focused entry.
    void type(QWidget *entry, const QString &text) const;

    std::shared_ptr<EnvironmentLog> log;
    std::unique_ptr<TForm1> form;
};
