// Run on screens of several sizes and scales (see CMakeLists.txt), with the scale chosen as the program
// starts. The windows and message boxes then fit the screen's available area and are centred on it.
// (The whole frame on a real X server with a window manager: tst_desktopintegration.)
#include "desktop/dialogs.h"
#include "desktop/formwindow.h"
#include "desktop/windowscale.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tovalbutton.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {
// Empty if the frame is centred on the available area, or starts at its edge along an axis where it
// is too large; otherwise what is wrong. Where the window manager cannot tell the frame beforehand
// (the offscreen platform), the window may be off centre by its frame, plus a pixel of rounding.
QString misplacement(const QRect &frame, const QRect &available, const QSize &frameAllowance)
{
    const auto axis = [](const char *name, int start, int extent, int areaStart, int areaExtent,
                         int allowance) -> QString {
        if (extent > areaExtent) {
            if (start == areaStart)
                return {};
            return QStringLiteral("too large along %1, yet starts at %2 instead of the edge %3")
                .arg(QLatin1String(name))
                .arg(start)
                .arg(areaStart);
        }
        const int before = start - areaStart;
        const int after = areaStart + areaExtent - (start + extent);
        if (before >= 0 && after >= 0 && qAbs(before - after) <= allowance + 1)
            return {};
        return QStringLiteral("not centred along %1: %2 pixels before, %3 after")
            .arg(QLatin1String(name))
            .arg(before)
            .arg(after);
    };
    QStringList faults{
        axis("x", frame.left(), frame.width(), available.left(), available.width(), frameAllowance.width()),
        axis("y", frame.top(), frame.height(), available.top(), available.height(), frameAllowance.height())};
    faults.removeAll(QString());
    return faults.join(QStringLiteral("; "));
}

QString describe(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    return QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.x())
        .arg(available.y())
        .arg(available.width())
        .arg(available.height());
}
} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { scaleWindowsToFitScreen(TForm::kDesignedSize); }

    void windowsAreCentredOnTheScreen_data()
    {
        QTest::addColumn<bool>("info");
        QTest::newRow("main window") << false;
        QTest::newRow("info window") << true;
    }

    void windowsAreCentredOnTheScreen()
    {
        QFETCH(bool, info);
        FormFixture f;
        QWidget *window = f.window();
        if (info) {
            f.click(f.control<TOvalButton>(QStringLiteral("OvalButtonInfo")));
            QVERIFY(QTest::qWaitForWindowExposed(f.infoWindow()));
            window = f.infoWindow();
        }
        // The layout keeps its size in logical pixels at every scale.
        QCOMPARE(window->size(), QSize(736, 573));
        QVERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()),
                 qPrintable(describe(window)));
        const QString fault = misplacement(window->frameGeometry(), window->screen()->availableGeometry(),
                                           window->frameGeometry().size() - window->size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + describe(window)));
    }

    void messageBoxesStayOnTheScreen_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("typedDigits");
        QTest::newRow("close question") << true << 0;
        QTest::newRow("error message") << false << 40;
        QTest::newRow("error message quoting a 300-digit answer") << false << 300;
        QTest::newRow("error message quoting a pasted 300,000-digit answer") << false << 300000;
    }

    // The whole box lies on the screen and is no larger than the main window, and its text, however
    // long the typed text it quotes (shortened where it is very long), wraps within the box.
    void messageBoxesStayOnTheScreen()
    {
        QFETCH(bool, question);
        QFETCH(int, typedDigits);
        FormFixture f;
        QString fault = QStringLiteral("no message box shown");
        // The box is looked at while it is open, and then closed.
        const auto inspect = [&fault, window = f.window()] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box)) {
                const QRect frame = box->frameGeometry();
                const QRect available = box->screen()->availableGeometry();
                const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                const QRect textBox = label->contentsRect();
                const QRect needed =
                    label->fontMetrics().boundingRect(textBox, Qt::TextWordWrap, label->text());
                if (!available.contains(frame))
                    fault = describe(box);
                else if (frame.width() > window->width() || frame.height() > window->height())
                    fault = QStringLiteral("the box is %1x%2, larger than the window")
                                .arg(frame.width())
                                .arg(frame.height());
                else if (needed.width() > textBox.width() || needed.height() > textBox.height())
                    fault = QStringLiteral("the text needs %1x%2, its box is %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(textBox.width())
                                .arg(textBox.height());
                else
                    fault.clear();
            }
            box->close();
        };
        bool closed = false;
        if (question)
            askYesNo(f.window(), QStringLiteral("Warnung"), QStringLiteral("Programm beenden?"),
                     [&closed](bool) { closed = true; });
        else
            showMessageBox(
                f.window(), QStringLiteral("Zerlix"),
                QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QString(typedDigits, u'9')),
                MessageIcon::Error, [&closed] { closed = true; });
        inspect();
        QTRY_VERIFY(closed);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
