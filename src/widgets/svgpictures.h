#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

class QSvgRenderer;

// The program's vector pictures. Each file is parsed once, when it is first needed, and its drawing
// is shared by every control that shows it; it lives as long as the application.
QSvgRenderer *sharedSvgRenderer(const QString &resourcePath);
// The size a picture is designed at, read from the width and height of its opening tag, so that a
// control can take its size without parsing the drawing. Sizes in other units come from the drawing.
QSize svgDesignedSize(const QString &resourcePath);
// An icon drawn from the picture at whatever size is asked for. It needs no icon plugin, and parses
// the picture only when the icon is first drawn.
QIcon svgIcon(const QString &resourcePath);
