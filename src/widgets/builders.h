#pragma once

#include "fonts.h"
#include "tedit.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TShape;

// Builders for the controls the layouts place over and over: each gets its layout name and place.

// A picture sized to its image; its description is what a screen reader says of it.
TImage *createPicture(QWidget *parent, const QString &name, QPoint position, const QString &resource,
                      const QString &description, bool visible = true);

// A filled shape; an invalid pen colour draws no outline.
TShape *createShape(QWidget *parent, const QString &name, const QRect &geometry, const QColor &brush,
                    const QColor &pen = Qt::black, bool visible = true);

// A label of fixed size; an invalid text colour keeps the window's text colour, an invalid background
// leaves the label transparent.
TLabel *createLabel(QWidget *parent, const QString &name, const QRect &geometry, int pixelHeight,
                    FontStyle style, Qt::Alignment alignment, const QColor &textColor,
                    const QColor &background = QColor());

// A light yellow entry in the 19-pixel font whose typed characters pass the filter (see TEdit).
TEdit *createEntry(QWidget *parent, const QString &name, const QRect &geometry, const QString &accessibleName,
                   std::function<void(QChar &key)> filter);

// A sunken one-line help text under a panel's controls.
TPanel *createHelpLine(QWidget *parent, const QString &name, const QRect &geometry);
// Shows a help text; screen readers read it with the keys that do what it tells with the mouse.
void setHelp(TPanel *helpLine, const QString &text, const QString &keys = {});
