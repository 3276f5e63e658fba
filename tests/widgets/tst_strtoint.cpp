/*
 * Feeds StrToInt decimal and hexadecimal text and compares the optional it returns, where an empty
 * one means the text was refused. The rows centre on the 32-bit limits, on signs and prefixes, and
 * on where blanks are allowed.
 */
#include "widgets/strtoint.h"

#include <QTest>

// Makes the optional known to Qt's meta-type system, through which test columns store their
// values.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TestStrToInt : public QObject
{
    Q_OBJECT

  private slots:
    void converts_data()
    {
        using Result = std::optional<std::int32_t>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<Result>("expected");
        QTest::newRow("largest int") << "2147483647" << Result(2147483647);
        QTest::newRow("one above largest") << "2147483648" << Result();
        QTest::newRow("smallest int") << "-2147483648" << Result(INT32_MIN);
        QTest::newRow("one below smallest") << "-2147483649" << Result();
        QTest::newRow("plus sign") << "+5" << Result(5);
        QTest::newRow("leading zeros") << "007" << Result(7);
        QTest::newRow("leading blank") << " 12" << Result(12);
        QTest::newRow("trailing blank") << "12 " << Result();
        QTest::newRow("blank after sign") << "- 3" << Result();
        // Hex digits give a 32-bit pattern, not a magnitude, so eight Fs are -1 in two's
        // complement.
        QTest::newRow("hex pattern all ones") << "$FFFFFFFF" << Result(-1);
        QTest::newRow("hex beyond 32 bits") << "$100000000" << Result();
        QTest::newRow("0x prefix") << "0x1A" << Result(26);
        QTest::newRow("capital X prefix, small digits") << "X1a" << Result(26);
        QTest::newRow("dollar alone") << "$" << Result();
        QTest::newRow("empty") << "" << Result();
        QTest::newRow("sign alone") << "-" << Result();
        QTest::newRow("product") << "12*3" << Result();
        QTest::newRow("eleven digits") << "12345678901" << Result();
        // The value decides, not the length: these 15 digits are accepted, while the 11 above
        // exceed 2147483647.
        QTest::newRow("many leading zeros") << "000000000000042" << Result(42);
        // Unicode classes U+0661 as a decimal digit, so a test with QChar::isDigit alone would let
        // it through.
        QTest::newRow("non-latin digit") << QString::fromUtf8("\u0661") << Result();
    }
    void converts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<std::int32_t>, expected);
        QCOMPARE(StrToInt(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
