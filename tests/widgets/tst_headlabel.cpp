/*
 * Checks the heading label partly through its properties and partly by rendering it and examining
 * the pixels. The gradient test compares single pixels with a colour computed row by row. The
 * placement test renders the same heading with and without text and takes the differing columns as
 * ink, so it needs no knowledge of the glyphs. Both rely on setUpHeading() to give the labels the
 * same size and colours.
 */
#include "widgets/tapheadlabel.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The width and height of the heading above the task table.
constexpr QSize headingSize(325, 14);

const QColor navy(0, 0, 128);
const QColor lightBlue(119, 119, 255);

QFont elevenPixelFont(bool bold)
{
    QFont font;
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// A heading as the program sets it up: white bold caption, aqua sub-caption, navy to light blue.
void setUpHeading(TAPHeadLabel &label)
{
    label.resize(headingSize);
    label.setFont(elevenPixelFont(true));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    label.setStartColor(navy);
    label.setEndColor(lightBlue);
    label.setSubCaptionColor(QColor(0, 255, 255));
}

QImage render(TAPHeadLabel &label)
{
    // A fixed format without alpha makes pixel colours comparable whatever format the grab
    // delivers.
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int channelDistance(QColor a, QColor b)
{
    // The largest difference of the three channels counts, so a deviation in one channel is not
    // averaged away by the others.
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor blend(QColor from, QColor to, qreal t)
{
    // t runs from 0 (from) to 1 (to). In a heading 14 high, row 1 has t = 1/13, and navy to light
    // blue gives (9, 9, 138) there.
    const auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Columns where the image differs from the bare gradient, i.e. where text was drawn.
QList<int> inkColumns(const QImage &image, const QImage &bare)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The threshold passes over slight differences in shade. White and aqua both differ
            // from either end of the gradient by far more than 40 in at least one channel.
            if (channelDistance(image.pixelColor(x, y), bare.pixelColor(x, y)) > 40) {
                columns.append(x);
                // One differing pixel is enough, so each column is listed once and the list
                // ascends. textPlacement() relies on this when it takes the first and last entries
                // as the edges of the text.
                break;
            }
        }
    }
    return columns;
}

} // namespace

class TestHeadLabel : public QObject
{
    Q_OBJECT

  private slots:
    void textRoundTrips();
    void subCaptionFontFollowsWidgetFont();
    void gradientRunsFromTopToBottom();
    void textPlacement_data();
    void textPlacement();
};

void TestHeadLabel::textRoundTrips()
{
    TAPHeadLabel label;
    // setProperty() returns true only for a property declared in the class; an undeclared name
    // would merely create a dynamic property and return false.
    QVERIFY(label.setProperty("text", QStringLiteral("Primfaktorzerlegung")));
    QCOMPARE(label.text(), QStringLiteral("Primfaktorzerlegung"));
    label.setText(QStringLiteral("ggT und kgV"));
    QCOMPARE(label.property("text").toString(), QStringLiteral("ggT und kgV"));
}

void TestHeadLabel::subCaptionFontFollowsWidgetFont()
{
    TAPHeadLabel label;
    label.setFont(elevenPixelFont(true));
    // Both expected defaults fit four fifths of the widget's size: 11 gives 8.8, rounded to 9, and
    // 20 gives 16.
    QCOMPARE(label.subCaptionFont().pixelSize(), 9);
    QVERIFY(label.subCaptionFont().bold());

    // The program sets its fonts after construction; the default must not keep the old size.
    QFont twenty = label.font();
    twenty.setPixelSize(20);
    label.setFont(twenty);
    QCOMPARE(label.subCaptionFont().pixelSize(), 16);

    QFont explicitFont = twenty;
    explicitFont.setPixelSize(7);
    label.setSubCaptionFont(explicitFont);
    // Once a sub-caption font has been set explicitly, a later change of the widget font must no
    // longer alter it.
    label.setFont(elevenPixelFont(false));
    QCOMPARE(label.subCaptionFont().pixelSize(), 7);
}

void TestHeadLabel::gradientRunsFromTopToBottom()
{
    TAPHeadLabel label;
    setUpHeading(label);
    const QImage image = render(label);
    // Dividing by the last row index rather than by the height makes the bottom row reach the end
    // colour exactly.
    const int lastRow = image.height() - 1;

    // Both edges and the middle are sampled, which shows that the colour depends on the row and
    // not on the column.
    for (int x : {0, image.width() / 2, image.width() - 1}) {
        for (int y = 0; y <= lastRow; ++y) {
            const QColor expected = blend(navy, lightBlue, qreal(y) / lastRow);
            const QColor actual = image.pixelColor(x, y);
            QVERIFY2(channelDistance(actual, expected) <= 3,
                     qPrintable(QStringLiteral("(%1, %2) is %3, expected about %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(actual.name(), expected.name())));
        }
    }
}

void TestHeadLabel::textPlacement_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("subCaption");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("inkOnLeftHalf");
    QTest::addColumn<bool>("inkOnRightHalf");

    const QString caption = QStringLiteral("Zerlege in Primfaktoren");
    const QString subCaption = QStringLiteral("Aufgabe 3 von 10");
    QTest::newRow("caption only") << caption << QString() << 4 << true << false;
    QTest::newRow("sub-caption only") << QString() << subCaption << 4 << false << true;
    // The wide margin shows that the setting really moves the text: the last ink must lie in
    // columns 291 to 295, against 317 to 321 for a margin of 4.
    QTest::newRow("sub-caption further in") << QString() << subCaption << 30 << false << true;
    QTest::newRow("both") << caption << subCaption << 4 << true << true;
}

void TestHeadLabel::textPlacement()
{
    QFETCH(QString, caption);
    QFETCH(QString, subCaption);
    QFETCH(int, margin);
    QFETCH(bool, inkOnLeftHalf);
    QFETCH(bool, inkOnRightHalf);

    TAPHeadLabel bareLabel;
    setUpHeading(bareLabel);
    TAPHeadLabel label;
    setUpHeading(label);
    label.setText(caption);
    label.setSubCaption(subCaption);
    label.setSubCaptionMargin(margin);

    const QList<int> ink = inkColumns(render(label), render(bareLabel));
    // For the width of 325 this is 162, and column 162 itself counts as the right half.
    const int middle = headingSize.width() / 2;
    const bool left = std::any_of(ink.begin(), ink.end(), [=](int x) { return x < middle; });
    const bool right = std::any_of(ink.begin(), ink.end(), [=](int x) { return x >= middle; });
    // A failed comparison returns from the test, so beyond these two lines an expected half is
    // known to contain ink and first() and last() do not meet an empty list.
    QCOMPARE(left, inkOnLeftHalf);
    QCOMPARE(right, inkOnRightHalf);

    // A glyph's side bearing may add a pixel or two to the inset or the margin.
    if (inkOnLeftHalf)
        QVERIFY2(ink.first() >= 2 && ink.first() <= 4, qPrintable(QString::number(ink.first())));
    if (inkOnRightHalf) {
        // Counts the free columns to the right of the last ink; 0 would mean that the text touches
        // the edge.
        const int gapToRightEdge = headingSize.width() - 1 - ink.last();
        QVERIFY2(gapToRightEdge >= margin - 1 && gapToRightEdge <= margin + 3,
                 qPrintable(QString::number(gapToRightEdge)));
    }
}

QTEST_MAIN(TestHeadLabel)
#include "tst_headlabel.moc"
