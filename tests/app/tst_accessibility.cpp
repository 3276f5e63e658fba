#include "app/credits.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tleddisplay.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QAccessible>
#include <QTest>

namespace {
bool isInteractive(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::EditableText:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
        return true;
    default:
        return iface->state().editable || iface->state().focusable;
    }
}

// The layout names of every interactive control below root that a screen reader could not name.
QStringList namelessInteractive(QAccessibleInterface *root)
{
    QStringList nameless;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        if (isInteractive(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            nameless << (child->object() ? child->object()->objectName() : QStringLiteral("?"));
        nameless << namelessInteractive(child);
    }
    return nameless;
}

QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private slots:
    void everyInteractiveControlHasAName()
    {
        FormFixture f;
        TFormInfo info(unscrambledCredits());
        for (QWidget *window : {f.window(), static_cast<QWidget *>(&info)}) {
            const QStringList nameless = namelessInteractive(QAccessible::queryAccessibleInterface(window));
            QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", ")));
        }
    }

    void ownControlsReadInGerman()
    {
        FormFixture f;
        auto *ok = f.control<TOvalButton>("OvalButtonOk");
        QCOMPARE(QAccessible::queryAccessibleInterface(ok)->role(), QAccessible::PushButton);
        QCOMPARE(nameOf(ok), QStringLiteral("OK"));
        QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
        QCOMPARE(nameOf(f.control<QWidget>("Ifalsch")), QStringLiteral("falsch"));
        QCOMPARE(nameOf(f.control<QWidget>("ITabRichtig")), QStringLiteral("richtig"));

        // A label: the AT-SPI bridge passes a clock on as a control of unknown role.
        auto *clock = f.control<TLEDDisplay>("LEDDisplay1");
        QCOMPARE(QAccessible::queryAccessibleInterface(clock)->role(), QAccessible::StaticText);
        f.tick("Timer2", 42 - clock->value());
        QCOMPARE(nameOf(clock), QStringLiteral("Uhr: 42 Sekunden"));

        QCOMPARE(nameOf(f.control<TPanel>("Panel1")), QStringLiteral("Slalom: Aufgabe 0 von 10 geschafft"));
        f.type(f.control<TEdit>("EErgebnis"), QString::number(f.task().Ergebnis) + u'\r');
        QCOMPARE(nameOf(f.control<TPanel>("Panel1")), QStringLiteral("Slalom: Aufgabe 1 von 10 geschafft"));
    }

    // Each panel says what it is, and the answer entry which task it answers.
    void panelsAndTheAnswerEntryAreNamedForWhatTheyAre()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        QCOMPARE(nameOf(f.control<TPanel>("Panel2")), QStringLiteral("Aufgabe"));
        QCOMPARE(nameOf(f.control<TEdit>("EErgebnis")), QStringLiteral("Ergebnis von ggT(12;18)"));
        QCOMPARE(nameOf(f.control<TPanel>("PTab")), QStringLiteral("Primfaktorentabelle"));
        QVERIFY(nameOf(f.control<TPanel>("Panel1")).startsWith(u"Slalom"));
        f.click(f.control<TOvalButton>("OvalButtonPfd2"));
        QCOMPARE(nameOf(f.control<TPanel>("Ppfd")), QStringLiteral("Primfaktordarstellung"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.control<TPanel>("Ppfd"))->role(), QAccessible::Pane);
    }

    // The info window is named by its title without the blanks before it, its texts by what they explain.
    void theInfoWindowAndItsTextsAreNamedForWhatTheyAre()
    {
        TFormInfo info(unscrambledCredits());
        QCOMPARE(nameOf(&info), QStringLiteral("Info zum Programm Zerlix"));
        auto *steps = info.findChild<QWidget *>(QStringLiteral("Memo6"));
        QCOMPARE(nameOf(steps), QStringLiteral("Erklärung zu Schritt 2"));
        QVERIFY(QAccessible::queryAccessibleInterface(steps)
                    ->text(QAccessible::Description)
                    .startsWith(u"Mit der Tastatur: Tab zum Primfaktor"));
    }

    // The hint beside the arrow is read as one sentence, and Tab passes it by.
    void theHintBesideTheArrowIsASentenceNotAStop()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        f.openTable(QStringLiteral("2*2*3"), QStringLiteral("2*3*3"));
        auto *hint = f.control<QWidget>("Memo1");
        QVERIFY(hint->isVisible());
        QCOMPARE(nameOf(hint),
                 QStringLiteral("Die einzelnen Primfaktoren können mit der linken Maustaste angeklickt "
                                "und nach Unten geschoben werden. Mit der Tastatur: Tab zum Primfaktor, "
                                "Leertaste, Pfeil nach unten, Pfeile nach links und rechts, Leertaste."));
        QCOMPARE(hint->focusPolicy(), Qt::NoFocus);
    }

    void tilesSayTheirFactorNumberRowAndPlace()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        f.click(f.control<TOvalButton>("OvalButtonPfd2"));
        f.type(f.control<TEdit>("Epfd"), QStringLiteral("2*3*3\r"));
        f.click(f.control<TOvalButton>("OvalButtonFertig"));
        auto *tile = f.control<TPanel>("PFaktor[1][2]");
        QCOMPARE(nameOf(tile), QStringLiteral("Primfaktor 3 der zweiten Zahl, obere Reihe, Stelle 3"));
        QCOMPARE(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::ListItem);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
