/*
 * Makes the random input a pupil types or pastes, and the small number and text helpers behind it.
 * Keys come from one weighted roll, clipboard texts from a list built around the current task or
 * from a jumble of characters. Every choice is drawn from the dice passed in, so the number and
 * order of the draws belong to what a seed replays.
 */
#include "pupilinput.h"

#include "task/taskgen.h"

#include <QStringList>

// Trial division gives the factors in rising order with repeats: 12 yields 2, 2, 3. A composite d
// never divides, as its primes are already taken out of n. For 1 or less the list is empty.
QList<int> primeFactors(int n)
{
    QList<int> factors;
    for (int d = 2; n > 1; ++d) {
        while (n % d == 0) {
            factors << d;
            n /= d;
        }
    }
    return factors;
}

QString product(const QList<int> &factors, const QString &separator)
{
    QStringList texts;
    for (int f : factors)
        texts << QString::number(f);
    return texts.join(separator);
}

QString shortened(const QString &text)
{
    // The count is that of the whole text: 1000 stars show as 40 stars and "…(1000 chars)".
    QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("…(%1 chars)").arg(text.size()) : text;
    // A carriage return is spelled out, so that an Enter within the text can be seen in the
    // report.
    return u'"' + shown.replace(u'\r', QStringLiteral("\\r")) + u'"';
}

Key randomKey(Dice &dice)
{
    // One roll decides the kind, and each limit below is the running sum of the shares: a roll of
    // 52 passes 40 and 50 and gives a plus. Changing one limit also changes the share of the next
    // kind.
    const int kind = dice.pick(100);
    if (kind < 40) {
        const char digit = char('0' + dice.pick(10));
        return {Qt::Key(Qt::Key_0 + (digit - '0')), {}, QString(QChar(digit)), QString(QChar(digit))};
    }
    if (kind < 50)
        return {Qt::Key_Asterisk, {}, QStringLiteral("*"), QStringLiteral("*")};
    if (kind < 55)
        return {Qt::Key_Plus, {}, QStringLiteral("+"), QStringLiteral("+")};
    if (kind < 59)
        return {Qt::Key_Space, {}, QStringLiteral(" "), QStringLiteral("blank")};
    if (kind < 64) {
        const QChar letter = QChar(u'a' + dice.pick(26));
        return {Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), {}, QString(letter), QString(letter)};
    }
    // These have no key code of their own here; the text alone carries the character.
    if (kind < 67) {
        static const QStringList odd = {QStringLiteral("-"), QStringLiteral("$"),     QStringLiteral("ä"),
                                        QStringLiteral("ß"), QStringLiteral("€"),     QStringLiteral("½"),
                                        QStringLiteral("٣"), QStringLiteral("\u00a0")};
        const QString text = dice.pickOf(odd);
        return {Qt::Key_unknown, {}, text, text};
    }
    if (kind < 71) {
        static const QStringList committed = {
            QStringLiteral("²"), QStringLiteral("^"),  QStringLiteral("é"),
            QStringLiteral("´"), QStringLiteral("`"),  QStringLiteral("3"),
            QStringLiteral("+"), QStringLiteral("12"), QStringLiteral("\r")};
        const QString text = dice.pickOf(committed);
        // The final true makes the pupil commit the text instead of sending a key press.
        return {Qt::Key_unknown, {}, text, QStringLiteral("commit %1").arg(shortened(text)), true};
    }
    // Rolls from 71 up land here. Enter and Backspace stand twice to double their odds, 2 in 19
    // each.
    static const QList<Key> named = {
        {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Enter")},
        {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Enter")},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QStringLiteral("keypad Enter")},
        {Qt::Key_Backspace, {}, QStringLiteral("\b"), QStringLiteral("Backspace")},
        {Qt::Key_Backspace, {}, QStringLiteral("\b"), QStringLiteral("Backspace")},
        {Qt::Key_Delete, {}, QStringLiteral("\x7f"), QStringLiteral("Delete")},
        {Qt::Key_Delete, Qt::ShiftModifier, QStringLiteral("\x7f"), QStringLiteral("Shift+Delete")},
        {Qt::Key_Left, {}, {}, QStringLiteral("Left")},
        {Qt::Key_Right, {}, {}, QStringLiteral("Right")},
        {Qt::Key_Home, {}, {}, QStringLiteral("Home")},
        {Qt::Key_End, Qt::ShiftModifier, {}, QStringLiteral("Shift+End")},
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), QStringLiteral("Ctrl+A")},
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"), QStringLiteral("Ctrl+Z")},
        {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"), QStringLiteral("Ctrl+Y")},
        {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"), QStringLiteral("Ctrl+X")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), QStringLiteral("Ctrl+C")},
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), QStringLiteral("Ctrl+V")},
        {Qt::Key_Tab, {}, QStringLiteral("\t"), QStringLiteral("Tab")},
        {Qt::Key_Escape, {}, QStringLiteral("\x1b"), QStringLiteral("Escape")},
    };
    return dice.pickOf(named);
}

QString nastyText(Dice &dice, const Task &task)
{
    const QString answer = QString::number(task.Ergebnis);
    // Built anew on each call, since it depends on the task. Its dice.pick(2) draws happen even
    // when another text is chosen, so moving them changes what a seed replays.
    const QList<QString> texts = {
        QStringLiteral("99999999999999999999"),
        QStringLiteral("2147483648"),
        QStringLiteral("2147483647"),
        QStringLiteral("-2147483648"),
        QStringLiteral("-3"),
        QStringLiteral("$C"),
        QStringLiteral("0x"),
        QStringLiteral("0xFFFFFFFF"),
        QStringLiteral("x7*$d"),
        QStringLiteral("+5"),
        QStringLiteral(" 12"),
        QStringLiteral("12 "),
        QStringLiteral("1\t2"),
        QStringLiteral("12\n3"),
        QStringLiteral("äöü€😀"),
        QStringLiteral("１２"),
        QStringLiteral("٣*٣"),
        QString(),
        QString(1000, u'*'),
        QStringList(300, QStringLiteral("2")).join(u'*'),
        QStringList(101, QStringLiteral("1")).join(u'*') + u'*' + QString::number(task.Zahlen[dice.pick(2)]),
        QStringList(100, QStringLiteral("1")).join(u'*') + u'*' + QString::number(task.Zahlen[dice.pick(2)]),
        QStringLiteral("  00") + answer,
        u'-' + answer,
        QStringLiteral("$%1").arg(task.Ergebnis, 0, 16),
        product(primeFactors(task.Zahlen[dice.pick(2)])),
        u'*' + product(primeFactors(task.Ergebnis), QStringLiteral(" * ")) + u'*',
        QStringLiteral("2**3"),
    };
    if (dice.chance(70))
        return dice.pickOf(texts);
    // The repeated star is four times as likely as any single digit, so the jumble often resembles
    // a product.
    static const QString alphabet = QStringLiteral("0123456789**** +-$xX\u00e4");
    QString text;
    // The length is drawn once, before the loop; zero leaves the text empty.
    for (int n = dice.pick(40); n > 0; --n)
        text += alphabet.at(dice.pick(int(alphabet.size())));
    return text;
}
