#include "support/formfixture.h"

#include "app/form1.h"
#include "factorize/factorizeworkspace.h"
#include "slalom/slalomboard.h"
#include "table/primefactortable.h"
#include "table/reveal.h"
#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/germantexts.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTimer>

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
    m_form = std::make_unique<TForm1>(testEnvironment(log));
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qWarning("main window not active");
}

FormFixture::~FormFixture() = default;

QWidget *FormFixture::window() const
{
    return m_form.get();
}

void FormFixture::click(QWidget *widget) const
{
    // Through the window, so whatever lies on top at that point gets the click.
    const QPoint inWindow = widget->mapTo(window(), widget->rect().center());
    QWidget *target = window()->childAt(inWindow);
    if (!target)
        target = window();
    const QPoint local = target->mapFrom(window(), inWindow);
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
    QTest::sendKeyEvent(QTest::Click, window()->windowHandle(), key, text, modifiers);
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

int FormFixture::tick(const QString &timerName, int n) const
{
    // The timeout signal, not the handler: whichever object handles the ticks gets them.
    auto *timer = control<QTimer>(timerName);
    int delivered = 0;
    for (; delivered < n && timer->isActive(); ++delivered) {
        if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
            qFatal("the tick of %s could not be delivered", qPrintable(timerName));
    }
    return delivered;
}

void FormFixture::loadNumber(int k, const QString &row) const
{
    click(control<QWidget>(k == 0 ? QStringLiteral("OvalButtonPfd1") : QStringLiteral("OvalButtonPfd2")));
    type(control<QWidget>(QStringLiteral("Epfd")), row + u'\r');
    click(control<QWidget>(QStringLiteral("OvalButtonFertig")));
}

void FormFixture::openTable(const QString &row0, const QString &row1) const
{
    loadNumber(0, row0);
    loadNumber(1, row1);
    tick(QStringLiteral("Timer1"), kRevealSteps);
}

QString FormFixture::screen() const
{
    QString text;
    for (const QWidget *w : window()->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName() == u"LEDDisplay1")
            continue;
        const QRect r = w->geometry();
        text += QStringLiteral("%1 %2 %3,%4 %5x%6 %7\n")
                    .arg(w->objectName(), w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(w->property("text").toString() + w->property("plainText").toString());
    }
    return text + QStringLiteral("solved %1, posed %2").arg(solvedCount()).arg(taskNumber());
}

void FormFixture::solveTasks(int n) const
{
    for (int solved = 0; solved < n; ++solved) {
        if (solved > 0)
            click(control<QWidget>(QStringLiteral("OvalButtonNaechsteAufgabe")));
        type(control<QWidget>(QStringLiteral("EErgebnis")), QString::number(task().Ergebnis) + u'\r');
    }
}

Task FormFixture::task() const
{
    return m_form->task();
}

int FormFixture::taskNumber() const
{
    return m_form->aufgabenNr();
}

unsigned FormFixture::solvedCount() const
{
    return control<SlalomBoard>(QStringLiteral("Panel1"))->geloest();
}

int FormFixture::openNumber() const
{
    return control<FactorizeWorkspace>(QStringLiteral("Ppfd"))->stage().number();
}

int FormFixture::row() const
{
    return control<FactorizeWorkspace>(QStringLiteral("Ppfd"))->stage().row();
}

QList<int> FormFixture::factors(int k) const
{
    const QList<std::int32_t> factors = control<FactorizeWorkspace>(QStringLiteral("Ppfd"))->faktoren(k);
    return QList<int>(factors.begin(), factors.end());
}

bool FormFixture::tableActive() const
{
    return table()->tabelleAktiv();
}

int FormFixture::revealStep() const
{
    return table()->animSchritt();
}

int FormFixture::rightEdge() const
{
    return table()->rechterRand();
}

QList<int> FormFixture::targetRow(int k) const
{
    return table()->zielFolge(k);
}

Qt::MouseButton FormFixture::dragButton() const
{
    return table()->dragButton();
}

void FormFixture::progressStep() const
{
    control<SlalomBoard>(QStringLiteral("Panel1"))->AufgabeRichtig();
}

void FormFixture::tilePressFrom(QObject *sender) const
{
    table()->NewMouseDown(sender, Qt::LeftButton, 3, 3);
}

PrimeFactorTable *FormFixture::table() const
{
    return control<PrimeFactorTable>(QStringLiteral("PTab"));
}

void FormFixture::setInfoWindow(QWidget *infoWindow) const
{
    m_form->setInfoWindow(infoWindow);
}
