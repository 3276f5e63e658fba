#include "randompupil.h"

#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {
// The pupil clears an entry first once its text has grown this long.
constexpr int kLongText = 4000;
} // namespace

RandomPupil::RandomPupil(FormFixture &fixture, const Controls &controls, Dice &dice, Journal &journal,
                         Reached &reached, int diligence)
    : m_fixture(fixture), ui(controls), m_dice(dice), m_journal(journal), m_reached(reached),
      m_diligence(diligence)
{
}

QString RandomPupil::act()
{
    struct Action
    {
        int weight;
        std::function<QString()> run;
    };
    const QList<Action> actions = {
        {14, [this] { return clickOvalButton(); }},
        {6, [this] { return pressWithoutTheMouse(); }},
        {6, [this] { return clickAnywhere(); }},
        {22, [this] { return typeKeys(); }},
        {8, [this] { return paste(); }},
        {14, [this] { return dragSomething(); }},
        {ui.Timer1->isActive() ? 8 : 0,
         [this] { return tick(QStringLiteral("Timer1"), 1 + m_dice.pick(40)); }},
        {3, [this] { return tick(QStringLiteral("Timer2"), 1 + m_dice.pick(5)); }},
        {1, [this] { return typeRightAnswer(); }},
        {ui.ETab->isVisible() ? 1 : 0, [this] { return typeRightTableFactorization(); }},
        {m_diligence, [this] { return advance(); }},
    };
    int total = 0;
    for (const Action &a : actions)
        total += a.weight;
    int roll = m_dice.pick(total);
    for (const Action &a : actions) {
        if (roll < a.weight)
            return a.run();
        roll -= a.weight;
    }
    Q_UNREACHABLE();
}

QString RandomPupil::clickOvalButton()
{
    QList<TOvalButton *> buttons;
    // "Programm beenden" too: before the tenth task its question is answered "Nein", after it the
    // window closes and the run is over.
    for (TOvalButton *b : ui.ovalButtons) {
        if (b->isVisible())
            buttons << b;
    }
    if (buttons.isEmpty())
        return QStringLiteral("no button to click");
    return clickButton(m_dice.pickOf(buttons));
}

QString RandomPupil::clickButton(QWidget *button)
{
    const QWidget *top = m_fixture.hitAtMiddleOf(button);
    m_fixture.click(button);
    const QString hits = top == button ? QString() : QStringLiteral(" (hits %1)").arg(nameOf(top));
    return QStringLiteral("click %1%2").arg(nameOf(button), hits);
}

// Any oval button, hidden and covered ones too, pressed through its accessibility interface (as a
// screen reader, switch access or voice control press it), or through its own click, as a way in that
// does not look at the window would. One that no mouse click could reach must change nothing.
QString RandomPupil::pressWithoutTheMouse()
{
    TOvalButton *button = m_dice.pickOf(ui.ovalButtons);
    const bool reachable = button->isVisible() && m_fixture.hitAtMiddleOf(button) == button;
    const bool byAccessibility = m_dice.chance(70);
    const QString before = reachable ? QString() : m_fixture.screen();
    if (byAccessibility)
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    else
        button->click();
    const QString how = QStringLiteral("%1 %2%3").arg(
        byAccessibility ? QStringLiteral("accessibility press on") : QStringLiteral("click signal of"),
        nameOf(button), reachable ? QString() : QStringLiteral(" (unreachable)"));
    if (!reachable && m_fixture.screen() != before)
        m_journal.fail(how + QStringLiteral(" changed what the pupil sees"));
    return how;
}

// A click with any button anywhere on the window. The right button is kept off text fields, whose
// context menu would wait for a choice.
QString RandomPupil::clickAnywhere()
{
    const QPoint at(m_dice.pick(ui.window->width()), m_dice.pick(ui.window->height()));
    const QWidget *hit = ui.window->childAt(at);
    Qt::MouseButton button = m_dice.chance(80)   ? Qt::LeftButton
                             : m_dice.chance(50) ? Qt::RightButton
                                                 : Qt::MiddleButton;
    if (button == Qt::RightButton && isTextWidget(hit))
        button = Qt::LeftButton;
    QTest::mouseClick(windowHandle(), button, {}, at);
    return QStringLiteral("click button %1 at (%2,%3) on %4")
        .arg(int(button))
        .arg(at.x())
        .arg(at.y())
        .arg(nameOf(hit));
}

