/*
 * Asks the real windows, through Qt's accessibility interfaces, what a screen reader would get:
 * names, roles, states, pieces of text and the effect of edits. The helpers walk the tree of
 * interfaces or question one text at every offset, and give back what is wrong as text, so that an
 * empty result means success and a failure names its cause. Tests that need a window build their
 * own, so none depends on what another has done. Two tests need no window and put pieceAt() and
 * ReadingText to the proof directly. Spoken German is compared literally, so a changed wording in
 * the program must be changed here too.
 */
#include "app/credits.h"
#include "desktop/readingtext.h"
#include "desktop/textpieces.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tleddisplay.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QAccessible>
#include <QTest>

namespace {
// The roles come first because a button may refuse the focus, as OvalButtonOk does, and must still
// have a name. Other roles count as soon as they can be edited or focused.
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
    // Goes down through all levels but does not judge root itself. Hidden children are included,
    // so controls of panels not yet opened need names as well.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        // A name made of blanks counts as none. An interface need not stand for a QObject, hence
        // the "?".
        if (isInteractive(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            nameless << (child->object() ? child->object()->objectName() : QStringLiteral("?"));
        nameless << namelessInteractive(child);
    }
    return nameless;
}

// The object must exist and have an interface, for neither pointer is checked. Qt owns the
// interface, so it is not deleted here.
QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// textInterface() gives null for an object that offers no text. The assertion stops there in debug
// builds only.
QAccessibleTextInterface *textOf(QObject *object)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(object)->textInterface();
    Q_ASSERT(text);
    return text;
}

// wrongPiece() asks only for the kinds in this list, so a kind left out here goes untested.
constexpr QAccessible::TextBoundaryType kEveryPiece[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Asks for every piece at every offset, the text's end included, as screen readers do while a pupil
// moves through a text; every answer must lie within the text and say what stands there. Returns the
// first wrong answer.
QString wrongPiece(QAccessibleTextInterface *text)
{
    // The whole text is the measure for each piece below.
    const QString all = text->text(0, text->characterCount());
    using Question =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
    // The three questions share one signature, so one loop can put them all; the word beside each
    // goes into the report.
    const std::pair<const char *, Question> questions[] = {
        {"at", &QAccessibleTextInterface::textAtOffset},
        {"before", &QAccessibleTextInterface::textBeforeOffset},
        {"after", &QAccessibleTextInterface::textAfterOffset}};
    for (int offset = 0; offset <= all.size(); ++offset) {
        for (const QAccessible::TextBoundaryType kind : kEveryPiece) {
            for (const auto &[where, question] : questions) {
                // Starting at -1 exposes an answer that leaves the bounds unset. Even an empty
                // piece must name a place within the text, such as [0, 0).
                int start = -1;
                int end = -1;
                const QString piece = (text->*question)(offset, kind, &start, &end);
                const bool inside = 0 <= start && start <= end && end <= all.size();
                // Only the piece "at" an offset must hold it; those before and after lie beside
                // it. The end counts as held, because at offset 2 of "38" the word is [0, 2).
                const bool holdsOffset = where != QLatin1String("at") || (start <= offset && offset <= end);
                if (!inside || !holdsOffset || piece != all.mid(start, end - start))
                    return QStringLiteral("%1 offset %2 of %3 kind %4: [%5, %6) %7")
                        .arg(QLatin1String(where))
                        .arg(offset)
                        .arg(all)
                        .arg(kind)
                        .arg(start)
                        .arg(end)
                        .arg(piece);
            }
        }
        // The attributes must form one run over the whole text, whatever the offset; for an empty
        // text that is [0, 0).
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        if (start != 0 || end != all.size())
            return QStringLiteral("attributes at %1 of %2: [%3, %4)")
                .arg(offset)
                .arg(all)
                .arg(start)
                .arg(end);
    }
    return QString();
}
} // namespace

// QTest runs the private slots as tests, and the slot whose name ends in _data supplies the rows
// for the test of the same name.
class TestAccessibility : public QObject
{
    Q_OBJECT

