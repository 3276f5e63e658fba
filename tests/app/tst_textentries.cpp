// The entries a browser page lays its own inputs over on a touch screen: which can take text now and
// where they lie, and the edits those inputs hand on, which reach the entry as an input method's
// commits do and pass its filter.
#include "desktop/dialogs.h"
#include "desktop/textentries.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {
// Keeps the order in which the entries are reported, so a caller that expects more than one name
// has to sort before comparing.
QStringList names(const QList<TextEntries::Entry> &entries)
{
    QStringList names;
    for (const TextEntries::Entry &entry : entries)
        names << entry.name;
    return names;
}

// Hands back a copy of the first entry with this name, or nullopt when the name is not reported.
// The copy is a snapshot: it does not follow later edits, so tests call this again after a change.
std::optional<TextEntries::Entry> find(const QList<TextEntries::Entry> &entries, const QString &name)
{
    for (const TextEntries::Entry &entry : entries)
        if (entry.name == name)
            return entry;
    return std::nullopt;
}
} // namespace

class TestTextEntries : public QObject
{
    Q_OBJECT

  private slots:
    // Walks one window through four states: workspace closed, workspace open, a message box on
    // top, and the info window active. The same two entries drop out and come back according to
    // what is shown and active, and a refused request must leave the text alone.
    void onlyTheActiveWindowsShownEntriesTakeText()
    {
        // ggT(12;18).
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        TextEntries entries;
        QCOMPARE(names(entries.entries()), QStringList{QStringLiteral("EErgebnis")});
        // The table's entry is hidden until the table opens.
        QVERIFY(!entries.edit(QStringLiteral("ETab"), 0, 0, QStringLiteral("2")));
        // Returning false is not enough: the hidden entry must also have kept its empty text.
        QVERIFY(f.control<TEdit>(QStringLiteral("ETab"))->text().isEmpty());

        f.click(QStringLiteral("OvalButtonPfd1"));
        QStringList taking = names(entries.entries());
        // Sorted because the order of the reported entries is not part of what is checked here.
        taking.sort();
        QCOMPARE(taking, (QStringList{QStringLiteral("EErgebnis"), QStringLiteral("Epfd")}));
        auto *row = f.control<TEdit>(QStringLiteral("Epfd"));
        const std::optional<TextEntries::Entry> reported = find(entries.entries(), QStringLiteral("Epfd"));
        QVERIFY(reported);
        // The place is in screen coordinates: the entry's own origin mapped to the global
        // position, with the size taken over unchanged.
        QCOMPARE(reported->place, QRect(row->mapToGlobal(QPoint(0, 0)), row->size()));
        QCOMPARE(reported->focused, row->hasFocus());

        // A box blocks the window behind it, and then every window but the box.
        bool closed = false;
        // The callback writes to the local flag by reference, so the box has to be closed, and
        // that waited for, before this function ends.
        showMessageBox(f.window(), QStringLiteral("Zerlix"), QStringLiteral("falsch"), MessageIcon::None,
                       [&closed] { closed = true; });
        QTRY_VERIFY(QApplication::activeModalWidget());
        QVERIFY(entries.entries().isEmpty());
        Pupil(QApplication::activeModalWidget()).pressEnter();
        QTRY_VERIFY(closed);
        // Headless there is no window system to give the window its activation back, as X does.
        if (QGuiApplication::platformName() == u"offscreen")
            f.window()->activateWindow();
        // Both EErgebnis and Epfd must come back without another click. The count is polled
        // because the window may become active again only once events are processed.
        QTRY_COMPARE(entries.entries().size(), 2);

        f.click(QStringLiteral("OvalButtonInfo"));
        // The answers depend on which window is active, so the checks wait until the info window
        // really is.
        QVERIFY(QTest::qWaitForWindowActive(f.infoWindow()));
        QVERIFY(entries.entries().isEmpty());
        // The entry is still shown in the window behind. Naming it directly must fail all the
        // same, for focus and for edit.
        QVERIFY(!entries.focus(QStringLiteral("EErgebnis")));
        QVERIFY(!entries.edit(QStringLiteral("EErgebnis"), 0, 0, QStringLiteral("6")));
        QVERIFY(f.control<TEdit>(QStringLiteral("EErgebnis"))->text().isEmpty());
    }

    void focusPutsTheCursorAtTheEnd()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        TextEntries entries;
        // Opening the workspace puts the focus into Epfd, so the answer entry starts without it
        // and focus() has something to do.
        f.click(QStringLiteral("OvalButtonPfd1"));
        auto *answer = f.control<TEdit>(QStringLiteral("EErgebnis"));
        answer->setText(QStringLiteral("36"));
        // Put at the start on purpose: the 2 expected below, the length of "36", can then only
        // come from focus().
        answer->setCursorPosition(0);
        QVERIFY(!answer->hasFocus());

