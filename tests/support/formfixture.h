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
    // Clicks into the entry unless it has the focus already, then types text key by key.
    void type(QWidget *entry, const QString &text) const;
    // Types text key by key through the window's focus, as a keyboard does; '\r' is Enter, '\b'
    // Backspace.
    void typeKeys(const QString &text) const;
    // One key press and release through the window's focus, with the text the platform attaches.
    void key(Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {}) const;
    void pressEnter() const { key(Qt::Key_Return, QStringLiteral("\r")); }
    // Clicks into the entry unless it has the focus already, then pastes with Ctrl+V.
    void paste(QWidget *entry) const;
    // Text committed by a dead key or an input method to whatever has the focus.
    void commit(const QString &text) const;

    std::shared_ptr<EnvironmentLog> log;
    std::unique_ptr<TForm1> form;
};
