// Input as a desktop delivers it: keys go to the window and reach whatever has the focus, with the
// text X11 attaches to them; dead keys and input methods commit text; a modal box can take the mouse
// in the middle of a drag.
#include "support/formfixture.h"
#include "support/mouse.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
// A window whose task is ggT(12;18) = 6.
struct TaskFixture : FormFixture
{
    // The lists hold the factors of the two numbers, 2*2*3 = 12 and 3*2*3 = 18. The tests count on
    // them: 6 is the right answer, and 2*6 or 2*2*3 is a right row for the first number.
    TaskFixture() : FormFixture(taskScript(true, {2, 2, 3}, {3, 2, 3})) {}

    // Plays a line of keys through the window's focus. Characters are typed as keys with their text;
    // "{Delete}" and the like are named keys with the text X11 attaches to them; "{IM:é}" is text
    // committed by a dead key or an input method.
    void play(const QString &script) const
    {
        struct Named
        {
            const char *name;
            Qt::Key key;
            QString text;
            Qt::KeyboardModifiers modifiers;
        };
        // Control keys arrive with control characters as their text, such as 0x01 for Ctrl+A or
        // 0x7f for Delete, so a filter that looked at the text alone would take them for typed
        // characters. A brace that is to be typed is written as {LeftBrace}, because a plain one
        // opens a token.
        static const QList<Named> named = {
            {"Delete", Qt::Key_Delete, QStringLiteral("\x7f"), {}},
            {"ShiftDelete", Qt::Key_Delete, QStringLiteral("\x7f"), Qt::ShiftModifier},
            {"Backspace", Qt::Key_Backspace, QStringLiteral("\b"), {}},
            {"Home", Qt::Key_Home, {}, {}},
            {"SelectAll", Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier},
            {"Paste", Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier},
            {"Undo", Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier},
            {"LeftBrace", Qt::Key_BraceLeft, QStringLiteral("{"), {}},
            {"RightBrace", Qt::Key_BraceRight, QStringLiteral("}"), {}},
        };
        for (qsizetype at = 0; at < script.size();) {
            // Anything outside braces is typed one character at a time, including the "\r" that
            // serves as Enter in the tests' scripts.
            if (script.at(at) != u'{') {
                typeKeys(script.mid(at, 1));
                ++at;
                continue;
            }
            // In "{Home}{Delete}" the first closing brace is at 5, so the token is the 4
            // characters from 1 on, "Home", and reading goes on at 6. Every opening brace in a
            // script needs its closing one.
            const qsizetype end = script.indexOf(u'}', at);
            const QString token = script.mid(at + 1, end - at - 1);
            at = end + 1;
            // The text after "IM:" is committed in one piece and not as single keys, so the
            // entry's filter meets several characters at once, as in "4+5".
            if (token.startsWith(QStringLiteral("IM:"))) {
                commit(token.mid(3));
                continue;
            }
            const auto found = std::find_if(named.begin(), named.end(),
                                            [&](const Named &n) { return token == QLatin1String(n.name); });
            // A misspelt name ends the program; passed over, it would leave a test that checks
            // less than its script says.
            if (found == named.end())
                qFatal("unknown key %s", qPrintable(token));
            key(found->key, found->text, found->modifiers);
        }
    }

    // These are looked up once, after the base class has built the window, and stay valid as long
    // as the fixture.
    TEdit *const EErgebnis = control<TEdit>("EErgebnis");
    TEdit *const Epfd = control<TEdit>("Epfd");
    TEdit *const ETab = control<TEdit>("ETab");
    TOvalButton *const OvalButtonPfd1 = control<TOvalButton>("OvalButtonPfd1");
    TImage *const Ifalsch = control<TImage>("Ifalsch");
    TImage *const Irichtig = control<TImage>("Irichtig");
};

// The three entries filter differently: all take digits and stars, the workspace row and the table
// check also turn a plus into a star, and the table check alone keeps a blank.
enum class Entry
{
    Answer,
    WorkspaceRow,
    TableCheck
};

