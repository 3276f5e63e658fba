/*
 * Tests the two plain functions a row of factors is judged with. NextFaktor hands out the pieces
 * between the stars one per call and keeps its place in a variable of the caller; Primzahl tells
 * whether a number is prime. Neither test needs a window.
 */
#include "factorize/nextfaktor.h"
#include "factorize/primzahl.h"

#include <QTest>

class TestProducts : public QObject
{
    Q_OBJECT

  private slots:
    void nextFaktorSplitsAtStars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        // Even an empty text gives one piece, an empty one.
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("one number") << "12" << QStringList{"12"};
        QTest::newRow("two numbers") << "2*6" << QStringList{"2", "6"};
        QTest::newRow("double star") << "2**6" << QStringList{"2", "", "6"};
        QTest::newRow("leading star") << "*6" << QStringList{"", "6"};
        // A star ends a piece, but the end of the text right after it starts no new one. So "6*"
        // gives one piece and "**" two, not three.
        QTest::newRow("trailing star starts no piece") << "6*" << QStringList{"6"};
        QTest::newRow("star only") << "*" << QStringList{""};
        QTest::newRow("two stars") << "**" << QStringList{"", ""};
        QTest::newRow("long pieces") << "123*45*6789" << QStringList{"123", "45", "6789"};
    }
    void nextFaktorSplitsAtStars()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList found;
        // Positions count from 1. Each call moves pos on, and -1 says that the piece just handed
        // out was the last.
        int pos = 1;
        // Filled beforehand so that a call which leaves piece alone for an empty part is noticed.
        QString piece = QStringLiteral("stale");
        while (pos != -1) {
            NextFaktor(text, pos, piece);
            found << piece;
            // A text of n characters has at most n + 1 pieces; more means the loop would not end.
            QVERIFY2(found.size() <= text.size() + 1, "the end mark never came");
        }
        QCOMPARE(found, pieces);
    }

    void primzahlTellsPrimes_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<bool>("prime");
        QTest::newRow("negative") << qint64(-7) << false;
        QTest::newRow("0") << qint64(0) << false;
        QTest::newRow("1") << qint64(1) << false;
        QTest::newRow("2") << qint64(2) << true;
        QTest::newRow("3") << qint64(3) << true;
        QTest::newRow("4") << qint64(4) << false;
        QTest::newRow("5") << qint64(5) << true;
        QTest::newRow("9, a square") << qint64(9) << false;
        QTest::newRow("12") << qint64(12) << false;
        QTest::newRow("13") << qint64(13) << true;
        // 31 * 31 = 961, so the search for divisors must include the root itself.
        QTest::newRow("square of a prime") << qint64(961) << false;
        QTest::newRow("largest 32-bit prime") << qint64(2147483647) << true;
        // The smaller factor lies just below the root, so nearly the whole search is needed to
        // find it.
        QTest::newRow("product of two large primes") << qint64(46309) * 46337 << false;
    }
    void primzahlTellsPrimes()
    {
        QFETCH(qint64, n);
        QFETCH(bool, prime);
        QCOMPARE(Primzahl(n), prime);
    }
};

QTEST_APPLESS_MAIN(TestProducts)
#include "tst_products.moc"
