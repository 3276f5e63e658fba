/*
 * Checks a seven-segment number display at two levels: the digit text and segment bits, and the
 * pixels finally painted. The first level calls ledDigits and segmentsFor directly. The second
 * goes through renderClock, which paints an unshown widget into an image, and reads it back
 * through rectangles built on digitSlot. Those rectangles assume clockSize and a frame two pixels
 * wide, so a change to either needs the other adjusted.
 */
#include "widgets/leddigits.h"
#include "widgets/tleddisplay.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The size and digit layout the exercise window uses for its clock.
constexpr QSize clockSize(40, 17);

// The widget is never shown; grab() paints it off-screen. RGB32 has no alpha, so pixels compare
// exactly with opaque colours. Image and widget coordinates agree only at a device pixel ratio of
// 1.
QImage renderClock(int value, int contrast = 6, const QColor &led = QColor(0, 255, 0))
{
    TLEDDisplay display;
    display.setColorLed(led);
    display.setContrast(contrast);
    display.setValue(value);
    display.resize(clockSize);
    return display.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes the largest difference in one channel, not a sum: lime (0, 255, 0) against (0, 80, 0)
// gives 175. Alpha plays no part.
int channelDistance(QColor a, QColor b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Inside the two frame pixels the four digits share 36 x 13 pixels; each digit gets a quarter.
QRect digitSlot(int index)
{
    // The last digit, index 3, covers columns 29 to 37 and rows 2 to 14, which leaves columns 38
    // and 39 to the frame.
    return QRect(2 + index * 9, 2, 9, 13);
}

// Where segment a of a digit sits: the top rows, away from the vertical segments at the sides.
QRect topSegmentArea(int index)
{
    const QRect slot = digitSlot(index);
    return QRect(slot.left() + 2, slot.top(), slot.width() - 4, 2);
}

QList<QColor> pixelsIn(const QImage &image, const QRect &area)
{
    QList<QColor> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.append(image.pixelColor(x, y));
    return pixels;
}

} // namespace

class TestLedDisplay : public QObject
{
    Q_OBJECT

  private slots:
    void digitsText_data();
    void digitsText();
    void segmentPatterns_data();
    void segmentPatterns();
    void valuePropertyNotifiesOnlyOnChange();
    void topSegmentOfLastDigit_data();
    void topSegmentOfLastDigit();
    void digitsFitInsideSunkenFrame();
};

void TestLedDisplay::digitsText_data()
{
    // Column types must match the streamed and fetched types exactly, which is why the numbers
    // below carry LL.
    QTest::addColumn<long long>("value");
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero is padded") << 0LL << 4 << "0000";
    QTest::newRow("two digits padded") << 42LL << 4 << "0042";
    QTest::newRow("largest that fits") << 9999LL << 4 << "9999";
    // Too large a value saturates instead of losing its leading digits, which would give 0000
    // here.
    QTest::newRow("one past the largest holds") << 10000LL << 4 << "9999";
    QTest::newRow("huge holds") << LLONG_MAX << 4 << "9999";
    QTest::newRow("negative shows zero") << -17LL << 4 << "0000";
    // LLONG_MIN has no positive counterpart in long long, so negating it would overflow.
    QTest::newRow("most negative shows zero") << LLONG_MIN << 4 << "0000";
    QTest::newRow("two-digit display holds") << 100LL << 2 << "99";
    // LLONG_MAX has 19 digits, so 20 places put one zero in front. The largest 20-digit number
    // does not itself fit in a long long.
    QTest::newRow("wider than any value") << LLONG_MAX << 20 << "09223372036854775807";
}

void TestLedDisplay::digitsText()
{
    QFETCH(long long, value);
    QFETCH(int, digitCount);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(ledDigits(value, digitCount)), expected);
}

void TestLedDisplay::segmentPatterns_data()
{
    QTest::addColumn<char>("digit");
    QTest::addColumn<QString>("litSegments");

    const char *const segmentsOfDigit[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                           "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    for (char digit = '0'; digit <= '9'; ++digit)
        QTest::addRow("%c", digit) << digit << QString::fromLatin1(segmentsOfDigit[digit - '0']);
    QTest::newRow("blank") << ' ' << QString();
}

void TestLedDisplay::segmentPatterns()
{
    QFETCH(char, digit);
    QFETCH(QString, litSegments);

    // Letter a becomes bit 0 and g bit 6: "bc" for the digit 1 gives 2 + 4 = 6, all seven letters
    // give 127, and blank stays 0.
    std::uint8_t expected = 0;
    for (QChar segment : litSegments)
        expected |= std::uint8_t(1u << (segment.unicode() - 'a'));
    QCOMPARE(segmentsFor(digit), expected);
}

void TestLedDisplay::valuePropertyNotifiesOnlyOnChange()
{
    TLEDDisplay display;
    QCOMPARE(display.value(), 0);
    QSignalSpy spy(&display, &TLEDDisplay::valueChanged);

    // setProperty returns true only for a property declared with Q_PROPERTY; an unknown name would
    // become a dynamic property and return false.
    QVERIFY(display.setProperty("value", 42));
    QCOMPARE(display.property("value").toInt(), 42);
    // The same value again must stay silent; 42, 7 and the return to 0 are the three changes
    // counted below.
    display.setValue(42);
    display.setValue(7);
    display.setValue(0);

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 42);
    QCOMPARE(spy.at(1).at(0).toInt(), 7);
    QCOMPARE(spy.at(2).at(0).toInt(), 0);
}

