/*
 * Exercises the widget classes against real fonts, pictures and key events. Some tests build bare
 * controls under a plain QWidget; those that need the application's own windows go through
 * FormFixture. The bundled fonts are loaded once up front, because the text measurements depend on
 * them. Stacking is read from the order of the parent's children, and typed keys are sent to the
 * window rather than to the entry, so they take the route real input takes.
 */
#include "support/formfixture.h"
#include "widgets/fonts.h"
#include "widgets/stacking.h"
#include "widgets/svgpictures.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"
#include "widgets/tshape.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QMenu>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

class TestWidgetLayer : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this slot once before the others, so uiFont can already find the bundled face
    // when widths are measured.
    void initTestCase() { loadBundledFonts(); }

    // The designed boxes are tight; the bundled face must fit the longest texts at their pixel heights.
    void longestTextsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("width");
        QTest::newRow("workspace help line")
            << QStringLiteral(" Zerlege die Zahl in beliebige Faktoren.    Verwende * "
                              "als Multiplikationszeichen.")
            << 11 << false << 436;
        QTest::newRow("workspace help after a right row")
            << QStringLiteral(
                   " Wenn alle Faktoren Primzahlen sind, wähle \"fertig\", ansonsten musst Du \"weiter "
                   "zerlegen\".")
            << 11 << false << 436;
        QTest::newRow("table help line")
            << QStringLiteral(" Klicke die einzelnen Faktoren mit der Maus an und ziehe "
                              "sie zum Sortieren nach unten.")
            << 11 << false << 436;
        QTest::newRow("info memo line") << QStringLiteral("Zahlen geübt werden. Als Hilfsmittel können die "
                                                          "Primfaktordarstellungen ")
                                        << 11 << false << 345;
        QTest::newRow("info memo line 2")
            << QStringLiteral("Die Primfaktordarstellung des ggT besteht aus den "
                              "Primfaktoren, die bei ")
            << 11 << false << 345;
        QTest::newRow("narrow info memo")
            << QStringLiteral("Endergebnis in das Eingabe-") << 11 << false << 137;
        QTest::newRow("table hint memo") << QStringLiteral("klickt und nach") << 11 << false << 73;
        QTest::newRow("longest task line") << QStringLiteral("kgV(998;996) =") << 19 << true << 169;
        QTest::newRow("task list entry") << QStringLiteral("kgV(936;975) = 9360") << 11 << false << 130;
    }
    void longestTextsFitTheirBoxes()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(int, width);
        // The floating-point metrics keep fractions of a pixel, so a text of 436.2 pixels fails a
        // box of 436 instead of being rounded into it.
        const QFontMetricsF metrics(uiFont(pixelHeight, bold ? FontStyle::Bold : FontStyle::Regular));
        QVERIFY2(metrics.horizontalAdvance(text) <= width,
                 qPrintable(QStringLiteral("%1 px > %2 px").arg(metrics.horizontalAdvance(text)).arg(width)));
    }

    // Surface controls lie beneath windowed ones and newer above older in each layer, in whatever order
    // they are made and with objects of neither layer among them.
    void layersKeepTheirOrder()
    {
        QWidget parent;
        QStringList surfaces;
        QStringList windowed;
        // Forty controls make eight of each kind. Remainders 1 and 4, panels and edits, are the
        // windowed ones (16); shapes, labels and images are the surface ones (24).
        for (int i = 0; i < 40; ++i) {
            QWidget *control = nullptr;
            switch (i % 5) {
            case 0:
                control = new TShape(&parent);
                break;
            case 1:
                control = new TPanel(&parent);
                break;
            case 2:
                control = new TLabel(&parent);
                break;
            case 3:
                // A timer is a child of the parent too but no widget, so positions in children()
                // do not match positions in the stack.
                new QTimer(&parent);
                control = new TImage(&parent);
                break;
            case 4:
                control = new TEdit(&parent);
                break;
            }
            control->setObjectName(QString::number(i));
            (i % 5 == 1 || i % 5 == 4 ? windowed : surfaces) << control->objectName();
        }
        // Qt keeps sibling widgets in children() from back to front, so the names come out in
        // stacking order once the timers are skipped.
        const auto stack = [&parent] {
            QStringList names;
            for (QObject *child : parent.children()) {
                if (child->isWidgetType())
                    names << child->objectName();
            }
            return names;
        };
        QCOMPARE(stack(), surfaces + windowed);

        // A shape, a label and an image, all surface controls. Each must rise to the end of its
        // own layer only, still beneath the windowed ones; the expected list is changed in the
        // same way.
        for (const QString &name : {QStringLiteral("0"), QStringLiteral("17"), QStringLiteral("38")}) {
            bringToFront(parent.findChild<QWidget *>(name));
            surfaces.move(surfaces.indexOf(name), surfaces.size() - 1);
        }
        // Panel 1 is the oldest windowed control, hence index 0 in the expected list. Raising it
        // must leave the surface layer, now ending in 0, 17, 38, as it was.
        bringToFront(parent.findChild<QWidget *>(QStringLiteral("1")));
        windowed.move(0, windowed.size() - 1);
        QCOMPARE(stack(), surfaces + windowed);
    }

    // Pictures take their size from the opening tag alone; it must be the size of the parsed drawing.
    void picturesAreSizedAsTheirDrawings_data()
    {
        QTest::addColumn<QString>("picture");
        const QStringList files = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
        // Stops a missing or nearly empty resource folder from passing with hardly any rows.
        QVERIFY(files.size() > 20);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << QStringLiteral(":/pictures/") + file;
    }
    void picturesAreSizedAsTheirDrawings()
    {
        QFETCH(QString, picture);
        const QSize drawing = QSvgRenderer(picture).defaultSize();
        // A picture that failed to load would have an empty size, and two empty sizes could match
        // without proving anything.
        QVERIFY(!drawing.isEmpty());
        QCOMPARE(svgDesignedSize(picture), drawing);
        QWidget parent;
        TImage image(&parent);
        image.setPicture(picture);
        // The image was given no size of its own, so setPicture must have resized it to the
        // drawing.
        QCOMPARE(image.size(), drawing);
    }

    // The windows' icon, drawn without Qt's icon plugin, looks as the plugin draws the file, at each
    // size a window system asks for.
    void windowIconLooksAsQtDrawsIt()
    {
        // Loading the file by name goes through Qt's SVG icon plugin, which makes this the
        // reference to compare with.
        const QIcon drawnByQt(QStringLiteral(":/pictures/icon.svg"));
        FormFixture f;
        QWidget *info = nullptr;
        // FormInfo is looked up by object name among all top-level widgets, so the fixture has to
        // exist before the search.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"FormInfo")
                info = window;
        }
        QVERIFY(info);
        for (const QWidget *window : {f.window(), info}) {
            for (const int size : {16, 24, 32, 48, 64, 128})
                QCOMPARE(window->windowIcon().pixmap(size).toImage(), drawnByQt.pixmap(size).toImage());
        }
    }

    void ovalButtonsNeverTakeFocus()
    {
        FormFixture f;
        // With Qt::NoFocus neither a click nor Tab moves the focus to the button, so an entry
        // being typed in keeps it.
        for (auto *button : f.window()->findChildren<TOvalButton *>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    void entryFilterSeesTypedCharactersOnly()
    {
        QWidget window;
        TEdit edit(&window);
        QString seen;
        // The character arrives by reference, so the handler can replace it, or drop it by setting
        // a null QChar. It is recorded before the change, which is why seen later holds the plus
        // and the a that never reach the text.
        QObject::connect(&edit, &TEdit::characterTyped, [&](QChar &key) {
            seen += key;
            if (key == u'+')
                key = u'*';
            else if (key == u'a')
                key = QChar();
        });
        window.show();
        window.activateWindow();
        // Focus and key delivery depend on an active window, and activation is asynchronous, so
        // the test waits before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit.setFocus();
        // Keys reach the entry through its window, with the text X11 attaches to them.
        const auto press = [&](Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {}) {
            QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
        };
        // Qt::Key values for letters equal their capitals' codes, so a is sent as Qt::Key_A with
        // the text "a"; digits and the plus are unchanged by toUpper.
        for (const QChar c : QStringLiteral("1+a2"))
            press(Qt::Key(c.toUpper().unicode()), QString(c));
        QCOMPARE(edit.text(), QStringLiteral("1*2"));
        press(Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(edit.text(), QStringLiteral("1*"));
        // Left puts the cursor between 1 and the asterisk, so Delete removes the asterisk and the
        // paste below lands after the 1.
        press(Qt::Key_Left, {});
        press(Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(edit.text(), QStringLiteral("1"));
        QApplication::clipboard()->setText(QStringLiteral("a+b"));
        press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        // Pasted text bypasses the filter: its a and plus stay, though typed ones would be dropped
        // or replaced. The handler gets only the control character of Ctrl+V.
        QCOMPARE(edit.text(), QStringLiteral("1a+b"));
        // Left and Delete typed no character; Backspace and Ctrl+V did.
        QCOMPARE(seen, QStringLiteral("1+a2\b") + QChar(0x16));
    }

    void entryContextMenuIsGerman()
    {
        FormFixture f;
        // The caller owns the menu. Declared after the fixture, it is destroyed before the entry
        // it belongs to.
        std::unique_ptr<QMenu> menu(f.control<TEdit>("EErgebnis")->createStandardContextMenu());
        QStringList texts;
        // Drops the mnemonic ampersand and the shortcut after the tab, so "&Einfügen\tStrg+V"
        // would become "Einfügen".
        for (const QAction *action : menu->actions())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Einfügen")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Alles auswählen")));
    }

    void entryHasNoLengthLimit()
    {
        QWidget window;
        TEdit edit(&window);
        // 40000 lies beyond 32767, the length at which a QLineEdit cuts text by default.
        edit.setText(QString(40000, u'7'));
        QCOMPARE(edit.text().size(), 40000);
    }
};

QTEST_MAIN(TestWidgetLayer)
#include "tst_widgetlayer.moc"
