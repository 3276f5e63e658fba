#pragma once

#include "fonts.h"

#include <QAbstractButton>
#include <QColor>

class QSvgRenderer;

// An oval push button with its caption and a picture to the caption's right. It is operated by
// mouse only and never takes the keyboard focus.
class TOvalButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

  public:
    explicit TOvalButton(QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Resource path of an SVG picture; its transparent parts let the oval show through.
    QString glyph() const { return m_glyph; }
    void setGlyph(const QString &resourcePath);
    // Pixels between the caption and the picture.
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    // Pixels between the picture and the point where the oval gets too low for it; -1 centres the content.
    int margin() const { return m_margin; }
    void setMargin(int margin);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

  private:
    QSizeF glyphSize() const;
    void paintRaisedOval(QPainter &p, const QRectF &oval, bool pressed) const;

    QColor m_color;
    QString m_glyph;
    int m_spacing = 4;
    int m_margin = 0;
    mutable QSvgRenderer *m_renderer = nullptr; // shared, see svgpictures.h
};

// An oval button as the program's layouts use them: on the panel colour, caption in a 13-pixel font,
// its picture (if any) at the given spacing to the right of the caption.
TOvalButton *createOvalButton(QWidget *parent, const QString &name, const QRect &geometry,
                              const QString &caption, FontStyle style, const QString &glyph = {},
                              int spacing = 4);
