/*
 * Checks the info window in two ways: on its own, built from the unscrambled credits, and inside
 * the running program, where FormFixture supplies it and the "Info" button shows it. The first
 * group compares geometry, fonts, texts and footer colours with the design, and shows the window
 * first where text positions are measured, since these need a finished layout. The second group
 * follows the window through showing, closing, minimizing and the end of the main window, and
 * expects one and the same window throughout. Controls are found by their object names, and the
 * bundled fonts are loaded once before the first test.
 */
#include "app/credits.h"
#include "app/displaytexts.h"
#include "app/unscramble.h"
#include "info/forminfo.h"
#include "info/releasedate.h"
#include "support/formfixture.h"
#include "support/windowmanager.h"
#include "widgets/fonts.h"
#include "widgets/tapheadlabel.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

namespace {
// A control of the info window by its layout name.
template <typename Control> Control *named(const QWidget &window, const char *name)
{
    // The search goes through all levels and matches type and name together, so controls inside
    // the panels are found from the window itself.
    auto *found = window.findChild<Control *>(QLatin1String(name));
    // A missing control ends the whole test program, which is why callers use the result without
    // checking it for null.
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Works out the expected footer text from its stored form, independently of what the window shows.
QString credit(std::string_view stored)
{
    return QString::fromStdString(Entschluesseln(stored, DisplayTexts::kTextKey));
}

// Top of a memo's text line (block) in its parent's coordinates.
int lineTop(TMemo *memo, int line)
{
    // cursorRect() counts from the viewport. Mapping to the parent makes lines of two memos on the
    // same panel comparable. The result is meaningful only once the memo is laid out, so the
    // callers show the window first.
    const QTextCursor start(memo->document()->findBlockByNumber(line));
    return memo->viewport()->mapTo(memo->parentWidget(), memo->cursorRect(start).topLeft()).y();
}

// A memo keeps its text in a document; other controls are asked for their "text" property, which
// gives an empty string where there is none.
QString textOf(QWidget *control)
{
    if (auto *memo = qobject_cast<TMemo *>(control))
        return memo->toPlainText();
    return control->property("text").toString();
}

// Hidden windows are listed too, so this also finds an info window that has been made but not yet
// shown, or that was closed by hiding.
QList<TFormInfo *> infoWindows()
{
    QList<TFormInfo *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *info = qobject_cast<TFormInfo *>(window))
            found << info;
    }
    return found;
}
} // namespace

// Apart from the loaded fonts the tests share nothing here: each one builds its own window or
// fixture and destroys it at its end.
class TestFormInfo : public QObject
{
    Q_OBJECT

  private slots:
    // Line heights and widths are measured in the bundled face.
    void initTestCase() { loadBundledFonts(); }

