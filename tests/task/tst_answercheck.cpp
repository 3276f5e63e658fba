/*
 * Drives the form through its controls to check what happens when an answer is entered. One
 * table-driven test enters a text, confirms it and compares the messages, the count of solved
 * tasks and the visible controls with the expected outcome. Two further tests follow a right
 * answer: what it closes, and how the next task opens the answer line again. Each test builds its
 * own FormFixture, and scripted draws fix the task wherever the expected answer is written into
 * the test.
 */
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {
// Right and Nothing both pass without a message. What separates them is that Right counts the task
// as solved and swaps the controls, while Nothing leaves everything as it was.
enum class Outcome
{
    Right,
    Wrong,
    NotANumber,
    Nothing
};
// The two ways differ in what reaches the field: typing drops letters and blanks, whereas pasted
// text arrives unchanged. Texts such as "1a" can therefore be tested only by pasting.
enum class Entry
{
    Typed,
    Pasted
};
enum class Confirm
{
    Enter,
    OkButton
};

// Draws of a task with the answer given.
QList<int> taskWithAnswer(int answer)
{
    // The flag selects ggT (true) or kgV (false), and the lists are the prime factors of the two
    // numbers. For 132 they give 2*2*3 = 12 and 3*11 = 33, whose kgV is 132.
    switch (answer) {
    case 7:
        return taskScript(true, {2, 2, 7}, {7, 3, 3}); // ggT(28;63)
    case 12:
        return taskScript(false, {2, 2}, {2, 3}); // kgV(4;6)
    case 36:
        return taskScript(false, {2, 2, 3}, {3, 2, 3}); // kgV(12;18)
    case 132:
        return taskScript(false, {2, 2, 3}, {3, 11}); // kgV(12;33)
    }
    // qFatal() ends the program, so a table row with an answer not listed above stops the run
    // instead of testing some other task.
    qFatal("no task with the answer %d", answer);
}

// The ggT of 2*2*3 = 12 and 3*2*3 = 18 is 6, the answer typed in the test that uses this task.
const QList<int> kGgT12And18 = taskScript(true, {2, 2, 3}, {3, 2, 3});
} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace with the enums is closed.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Confirm)

