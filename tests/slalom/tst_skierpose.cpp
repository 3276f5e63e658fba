// Which picture the board shows, and where, follows from the count of solved tasks alone.
#include "slalom/skierpose.h"

#include <QTest>

// Lets QTest carry a SkierPicture in a data column; it must stand before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(SkierPicture)

class TestSkierPose : public QObject
{
    Q_OBJECT

  private slots:
    // QTest pairs this with the test of the same name through the _data suffix and runs that once
    // per row. From two to nine solved, the top is 60 * solved - 68: two gives 52, nine gives 472.
    // Zero, one and ten break that pattern.
    void pictureAndTopFollowTheSolvedCount_data()
    {
        QTest::addColumn<int>("solved");
        QTest::addColumn<SkierPicture>("picture");
        QTest::addColumn<int>("top");
        QTest::newRow("none: waiting") << 0 << SkierPicture::Waiting << 1;
        QTest::newRow("one: starting") << 1 << SkierPicture::Starting << 16;
        QTest::newRow("two: first left turn") << 2 << SkierPicture::LeftTurn << 52;
        QTest::newRow("three: first right turn") << 3 << SkierPicture::RightTurn << 112;
        QTest::newRow("four: left, two gate rows down") << 4 << SkierPicture::LeftTurn << 172;
        QTest::newRow("five") << 5 << SkierPicture::RightTurn << 232;
        QTest::newRow("six") << 6 << SkierPicture::LeftTurn << 292;
        QTest::newRow("seven") << 7 << SkierPicture::RightTurn << 352;
        QTest::newRow("eight") << 8 << SkierPicture::LeftTurn << 412;
        QTest::newRow("nine: last right turn") << 9 << SkierPicture::RightTurn << 472;
        QTest::newRow("ten: trophy") << 10 << SkierPicture::Trophy << 136;
    }
    void pictureAndTopFollowTheSolvedCount()
    {
        QFETCH(int, solved);
        QFETCH(SkierPicture, picture);
        QFETCH(int, top);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(skierPose(solved), (SkierPose{picture, top}));
    }
};

QTEST_APPLESS_MAIN(TestSkierPose)
#include "tst_skierpose.moc"
