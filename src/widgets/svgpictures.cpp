#include "svgpictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

QSvgRenderer *sharedSvgRenderer(const QString &resourcePath)
{
    // Children of the application, named by their file, so they go when it goes.
    QObject *application = QCoreApplication::instance();
    auto *renderer = application->findChild<QSvgRenderer *>(resourcePath, Qt::FindDirectChildrenOnly);
    if (!renderer) {
        renderer = new QSvgRenderer(resourcePath, application);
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
            if (hasWidth && hasHeight)
                return {width, height};
        }
    }
    return sharedSvgRenderer(resourcePath)->defaultSize();
}
