/*
 * Creates child controls, sets their object name, place and look, and returns a plain pointer.
 * Nothing here deletes a control: the parent goes to each constructor, as Qt's parent-child
 * ownership expects. Help lines come back without a text set here; setHelp fills them.
 */
#include "builders.h"

#include "layoutcolors.h"
#include "timage.h"
#include "tlabel.h"
#include "tpanel.h"
#include "tshape.h"

TImage *createPicture(QWidget *parent, const QString &name, QPoint position, const QString &resource,
                      const QString &description, bool visible)
{
    auto *image = new TImage(parent);
    image->setObjectName(name);
    image->setAccessibleName(description);
    image->move(position);
    image->setPicture(resource);
    // Set explicitly either way: a child hidden on purpose stays hidden when its parent is shown,
    // and one added to an already visible parent needs showing.
    image->setVisible(visible);
    return image;
}

TShape *createShape(QWidget *parent, const QString &name, const QRect &geometry, const QColor &brush,
                    const QColor &pen, bool visible)
{
    auto *shape = new TShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->setPenColor(pen);
    shape->setBrushColor(brush);
    shape->setVisible(visible);
    return shape;
}

TLabel *createLabel(QWidget *parent, const QString &name, const QRect &geometry, int pixelHeight,
                    FontStyle style, Qt::Alignment alignment, const QColor &textColor,
                    const QColor &background)
{
    auto *label = new TLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(uiFont(pixelHeight, style));
    label->setAlignment(alignment);
    if (textColor.isValid())
        label->setTextColor(textColor);
    if (background.isValid())
        label->setBackground(background);
    return label;
}

TEdit *createEntry(QWidget *parent, const QString &name, const QRect &geometry, const QString &accessibleName,
                   std::function<void(QChar &key)> filter)
{
    auto *entry = new TEdit(parent);
    entry->setObjectName(name);
    entry->setGeometry(geometry);
    entry->setColor(colorFromBgr(Bgr::edit));
    entry->setFont(uiFont(19));
    entry->setAccessibleName(accessibleName);
    // The filter changes the key through its reference, so it must run before the signal returns;
    // a direct connection ensures that. With parent as context, the connection also ends when the
    // parent is destroyed.
    QObject::connect(entry, &TEdit::characterTyped, parent, std::move(filter), Qt::DirectConnection);
    // On-screen keyboards offer their pad of digits and "*", which is all an entry takes.
    entry->setInputMethodHints(Qt::ImhDialableCharactersOnly | Qt::ImhNoPredictiveText);
    return entry;
}

TPanel *createHelpLine(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *help = new TPanel(parent);
    help->setObjectName(name);
    help->setGeometry(geometry);
    help->setAlignment(Qt::AlignLeft);
    help->setBevels(Bevel::None, Bevel::Lowered);
    help->setColor(colorFromBgr(Bgr::panel));
    help->setFont(uiFont(11));
    return help;
}

// The accessible name is set on every call, so keys from an earlier help text never linger. The
// text " abc" with keys "F1" is shown unchanged but named "abc F1".
void setHelp(TPanel *helpLine, const QString &text, const QString &keys)
{
    helpLine->setText(text);
    // An empty name lets the caption be read as it is.
    helpLine->setAccessibleName(keys.isEmpty() ? QString() : text.trimmed() + u' ' + keys);
}
