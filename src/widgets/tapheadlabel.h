/*
 * Paints a heading entirely from the fields below and the widget's own font and palette. Each
 * setter stores its value and schedules a repaint, so several changes in a row can share one
 * paint. The widget is marked as opaque, which obliges paintEvent to fill the whole rectangle
 * before it draws the caption and then the sub-caption.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

// One-line heading on a vertical colour gradient, with a smaller sub-caption at its right end.
// The caption uses the widget's font and its palette's WindowText colour.
class TAPHeadLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString subCaption READ subCaption WRITE setSubCaption)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(QColor subCaptionColor READ subCaptionColor WRITE setSubCaptionColor)
    Q_PROPERTY(QFont subCaptionFont READ subCaptionFont WRITE setSubCaptionFont RESET resetSubCaptionFont)
    Q_PROPERTY(int subCaptionMargin READ subCaptionMargin WRITE setSubCaptionMargin)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

  public:
    explicit TAPHeadLabel(QWidget *parent = nullptr);
    explicit TAPHeadLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QString subCaption() const { return m_subCaption; }
    QColor startColor() const { return m_startColor; }
    QColor endColor() const { return m_endColor; }
    QColor subCaptionColor() const { return m_subCaptionColor; }
    // Unless set explicitly, follows the widget font at 80 % of its pixel size.
    QFont subCaptionFont() const;
    int subCaptionMargin() const { return m_subCaptionMargin; }
    Qt::Alignment alignment() const { return m_alignment; }

    // Text, sub-caption, sub-caption font and margin feed sizeHint, so their setters also call
    // updateGeometry; colours and alignment only repaint.
    void setText(const QString &text);
    void setSubCaption(const QString &subCaption);
    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);
    void setSubCaptionColor(const QColor &color);
    void setSubCaptionFont(const QFont &font);
    void resetSubCaptionFont();
    void setSubCaptionMargin(int margin);
    void setAlignment(Qt::Alignment alignment);

    // A non-empty sub-caption adds its own width, its margin and one average caption character as
    // a gap; the taller of the two fonts sets the height.
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString m_text;
    QString m_subCaption;
    QColor m_startColor{Qt::black};
    QColor m_endColor{Qt::black};
    QColor m_subCaptionColor{Qt::black};
    // Empty means derived at each call, so a later change of the widget font carries through: 20
    // pixels give 16.
    std::optional<QFont> m_subCaptionFont;
    int m_subCaptionMargin = 4;
    // Applies to the caption alone; the sub-caption stays right-aligned and vertically centred.
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
