#include "support/formfixture.h"

#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/germantexts.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

FormFixture::FormFixture(QList<int> scriptedRandom) : log(std::make_shared<EnvironmentLog>())
{
    static const bool fontsLoaded = [] {
        loadBundledFonts();
        installGermanQtTexts();
        installAccessibility();
        return true;
    }();
    Q_UNUSED(fontsLoaded);
    log->scriptedRandom = std::move(scriptedRandom);
    form = std::make_unique<TForm1>(testEnvironment(log));
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("main window not active");
}

void FormFixture::click(QWidget *widget) const
{
    // Through the window, so whatever lies on top at that point gets the click.
    const QPoint inWindow = widget->mapTo(form.get(), widget->rect().center());
    QWidget *target = form->childAt(inWindow);
    if (!target)
        target = form.get();
    const QPoint local = target->mapFrom(form.get(), inWindow);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

void FormFixture::type(QWidget *entry, const QString &text) const
{
    if (!entry->hasFocus())
        click(entry);
    typeKeys(text);
}

void FormFixture::typeKeys(const QString &text) const
{
    for (const QChar c : text) {
        if (c == u'\r')
            pressEnter();
        else if (c == u'\b')
            key(Qt::Key_Backspace, QStringLiteral("\b"));
        else
            key(Qt::Key(c.toUpper().unicode()), QString(c));
    }
}

void FormFixture::key(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers) const
{
    QTest::sendKeyEvent(QTest::Click, form->windowHandle(), key, text, modifiers);
}

void FormFixture::paste(QWidget *entry) const
{
    if (!entry->hasFocus())
        click(entry);
    key(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

void FormFixture::commit(const QString &text) const
{
    QObject *focused = QGuiApplication::focusObject();
    if (!focused)
        return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focused, &event);
}
