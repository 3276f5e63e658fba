// The scale a window is shown at so that it lies wholly on the screen, title bar included.
#include "widgets/screenscale.h"

#include <QTest>

class TestScreenScale : public QObject
{
    Q_OBJECT

  private slots:
    void windowWithItsFrameFitsTheAvailableArea_data()
    {
        QTest::addColumn<qreal>("desktopScale");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("chosen");

        // Adds 2 pixels across and 26 down, and is not scaled with the window: at 1.0 a window of
        // 736 x 573 needs exactly 738 x 599.
        const QMargins titleBar(1, 25, 1, 1);
        QTest::newRow("fits at the desktop's scale") << 1.0 << titleBar << QSize(1280, 1024) << 1.0;
        QTest::newRow("large text fits on full HD") << 1.5 << titleBar << QSize(1920, 1080) << 1.5;
        // A desktop scale that fits is kept as it is, not rounded to a quarter: 744.9 rows become
        // 745, or 771 with the frame.
        QTest::newRow("a desktop scale between quarters fits") << 1.3 << titleBar << QSize(1366, 800) << 1.3;
        QTest::newRow("large text on a laptop: a quarter less")
            << 1.5 << titleBar << QSize(1366, 768) << 1.25;
        // The scale steps down by quarters: 2.0, 1.75 and 1.5 need 1172, 1029 and 886 rows, while
        // 1.25 needs 743 and fits in 768.
        QTest::newRow("twice on a laptop: down to 1.25") << 2.0 << titleBar << QSize(1366, 768) << 1.25;
        QTest::newRow("a panel takes the room of 1.25") << 1.5 << titleBar << QSize(1366, 700) << 1.0;
        QTest::newRow("exactly fits with its title bar") << 1.0 << titleBar << QSize(738, 599) << 1.0;
        QTest::newRow("large text on a netbook: down to 1") << 1.5 << titleBar << QSize(1024, 600) << 1.0;
        // Below 1 the scale goes in hundredths and is rounded down: (640 - 2) / 736 = 0.8668 gives
        // 0.86, since 0.87 would already be too wide.
        QTest::newRow("too narrow across") << 1.0 << titleBar << QSize(640, 1024) << 0.86;
        // 573 * 1.25 = 716.25 rows of pixels need 717, with the title bar 743.
        QTest::newRow("scaled height a fraction: fits") << 1.25 << titleBar << QSize(1366, 743) << 1.25;
        QTest::newRow("scaled height a fraction: a pixel too low")
            << 1.25 << titleBar << QSize(1366, 742) << 1.0;
        QTest::newRow("one pixel too low for 1") << 1.0 << titleBar << QSize(1024, 598) << 0.99;
        QTest::newRow("below 1 from a large desktop scale") << 2.0 << titleBar << QSize(800, 480) << 0.79;
        QTest::newRow("without a frame") << 1.5 << QMargins() << QSize(1366, 860) << 1.5;
    }

    void windowWithItsFrameFitsTheAvailableArea()
    {
        QFETCH(qreal, desktopScale);
        QFETCH(QMargins, frame);
        QFETCH(QSize, available);
        QFETCH(qreal, chosen);
        // QCOMPARE allows qreal values a tiny relative difference, so a result such as 0.86 need
        // not match to the last bit.
        QCOMPARE(chooseWindowScale(desktopScale, QSize(736, 573), frame, available), chosen);
    }
};

QTEST_MAIN(TestScreenScale)
#include "tst_screenscale.moc"
