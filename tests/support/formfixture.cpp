#include "support/formfixture.h"

#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/germantexts.h"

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
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("main window not exposed");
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
    for (const QChar c : text)
        QTest::keyClick(entry, c.toLatin1());
}