// Puts the focus into the entry as a pupil does: the answer entry and the table check by a click, the
// workspace entry by opening the workspace.
TEdit *focusEntry(const TaskFixture &f, Entry entry)
{
    switch (entry) {
    case Entry::Answer:
        f.click(f.EErgebnis);
        return f.EErgebnis;
    // The click on the button is enough: opening the workspace has to put the focus into Epfd by
    // itself, which the callers check or rely on.
    case Entry::WorkspaceRow:
        f.click(f.OvalButtonPfd1);
        return f.Epfd;
    case Entry::TableCheck:
        // The table is opened with the products of both numbers, 12 and 18, before its check entry
        // can be clicked.
        f.openTable("2*2*3", "2*3*3");
        f.click(f.ETab);
        return f.ETab;
    }
    return nullptr;
}
} // namespace

// Needed for Entry as a column type of the data tables, and placed outside the unnamed namespace
// because the macro works only at global scope.
Q_DECLARE_METATYPE(Entry)

class TestDesktopInput : public QObject
{
    Q_OBJECT

  private slots:
    // Makes 42 rows: 13 scripts for each of the three entries, and one long script per entry with
    // all the characters it refuses.
    void everyTypedCharacterPassesTheEntrysFilter_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("textAfter");

        struct Case
        {
            const char *name;
            const char *script;
            const char *answer, *workspaceRow, *tableCheck;
        };
        // Superscripts count as their digits while accents vanish, so the row with dead keys reads
        // 1, ² as 2, ³ as 3, then 2, which is "1232". In the row of digit forms １２, 𝟑 and ㉑ give
        // 12, 3 and 21, together "12321"; the fraction between them leaves nothing, not even its
        // digits.
        const Case cases[] = {
            {"digits and stars", "12*3", "12*3", "12*3", "12*3"},
            {"plus", "2+3", "23", "2*3", "2*3"},
            {"blank", "2 3", "23", "23", "2 3"},
            {"letters and umlauts", "2aÄß3", "23", "23", "23"},
            {"Delete deletes", "123{Home}{Delete}", "23", "23", "23"},
            {"Shift+Delete cuts", "123{SelectAll}{ShiftDelete}", "", "", ""},
            {"Backspace", "123{Backspace}", "12", "12", "12"},
            {"dead keys and compose", "1{IM:²}{IM:^}{IM:é}{IM:à}{IM:³}{IM:´}2", "1232", "1232", "1232"},
            {"input method commits", "{IM:4+5}", "45", "4*5", "4*5"},
            // Compatibility forms: full-width, circled and mathematical digits, and a fraction whose
            // slash passes no filter.
            {"full-width and other digit forms", "{IM:１２}{IM:½}{IM:𝟑}{IM:㉑}", "12321", "12321", "12321"},
            {"full-width plus and blank", "{IM:２＋３　４}", "234", "2*34", "2*3 4"},
            {"a key that types a superscript", "1²", "12", "12", "12"},
            {"pasting is not filtered", "{Paste}", "a+ b", "a+ b", "a+ b"},
        };
        const std::pair<Entry, const char *> entries[] = {
            {Entry::Answer, "EErgebnis"}, {Entry::WorkspaceRow, "Epfd"}, {Entry::TableCheck, "ETab"}};
        for (const Case &c : cases) {
            // The order has to match that of the entries above, as one index picks both the entry
            // and its expected text.
            const char *expected[] = {c.answer, c.workspaceRow, c.tableCheck};
            for (int e = 0; e < 3; ++e)
                QTest::addRow("%s: %s", entries[e].second, c.name)
                    << entries[e].first << QString::fromUtf8(c.script) << QString::fromUtf8(expected[e]);
        }
        // Every printable ASCII character an entry has no use for, typed between two digits.
        for (const auto &[entry, name] : entries) {
            // A plus is left out of the script for these two entries because it would come out as
            // a star there.
            const bool productEntry = entry != Entry::Answer;
            QString script = QStringLiteral("1");
            // Of the 95 characters from blank to tilde the answer entry gets 84, without the ten
            // digits and the star; the workspace row gets 83 and the table check 82. The text "12"
            // at the end proves that none of them got between the two digits.
            for (char16_t c = u' '; c <= u'~'; ++c) {
                if ((c >= u'0' && c <= u'9') || c == u'*' || (productEntry && c == u'+') ||
                    (entry == Entry::TableCheck && c == u' '))
                    continue;
                script += c == u'{'   ? QStringLiteral("{LeftBrace}")
                          : c == u'}' ? QStringLiteral("{RightBrace}")
                                      : QString(QChar(c));
            }
            QTest::addRow("%s: every other printable character", name)
                << entry << script + u'2' << QStringLiteral("12");
        }
    }
    void everyTypedCharacterPassesTheEntrysFilter()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, script);
        QFETCH(QString, textAfter);
        TaskFixture f;
        TEdit *field = focusEntry(f, entry);
        // The keys go to whatever has the focus, so without this check a wrong focus would look
        // like a fault of the filter.
        QCOMPARE(QApplication::focusWidget(), field);
        // Set anew for each row, as the row with Shift+Delete cuts its text to the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("a+ b"));
        f.play(script);
        QCOMPARE(field->text(), textAfter);
        // Refused characters disappear silently, without a message to the pupil.
        QVERIFY(f.log->messages.isEmpty());
    }

    // The row 52 is wrong for 12 and brings up Ifalsch. Delete at the start then takes away the 5,
    // and the mark must still be there beside the remaining 2.
    void deleteLeavesTheWorkspacesWrongMark()
    {
        TaskFixture f;
        focusEntry(f, Entry::WorkspaceRow);
        f.play(QStringLiteral("52\r"));
        QVERIFY(!f.Ifalsch->isHidden());
        f.play(QStringLiteral("{Home}{Delete}"));
        QCOMPARE(f.Epfd->text(), QStringLiteral("2"));
        QVERIFY(!f.Ifalsch->isHidden());
    }

    // Browsers deliver Enter with no text attached; the keypad's Enter comes as Key_Enter.
    void enterWithoutTextStartsTheCheck_data()
    {
        QTest::addColumn<Entry>("entry");
        // The key travels as an int, which needs no declaration as a metatype, and is turned back
        // into a Qt::Key in the test.
        QTest::addColumn<int>("key");
        for (const auto &[key, keyName] :
             {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "keypad Enter"}}) {
            QTest::addRow("answer entry, %s", keyName) << Entry::Answer << int(key);
            QTest::addRow("workspace row, %s", keyName) << Entry::WorkspaceRow << int(key);
            QTest::addRow("single number under the table, %s", keyName) << Entry::TableCheck << int(key);
        }
    }
    void enterWithoutTextStartsTheCheck()
    {
        QFETCH(Entry, entry);
        QFETCH(int, key);
        TaskFixture f;
        TEdit *field = focusEntry(f, entry);
        // The workspace row needs a product of the first number, 2*6 = 12; the other two entries
        // take the answer 6 itself.
        f.play(entry == Entry::WorkspaceRow ? QStringLiteral("2*6") : QStringLiteral("6"));
        f.key(Qt::Key(key), {}, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A right row only shows Irichtig and does not solve the task, so the two kinds of entry
        // are told apart by different signs of success.
        if (entry == Entry::WorkspaceRow) {
            QVERIFY(!f.Irichtig->isHidden());
            QVERIFY(f.Ifalsch->isHidden());
        } else {
            QCOMPARE(f.solvedCount(), 1u);
        }
        // The key must start the check without leaving a carriage return in the entry.
        QVERIFY(!field->text().contains(u'\r'));
    }

    void furtherEntersAfterARightAnswerChangeNothing_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("enters");
        for (const int enters : {1, 2, 5, 12, 30}) {
            QTest::addRow("answer entry, %d more", enters) << Entry::Answer << enters;
            QTest::addRow("single number under the table, %d more", enters) << Entry::TableCheck << enters;
        }
    }
    void furtherEntersAfterARightAnswerChangeNothing()
    {
        QFETCH(Entry, entry);
        QFETCH(int, enters);
        TaskFixture f;
        focusEntry(f, entry);
        f.play(QStringLiteral("6\r"));
        QCOMPARE(f.solvedCount(), 1u);
        // The picture of the screen is taken after the first Enter, so any later change at all
        // shows up in the comparison, not just a changed count.
        const QString solved = f.screen();

        for (int n = 0; n < enters; ++n)
            f.pressEnter();
        // The 7 would be a wrong answer to this task; if an entry still took keys, it would change
        // the screen or bring a message.
        f.play(QStringLiteral("7\r"));
        QCOMPARE(f.screen(), solved);
        QVERIFY2(f.log->messages.isEmpty(), qPrintable(f.log->messageTexts().join(u'|')));
    }

    // The tasks are the form's own here, so each answer is read from f.task(). The button for the
    // next task is clicked nine times only, because after the tenth answer it has to stay hidden.
    void enterAfterTheTenthTaskBringsNothingBack()
    {
        FormFixture f;
        for (int task = 1; task <= 10; ++task) {
            f.type(f.control<TEdit>("EErgebnis"), QString::number(f.task().Ergebnis) + u'\r');
            QCOMPARE(f.solvedCount(), unsigned(task));
            if (task < 10)
                f.click(f.control<TOvalButton>("OvalButtonNaechsteAufgabe"));
        }
        for (int n = 0; n < 25; ++n)
            f.pressEnter();
        QCOMPARE(f.solvedCount(), 10u);
        for (const char *hidden : {"OvalButtonNaechsteAufgabe", "EErgebnis", "OvalButtonOk", "Ppfd", "PTab"})
            QVERIFY2(f.control<QWidget>(hidden)->isHidden(), hidden);
        // With all ten tasks solved the window closes at once and asks no question.
        QVERIFY(f.window()->close());
        QCOMPARE(f.log->questions, 0);
    }

    // Fourteen steps are four more than there are tasks; the count must stay at 10 and ImagePokal
    // must be shown.
    void progressStepStopsAtTheTenthTask()
    {
        FormFixture f;
        for (int n = 0; n < 14; ++n)
            f.progressStep();
        QCOMPARE(f.solvedCount(), 10u);
        QVERIFY(!f.control<TImage>("ImagePokal")->isHidden());
    }

    // Hiding the focused entry must not hand the keys to another one.
    void keysAfterAnAcceptedRowReachNoEntry()
    {
        TaskFixture f;
        focusEntry(f, Entry::WorkspaceRow);
        f.play(QStringLiteral("2*6\r"));
        QVERIFY(!f.Irichtig->isHidden());
        // Qt passes the focus on when a focused widget is hidden, and the next one in line could
        // be another entry.
        QVERIFY(!qobject_cast<TEdit *>(QApplication::focusWidget()));

        // Had the answer entry taken over the focus, it would now hold a 3 and the Enter would
        // have it checked as a wrong answer. The accepted row in LZeile[0] must stay as it is too.
        f.play(QStringLiteral("\r3\r"));
        QVERIFY(f.EErgebnis->text().isEmpty());
        QVERIFY(f.log->messages.isEmpty());
        QCOMPARE(f.control<TLabel>("LZeile[0]")->text(), QStringLiteral("2*6"));

        // A click puts the pupil back into an entry.
        f.type(f.EErgebnis, QStringLiteral("6"));
        QCOMPARE(f.EErgebnis->text(), QStringLiteral("6"));
    }

    void undoDoesNotBringBackWhatTheProgramSet_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("answer entry of the next task") << "next task"
                                                       << "";
        QTest::newRow("workspace entry of the next row") << "weiter zerlegen"
                                                         << "";
        QTest::newRow("workspace entry of the second number") << "second number"
                                                              << "";
        QTest::newRow("trimmed workspace row") << "trimmed row"
                                               << "5";
        QTest::newRow("trimmed table check") << "trimmed check"
                                             << "4";
    }
    // Each place brings a field to the point where the program itself has just emptied or trimmed
    // it. Undo must then stop at that text, as if the field had begun with it.
    void undoDoesNotBringBackWhatTheProgramSet()
    {
        QFETCH(QString, place);
        QFETCH(QString, textAfter);
        TaskFixture f;
        TEdit *field = nullptr;
        if (place == u"next task") {
            f.type(f.EErgebnis, QStringLiteral("6\r"));
            f.click(f.control<TOvalButton>("OvalButtonNaechsteAufgabe"));
            f.click(f.EErgebnis);
            field = f.EErgebnis;
        } else if (place == u"weiter zerlegen") {
            focusEntry(f, Entry::WorkspaceRow);
            f.play(QStringLiteral("2*6\r"));
            f.click(f.control<TOvalButton>("OvalButtonWeiter"));
            field = f.Epfd;
        } else if (place == u"second number") {
            focusEntry(f, Entry::WorkspaceRow);
            // The row is split completely, so the first number can be finished and the workspace
            // opened for the second one with its entry empty.
            f.play(QStringLiteral("2*2*3\r"));
            f.click(f.control<TOvalButton>("OvalButtonFertig"));
            f.click(f.control<TOvalButton>("OvalButtonPfd2"));
            field = f.Epfd;
        } else if (place == u"trimmed row") {
            focusEntry(f, Entry::WorkspaceRow);
            // The check trims "*5*" to "5" and finds it wrong for 12, so the entry stays open with
            // the focus in it. Undo must not bring the outer stars back.
            f.play(QStringLiteral("*5*\r"));
            field = f.Epfd;
        } else {
            focusEntry(f, Entry::TableCheck);
            f.play(QStringLiteral("*4*\r"));
            field = f.ETab;
        }
        // Apart from the answer entry, which is clicked, the field has to have the focus from the
        // program's own steps, or the undo key would go elsewhere.
        QCOMPARE(QApplication::focusWidget(), field);
        f.play(QStringLiteral("{Undo}"));
        QCOMPARE(field->text(), textAfter);
        // The pupil's own typing still undoes.
        f.play(QStringLiteral("7{Undo}"));
        // The 7 is added and taken away again, so the text is the same as before while undo is
        // shown to work still.
        QCOMPARE(field->text(), textAfter);
    }

    void dragLosingTheMouseEndsAsARefusedDrop_data()
    {
        QTest::addColumn<bool>("byModalBox");
        QTest::newRow("a modal box opens") << true;
        QTest::newRow("another window is activated") << false;
    }
    void dragLosingTheMouseEndsAsARefusedDrop()
    {
        QFETCH(bool, byModalBox);
        TaskFixture f;
        f.openTable("2*2*3", "2*3*3");
        auto *held = f.control<TPanel>("PFaktor[0][0]");
        auto *frame = f.control<TShape>("STab1");
        const QPoint start = held->pos();
        Mouse mouse;
        mouse.grab(held, Qt::LeftButton);
        mouse.moveBy(held, {60, 81});
        // The visible frame proves that the drag is under way before the mouse is lost; otherwise
        // the checks at the end would pass without having tested anything.
        QVERIFY(!frame->isHidden());

        if (byModalBox) {
            // The release goes to the box.
            QDialog box(f.window());
            // The timer fires inside exec(), when the box is open and has a window to receive the
            // release, so the held tile never gets it. The reject() ends exec(); without it the
            // test would hang.
            box.setModal(true);
            QTimer::singleShot(0, &box, [&box] {
                QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
                box.reject();
            });
            box.exec();
        } else {
            QWidget other;
            other.resize(100, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // Here the drag has to end as soon as the window loses its activation, so the tile is
            // checked while the other window is still active and the button has not come up yet.
            QCOMPARE(held->pos(), start);
            QVERIFY(frame->isHidden());
            f.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.window()));
            // The button comes up over the window once it is active again.
            QTest::mouseRelease(f.window()->windowHandle(), Qt::LeftButton, {},
                                held->mapTo(f.window(), QPoint()));
        }
        // From here both ways of losing the mouse have to lead to the same state: the tile back at
        // its start, the frame hidden and the first target row empty.
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QCOMPARE(held->pos(), start);
        QVERIFY(frame->isHidden());
        QCOMPARE(f.targetRow(0), QList<int>());

        // The next press starts a drag of its own tile.
        auto *next = f.control<TPanel>("PFaktor[0][1]");
        drag(next, {100, 126});
        // Nothing of the lost drag may remain: the second tile follows the mouse and lands in the
        // row, while the tile held before keeps its place.
        QCOMPARE(next->pos(), QPoint(100, 126));
        QCOMPARE(held->pos(), start);
        QCOMPARE(f.targetRow(0), QList<int>{1});
    }
};

QTEST_MAIN(TestDesktopInput)
#include "tst_desktopinput.moc"