// The entry that gets the keys: the focused one, or a visible one the pupil clicks into first.
QWidget *RandomPupil::focusedEntry(QString &how)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && isTextWidget(focus) && m_dice.chance(80))
        return focus;
    QList<QWidget *> entries;
    for (QWidget *entry : std::initializer_list<QWidget *>{ui.EErgebnis, ui.Epfd, ui.ETab, ui.Memo1}) {
        if (entry->isVisible())
            entries << entry;
    }
    if (entries.isEmpty())
        return nullptr;
    how = clickButton(m_dice.pickOf(entries)) + QStringLiteral(", then ");
    focus = QApplication::focusWidget();
    return focus && focus->isVisible() && isTextWidget(focus) ? focus : nullptr;
}

// Keys reach whatever has the focus, through the window. One that reaches a hidden control, or no
// control at all, must change nothing.
void RandomPupil::press(const Key &key)
{
    // The pupil types into the main window, which is active again once the info window is left.
    if (!ui.window->isActiveWindow()) {
        ui.window->activateWindow();
        if (!QTest::qWaitForWindowActive(ui.window))
            qWarning("monkey: main window not active for typing");
    }
    QWidget *target = QApplication::focusWidget();
    const bool unseen = !target || !target->isVisible();
    const QString before = unseen ? m_fixture.screen() : QString();
    if (key.committed)
        m_fixture.commit(key.text);
    else
        m_fixture.key(key.key, key.text, key.modifiers);
    if (unseen && m_fixture.screen() != before)
        m_journal.fail(QStringLiteral("%1, pressed while %2 had the focus, changed what the pupil sees")
                           .arg(key.name, target ? nameOf(target) + QStringLiteral(" (hidden)")
                                                 : QStringLiteral("nothing")));
}

void RandomPupil::press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    press(Key{key, modifiers, text, QKeySequence(key | modifiers).toString()});
}

void RandomPupil::pressEnter()
{
    press(Qt::Key_Return, QStringLiteral("\r"));
}

