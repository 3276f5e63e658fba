// Spoken messages reach screen readers as a notification that becomes showing with the message as its
// name; message boxes are alerts.
#include "desktop/accessibility.h"
#include "desktop/announcer.h"
#include "support/announcements.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {
// A shown window with an entry that has the focus.
struct WindowWithEntry
{
    WindowWithEntry()
    {
        entry = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        entry->setFocus();
    }

    QWidget window;
    QLineEdit *entry;
};
} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        installAccessibility();
        recordAnnouncements();
    }
    void init() { announcements().clear(); }

    void anAnnouncementShowsANotificationNamedByItsTextAndLeavesTheFocus()
    {
        WindowWithEntry w;
        announce(&w.window, QStringLiteral("Zeile falsch"));
        QTRY_COMPARE(announcements(), QStringList{QStringLiteral("Zeile falsch")});
        QCOMPARE(QApplication::focusWidget(), w.entry);

        announce(&w.window, QStringLiteral("Zeile richtig"));
        QTRY_COMPARE(announcements().size(), 2);
        QCOMPARE(announcements().last(), QStringLiteral("Zeile richtig"));
        QCOMPARE(QApplication::focusWidget(), w.entry);
    }

    // A later message must not rename the notification before a screen reader has read the earlier.
    void messagesOfOneTurnOfTheEventLoopAreSpokenTogether()
    {
        WindowWithEntry w;
        announce(&w.window, QStringLiteral("Primfaktordarstellung richtig"));
        announce(&w.window, QStringLiteral("Ergebnis richtig"));
        QTRY_VERIFY(!announcements().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(announcements(),
                 QStringList{QStringLiteral("Primfaktordarstellung richtig. Ergebnis richtig")});
    }

    // A screen reader reads a message when it gets round to it, which may be after later messages; the
    // window shows only the newest.
    void anEarlierMessageKeepsItsWordsWhileLaterOnesAreSpoken()
    {
        WindowWithEntry w;
        announce(&w.window, QStringLiteral("Zeile falsch"));
        QTRY_COMPARE(announcements().size(), 1);
        const auto shown = [&w] {
            QList<Announcement *> carriers = w.window.findChildren<Announcement *>();
            carriers.removeIf([](const Announcement *a) { return a->isHidden(); });
            return carriers;
        };
        Announcement *first = shown().value(0);
        for (int i = 1; i <= 5; ++i) {
            announce(&w.window, QStringLiteral("Zeile richtig"));
            QTRY_COMPARE(announcements().size(), 1 + i);
        }
        QVERIFY(first->isHidden());
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
                 QStringLiteral("Zeile falsch"));
        QCOMPARE(shown().size(), 1);
    }

    void aMessageBoxIsAnAlertNamedByItsCaption()
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Fehler"),
                        QStringLiteral("Das Ergebnis ist leider falsch!"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Fehler"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Das Ergebnis ist leider falsch!"));
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
