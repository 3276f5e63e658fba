/*
 * Checks that Entschluesseln undoes a letter shift steered by a repeating key, first on small
 * fixed cases and then on a longer text. For the long text, scramble() applies the opposite shift,
 * so the two must cancel out. The last test applies the function to the stored title and key of
 * DisplayTexts. Texts are handled as bytes, since they may hold characters outside ASCII.
 */
#include "app/displaytexts.h"
#include "app/unscramble.h"

#include <QTest>

namespace {
// The inverse rule, written independently: each letter moves forward by its key letter's shift.
std::string scramble(std::string_view text, std::string_view key)
{
    std::string out;
    std::size_t k = 0;
    for (char c : text) {
        // 'A' gives -1, 'B' 0, 'C' 1 and so on up to 'Z' with 24.
        const int shift = key[k] - 'A' - 1;
        // Moves on for every byte, letter or not, and so has to stand before the letter test. The
        // key must not be empty, since its length is the divisor.
        k = (k + 1) % key.size();
        // Adding 26 keeps the remainder from going negative: 'A' with shift -1 gives 25, which is
        // 'Z'.
        if (c >= 'A' && c <= 'Z')
            c = char('A' + (c - 'A' + shift + 26) % 26);
        else if (c >= 'a' && c <= 'z')
            c = char('a' + (c - 'a' + shift + 26) % 26);
        out += c;
    }
    return out;
}
} // namespace

class TestUnscramble : public QObject
{
    Q_OBJECT

  private slots:
    void unscrambles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty text") << QByteArray() << QByteArray("KEY") << QByteArray();
        QTest::newRow("no letters stay as they are")
            << QByteArray("12 ;-) \xf6!") << QByteArray("ZQX") << QByteArray("12 ;-) \xf6!");
        QTest::newRow("key letter B leaves letters")
            << QByteArray("AbZ") << QByteArray("B") << QByteArray("AbZ");
        QTest::newRow("key letter A moves forward, wrapping")
            << QByteArray("zZa") << QByteArray("A") << QByteArray("aAb");
        QTest::newRow("key letter C moves back, wrapping")
            << QByteArray("aB") << QByteArray("C") << QByteArray("zA");
        // The blank takes the 'B', so the second "d" meets 'C' and becomes "c". If blanks were
        // skipped, it would meet 'B' and stay "d".
        QTest::newRow("a blank uses up a key letter")
            << QByteArray("d d") << QByteArray("CBC") << QByteArray("c c");
        QTest::newRow("key repeats after its last letter")
            << QByteArray("bbbb") << QByteArray("BC") << QByteArray("baba");
    }
    void unscrambles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(Entschluesseln(text.toStdString(), key.toStdString())), expected);
    }

    void roundTripOverLongerTextThanKey()
    {
        const std::string plain = "Zerlix: ggT und kgV - über Primfaktoren (Klasse 6), Version 1.0";
        const std::string key = "QWERTZUIOPASDF";
        const std::string stored = scramble(plain, key);
        // Guards the next line, which would also pass if neither function changed anything.
        QVERIFY(stored != plain);
        QCOMPARE(Entschluesseln(stored, key), plain);
        // A second call must start at the first key letter again, with nothing carried over.
        QCOMPARE(Entschluesseln(stored, key), Entschluesseln(stored, key));
    }

    void storedTextsUseOneFourteenLetterKey()
    {
        QCOMPARE(DisplayTexts::kTextKey.size(), std::size_t(14));
        // The shift counts from 'A', so the key has to consist of capitals.
        for (char c : DisplayTexts::kTextKey)
            QVERIFY(c >= 'A' && c <= 'Z');
        const std::string title = Entschluesseln(DisplayTexts::kStoredTitle, DisplayTexts::kTextKey);
        QVERIFY(title.find("Zerlix") != std::string::npos);
        QVERIFY(DisplayTexts::kStoredTitle.find("Zerlix") == std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestUnscramble)
#include "tst_unscramble.moc"
