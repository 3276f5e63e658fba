/*
 * Shows an integer as a row of seven-segment digits. The setters for count, contrast and sizes
 * clamp their argument before storing it, so painting can divide by the digit count. paintEvent
 * draws the frame, fits the digit cells into the area inside it, and has drawDigit colour each
 * segment lit or unlit. The digit sizes are therefore nominal: a smaller widget shrinks them.
 */
#pragma once

#include <QColor>
#include <QWidget>

// Seven-segment numeric display in a sunken frame, as used for the exercise clock.
// Unlit segments stay faintly visible; how faintly is set by the contrast.
class TLEDDisplay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount)
    Q_PROPERTY(QColor colorLed READ colorLed WRITE setColorLed)
    Q_PROPERTY(QColor colorBackground READ colorBackground WRITE setColorBackground)
    Q_PROPERTY(int contrast READ contrast WRITE setContrast)
    Q_PROPERTY(int digitWidth READ digitWidth WRITE setDigitWidth)
    Q_PROPERTY(int digitHeight READ digitHeight WRITE setDigitHeight)
    Q_PROPERTY(int segmentWidth READ segmentWidth WRITE setSegmentWidth)

  public:
    explicit TLEDDisplay(QWidget *parent = nullptr);

    int value() const { return m_value; }
    int digitCount() const { return m_digitCount; }
    QColor colorLed() const { return m_colorLed; }
    QColor colorBackground() const { return m_colorBackground; }
    int contrast() const { return m_contrast; }
    int digitWidth() const { return m_digitWidth; }
    int digitHeight() const { return m_digitHeight; }
    int segmentWidth() const { return m_segmentWidth; }

    void setDigitCount(int count);
    void setColorLed(const QColor &color);
    void setColorBackground(const QColor &color);
    void setContrast(int contrast);
    void setDigitWidth(int width);
    void setDigitHeight(int height);
    // Leaves the layout alone, since sizeHint does not depend on it; drawDigit thins segments too
    // thick for their cell.
    void setSegmentWidth(int width);

    // The defaults give 4 * (8 + 1) + 4 = 40 by 14 + 4 = 18 pixels.
    QSize sizeHint() const override;

  public slots:
    void setValue(int value);

  signals:
    // Emitted only on a real change and after the value is stored, so two displays connected to
    // each other settle instead of looping.
    void valueChanged(int value);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    // At the default contrast of 6 about 37 % of the LED colour remains.
    QColor unlitColor() const;
    void drawFrame(QPainter &painter) const;
    void drawDigit(QPainter &painter, const QRectF &cell, char digit) const;

    int m_value = 0;
    int m_digitCount = 4;
    QColor m_colorLed{0, 255, 0};
    QColor m_colorBackground{Qt::black};
    int m_contrast = 6;
    int m_digitWidth = 8;
    int m_digitHeight = 14;
    int m_segmentWidth = 1;
};
