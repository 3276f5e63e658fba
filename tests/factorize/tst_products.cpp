#include "factorize/nextfaktor.h"

#include <QTest>

class TestProducts : public QObject
{
    Q_OBJECT

  private slots:
    void nextFaktorSplitsAtStars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("one number") << "12" << QStringList{"12"};
        QTest::newRow("two numbers") << "2*6" << QStringList{"2", "6"};
        QTest::newRow("double star") << "2**6" << QStringList{"2", "", "6"};
        QTest::newRow("leading star") << "*6" << QStringList{"", "6"};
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
        int pos = 1;
        QString piece = QStringLiteral("stale");
        while (pos != -1) {
            NextFaktor(text, pos, piece);
            found << piece;
            QVERIFY2(found.size() <= text.size() + 1, "the end mark never came");
        }
        QCOMPARE(found, pieces);
    }
};

QTEST_APPLESS_MAIN(TestProducts)
#include "tst_products.moc"
