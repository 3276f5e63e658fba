/*
 * Draws SVG files through one QSvgRenderer per path, which sharedSvgRenderer finds or creates
 * among the application's direct children. SvgIconEngine keeps only the path and asks for that
 * renderer at each paint, so making or cloning an icon parses nothing. svgDesignedSize reads the
 * root tag itself and turns to the renderer only when that gives no size. The application object
 * must exist before a renderer is requested.
 */
#include "svgpictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {
class SvgIconEngine : public QIconEngine
{
  public:
    explicit SvgIconEngine(const QString &resourcePath) : m_picture(resourcePath) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        sharedSvgRenderer(m_picture)->render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        // Painting has to end before the image is converted, as the painter is still active on it
        // until then.
        painter.end();
        return QPixmap::fromImage(image);
    }
    QIconEngine *clone() const override { return new SvgIconEngine(m_picture); }

  private:
    QString m_picture;
};
} // namespace

QSvgRenderer *sharedSvgRenderer(const QString &resourcePath)
{
    // Children of the application, named by their file, so they go when it goes.
    QObject *application = QCoreApplication::instance();
    auto *renderer = application->findChild<QSvgRenderer *>(resourcePath, Qt::FindDirectChildrenOnly);
    if (!renderer) {
        renderer = new QSvgRenderer(resourcePath, application);
        // The name is the lookup key: without it the next call would find nothing and parse the
        // file again.
        renderer->setObjectName(resourcePath);
    }
    return renderer;
}

QSize svgDesignedSize(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader svg(&file);
        if (svg.readNextStartElement()) {
            bool hasWidth = false;
            bool hasHeight = false;
            const int width = svg.attributes().value(QLatin1String("width")).toInt(&hasWidth);
            const int height = svg.attributes().value(QLatin1String("height")).toInt(&hasHeight);
            // toInt refuses units and fractions, so a width of "24px" leaves hasWidth false and
            // the renderer supplies the size.
            if (hasWidth && hasHeight)
                return {width, height};
        }
    }
    return sharedSvgRenderer(resourcePath)->defaultSize();
}

QIcon svgIcon(const QString &resourcePath)
{
    return QIcon(new SvgIconEngine(resourcePath));
}
