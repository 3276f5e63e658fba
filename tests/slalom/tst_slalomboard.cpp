#include "support/formfixture.h"
#include "widgets/leddigits.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tleddisplay.h"
#include "widgets/tovalbutton.h"
#include "widgets/tshape.h"

#include <QTest>
#include <QTimer>

namespace {
// Index of a widget in its parent's stacking order, bottom first.
int stackIndex(const QWidget *w)
{
    return int(w->parentWidget()->children().indexOf(const_cast<QWidget *>(w)));
}

QString taskLabel(int k)
{
    return QStringLiteral("LTafelAufgabe[%1]").arg(k);
}

QString resultLabel(int k)
{
    return QStringLiteral("LTafelErgebnis[%1]").arg(k);
}

// Pixels of the picture whose colour is near one of these, with their position.
QStringList pixelsNear(const QImage &image, const QList<QColor> &colours)
{
    QStringList found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            for (const QColor &colour : colours) {
                if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                        qAbs(pixel.blue() - colour.blue()) <
                    60)
                    found << QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(x).arg(y);
            }
        }
    }
    return found;
}

QString shownDigits(const TLEDDisplay *display)
{
    return QString::fromStdString(ledDigits(display->value(), display->digitCount()));
}

struct SkierPlace
{
    const char *picture; // the one skier picture shown; nullptr once the trophy stands
    QPoint position;
};

// Where the skier stands after 1 to 10 solved tasks.
const SkierPlace kSkierAfter[10] = {
    {"ImageStart", {36, 16}},    {"ImageLinks", {36, 52}},
    {"ImageRechts", {120, 112}}, {"ImageLinks", {36, 172}},
    {"ImageRechts", {120, 232}}, {"ImageLinks", {36, 292}},
    {"ImageRechts", {120, 352}}, {"ImageLinks", {36, 412}},
    {"ImageRechts", {120, 472}}, {nullptr, {}},
};

// Where the line of the k-th solved task is written: one wide label at the top for the first two, then
// two labels in the gap of a gate row.
const QRect kTaskLineAt[10] = {
    {18, 1, 130, 13},   {18, 39, 130, 13}, {37, 92, 93, 13},   {124, 152, 93, 13}, {37, 212, 93, 13},
    {124, 272, 93, 13}, {37, 332, 93, 13}, {124, 392, 93, 13}, {37, 452, 93, 13},  {124, 512, 93, 13},
};
} // namespace

class TestSlalomBoard : public QObject
{
    Q_OBJECT

  private slots:
    void wholeRunMovesTheSkierAndListsTheTasks()
    {
        FormFixture f;
        auto *board = f.control<QWidget>("Panel1");
        auto *field = f.control<TEdit>("EErgebnis");
        QStringList taskTexts;
        QStringList resultTexts;

        for (int solved = 1; solved <= 10; ++solved) {
            // The task as the answer line shows it, "ggT(12;18) =", becomes the line on the board.
            const QString task = f.control<TLabel>("Label5")->text().chopped(2);
            const QString answer = QString::number(f.task().Ergebnis);
            taskTexts << (solved <= 2 ? task + " = " + answer : task);
            resultTexts << (solved <= 2 ? QString() : "= " + answer);

            f.type(field, answer);
            f.pressEnter();
            QCOMPARE(f.solvedCount(), unsigned(solved));

            const SkierPlace &skier = kSkierAfter[solved - 1];
            for (const char *picture : {"ImageOben", "ImageStart", "ImageLinks", "ImageRechts"}) {
                const bool shown = skier.picture && qstrcmp(picture, skier.picture) == 0;
                QVERIFY2(f.control<TImage>(picture)->isHidden() != shown, picture);
            }
            if (skier.picture)
                QCOMPARE(f.control<TImage>(skier.picture)->pos(), skier.position);
            QCOMPARE(f.control<TImage>("ImagePokal")->isHidden(), solved < 10);

            for (int k = 0; k < 10; ++k) {
                auto *line = f.control<TLabel>(taskLabel(k));
                auto *result = f.control<TLabel>(resultLabel(k));
                QCOMPARE(line->isHidden(), k >= solved);
                QCOMPARE(result->isHidden(), k >= solved);
                QCOMPARE(line->geometry(), kTaskLineAt[k]);
                if (k < 2) {
                    // Shown, but beyond the board's right edge and empty: never seen.
                    QCOMPARE(result->x(), 300);
                    QVERIFY(!board->rect().intersects(result->geometry()));
                } else {
                    QCOMPARE(result->geometry(), kTaskLineAt[k].translated(0, 13));
                }
                if (k < solved) {
                    QCOMPARE(line->text(), taskTexts[k]);
                    QCOMPARE(result->text(), resultTexts[k]);
                }
            }

            auto *next = f.control<TOvalButton>("OvalButtonNaechsteAufgabe");
            QCOMPARE(next->isHidden(), solved == 10);
            if (solved < 10)
                f.click(next);
        }

        // Finished: the trophy covers the middle of the course, the clock has stopped, nothing more to enter.
        auto *trophy = f.control<TImage>("ImagePokal");
        QCOMPARE(trophy->geometry(), QRect(16, 136, 222, 312));
        for (int k = 0; k < 10; ++k) {
            QVERIFY(stackIndex(trophy) > stackIndex(f.control<TLabel>(taskLabel(k))));
            QVERIFY(stackIndex(trophy) > stackIndex(f.control<TLabel>(resultLabel(k))));
        }
        QVERIFY(stackIndex(trophy) > stackIndex(f.control<TShape>("Tore[15].Fahne")));
        // Nothing of the gates (red, blue, navy) or the green task lines shows through the trophy.
        const QStringList seen = pixelsNear(board->grab(trophy->geometry()).toImage(),
                                            {Qt::red, Qt::blue, QColor(0, 0, 128), QColor(0, 128, 0)});
        QVERIFY2(seen.isEmpty(),
                 qPrintable(QStringLiteral("%1 pixels: %2").arg(seen.size()).arg(seen.value(0))));
        QVERIFY(!f.control<QTimer>("Timer2")->isActive());
        for (const char *hidden : {"EErgebnis", "OvalButtonOk", "OvalButtonNaechsteAufgabe"})
            QVERIFY2(f.control<QWidget>(hidden)->isHidden(), hidden);
        QCOMPARE(f.taskNumber(), 10);

        f.window()->close();
        QCOMPARE(f.log->questions, 0);
        QVERIFY(!f.window()->isVisible());
    }

    void clockCountsHandledTicksAndHoldsAtItsLargestValue()
    {
        FormFixture f;
        auto *timer = f.control<QTimer>("Timer2");
        auto *display = f.control<TLEDDisplay>("LEDDisplay1");
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(display->value(), 0);
        QCOMPARE(shownDigits(display), "0000");

        QCOMPARE(f.tick("Timer2", 3), 3);
        QCOMPARE(display->value(), 3);
        QCOMPARE(shownDigits(display), "0003");

        f.tick("Timer2", 9999 - 3);
        QCOMPARE(display->value(), 9999);
        QCOMPARE(shownDigits(display), "9999");
        f.tick("Timer2", 1);
        QCOMPARE(display->value(), 10000);
        QCOMPARE(shownDigits(display), "9999");
    }
};

QTEST_MAIN(TestSlalomBoard)
#include "tst_slalomboard.moc"
