// Pasting with Ctrl+V and Shift+Insert into every text control the pupil can reach, whatever the
// clipboard holds: nothing at all, data without text, a short text, a very long one. The entries take
// the text as it is; the info window's texts stay as they are, whatever is typed into them.
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tmemo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace {
// Sends real key events to the form's text controls and compares their text with what the
// clipboard held. A Clipboard value picks the content of a data row, fill() puts it on the
// clipboard and returns the text a paste should insert, and pasteWithBothKeys() then pastes twice.
// The clipboard is shared by the whole application, so the paste tests fill it only once the
// control's window is open. The last test goes the other way and reads the clipboard after a copy.
enum class Clipboard
{
    Empty,
    NoText,
    Text,
    LongText
};

// A long line of digits and stars, as a pupil might copy from a table by mistake.
const QString &longText()
{
    // Three characters repeated 100000 times give 300000; the static keeps one copy for all calls.
    static const QString text = QStringLiteral("12*").repeated(100000);
    return text;
}

// Returns the text one paste should add: empty both for an empty clipboard and for data without
// text.
QString fill(Clipboard content)
{
    QClipboard *clipboard = QApplication::clipboard();
    switch (content) {
    case Clipboard::Empty:
        clipboard->clear();
        return {};
    case Clipboard::NoText: {
        auto *data = new QMimeData;
        data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        // The clipboard takes ownership of the data, so it must not be deleted here.
        clipboard->setMimeData(data);
        return {};
    }
    case Clipboard::Text:
        clipboard->setText(QStringLiteral("a+ b"));
        return QStringLiteral("a+ b");
    case Clipboard::LongText:
        clipboard->setText(longText());
        return longText();
    }
    return {};
}

// The two paste keys, with the text X11 attaches to them.
void pasteWithBothKeys(const Pupil &pupil)
{
    pupil.key(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    pupil.key(Qt::Key_Insert, {}, Qt::ShiftModifier);
}

// Clicks the info button and finds the window by object name among the top-level widgets. An
// inactive window only gives a warning here, and the focus check in the caller's loop then
// decides; a window that is not found ends the program, so callers never get a null pointer.
QWidget *infoWindow(FormFixture &f)
{
    f.click(QStringLiteral("OvalButtonInfo"));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"FormInfo") {
            if (!QTest::qWaitForWindowActive(window))
                qWarning("info window not active");
            return window;
        }
    }
    qFatal("no info window");
}
} // namespace

// Lets the enum be a test data column. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Clipboard)

class TestPaste : public QObject
{
    Q_OBJECT

  private slots:
    void entriesTakeThePastedTextAsItIs_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Clipboard>("content");
        // Three entries with four contents each make twelve rows.
        for (const char *entry : {"EErgebnis", "Epfd", "ETab"}) {
            QTest::addRow("%s, empty clipboard", entry) << entry << Clipboard::Empty;
            QTest::addRow("%s, data without text", entry) << entry << Clipboard::NoText;
            QTest::addRow("%s, text", entry) << entry << Clipboard::Text;
            QTest::addRow("%s, long text", entry) << entry << Clipboard::LongText;
        }
    }
    void entriesTakeThePastedTextAsItIs()
    {
        QFETCH(QString, entry);
        QFETCH(Clipboard, content);
        // ggT(12;18); the table's entry is reached once the table has opened.
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        // The table opens after both numbers are factorized, 12 as 2*2*3 and 18 as 2*3*3. Epfd
        // needs its workspace opened first, while EErgebnis needs no step.
        if (entry == u"ETab")
            f.openTable(QStringLiteral("2*2*3"), QStringLiteral("2*3*3"));
        else if (entry == u"Epfd")
            f.click(QStringLiteral("OvalButtonPfd1"));
        auto *field = f.control<TEdit>(entry);
        if (!field->hasFocus())
            f.click(field);
        QCOMPARE(QApplication::focusWidget(), field);

        const QString pasted = fill(content);
        pasteWithBothKeys(f);
        // Both keys paste, so the text must appear twice: "a+ b" gives "a+ ba+ b". This holds only
        // if the field was empty before.
        QVERIFY(field->text() == pasted + pasted);
        QVERIFY(f.log->messages.isEmpty());
    }

    void infoTextsStayAsTheyAre_data()
    {
        QTest::addColumn<Clipboard>("content");
        QTest::addColumn<QString>("keys");
        for (const auto &[name, content] : {std::pair{"empty clipboard", Clipboard::Empty},
                                            {"data without text", Clipboard::NoText},
                                            {"text", Clipboard::Text},
                                            {"long text", Clipboard::LongText}})
            QTest::addRow("paste, %s", name) << content << QStringLiteral("paste");
        QTest::newRow("typing, Enter, Backspace, Delete, cut, undo")
            << Clipboard::Text << QStringLiteral("edit");
    }
    void infoTextsStayAsTheyAre()
    {
        QFETCH(Clipboard, content);
        QFETCH(QString, keys);
        FormFixture f;
        QWidget *info = infoWindow(f);
        const Pupil atInfo(info);
        // The returned text is not needed, since no content may change a memo.
        fill(content);
        for (TMemo *memo : info->findChildren<TMemo *>()) {
            const QString before = memo->toPlainText();
            atInfo.click(memo);
            QVERIFY2(memo->hasFocus(), qPrintable(memo->objectName()));
            if (keys == u"paste") {
                pasteWithBothKeys(atInfo);
            } else {
                // Enter and Backspace are sent as the characters \r and \b after the word.
                atInfo.typeKeys(QStringLiteral("Notiz\r\b"));
                atInfo.key(Qt::Key_Delete, QStringLiteral("\x7f"));
                // Selecting everything gives the cut and the second Delete the whole text to
                // remove, not just one character.
                atInfo.key(Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
                atInfo.key(Qt::Key_X, QString(QChar(0x18)), Qt::ControlModifier);
                atInfo.key(Qt::Key_Delete, QStringLiteral("\x7f"));
                atInfo.key(Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);
            }
            QVERIFY2(memo->toPlainText() == before, qPrintable(memo->objectName()));
        }
        // None of the keys, Enter included, may close the window.
        QVERIFY(!info->isHidden());
    }

    // The texts are help to read, and copy.
    void infoTextsCanBeSelectedAndCopied()
    {
        FormFixture f;
        QWidget *info = infoWindow(f);
        const Pupil atInfo(info);
        auto *memo = atInfo.control<TMemo>(QStringLiteral("Memo8"));
        atInfo.click(memo);
        // Copy takes only the selection; without this step the clipboard would keep its earlier
        // content.
        atInfo.key(Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
        atInfo.key(Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    }
};

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
