/*
 * setPicture stores the path and resizes the widget at once, while the renderer is fetched at the
 * next paint, and an empty path paints nothing.
 */
#include "timage.h"

#include "stacking.h"
#include "svgpictures.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeOnTop(this, Layer::Surface);
}

void TImage::setPicture(const QString &resourcePath)
{
    m_picture = resourcePath;
    // Forgotten, not deleted, because other controls may draw with it; the next paint looks up the
    // new one.
    m_renderer = nullptr;
    resize(svgDesignedSize(resourcePath));
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isEmpty())
        return;
    if (!m_renderer)
        m_renderer = sharedSvgRenderer(m_picture);
    QPainter p(this);
    m_renderer->render(&p, QRectF(rect()));
}