void RandomPupil::selectAllAndDelete()
{
    press(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    press(Qt::Key_Delete, QStringLiteral("\x7f"));
}

// Keys go wherever the focus is at the moment, as it may move while the pupil types; now and then
// the pupil types on without looking whether any entry has the focus.
QString RandomPupil::typeKeys()
{
    QString how;
    QWidget *entry = m_dice.chance(70) ? focusedEntry(how) : QApplication::focusWidget();
    QString typed = entry && entry->isVisible() ? clearIfLong(entry) : QString();
    const int count = 1 + m_dice.pick(8);
    for (int n = 0; n < count; ++n) {
        const Key key = randomKey(m_dice);
        typed += (n ? QStringLiteral(" ") : QString()) + key.name;
        press(key);
    }
    const QString into = !entry
                             ? QStringLiteral("no focus")
                             : nameOf(entry) + (entry->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    return how + QStringLiteral("type into %1: %2").arg(into, typed);
}

// Types text key by key into whatever has the focus, as the pupil does without looking.
QString RandomPupil::typeIntoFocus(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || !target->isVisible())
        return QStringLiteral("no focus for %1").arg(shortened(text));
    const QString name = nameOf(target);
    for (const QChar ch : text) {
        if (ch == u'\r')
            pressEnter();
        else
            press(Qt::Key(ch.toUpper().unicode()), QString(ch));
    }
    return QStringLiteral("type %1 into %2").arg(shortened(text), name);
}

QString RandomPupil::clearIfLong(QWidget *entry)
{
    const auto *line = qobject_cast<QLineEdit *>(entry);
    const auto *memo = qobject_cast<QPlainTextEdit *>(entry);
    const qsizetype length = line ? line->text().size() : memo ? memo->toPlainText().size() : 0;
    if (length < kLongText)
        return {};
    selectAllAndDelete();
    return QStringLiteral("Ctrl+A Delete ");
}

QString RandomPupil::paste()
{
    QString how;
    QWidget *entry = focusedEntry(how);
    if (!entry)
        return how + QStringLiteral("nothing to paste into");
    const QString text = nastyText(m_dice, m_fixture.task());
    const bool replace = m_dice.chance(50);
    const bool enter = m_dice.chance(40);
    if (replace)
        press(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    if (enter)
        pressEnter();
    return how + QStringLiteral("paste %1into %2: %3%4")
                     .arg(replace ? QStringLiteral("over all ") : QString(), nameOf(entry), shortened(text),
                          enter ? QStringLiteral(", Enter") : QString());
}

QString RandomPupil::tick(const QString &timerName, int ticks)
{
    return QStringLiteral("%1 x%2").arg(timerName).arg(m_fixture.tick(timerName, ticks));
}

// A press on a tile (or anywhere), moves, perhaps a second button and timer ticks meanwhile, and the
// release of the pressed button.
QString RandomPupil::dragSomething()
{
    QList<TPanel *> tiles;
    for (const auto &row : ui.PFaktor) {
        for (TPanel *tile : row) {
            if (tile->isVisible())
                tiles << tile;
        }
    }
    QPoint at;
    if (!tiles.isEmpty() && m_dice.chance(85)) {
        TPanel *tile = m_dice.pickOf(tiles);
        at = tile->mapTo(ui.window, QPoint(m_dice.pick(tile->width()), m_dice.pick(tile->height())));
    } else {
        at = QPoint(m_dice.pick(ui.window->width()), m_dice.pick(ui.window->height()));
    }
    const QWidget *hit = ui.window->childAt(at);
    // Dragging selected text out of the hint memo would start a blocking drag and drop.
    if (isTextWidget(hit))
        return QStringLiteral("no drag on %1").arg(nameOf(hit));
    const Qt::MouseButton button = m_dice.chance(70)   ? Qt::LeftButton
                                   : m_dice.chance(50) ? Qt::RightButton
                                                       : Qt::MiddleButton;
    QString what = QStringLiteral("drag %1 with button %2 from (%3,%4)")
                       .arg(nameOf(hit))
                       .arg(int(button))
                       .arg(at.x())
                       .arg(at.y());
    QTest::mousePress(windowHandle(), button, {}, at);
    for (int moves = 1 + m_dice.pick(6); moves > 0; --moves) {
        at = m_dice.chance(60) ? QPoint(300 + m_dice.pick(ui.window->width() - 300), 120 + m_dice.pick(120))
                               : QPoint(m_dice.pick(ui.window->width()), m_dice.pick(ui.window->height()));
        QTest::mouseMove(windowHandle(), at);
        what += QStringLiteral(" to (%1,%2)").arg(at.x()).arg(at.y());
        // A second button, or keys: while a button is held, clicks reach only the pressed control.
        if (m_dice.chance(10) && !isTextWidget(ui.window->childAt(at))) {
            const Qt::MouseButton second = button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(windowHandle(), second, {}, at);
            QTest::mouseRelease(windowHandle(), second, {}, at);
            what += QStringLiteral(" click of button %1").arg(int(second));
        }
        if (m_dice.chance(8))
            what += u' ' + tick(QStringLiteral("Timer1"), 1 + m_dice.pick(30));
        if (m_dice.chance(4)) {
            const unsigned solved = m_fixture.solvedCount();
            what += u' ' + typeIntoFocus(QString::number(m_fixture.task().Ergebnis) + u'\r');
            m_reached.solvedWhileHolding += int(m_fixture.solvedCount() - solved);
        }
    }
    QTest::mouseRelease(windowHandle(), button, {}, at);
    return what + QStringLiteral(", released");
}

QWindow *RandomPupil::windowHandle() const
{
    return ui.window->windowHandle();
}
