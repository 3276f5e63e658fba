// The layout fixes the colours of its panels and of its texts, so a desktop's palette (a dark theme)
// must leave every designed text readable on the rendered windows; the message boxes follow the
// desktop and stay readable in it.
#include "desktop/dialogs.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/tovalbutton.h"

#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>

namespace {
// The palette that the GTK platform theme hands to Qt on a desktop in the dark style (Adwaita:dark).
QPalette darkDesktopPalette()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QRgb active, QRgb disabled) {
        palette.setColor(QPalette::Active, role, QColor::fromRgb(active));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgb(active));
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(disabled));
    };
    set(QPalette::Window, 0x323232, 0x323232);
    set(QPalette::WindowText, 0xf0f0f0, 0x828282);
    set(QPalette::Base, 0x242424, 0x323232);
    set(QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b);
    set(QPalette::Text, 0xf0f0f0, 0x828282);
    set(QPalette::PlaceholderText, 0xf0f0f0, 0xf0f0f0);
    set(QPalette::Button, 0x323232, 0x323232);
    set(QPalette::ButtonText, 0xf0f0f0, 0x828282);
    set(QPalette::BrightText, 0x4b4b4b, 0x4b4b4b);
    set(QPalette::Light, 0x4b4b4b, 0x4b4b4b);
    set(QPalette::Midlight, 0x2a2a2a, 0x2a2a2a);
    set(QPalette::Mid, 0x262626, 0x262626);
    set(QPalette::Dark, 0x212121, 0xbebebe);
    set(QPalette::Shadow, 0x191919, 0x252525);
    set(QPalette::Highlight, 0x308cc6, 0x919191);
    set(QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0);
    return palette;
}

// Sets the desktop's palette as a platform theme does, before any window is made.
void useDesktopPalette(bool dark)
{
    QApplication::setPalette(dark ? darkDesktopPalette() : QApplication::style()->standardPalette());
}

// Relative luminance and contrast ratio as the readability guidelines (WCAG 2) define them.
double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of a control's text against what really lies under it: the window is rendered with
// and without the text, and each pixel the text changes is compared with the same pixel without it.
// The strongest of them is the text's own colour against its background; 0 if no pixel changed.
double textContrast(QWidget *window, QWidget *control)
{
    const QImage withText = window->grab().toImage();
    const QVariant text = control->property("text");
    control->setProperty("text", QString());
    const QImage withoutText = window->grab().toImage();
    control->setProperty("text", text);

    const qreal ratio = withText.devicePixelRatio();
    const QRectF logical(control->mapTo(window, QPoint()), control->size());
    const QRect area =
        QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect() & withText.rect();
    double strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb ink = withText.pixel(x, y);
            const QRgb background = withoutText.pixel(x, y);
            if (ink != background)
                strongest = qMax(strongest, contrast(ink, background));
        }
    }
    return strongest;
}

enum class Scene
{
    TaskPosed,
    RowAccepted,
    NextRowEntered,
    TableOpen,
    AnswerAccepted,
    InfoWindow
};

// The windows of a run brought into a scene through the pupil's clicks and keys, for the task
// ggT(12;18) = 6.
struct Run
{
    explicit Run(Scene scene)
    {
        switch (scene) {
        case Scene::TaskPosed:
            break;
        case Scene::RowAccepted:
            acceptRow(QStringLiteral("OvalButtonPfd1"), QStringLiteral("2*6"));
            break;
        case Scene::NextRowEntered:
            acceptRow(QStringLiteral("OvalButtonPfd1"), QStringLiteral("2*6"));
            f.click(button(QStringLiteral("OvalButtonWeiter")));
            break;
        case Scene::TableOpen:
            f.openTable(QStringLiteral("2*2*3"), QStringLiteral("2*3*3"));
            break;
        case Scene::AnswerAccepted:
            f.type(f.control<QWidget>(QStringLiteral("EErgebnis")), QStringLiteral("6"));
            f.click(button(QStringLiteral("OvalButtonOk")));
            break;
        case Scene::InfoWindow:
            f.click(button(QStringLiteral("OvalButtonInfo")));
            if (!QTest::qWaitForWindowExposed(f.infoWindow()))
                qWarning("info window not exposed");
            window = f.infoWindow();
            break;
        }
    }

    QWidget *button(const QString &name) const { return f.control<QWidget>(name); }

