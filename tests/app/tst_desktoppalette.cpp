// The layout fixes the colours of its panels and of its texts, so a desktop's palette (a dark theme)
// must leave every designed text readable on the rendered windows; the message boxes follow the
// desktop and stay readable in it. The high-contrast look makes every text strong enough for
// low vision and a projector, whatever the desktop's palette, and gives the borders and the focus
// contrast enough to be seen.
#include "desktop/dialogs.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/look.h"
#include "widgets/tedit.h"
#include "widgets/tovalbutton.h"

#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cmath>
#include <limits>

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

// The designed look on a desktop's palette, or the high-contrast look in its built-in colours.
enum class Look
{
    DesignedOnDarkDesktop,
    DesignedOnLightDesktop,
    BlackOnWhite,
    WhiteOnBlack
};

// Sets the desktop's palette as a platform theme does, and the look, before any window is made. The
// high-contrast look is put over the dark desktop's palette, which must not show through.
void useLook(Look chosen)
{
    look::setHighContrast(std::nullopt);
    QApplication::setPalette(chosen == Look::DesignedOnLightDesktop ? QApplication::style()->standardPalette()
                                                                    : darkDesktopPalette());
    if (chosen == Look::BlackOnWhite || chosen == Look::WhiteOnBlack)
        look::setHighContrast(builtInContrastColors(chosen == Look::WhiteOnBlack));
}

const char *lookName(Look chosen)
{
    switch (chosen) {
    case Look::DesignedOnDarkDesktop:
        return "dark palette";
    case Look::DesignedOnLightDesktop:
        return "light palette";
    case Look::BlackOnWhite:
        return "high contrast black on white";
    case Look::WhiteOnBlack:
        return "high contrast white on black";
    }
    return "";
}

bool highContrast(Look chosen)
{
    return chosen == Look::BlackOnWhite || chosen == Look::WhiteOnBlack;
}

constexpr Look kLooks[] = {Look::DesignedOnDarkDesktop, Look::DesignedOnLightDesktop, Look::BlackOnWhite,
                           Look::WhiteOnBlack};

// The minimum contrast of text that readability guidelines ask for, the enhanced contrast of the
// high-contrast look, and the contrast a border or the focus needs to be seen.
constexpr double kReadable = 4.5;
constexpr double kHighContrast = 7;
constexpr double kVisibleBorder = 3;

QString ratioText(double ratio)
{
    return QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2);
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
    // The info texts and the table's hint are text boxes, whose text is their plain text.
    const char *property = control->metaObject()->indexOfProperty("text") >= 0 ? "text" : "plainText";
    const QImage withText = window->grab().toImage();
    const QVariant text = control->property(property);
    control->setProperty(property, QString());
    const QImage withoutText = window->grab().toImage();
    control->setProperty(property, text);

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

// The weakest of the four sides of a control's border against what lies just outside it: on each side
// the middle's outer two pixels, the stronger of them against the pixel beyond.
double borderContrast(QWidget *window, QWidget *control)
{
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect box(control->mapTo(window, QPoint()), control->size());
    const QPoint middle = box.center();
    const struct
    {
        QPoint outside;
        QPoint inward;
    } sides[] = {{{box.left() - 1, middle.y()}, {1, 0}},
                 {{box.right() + 1, middle.y()}, {-1, 0}},
                 {{middle.x(), box.top() - 1}, {0, 1}},
                 {{middle.x(), box.bottom() + 1}, {0, -1}}};
    const auto pixel = [&picture, ratio](QPoint at) {
        return picture.pixel((QPointF(at) * ratio).toPoint());
    };
    double weakest = std::numeric_limits<double>::max();
    for (const auto &side : sides) {
        const QRgb beyond = pixel(side.outside);
        weakest = qMin(weakest, qMax(contrast(beyond, pixel(side.outside + side.inward)),
                                     contrast(beyond, pixel(side.outside + 2 * side.inward))));
    }
    return weakest;
}