    // One row per control, named after it. An empty list of lines means that the text is not
    // compared, as for panels, images and the footer labels.
    void laysOutControlsAndTextsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QStringList>("lines");
        // Leaves the gap in the fifth line of Memo1 over which Memo2 lays its word. The gap test
        // steps over the same 32 characters.
        const QString blanks(32, u' ');
        const auto row = [](const char *name, const char *parent, QRect geometry, bool bold,
                            QStringList lines = {}) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                                << bold << lines;
        };
        row("Panel1", "FormInfo", {8, 8, 357, 521}, false);
        row("Memo1", "Panel1", {8, 8, 345, 113}, false,
            {"Mit diesem Programm kann das Ermitteln des größten gemeinsamen ",
             "Teilers (ggT) und des kleinsten gemeinsamen Vielfachen (kgV) von zwei ",
             "Zahlen geübt werden. Als Hilfsmittel können die Primfaktordarstellungen ",
             "beider Zahlen erstellt und die Primfaktoren dann in der sogenannten",
             blanks + "sortiert und untereinander geschrieben werden. ", "",
             "Das Ergebnis einer Aufgabe kann entweder sofort in das Eingabefeld ",
             "oben eingegeben werden oder man führt die folgenden Schritte durch:"});
        // Its top of 60 is where the fifth line of Memo1 begins: 8 + 4 * 13.
        row("Memo2", "Panel1", {8, 60, 97, 17}, false, {"Primfaktorentabelle"});
        row("Memo3", "Panel1", {8, 120, 273, 17}, true, {"1. Erstellen der Primfaktordarstellungen"});
        row("Image1", "Panel1", {24, 138, 302, 135}, false);
        // The empty last entry is a line of its own: the memo's text ends with a line break and
        // counts six lines, not five.
        row("Memo4", "Panel1", {8, 280, 345, 81}, false,
            {"Nach Drücken eines der ovalen Knöpfe erscheint das dargestellte Feld ",
             "zur Primfaktordarstellung einer Zahl. Diese kann in mehreren Schritten ",
             "durchgeführt werden, indem man die Zahl als beliebiges Produkt schreibt ",
             "und die einzelnen Faktoren anschließend weiter zerlegt.",
             "Sind alle Faktoren Primzahlen, so drückt man den Knopf \"fertig\".", ""});
        row("Memo5", "Panel1", {8, 356, 273, 17}, true, {"2. Sortieren der Primfaktorentabelle"});
        row("Image2", "Panel1", {24, 374, 302, 134}, false);
        row("Panel2", "FormInfo", {372, 8, 357, 477}, false);
        row("Memo6", "Panel2", {8, 8, 345, 57}, false,
            {"Durch Anklicken der einzelnen Primfaktoren und Ziehen mit der Maus ",
             "können die Primfaktoren neu geordnet werden. Dabei ist es besonders ",
             "hilfreich, wenn nur gleiche Primzahlen untereinander stehen.",
             "Eine mögliche Sortierung könnte folgendermaßen aussehen:"});
        row("Image3", "Panel2", {24, 68, 302, 55}, false);
        row("Memo7", "Panel2", {8, 134, 329, 17}, true,
            {"3. Ermitteln der Primfaktordarstellung des ggT (bzw. kgV)"});
        row("Memo8", "Panel2", {8, 152, 345, 41}, false,
            {"Die Primfaktordarstellung des ggT besteht aus den Primfaktoren, die bei ",
             "beiden Zahlen vorkommen. Diese Primfaktordarstellung kann unter der ",
             "Tabelle eingegeben und geprüft werden. Z.B.:"});
        row("Image4", "Panel2", {24, 200, 302, 65}, false);
        row("Memo9", "Panel2", {8, 274, 345, 29}, false,
            {"Die Primfaktordarstellung des kgV besteht aus den Primfaktoren, die bei ",
             "einer der beiden Zahlen vorkommen. Z.B.:"});
        row("Image5", "Panel2", {24, 310, 302, 34}, false);
        row("Memo10", "Panel2", {8, 356, 329, 17}, true, {"4. Eingeben des Ergebnisses"});
        row("Memo11", "Panel2", {8, 376, 137, 97}, false,
            {"Zum Schluss muss noch das ", "Endergebnis in das Eingabe-", "feld oben eingetragen wer-",
             "den. Bei einfachen Aufga-", "ben kann dies schon zu ", "einem früheren Zeitpunkt ",
             "erfolgen."});
        row("Image6", "Panel2", {152, 378, 198, 32}, false);
        row("Label1", "Panel2", {232, 413, 22, 13}, false, {"bzw."});
        row("Image7", "Panel2", {152, 430, 199, 33}, false);
        row("OvalButtonFertig", "FormInfo", {488, 494, 241, 33}, true, {"Fenster schließen"});
        row("Panel7", "FormInfo", {8, 536, 721, 30}, false);
        row("APHeadLabel3", "Panel7", {1, 1, 719, 14}, true);
        row("APHeadLabel4", "Panel7", {1, 15, 719, 14}, false);
        // Lies on top of APHeadLabel3, at the same height and in the middle of the panel: (721 -
        // 325) / 2 = 198.
        row("APHeadLabel5", "Panel7", {198, 1, 325, 14}, true);
    }
    void laysOutControlsAndTextsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);
        QFETCH(QStringList, lines);
        TFormInfo info(unscrambledCredits());
        auto *control = info.findChild<QWidget *>(name);
        QVERIFY(control);
        // The parent is compared first, because the geometry counts from its top left corner.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().bold(), bold);
        if (!lines.isEmpty())
            QCOMPARE(textOf(control), lines.join(u'\n'));
        // The window is not shown here, so isVisible() would be false for every control.
        // isHidden() is true only for one that was hidden on purpose.
        QVERIFY(!control->isHidden());
    }

    void windowIsFixedAndTitled()
    {
        TFormInfo info(unscrambledCredits());
        QCOMPARE(info.windowTitle(), QStringLiteral("  Info zum Programm Zerlix"));
        // The footer panel ends at 8 + 721 = 729 and 536 + 30 = 566, which leaves 7 pixels to the
        // right and below.
        QCOMPARE(info.size(), QSize(736, 573));
        // Equal limits keep the user from resizing the window, so the fixed positions stay valid.
        QCOMPARE(info.minimumSize(), info.maximumSize());
        // Building the window must not show it; that is left to the "Info" button.
        QVERIFY(info.isHidden());
    }

    void everyDesignedLineStaysOneLineInsideItsBox()
    {
        TFormInfo info(unscrambledCredits());
        info.show();
        // Lines are broken when the memos are laid out for display, so the counts below wait for
        // the window to appear.
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        const QList<TMemo *> memos = info.findChildren<TMemo *>();
        // Without this count the loop would also pass on an empty list.
        QCOMPARE(memos.size(), 11);
        for (TMemo *memo : memos) {
            const QString name = memo->objectName();
            // Each designed line is a block of its own. A block with more than one layout line was
            // too wide for its box and wrapped, which would push all lines below it down.
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
                QVERIFY2(block.layout()->lineCount() == 1,
                         qPrintable(name + QStringLiteral(" wraps: ") + block.text()));
            const int lines = memo->document()->blockCount();
            // bottom() is the last row of pixels inside the box, so the edge is one further. For
            // Memo1 the last line starts at 8 + 7 * 13 = 99 and ends at 112, within the edge at
            // 121.
            QVERIFY2(lineTop(memo, lines - 1) + 13 <= memo->geometry().bottom() + 1, qPrintable(name));
        }
    }

    void whiteWordFillsTheGapOfTheFifthIntroductionLine()
    {
        TFormInfo info(unscrambledCredits());
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        // The lines follow each other at 13 pixels: 8, 21, 34 and so on to 99. The position of
        // Memo2 depends on this spacing.
        for (int line = 0; line < 8; ++line)
            QCOMPARE(lineTop(named<TMemo>(info, "Memo1"), line), 8 + 13 * line);
        // The word has to stand level with the line it completes; both tops are 60.
        QCOMPARE(lineTop(named<TMemo>(info, "Memo2"), 0), lineTop(named<TMemo>(info, "Memo1"), 4));
        QCOMPARE(named<TMemo>(info, "Memo2")->palette().color(QPalette::Text), QColor(Qt::white));

        // The word ends inside the white box, and the box ends inside the gap, so the sentence reads
        // on after the word with nothing of it hidden.
        QTextCursor afterGap(named<TMemo>(info, "Memo1")->document()->findBlockByNumber(4));
        // Now stands right before "sortiert", the first text after the blanks.
        afterGap.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 32);
        // Memo2 is placed in Panel1's coordinates, so the end of the gap is mapped there too.
        const int gapEnd = named<TMemo>(info, "Memo1")
                               ->viewport()
                               ->mapTo(named<TPanel>(info, "Panel1"),
                                       named<TMemo>(info, "Memo1")->cursorRect(afterGap).topLeft())
                               .x();
        // The box reaches to x = 8 + 97 - 1 = 104. If the gap ended there or earlier, the box
        // would cover the start of "sortiert".
        QVERIFY2(named<TMemo>(info, "Memo2")->geometry().right() < gapEnd,
                 qPrintable(QString::number(gapEnd)));
        // The other half of the check: the word itself must end before the right edge of its box,
        // or it would be cut off.
        QTextCursor wordEnd(named<TMemo>(info, "Memo2")->document());
        wordEnd.movePosition(QTextCursor::End);
        QVERIFY(named<TMemo>(info, "Memo2")
                    ->viewport()
                    ->mapTo(named<TPanel>(info, "Panel1"),
                            named<TMemo>(info, "Memo2")->cursorRect(wordEnd).topLeft())
                    .x() < named<TMemo>(info, "Memo2")->geometry().right());
        // Siblings later in the list are drawn over earlier ones. With the order reversed, Memo1
        // would cover the word.
        QVERIFY(named<TMemo>(info, "Memo2")->parentWidget()->children().indexOf(named<TMemo>(info, "Memo2")) >
                named<TMemo>(info, "Memo2")->parentWidget()->children().indexOf(named<TMemo>(info, "Memo1")));
    }

    void footerShowsTheUnscrambledCreditsBeforeTheFirstShowing()
    {
        // The window is never shown in this test, so the credits must be in place when the
        // constructor returns.
        TFormInfo info(unscrambledCredits());
        // Ties a footer label to the stored form of its text and to the placeholder that must have
        // been replaced.
        struct Line
        {
            TAPHeadLabel *label;
            std::string_view stored;
            const char *placeholder;
        };
        for (const Line &line :
             {Line{named<TAPHeadLabel>(info, "APHeadLabel3"), DisplayTexts::kStoredAuthorCredit, "Name ?"},
              Line{named<TAPHeadLabel>(info, "APHeadLabel4"), DisplayTexts::kStoredSchoolCredit, "Schule ?"},
              Line{named<TAPHeadLabel>(info, "APHeadLabel5"), DisplayTexts::kStoredContactCredit,
                   "email?"}}) {
            QCOMPARE(line.label->text(), credit(line.stored));
            QVERIFY(line.label->text() != QLatin1String(line.placeholder));
            // Both sides of the comparison above come from the same stored text, so they would
            // also agree if unscrambling gave next to nothing. The length rules that out.
            QVERIFY(line.label->text().trimmed().size() > 5);
        }
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel3")->subCaption(), QString::fromLatin1(kReleaseDate));
        QVERIFY(!named<TAPHeadLabel>(info, "APHeadLabel4")->subCaption().isEmpty());
        QVERIFY(named<TAPHeadLabel>(info, "APHeadLabel5")->subCaption().isEmpty());

        // The contact label lies on the author label, so these two share both gradient colours;
        // other colours would stand out as a patch. The lower line runs from white to the light
        // blue.
        const QColor lightBlue(119, 119, 255);
        const QColor navy(0, 0, 128);
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel3")->startColor(), lightBlue);
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel3")->endColor(), navy);
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel4")->startColor(), QColor(Qt::white));
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel4")->endColor(), lightBlue);
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel5")->startColor(), lightBlue);
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel5")->endColor(), navy);
        // The captions' colours are read from the palette's WindowText role, and each of the three
        // labels has its own.
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel5")->palette().color(QPalette::WindowText),
                 QColor(0, 255, 255));
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel3")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(named<TAPHeadLabel>(info, "APHeadLabel4")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        // The centred contact line covers the middle of the author line, and the lower line holds its
        // caption and the build credit side by side: each caption shows whole.
        const auto advance = [](const QString &text, const QFont &font) {
            return QFontMetrics(font).horizontalAdvance(text);
        };
        // The author caption starts at x = 1 and has to end before the contact label at 198, so it
        // must be narrower than 197 pixels.
        QVERIFY(named<TAPHeadLabel>(info, "APHeadLabel3")->x() +
                    advance(named<TAPHeadLabel>(info, "APHeadLabel3")->text(),
                            named<TAPHeadLabel>(info, "APHeadLabel3")->font()) <
                named<TAPHeadLabel>(info, "APHeadLabel5")->x());
        QVERIFY(advance(named<TAPHeadLabel>(info, "APHeadLabel5")->text(),
                        named<TAPHeadLabel>(info, "APHeadLabel5")->font()) <
                named<TAPHeadLabel>(info, "APHeadLabel5")->width());
        // The second text has a font of its own, so each width is measured in the font that
        // belongs to it.
        QVERIFY(advance(named<TAPHeadLabel>(info, "APHeadLabel4")->text(),
                        named<TAPHeadLabel>(info, "APHeadLabel4")->font()) +
                    advance(named<TAPHeadLabel>(info, "APHeadLabel4")->subCaption(),
                            named<TAPHeadLabel>(info, "APHeadLabel4")->subCaptionFont()) <
                named<TAPHeadLabel>(info, "APHeadLabel4")->width());
        // The contact label must come later among the siblings, or the wide author label would be
        // drawn over it.
        QVERIFY(named<TPanel>(info, "Panel7")->children().indexOf(named<TAPHeadLabel>(info, "APHeadLabel5")) >
                named<TPanel>(info, "Panel7")->children().indexOf(named<TAPHeadLabel>(info, "APHeadLabel3")));
    }

    // Both ways of closing have to leave the same result: a hidden window that keeps its state.
    void closingOnlyHidesAndInfoShowsItAgainAsLeft_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Fenster schließen") << true;
        QTest::newRow("close box") << false;
    }
    void closingOnlyHidesAndInfoShowsItAgainAsLeft()
    {
        QFETCH(bool, byButton);
        FormFixture f;
        TFormInfo &info = *f.infoWindow();
        auto *infoButton = f.control<TOvalButton>("OvalButtonInfo");

        f.click(infoButton);
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        // At its first showing the window lies exactly over the main window.
        QCOMPARE(info.geometry(), f.window()->geometry());

        // The pupil selects a word in the box.
        QVERIFY(QTest::qWaitForWindowActive(&info));
        auto *memo1 = named<TMemo>(info, "Memo1");
        // The double click selects the first word. The selection serves as a mark: a window that
        // was built anew or refilled would have lost it.
        QTest::mouseDClick(memo1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        const QString selected = memo1->textCursor().selectedText();
        QCOMPARE(selected, QStringLiteral("Mit"));
        // Moves it away from the main window, so that a second placing over that window would be
        // noticed. The position is read back after the move instead of being calculated.
        info.move(info.pos() + QPoint(40, 30));
        const QPoint moved = info.pos();

        // Turns null as soon as the window is deleted, so a window that deletes itself on closing
        // is caught before it is touched again.
        QPointer<TFormInfo> alive(&info);
        // The button goes through a real mouse click. For the close box, close() must give false:
        // the window declines the close event and hides itself.
        if (byButton)
            QTest::mouseClick(named<TOvalButton>(info, "OvalButtonFertig"), Qt::LeftButton, {},
                              named<TOvalButton>(info, "OvalButtonFertig")->rect().center());
        else
            QVERIFY(!info.close());
        QVERIFY(alive);
        QVERIFY(info.isHidden());
        QVERIFY(f.window()->isVisible());

        f.click(infoButton);
        QVERIFY(info.isVisible());
        // Only the first showing takes the main window's place; later ones keep where the user
        // left it.
        QCOMPARE(info.pos(), moved);
        QCOMPARE(memo1->textCursor().selectedText(), selected);
    }

    void infoRestoresAMinimizedInfoWindow()
    {
        // Made before the fixture and therefore destroyed after it, so it is there as long as the
        // windows are.
        const WindowManager windowManager;
        FormFixture f;
        TFormInfo &info = *f.infoWindow();
        auto *infoButton = f.control<TOvalButton>("OvalButtonInfo");
        f.click(infoButton);
        QVERIFY(QTest::qWaitForWindowActive(&info));
        info.showMinimized();
        // Minimizing may take effect only after some events, so the state is polled.
        QTRY_VERIFY(info.isMinimized());
        // The main window takes the focus first. Otherwise the last check could not tell whether
        // "Info" also activates the restored window.
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));

        f.click(infoButton);
        QTRY_VERIFY(!info.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&info));
    }

    // Start-up makes the info window right after the main window, hidden, its credits in place; "Info"
    // shows that very window, and it goes with the main window.
    void startUpMakesTheHiddenInfoWindow()
    {
        // Held by pointer so that the main window can be destroyed in the middle of the test.
        auto f = std::make_unique<FormFixture>();
        // Relies on the earlier tests having destroyed their windows, which they do because these
        // are locals.
        QCOMPARE(infoWindows().size(), 1);
        TFormInfo *info = infoWindows().first();
        QCOMPARE(info->objectName(), QStringLiteral("FormInfo"));
        QVERIFY(info->isHidden());
        QCOMPARE(named<TAPHeadLabel>(*info, "APHeadLabel3")->text(),
                 credit(DisplayTexts::kStoredAuthorCredit));
        QCOMPARE(named<TAPHeadLabel>(*info, "APHeadLabel5")->geometry(), QRect(198, 1, 325, 14));

        auto *infoButton = f->control<TOvalButton>("OvalButtonInfo");
        f->click(infoButton);
        // Comparing the whole list shows both that the window is the same and that no second one
        // was made.
        QCOMPARE(infoWindows(), QList<TFormInfo *>{info});
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QCOMPARE(info->geometry(), f->window()->geometry());

        info->close();
        f->click(infoButton);
        QCOMPARE(infoWindows(), QList<TFormInfo *>{info});
        QVERIFY(info->isVisible());
        // After the reset the plain pointer dangles. The guarded one is null if the info window
        // went with the main window.
        const QPointer<TFormInfo> madeWithTheMainWindow(info);
        f.reset();
        QVERIFY(!madeWithTheMainWindow);
    }

    void secondInfoBringsTheOpenWindowToTheFront()
    {
        FormFixture f;
        // value(0) gives null on an empty list, so a missing window fails the next check instead
        // of crashing.
        TFormInfo *info = infoWindows().value(0);
        QVERIFY(info);
        auto *infoButton = f.control<TOvalButton>("OvalButtonInfo");
        f.click(infoButton);
        QVERIFY(QTest::qWaitForWindowActive(info));

        // Without this change of focus the info window would still be active from before, and the
        // check after the second click would prove nothing.
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        f.click(infoButton);
        QVERIFY(QTest::qWaitForWindowActive(info));
        QCOMPARE(infoWindows(), QList<TFormInfo *>{info});
    }
};

// Windows and fonts need a QApplication, which this main function provides.
QTEST_MAIN(TestFormInfo)
#include "tst_forminfo.moc"