  private slots:
    void everyInteractiveControlHasAName()
    {
        FormFixture f;
        TFormInfo info(unscrambledCredits());
        // The info window is questioned without being shown, which works because the walk does not
        // ask for visibility.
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
        // The button stays out of the Tab order, yet its role still tells a screen reader that it
        // can be pressed.
        QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
        QCOMPARE(nameOf(f.control<QWidget>("Ifalsch")), QStringLiteral("falsch"));
        QCOMPARE(nameOf(f.control<QWidget>("ITabRichtig")), QStringLiteral("richtig"));

        // A label: the AT-SPI bridge passes a clock on as a control of unknown role.
        auto *clock = f.control<TLEDDisplay>("LEDDisplay1");
        QCOMPARE(QAccessible::queryAccessibleInterface(clock)->role(), QAccessible::StaticText);
        // Ticks only the difference, so the clock ends at 42 wherever it stood: from 2 it takes 40
        // ticks.
        f.tick("Timer2", 42 - clock->value());
        QCOMPARE(nameOf(clock), QStringLiteral("Uhr: 42 Sekunden"));

        QCOMPARE(nameOf(f.control<TPanel>("Panel1")), QStringLiteral("Slalom: Aufgabe 0 von 10 geschafft"));
        // The carriage return confirms the answer like Enter. The name asked for next must already
        // count the solved task, so it cannot be a text fixed at the start.
        f.type(f.control<TEdit>("EErgebnis"), QString::number(f.task().Ergebnis) + u'\r');
        QCOMPARE(nameOf(f.control<TPanel>("Panel1")), QStringLiteral("Slalom: Aufgabe 1 von 10 geschafft"));
    }

    // Each panel says what it is, and the answer entry which task it answers.
    void panelsAndTheAnswerEntryAreNamedForWhatTheyAre()
    {
        // The factors give 2*2*3 = 12 and 3*2*3 = 18, the numbers expected in the entry's name
        // below.
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        QCOMPARE(nameOf(f.control<TPanel>("Panel2")), QStringLiteral("Aufgabe"));
        QCOMPARE(nameOf(f.control<TEdit>("EErgebnis")), QStringLiteral("Ergebnis von ggT(12;18)"));
        QCOMPARE(nameOf(f.control<TPanel>("PTab")), QStringLiteral("Primfaktorentabelle"));
        QVERIFY(nameOf(f.control<TPanel>("Panel1")).startsWith(u"Slalom"));
        // Opens the workspace of the second number, so that Ppfd is questioned while it is in use.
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
        // Only the start is compared; the rest of the description may change without breaking this
        // test.
        QVERIFY(QAccessible::queryAccessibleInterface(steps)
                    ->text(QAccessible::Description)
                    .startsWith(u"Mit der Tastatur: Tab zum Primfaktor"));
    }