class TestAnswerCheck : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // The caption of the general error report is the application title.
        QApplication::setApplicationName(QStringLiteral("Zerlix"));
    }

    void checksTheEnteredAnswer_data()
    {
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("input");
        QTest::addColumn<Confirm>("confirm");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<Outcome>("outcome");

        QTest::newRow("leading zeros are right")
            << 7 << Entry::Typed << "007" << Confirm::Enter << "007" << Outcome::Right;
        QTest::newRow("right by the OK button")
            << 36 << Entry::Typed << "36" << Confirm::OkButton << "36" << Outcome::Right;
        QTest::newRow("another number is wrong")
            << 36 << Entry::Typed << "63" << Confirm::OkButton << "63" << Outcome::Wrong;
        // The product equals the answer 36, yet the text is not evaluated.
        QTest::newRow("a product is no number")
            << 36 << Entry::Typed << "12*3" << Confirm::Enter << "12*3" << Outcome::NotANumber;
        // 2147483647 is the largest 32-bit signed integer and still counts as a number. The next
        // row is one higher and gets the other message.
        QTest::newRow("largest whole number is only wrong")
            << 36 << Entry::Typed << "2147483647" << Confirm::Enter << "2147483647" << Outcome::Wrong;
        QTest::newRow("beyond the largest whole number")
            << 36 << Entry::Typed << "2147483648" << Confirm::OkButton << "2147483648" << Outcome::NotANumber;
        QTest::newRow("letters and blanks never appear")
            << 132 << Entry::Typed << "1 3a2b" << Confirm::Enter << "132" << Outcome::Right;
        // The Backspace removes the 3 from "13", and the 2 then makes it "12".
        QTest::newRow("Backspace works")
            << 12 << Entry::Typed << "13\b2" << Confirm::Enter << "12" << Outcome::Right;
        QTest::newRow("Enter on an empty field")
            << 12 << Entry::Typed << "" << Confirm::Enter << "" << Outcome::Nothing;
        QTest::newRow("OK on an empty field")
            << 12 << Entry::Typed << "" << Confirm::OkButton << "" << Outcome::Nothing;
        QTest::newRow("pasted negative is wrong")
            << 12 << Entry::Pasted << "-12" << Confirm::Enter << "-12" << Outcome::Wrong;
        // A blank in front is accepted but one behind is not, as the next row shows.
        QTest::newRow("pasted leading blank is right")
            << 12 << Entry::Pasted << " 12" << Confirm::OkButton << " 12" << Outcome::Right;
        QTest::newRow("pasted trailing blank")
            << 12 << Entry::Pasted << "12 " << Confirm::Enter << "12 " << Outcome::NotANumber;
        QTest::newRow("pasted letter")
            << 12 << Entry::Pasted << "1a" << Confirm::Enter << "1a" << Outcome::NotANumber;
        // A leading "$" marks hexadecimal, and C is 12.
        QTest::newRow("pasted hexadecimal is read")
            << 12 << Entry::Pasted << "$C" << Confirm::Enter << "$C" << Outcome::Right;
    }
    void checksTheEnteredAnswer()
    {
        QFETCH(int, ergebnis);
        QFETCH(Entry, entry);
        QFETCH(QString, input);
        QFETCH(Confirm, confirm);
        QFETCH(QString, fieldText);
        QFETCH(Outcome, outcome);

        FormFixture f(taskWithAnswer(ergebnis));
        QCOMPARE(f.task().Ergebnis, ergebnis);
        auto *field = f.control<TEdit>("EErgebnis");
        if (entry == Entry::Typed) {
            f.type(field, input);
        } else {
            QApplication::clipboard()->setText(input);
            f.paste(field);
        }
        // Comparing before confirming separates a fault in the key filter or in pasting from one
        // in judging the answer.
        QCOMPARE(field->text(), fieldText);
        if (confirm == Confirm::Enter)
            f.pressEnter();
        else
            f.click(f.control<TOvalButton>("OvalButtonOk"));

        const bool right = outcome == Outcome::Right;
        switch (outcome) {
        case Outcome::Right:
        case Outcome::Nothing:
            QCOMPARE(f.log->messageTexts(), QStringList());
            break;
        case Outcome::Wrong:
            QCOMPARE(f.log->messages.size(), 1);
            QCOMPARE(f.log->messages[0].caption, QStringLiteral("Fehler"));
            QCOMPARE(f.log->messages[0].text, QStringLiteral("Das Ergebnis ist leider falsch!"));
            QCOMPARE(f.log->messages[0].icon, MessageIcon::None);
            break;
        case Outcome::NotANumber:
            QCOMPARE(f.log->messages.size(), 1);
            QCOMPARE(f.log->messages[0].caption, QStringLiteral("Zerlix"));
            QCOMPARE(f.log->messages[0].text, "'" + fieldText + "' ist kein gültiger Integerwert.");
            QCOMPARE(f.log->messages[0].icon, MessageIcon::Error);
            break;
        }

        QCOMPARE(f.solvedCount(), right ? 1u : 0u);
        // The text survives every outcome, so a pupil can correct a wrong entry instead of typing
        // it anew.
        QCOMPARE(field->text(), fieldText);
        QCOMPARE(field->isHidden(), right);
        QCOMPARE(f.control<TOvalButton>("OvalButtonOk")->isHidden(), right);
        QCOMPARE(f.control<TLabel>("Label6")->isHidden(), !right);
        QCOMPARE(f.control<TPanel>("Panel3")->isHidden(), !right);
        QCOMPARE(f.control<TOvalButton>("OvalButtonNaechsteAufgabe")->isHidden(), !right);
        // The label shows the number and not the text entered: "007" appears as "7".
        if (right)
            QCOMPARE(f.control<TLabel>("Label6")->text(), QString::number(ergebnis));
    }

    void rightAnswerClosesTheTaskAndItsAids()
    {
        // Number 0 loaded into the table, the workspace open for number 1.
        FormFixture f(kGgT12And18);
        f.loadNumber(0, "2*2*3");
        f.click(f.control<TOvalButton>("OvalButtonPfd2"));
        // Both must be open beforehand, or finding them hidden after the answer would prove
        // nothing.
        for (const char *shown : {"Ppfd", "PTab"})
            QVERIFY2(!f.control<QWidget>(shown)->isHidden(), shown);
        f.type(f.control<TEdit>("EErgebnis"), "6");
        f.pressEnter();

        // isHidden() reports a widget's own state and not that of its parents, so each control
        // named here must itself have been hidden.
        for (const char *hidden :
             {"Ppfd", "PTab", "OvalButtonPfd1", "OvalButtonPfd2", "EErgebnis", "OvalButtonOk"})
            QVERIFY2(f.control<QWidget>(hidden)->isHidden(), hidden);
        for (const char *shown : {"Label5", "Label6", "Panel3", "Image2", "OvalButtonNaechsteAufgabe"})
            QVERIFY2(!f.control<QWidget>(shown)->isHidden(), shown);
    }

    void nextTaskReopensTheAnswerLine()
    {
        FormFixture f;
        auto *field = f.control<TEdit>("EErgebnis");
        // This task is not scripted, so the right answer is read from the task itself.
        f.type(field, QString::number(f.task().Ergebnis));
        f.click(f.control<TOvalButton>("OvalButtonOk"));
        f.click(f.control<TOvalButton>("OvalButtonNaechsteAufgabe"));

        QCOMPARE(f.taskNumber(), 2);
        QCOMPARE(f.control<TLabel>("Label4")->text(), QStringLiteral("Aufgabe 2:"));
        QVERIFY(field->text().isEmpty());
        for (const char *shown : {"EErgebnis", "OvalButtonOk", "OvalButtonPfd1", "OvalButtonPfd2"})
            QVERIFY2(!f.control<QWidget>(shown)->isHidden(), shown);
        for (const char *hidden : {"Label6", "Panel3", "OvalButtonNaechsteAufgabe"})
            QVERIFY2(f.control<QWidget>(hidden)->isHidden(), hidden);

        // The reopened line takes the answer to the new task.
        f.type(field, QString::number(f.task().Ergebnis));
        // The first answer was confirmed with the button and this one with Enter, so the key must
        // still work after the line was hidden and shown again.
        f.pressEnter();
        QCOMPARE(f.solvedCount(), 2u);
    }
};

QTEST_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