// Whether the longest line of ink in a control (a tile's frame, a label's underline) is broken, told by
// lightness alone, as a pupil who does not tell colours apart sees it.
bool inkLineBroken(QWidget *window, QWidget *control)
{
    const QImage picture = window->grab().toImage();
    const QRgb ground = look::contrastColors().ground.rgb();
    const QRect box = QRect(control->mapTo(window, QPoint()), control->size()) & picture.rect();
    QList<bool> longest;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QList<bool> row;
        for (int x = box.left(); x <= box.right(); ++x)
            row << (contrast(picture.pixel(x, y), ground) >= kVisibleBorder);
        if (row.count(true) > longest.count(true))
            longest = row;
    }
    const qsizetype first = longest.indexOf(true);
    const qsizetype last = longest.lastIndexOf(true);
    return first >= 0 && longest.mid(first, last - first + 1).contains(false);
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

// The contrast `measure` finds at the named control of a scene in a look.
double measuredAt(Look look, Scene scene, const QString &control, double (*measure)(QWidget *, QWidget *))
{
    useLook(look);
    Run run(scene);
    auto *shown = run.window->findChild<QWidget *>(control);
    if (!shown || !shown->isVisible())
        return 0;
    return measure(run.window, shown);
}

} // namespace

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Look)

class TestDesktopPalette : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void cleanup() { look::setHighContrast(std::nullopt); }

    void textsStayReadable_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("control");
        // The designed colours leave a few texts too faint; only the high-contrast look makes them readable.
        const struct
        {
            const char *text;
            Scene scene;
            const char *control;
            bool designedReadable = true;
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
            {"task heading", Scene::TaskPosed, "Label4", false},
            {"Start", Scene::TaskPosed, "Label1", false},
            {"Ziel", Scene::TaskPosed, "Label2", false},
            {"table hint", Scene::TableOpen, "Memo1", false},
            {"tile of the second number", Scene::TableOpen, "PFaktor[1][0]", false},
            {"table label of the second number", Scene::TableOpen, "LTab2", false},
            {"tile of the first number", Scene::TableOpen, "PFaktor[0][0]"},
            {"table label of the first number", Scene::TableOpen, "LTab1"},
            {"Primfaktorentabelle in the introduction", Scene::InfoWindow, "Memo2", false},
            {"credit line", Scene::InfoWindow, "APHeadLabel3", false},
        };
        for (const Look chosen : kLooks) {
            for (const auto &t : texts) {
                if (highContrast(chosen) || t.designedReadable)
                    QTest::addRow("%s: %s", lookName(chosen), t.text)
                        << chosen << t.scene << QString::fromLatin1(t.control);
            }
        }
    }

    void textsStayReadable()
    {
        QFETCH(Look, look);
        QFETCH(Scene, scene);
        QFETCH(QString, control);
        const double ratio = measuredAt(look, scene, control, textContrast);
        QVERIFY2(ratio >= (highContrast(look) ? kHighContrast : kReadable), qPrintable(ratioText(ratio)));
    }

    void bordersStandOutInHighContrast_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("control");
        const struct
        {
            const char *border;
            Scene scene;
            const char *control;
        } borders[] = {
            {"task panel", Scene::TaskPosed, "Panel2"},
            {"answer entry", Scene::TaskPosed, "EErgebnis"},
            {"OK", Scene::TaskPosed, "OvalButtonOk"},
            {"tile", Scene::TableOpen, "PFaktor[0][0]"},
            {"entry under the table", Scene::TableOpen, "ETab"},
            {"check marks", Scene::TableOpen, "PpruefTab"},
            {"help line", Scene::TableOpen, "PtabHelp"},
            {"Fenster schließen", Scene::InfoWindow, "OvalButtonFertig"},
        };
        for (const Look chosen : {Look::BlackOnWhite, Look::WhiteOnBlack}) {
            for (const auto &b : borders)
                QTest::addRow("%s: %s", lookName(chosen), b.border)
                    << chosen << b.scene << QString::fromLatin1(b.control);
        }
    }

    void bordersStandOutInHighContrast()
    {
        QFETCH(Look, look);
        QFETCH(Scene, scene);
        QFETCH(QString, control);
        const double ratio = measuredAt(look, scene, control, borderContrast);
        QVERIFY2(ratio >= kVisibleBorder, qPrintable(ratioText(ratio)));
    }

    // A tile reached with Tab shows the focus as strongly as a border, in both numbers' rows.
    void focusStandsOutInHighContrast_data()
    {
        QTest::addColumn<Look>("look");
        QTest::newRow("black on white") << Look::BlackOnWhite;
        QTest::newRow("white on black") << Look::WhiteOnBlack;
    }

    void focusStandsOutInHighContrast()
    {
        QFETCH(Look, look);
        useLook(look);
        Run run(Scene::TableOpen);
        auto *tile = run.window->findChild<QWidget *>(QStringLiteral("PFaktor[0][0]"));
        // Just inside the tile's frame, clear of its digit.
        const QPoint inside = tile->mapTo(run.window, QPoint(3, 3));
        const QRgb unfocused = run.window->grab().toImage().pixel(inside);
        run.f.control<QWidget>(QStringLiteral("ETab"))->setFocus();
        QTest::keyClick(run.window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tile);
        const double ratio = contrast(unfocused, run.window->grab().toImage().pixel(inside));
        QVERIFY2(ratio >= kVisibleBorder, qPrintable(ratioText(ratio)));
    }

    // The two numbers' tiles and labels differ in more than colour: the first number's lines are
    // whole, the second's dashed.
    void numbersToldApartWithoutColour_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const Look chosen : {Look::BlackOnWhite, Look::WhiteOnBlack}) {
            QTest::addRow("%s: tiles", lookName(chosen)) << chosen << "PFaktor[0][0]"
                                                         << "PFaktor[1][0]";
            QTest::addRow("%s: table labels", lookName(chosen)) << chosen << "LTab1"
                                                                << "LTab2";
        }
    }

    void numbersToldApartWithoutColour()
    {
        QFETCH(Look, look);
        QFETCH(QString, first);
        QFETCH(QString, second);
        useLook(look);
        Run run(Scene::TableOpen);
        QVERIFY(!inkLineBroken(run.window, run.f.control<QWidget>(first)));
        QVERIFY(inkLineBroken(run.window, run.f.control<QWidget>(second)));
    }

    void messageBoxesStayReadable_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<bool>("question");
        for (const Look chosen : kLooks) {
            QTest::addRow("%s: error message", lookName(chosen)) << chosen << false;
            QTest::addRow("%s: close question", lookName(chosen)) << chosen << true;
        }
    }

    void messageBoxesStayReadable()
    {
        QFETCH(Look, look);
        QFETCH(bool, question);
        useLook(look);
        Run run(Scene::TaskPosed);
        double ratio = 0;
        // In the high-contrast look the buttons' borders stand out, and in the question the button with
        // the focus from the other.
        double border = std::numeric_limits<double>::max();
        double focus = 0;
        // The box is looked at while it is open, and then closed.
        const auto inspect = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box)) {
                ratio = textContrast(box, box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
                const QImage picture = box->grab().toImage();
                const auto inside = [box, &picture](QWidget *button) {
                    return picture.pixel(button->mapTo(box, QPoint(4, 4)));
                };
                QWidget *focused = box->focusWidget();
                for (QAbstractButton *button : box->buttons()) {
                    border = qMin(border, borderContrast(box, button));
                    if (focused && button != focused)
                        focus = contrast(inside(button), inside(focused));
                }
            }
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
        QVERIFY2(ratio >= (highContrast(look) ? kHighContrast : kReadable), qPrintable(ratioText(ratio)));
        if (highContrast(look)) {
            QVERIFY2(border >= kVisibleBorder, qPrintable(QStringLiteral("border ") + ratioText(border)));
            if (question)
                QVERIFY2(focus >= kVisibleBorder, qPrintable(QStringLiteral("focus ") + ratioText(focus)));
        }
    }
};

QTEST_MAIN(TestDesktopPalette)
#include "tst_desktoppalette.moc"