    // The hint beside the arrow is read as one sentence, and Tab passes it by.
    void theHintBesideTheArrowIsASentenceNotAStop()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        // The hint is looked at with the table open, which takes a finished row for both numbers.
        // The factors of 18 may come in another order than in the script.
        f.openTable(QStringLiteral("2*2*3"), QStringLiteral("2*3*3"));
        auto *hint = f.control<QWidget>("Memo1");
        QVERIFY(hint->isVisible());
        QCOMPARE(nameOf(hint),
                 QStringLiteral("Die einzelnen Primfaktoren können mit der linken Maustaste angeklickt "
                                "und nach Unten geschoben werden. Mit der Tastatur: Tab zum Primfaktor, "
                                "Leertaste, Pfeil nach unten, Pfeile nach links und rechts, Leertaste."));
        QCOMPARE(hint->focusPolicy(), Qt::NoFocus);
    }

    void piecesOfATextAreWhereScreenReadersLookForThem_data()
    {
        // A row holds a text, an offset, the kind of piece and the expected bounds; start is
        // included and end is not.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // The word and the line at the end of an entry's text are its last ones, read whole.
        QTest::newRow("word at the end") << "38" << 2 << int(QAccessible::WordBoundary) << 0 << 2;
        QTest::newRow("line at the end") << "38" << 2 << int(QAccessible::LineBoundary) << 0 << 2;
        // No character stands at the end, so the piece is empty and lies there, unlike the word
        // and the line.
        QTest::newRow("character at the end") << "38" << 2 << int(QAccessible::CharBoundary) << 2 << 2;
        QTest::newRow("empty text") << "" << 0 << int(QAccessible::WordBoundary) << 0 << 0;
        // The blank after a word belongs to it: "1 " is [0, 2), and the next word starts at 2.
        QTest::newRow("word with its blank") << "1 2a" << 0 << int(QAccessible::WordBoundary) << 0 << 2;
        // The sign parts the numbers: offset 3 is the 6, and its word 56 begins right after the
        // sign, at 2.
        QTest::newRow("word after the sign") << "3*56" << 3 << int(QAccessible::WordBoundary) << 2 << 4;
        QTest::newRow("sentence with its blank")
            << "Ab. Cd." << 1 << int(QAccessible::SentenceBoundary) << 0 << 4;
        // The points within "Z.B.:" end no sentence, so offset 6, the digit, still belongs to the
        // piece that starts at 0.
        QTest::newRow("abbreviation within")
            << "Z.B.: 2" << 6 << int(QAccessible::SentenceBoundary) << 0 << 7;
        QTest::newRow("paragraph with its break")
            << "ab\ncd" << 1 << int(QAccessible::ParagraphBoundary) << 0 << 3;
        // After a final break a new, empty line begins at 3. The line before it must not be given,
        // though "38" above yields its last line at the end.
        QTest::newRow("line after a final break") << "ab\n" << 3 << int(QAccessible::LineBoundary) << 3 << 3;
        QTest::newRow("whole text") << "ab cd" << 4 << int(QAccessible::NoBoundary) << 0 << 5;
    }

    void piecesOfATextAreWhereScreenReadersLookForThem()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, kind);
        QFETCH(int, start);
        QFETCH(int, end);
        // The brackets around TextSpan are needed: the preprocessor would take the comma between
        // the braces for one between arguments of QCOMPARE.
        QCOMPARE(pieceAt(text, offset, QAccessible::TextBoundaryType(kind)), (TextSpan{start, end}));
    }

    // Qt 6.4's own answer to the word at an entry's end never returns: the program would hang for good.
    void entriesAnswerEveryQuestionOfAScreenReader()
    {
        FormFixture f;
        auto *entry = f.control<TEdit>("EErgebnis");
        // The texts cover an empty entry, a number, a blank with a letter, a sign, and a point
        // with a letter beyond ASCII.
        for (const QString &typed : {QString(), QStringLiteral("38"), QStringLiteral("1 2a"),
                                     QStringLiteral("3*56"), QStringLiteral("ä 1. 2")}) {
            entry->setText(typed);
            // Makes sure that setText() left the text whole, letters included; otherwise the
            // questions would be put to another text than the one meant.
            QCOMPARE(textOf(entry)->characterCount(), typed.size());
            const QString wrong = wrongPiece(textOf(entry));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        int start = -1;
        int end = -1;
        // The entry still holds the last text of the loop, six characters long, so offset 6 is its
        // end and the word there is the final 2.
        QCOMPARE(textOf(entry)->textAtOffset(6, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("2"));
    }

    // A screen reader's edit passes the entry's filter like typed text, and reaches no entry a click
    // could not reach.
    void screenReaderEditsPassTheFilterAndOnlyReachShownEntries()
    {
        FormFixture f;
        auto *answer = f.control<TEdit>("EErgebnis");
        auto *row = f.control<TEdit>("Epfd");
        // No workspace is open yet, so this entry is hidden and serves as the one that must not be
        // reached.
        QVERIFY(!row->isVisible());
        const auto edit = [](QWidget *entry) {
            return QAccessible::queryAccessibleInterface(entry)->editableTextInterface();
        };
        // Three ways to edit are tried in turn, each building on the text before: the insertion
        // loses its letter and leaves 12, the replacement of [0, 1) makes it 32, and setting the
        // value replaces everything.
        edit(answer)->insertText(0, QStringLiteral("1a2"));
        QCOMPARE(answer->text(), QStringLiteral("12"));
        edit(answer)->replaceText(0, 1, QStringLiteral("3"));
        QCOMPARE(answer->text(), QStringLiteral("32"));
        QAccessible::queryAccessibleInterface(answer)->setText(QAccessible::Value, QStringLiteral("7"));
        QCOMPARE(answer->text(), QStringLiteral("7"));
        // The text would pass as a row, so it is the hidden state that must keep it out. The edit
        // has no effect and the entry stays empty.
        edit(row)->insertText(0, QStringLiteral("2*3"));
        QCOMPARE(row->text(), QString());
    }

    // The info texts read as sentences: whole words where the layout hyphenates, the table's word in
    // its sentence, and every question answered at every offset.
    void infoTextsReadAsTheirSentences()
    {
        TFormInfo info(unscrambledCredits());
        const auto valueOf = [&info](const char *name) {
            return QAccessible::queryAccessibleInterface(info.findChild<QWidget *>(QLatin1String(name)))
                ->text(QAccessible::Value);
        };
        QCOMPARE(valueOf("Memo11"),
                 QStringLiteral("Zum Schluss muss noch das Endergebnis in das Eingabefeld oben "
                                "eingetragen werden. Bei einfachen Aufgaben kann dies schon zu "
                                "einem früheren Zeitpunkt erfolgen."));
        // Line ends of the layout are read as blanks, but the break between two paragraphs stays a
        // line break.
        QVERIFY2(
            valueOf("Memo1").contains(u"Primfaktordarstellungen beider Zahlen erstellt und die Primfaktoren "
                                      u"dann in der sogenannten Primfaktorentabelle sortiert und "
                                      u"untereinander geschrieben werden.\nDas Ergebnis"),
            qPrintable(valueOf("Memo1")));
        QVERIFY(QAccessible::queryAccessibleInterface(info.findChild<QWidget *>(QStringLiteral("Memo2")))
                    ->state()
                    .invisible);
        // The same questions as for the entries, now put to longer texts with several words and
        // sentences.
        for (const char *name : {"Memo1", "Memo4", "Memo6", "Memo8", "Memo11"}) {
            const QString wrong = wrongPiece(textOf(info.findChild<QWidget *>(QLatin1String(name))));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // The paragraph a screen reader reads at the cursor is the whole first one.
        auto *steps = info.findChild<QWidget *>(QStringLiteral("Memo4"));
        int start = -1;
        int end = -1;
        // Comparing the line with the whole value works because Memo4 reads as a single line; with
        // a second paragraph the two would differ.
        QCOMPARE(textOf(steps)->textAtOffset(textOf(steps)->cursorPosition(), QAccessible::LineBoundary,
                                             &start, &end),
                 valueOf("Memo4"));
    }

    void aReadingOffsetStandsForItsPlaceInTheLayout()
    {
        // The four lines show each rule once: a hyphen at a line's end joins the word, the wide
        // gap takes in the extra word X, an empty line parts paragraphs, and blanks at the edges
        // of a line fall away.
        const ReadingText text({QStringLiteral("das Eingabe-"), QStringLiteral("feld   oben"), QString(),
                                QStringLiteral("  Ende ")},
                               QStringLiteral("X"));
        QCOMPARE(text.text(), QStringLiteral("das Eingabefeld X oben\nEnde"));
        const QString layout = QStringLiteral("das Eingabe-\nfeld   oben\n\n  Ende ");
        for (int offset = 0; offset < text.text().size(); ++offset) {
            const QChar read = text.text()[offset];
            const QChar laid = layout[text.toLayout(offset)];
            // A character must stand for itself in the layout. X has no counterpart there, and a
            // blank or break may stand for another kind of space.
            QVERIFY2(read == laid || read == u'X' || (read.isSpace() && laid.isSpace()),
                     qPrintable(QStringLiteral("offset %1").arg(offset)));
            // Going to the layout and back must return to the same offset: the f of "feld" is 11
            // when read and 13 in the layout. X, at 16, comes back as 15, the blank before it.
            QCOMPARE(text.fromLayout(text.toLayout(offset)), read == u'X' ? offset - 1 : offset);
        }
        QCOMPARE(text.fromLayout(11), 11); // the hyphen: the word goes on after it
        // The end of the reading text, 27, stands for the end of the layout, 33, past the last
        // blank that is not read.
        QCOMPARE(text.toLayout(int(text.text().size())), int(layout.size()));
    }

    // The board is one object that says the skier's progress; its gates, lines and pictures are not
    // read, nor is any other showing part without a name.
    void decorationIsNotShownToScreenReaders()
    {
        FormFixture f;
        QStringList unnamed;
        // A std::function, since the lambda has to call itself by name.
        const std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *child = iface->child(i);
                // An invisible part is passed over with everything below it, so this walk covers
                // only what is shown at the start.
                if (!child || child->state().invisible)
                    continue;
                // Panes and notifications may go unnamed; what they hold is still visited.
                if (child->text(QAccessible::Name).trimmed().isEmpty() &&
                    child->role() != QAccessible::Pane && child->role() != QAccessible::Notification)
                    unnamed << child->object()->objectName() + u'/' + QString::number(child->role());
                visit(child);
            }
        };
        visit(QAccessible::queryAccessibleInterface(f.window()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
        // The flag and the picture must report themselves invisible to a screen reader, which is
        // also what keeps them out of the list above.
        QVERIFY(
            QAccessible::queryAccessibleInterface(f.control<QWidget>("Tore[3].Fahne"))->state().invisible);
        QVERIFY(QAccessible::queryAccessibleInterface(f.control<QWidget>("ImageOben"))->state().invisible);
    }

    void tilesSayTheirFactorNumberRowAndPlace()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        // Only the second number is loaded; its tiles must have their names without waiting for
        // the first.
        f.click(f.control<TOvalButton>("OvalButtonPfd2"));
        f.type(f.control<TEdit>("Epfd"), QStringLiteral("2*3*3\r"));
        f.click(f.control<TOvalButton>("OvalButtonFertig"));
        // The indices count from 0 and the spoken name from 1: [1][2] is the second number's third
        // tile, and the third factor of 2*3*3 is 3.
        auto *tile = f.control<TPanel>("PFaktor[1][2]");
        QCOMPARE(nameOf(tile), QStringLiteral("Primfaktor 3 der zweiten Zahl, obere Reihe, Stelle 3"));
        QCOMPARE(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::ListItem);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT stands in this source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