        QVERIFY(entries.focus(QStringLiteral("EErgebnis")));
        QVERIFY(answer->hasFocus());
        const std::optional<TextEntries::Entry> reported =
            find(entries.entries(), QStringLiteral("EErgebnis"));
        QVERIFY(reported && reported->focused);
        QCOMPARE(reported->cursor, 2);
        // An unknown name is answered with false.
        QVERIFY(!entries.focus(QStringLiteral("Nirgends")));
    }

    // Each row replaces the length characters of before that start at from with inserted. What
    // arrives in the entry is what its filter lets through, so after may differ from a plain
    // replacement.
    void editsPassTheEntrysFilter_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::newRow("a digit at the end") << "Epfd"
                                            << "2*" << 2 << 0 << "3"
                                            << "2*3";
        QTest::newRow("plus becomes star") << "Epfd"
                                           << "12" << 2 << 0 << "+3"
                                           << "12*3";
        QTest::newRow("letters refused") << "Epfd"
                                         << "12" << 2 << 0 << "ab"
                                         << "12";
        // A deletion is an edit with nothing inserted: position 3, length 1 takes the "3" off
        // "12*3".
        QTest::newRow("Backspace as a deletion") << "Epfd"
                                                 << "12*3" << 3 << 1 << ""
                                                 << "12*";
        // From 1, length 2 removes "2*" of "12*3"; "5" goes between the remaining "1" and "3" and
        // gives "153".
        QTest::newRow("a replaced middle") << "Epfd"
                                           << "12*3" << 1 << 2 << "5"
                                           << "153";
        // The filter drops the blanks and the line end and keeps the rest, instead of refusing the
        // whole insertion.
        QTest::newRow("a pasted line") << "Epfd"
                                       << "" << 0 << 0 << "2 * 6\n"
                                       << "2*6";
        // Position 9 and length 4 lie beyond the one character there is. They are cut back to the
        // end, so nothing is deleted and "2" is appended.
        QTest::newRow("past the end is the end") << "Epfd"
                                                 << "2" << 9 << 4 << "2"
                                                 << "22";
        QTest::newRow("answer digits") << "EErgebnis"
                                       << "" << 0 << 0 << "6"
                                       << "6";
        QTest::newRow("answer refuses a letter") << "EErgebnis"
                                                 << "6" << 1 << 0 << "x"
                                                 << "6";
    }
    void editsPassTheEntrysFilter()
    {
        QFETCH(QString, entry);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        TextEntries entries;
        // Epfd can be edited only while the workspace is shown, hence the click before its text is
        // set.
        f.click(QStringLiteral("OvalButtonPfd1"));
        auto *field = f.control<TEdit>(entry);
        field->setText(before);
        // The test processes no events between here and the count below, so a report that waited
        // for the event loop would be missed: edit() has to emit within the call.
        QSignalSpy reports(&entries, &TextEntries::changed);

        // True says that the entry could be reached, not that its text changed: the rows with
        // refused letters expect it as well.
        QVERIFY(entries.edit(entry, from, length, inserted));
        QCOMPARE(field->text(), after);
        // An edit also moves the focus to the entry it goes to.
        QVERIFY(field->hasFocus());
        // Reported at once, also where the filter refused what came: the page's input is set back.
        QCOMPARE(reports.size(), 1);
        const std::optional<TextEntries::Entry> reported = find(entries.entries(), entry);
        QVERIFY(reported);
        QCOMPARE(reported->text, after);
        QVERIFY(f.log->messages.isEmpty());
    }

    // Changes the program makes itself are gathered, unlike those made through edit(), which are
    // reported at once.
    void changesAreReportedOnceWhenEventsAreNextProcessed()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        TextEntries entries;
        f.click(QStringLiteral("OvalButtonPfd1"));
        // Reports still waiting from opening the workspace are let out before the spy exists;
        // otherwise they would count as reports of the changes below.
        QCoreApplication::processEvents();
        QSignalSpy reports(&entries, &TextEntries::changed);
        auto *row = f.control<TEdit>(QStringLiteral("Epfd"));
        // Text, cursor and place change one after the other. Each of them matters to the page, yet
        // together they may cause one report.
        row->setText(QStringLiteral("2*6"));
        row->setCursorPosition(1);
        row->move(row->pos() + QPoint(0, 32));
        // Nothing may be emitted during the calls themselves.
        QCOMPARE(reports.size(), 0);
        QTRY_COMPARE(reports.size(), 1);
        // A further round of events would bring out a second, late report that the wait above did
        // not see.
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(find(entries.entries(), QStringLiteral("Epfd"))->text, QStringLiteral("2*6"));
    }
};

QTEST_MAIN(TestTextEntries)
#include "tst_textentries.moc"