    void acceptRow(const QString &opener, const QString &row) const
    {
        f.click(button(opener));
        f.type(f.control<QWidget>(QStringLiteral("Epfd")), row);
        f.click(button(QStringLiteral("OvalButtonPruefen")));
    }

    FormFixture f{taskScript(true, {2, 2, 3}, {3, 2, 3})};
    QWidget *window = f.window();
};

// The minimum contrast of text that readability guidelines ask for.
constexpr double kReadable = 4.5;
} // namespace

Q_DECLARE_METATYPE(Scene)

class TestDesktopPalette : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void designedTextsStayReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("control");
        const struct
        {
            const char *text;
            Scene scene;
            const char *control;
        } texts[] = {
            {"task line", Scene::TaskPosed, "Label5"},
            {"OK", Scene::TaskPosed, "OvalButtonOk"},
            {"workspace button of the first number", Scene::TaskPosed, "OvalButtonPfd1"},
            {"workspace button of the second number", Scene::TaskPosed, "OvalButtonPfd2"},
            {"Info", Scene::TaskPosed, "OvalButtonInfo"},
            {"Programm beenden", Scene::TaskPosed, "OvalButtonEnde"},
            {"accepted row", Scene::RowAccepted, "LZeile[0]"},
            {"weiter zerlegen", Scene::RowAccepted, "OvalButtonWeiter"},
            {"fertig", Scene::RowAccepted, "OvalButtonFertig"},
            {"help line of an accepted row", Scene::RowAccepted, "PpfdHelp"},
            {"equals sign of the next row", Scene::NextRowEntered, "LGleich[1]"},
            {"Prüfen of a row", Scene::NextRowEntered, "OvalButtonPruefen"},
            {"help line of the next row", Scene::NextRowEntered, "PpfdHelp"},
            {"table heading", Scene::TableOpen, "LTabUeb"},
            {"kind of the answer under the table", Scene::TableOpen, "LTab3"},
            {"Prüfen under the table", Scene::TableOpen, "OvalButtonTabPruefen"},
            {"help line of the table", Scene::TableOpen, "PtabHelp"},
            {"accepted answer", Scene::AnswerAccepted, "Label6"},
            {"Nächste Aufgabe", Scene::AnswerAccepted, "OvalButtonNaechsteAufgabe"},
            {"Fenster schließen", Scene::InfoWindow, "OvalButtonFertig"},
            {"bzw.", Scene::InfoWindow, "Label1"},
        };
        for (const bool dark : {true, false}) {
            for (const auto &t : texts) {
                QTest::addRow("%s palette: %s", dark ? "dark" : "light", t.text)
                    << dark << t.scene << QString::fromLatin1(t.control);
            }
        }
    }

    void designedTextsStayReadable()
    {
        QFETCH(bool, dark);
        QFETCH(Scene, scene);
        QFETCH(QString, control);
        useDesktopPalette(dark);
        Run run(scene);
        auto *shown = run.window->findChild<QWidget *>(control);
        QVERIFY(shown && shown->isVisible());
        const double ratio = textContrast(run.window, shown);
        QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }

    void messageBoxesStayReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("question");
        QTest::newRow("dark palette: error message") << true << false;
        QTest::newRow("dark palette: close question") << true << true;
        QTest::newRow("light palette: error message") << false << false;
        QTest::newRow("light palette: close question") << false << true;
    }

    void messageBoxesStayReadable()
    {
        QFETCH(bool, dark);
        QFETCH(bool, question);
        useDesktopPalette(dark);
        Run run(Scene::TaskPosed);
        double ratio = 0;
        // The box is looked at while it is open, and then closed.
        const auto inspect = [&ratio] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box))
                ratio = textContrast(box, box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box->close();
        };
        bool closed = false;
        if (question)
            askYesNo(run.f.window(), QStringLiteral("Warnung"), QStringLiteral("Programm beenden?"),
                     [&closed](bool) { closed = true; });
        else
            showMessageBox(run.f.window(), QStringLiteral("Zerlix"),
                           QStringLiteral("'99999999999' ist kein gültiger Integerwert."), MessageIcon::Error,
                           [&closed] { closed = true; });
        inspect();
        QTRY_VERIFY(closed);
        QVERIFY2(ratio >= kReadable, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(TestDesktopPalette)
#include "tst_desktoppalette.moc"
