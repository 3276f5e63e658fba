#pragma once

#include <QWidget>

class QSvgRenderer;

// A picture painted on its parent's surface from a vector image, so it stays sharp at any screen
// scale. It sizes itself to the picture's designed size; the drawing is parsed when first painted.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

  public:
    explicit TImage(QWidget *parent);

    QString picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString m_picture;
    QSvgRenderer *m_renderer = nullptr; // shared, see svgpictures.h
};
