#include "timage.h"

#include "stacking.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOnTop(this, Layer::Surface);
}

TImage::~TImage() = default;

void TImage::setPicture(const QString &resourcePath)
{
    m_picture = resourcePath;
    delete m_renderer;
    m_renderer = new QSvgRenderer(resourcePath, this);
    resize(m_renderer->defaultSize());
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer)
        return;
    QPainter p(this);
    m_renderer->render(&p, QRectF(rect()));
}