void TestLedDisplay::topSegmentOfLastDigit_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<QColor>("led");
    QTest::addColumn<bool>("expectLit");

    const QColor lime(0, 255, 0);
    QTest::newRow("8 lights it") << 8 << 6 << lime << true;
    QTest::newRow("8 lights it in light blue") << 8 << 6 << QColor(119, 119, 255) << true;
    QTest::newRow("1 leaves it dim") << 1 << 6 << lime << false;
    QTest::newRow("1 at highest contrast leaves it dim") << 1 << 9 << lime << false;
    // At contrast 0 unlit segments take the lit colour, so even a 1 shows its segment a in full.
    QTest::newRow("1 at contrast 0 looks lit") << 1 << 0 << lime << true;
}

void TestLedDisplay::topSegmentOfLastDigit()
{
    QFETCH(int, value);
    QFETCH(int, contrast);
    QFETCH(QColor, led);
    QFETCH(bool, expectLit);

    const QImage image = renderClock(value, contrast, led);
    const QList<QColor> pixels = pixelsIn(image, topSegmentArea(3));

    const bool anyLit = std::any_of(pixels.begin(), pixels.end(), [&](QColor c) { return c == led; });
    QCOMPARE(anyLit, expectLit);
    if (!expectLit) {
        // Dim, but still to be seen on the black background.
        const bool anyNearLit = std::any_of(pixels.begin(), pixels.end(),
                                            [&](QColor c) { return channelDistance(c, led) < 100; });
        // With lime, a pixel of (0, 155, 0) is 100 away and passes, while (0, 156, 0) is 99 away
        // and fails.
        QVERIFY(!anyNearLit);
        const bool anyVisible = std::any_of(pixels.begin(), pixels.end(),
                                            [](QColor c) { return channelDistance(c, Qt::black) > 0; });
        QVERIFY(anyVisible);
    }
}

void TestLedDisplay::digitsFitInsideSunkenFrame()
{
    // Every segment as bright as it gets, so any overflow onto the frame would show.
    const QImage image = renderClock(8888, 0);
    const int right = clockSize.width() - 1;
    const int bottom = clockSize.height() - 1;
    const QColor shadow(0x80, 0x80, 0x80);

    // The top row is read from column 0 to 38 and the bottom row from 1 to 39, so the two corners
    // where dark and light edges meet are left out.
    for (int x = 0; x < right; ++x) {
        QCOMPARE(image.pixelColor(x, 0), shadow);
        QCOMPARE(image.pixelColor(x + 1, bottom), QColor(Qt::white));
    }
    for (int y = 0; y < bottom; ++y) {
        QCOMPARE(image.pixelColor(0, y), shadow);
        QCOMPARE(image.pixelColor(right, y + 1), QColor(Qt::white));
    }
    const QRect border(1, 1, clockSize.width() - 2, clockSize.height() - 2);
    for (int x = border.left(); x <= border.right(); ++x) {
        QCOMPARE(image.pixelColor(x, border.top()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, border.bottom()), QColor(Qt::black));
    }
    for (int y = border.top(); y <= border.bottom(); ++y) {
        QCOMPARE(image.pixelColor(border.left(), y), QColor(Qt::black));
        QCOMPARE(image.pixelColor(border.right(), y), QColor(Qt::black));
    }

    // Each 8 whole: its top and bottom segments are not cut off by the small height.
    const auto litIn = [&](const QRect &area) {
        const QList<QColor> pixels = pixelsIn(image, area);
        return std::any_of(pixels.begin(), pixels.end(), [](QColor c) { return c == QColor(0, 255, 0); });
    };
    for (int digit = 0; digit < 4; ++digit) {
        const QRect slot = digitSlot(digit);
        // Rows 2 and 14 are the outermost a digit may use; one lit pixel in each is enough. A
        // failure prints the digit's index.
        QVERIFY2(litIn(QRect(slot.left(), slot.top(), slot.width(), 1)), qPrintable(QString::number(digit)));
        QVERIFY2(litIn(QRect(slot.left(), slot.bottom(), slot.width(), 1)),
                 qPrintable(QString::number(digit)));
    }
}

QTEST_MAIN(TestLedDisplay)
#include "tst_leddisplay.moc"
