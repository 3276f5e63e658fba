// Run once per screen scale factor (QT_SCALE_FACTOR in the environment): the layout is the same at
// every factor, texts fit their boxes, and pictures are drawn from vectors at the screen's resolution.
#include "app/credits.h"
#include "info/forminfo.h"
#include "support/formfixture.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTextBlock>

namespace {
// Fixed-size labels and panel captions whose text runs past their box.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const TLabel *label : window->findChildren<TLabel *>()) {
        if (!label->autoSize() && label->fontMetrics().horizontalAdvance(label->text()) > label->width())
            clipped << label->objectName();
    }
    for (const TPanel *panel : window->findChildren<TPanel *>()) {
        if (panel->fontMetrics().horizontalAdvance(panel->text()) > panel->width() - 2)
            clipped << panel->objectName();
    }
    for (const TMemo *memo : window->findChildren<TMemo *>()) {
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            if (block.layout()->lineCount() > 1)
                clipped << memo->objectName() + u':' + block.text();
        }
    }
    return clipped;
}

int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// How many pixels of a one-colour drawing lie between its colour and the background's: the pixels
// along its edges, as many again where an enlarged bitmap smears them.
int partlyCovered(const QImage &image, QRgb ink)
{
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += colourDistance(pixel, background) > 60 && colourDistance(pixel, ink) > 60;
        }
    }
    return count;
}
} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

  private slots:
    void layoutIsTheDesignedOneInLogicalPixels()
    {
        FormFixture f;
        QCOMPARE(f.window()->size(), QSize(736, 573));
        QCOMPARE(f.control<TPanel>("Panel2")->geometry(), QRect(280, 8, 449, 81));
        QCOMPARE(f.control<TEdit>("EErgebnis")->geometry(), QRect(184, 37, 153, 32));
        QCOMPARE(f.control<TImage>("ImageOben")->geometry(), QRect(56, 1, 69, 94));
    }

    void textsFitTheirBoxes()
    {
        // The widest task texts, kgV(625;585) = 73125 with the longest answer a task can have, and a
        // workspace with its longest help line.
        FormFixture f(taskScript(false, {5, 5, 5, 5}, {5, 13, 3, 3}));
        f.click(f.control<TOvalButton>("OvalButtonPfd1"));
        QStringList clipped = clippedTexts(f.window());
        TFormInfo info(unscrambledCredits());
        clipped << clippedTexts(&info);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", ")));
    }

    // Pictures are drawn from their vectors at the screen's resolution, never enlarged from a bitmap.
    void picturesStaySharp()
    {
        FormFixture f(taskScript(true, {2, 2, 3}, {3, 2, 3}));
        f.click(f.control<TOvalButton>("OvalButtonPfd1"));
        f.type(f.control<TEdit>("Epfd"), QStringLiteral("2*5\r"));
        auto *mark = f.control<TImage>("Ifalsch");
        QVERIFY(!mark->isHidden());
        const QImage image = mark->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(image.width(), qRound(28 * ratio));

        if (ratio > 1) {
            // The same picture drawn at 100 % and enlarged has clearly softer edges.
            QImage small(28, 27, QImage::Format_ARGB32_Premultiplied);
            small.fill(image.pixel(0, 0));
            QPainter painter(&small);
            QSvgRenderer(mark->picture()).render(&painter);
            painter.end();
            const QImage enlarged =
                small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QRgb red = qRgb(0xE0, 0, 0);
            const int sharp = partlyCovered(image, red);
            const int smeared = partlyCovered(enlarged, red);
            QVERIFY2(sharp > 0 && sharp * 4 < smeared * 3,
                     qPrintable(QStringLiteral("%1 vs %2").arg(sharp).arg(smeared)));
        }
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
