#include "accessibility.h"

#include "tapheadlabel.h"
#include "timage.h"
#include "tleddisplay.h"
#include "tpanel.h"

#include <QAccessibleWidget>

namespace {
// A painted control that is only read: its name is its accessible name if one is set, otherwise the
// text the function gives.
class ReadOnlyControl : public QAccessibleWidget
{
  public:
    ReadOnlyControl(QWidget *widget, QAccessible::Role role, std::function<QString()> defaultName)
        : QAccessibleWidget(widget, role), m_defaultName(std::move(defaultName))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? m_defaultName() : name;
    }

  private:
    std::function<QString()> m_defaultName;
};

// A panel with a caption (a help line, a prime factor tile) reads as text, one without as a pane.
class PanelControl : public ReadOnlyControl
{
  public:
    explicit PanelControl(TPanel *panel)
        : ReadOnlyControl(panel, QAccessible::Pane, [panel] { return panel->text().trimmed(); })
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<TPanel *>(widget())->text().isEmpty() ? QAccessible::Pane
                                                                 : QAccessible::StaticText;
    }
};

QAccessibleInterface *zerlixAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TLEDDisplay")) {
        auto *clock = static_cast<TLEDDisplay *>(object);
        return new ReadOnlyControl(clock, QAccessible::Clock, [clock] {
            return QStringLiteral("Uhr: %1 Sekunden").arg(clock->value());
        });
    }
    if (className == QLatin1String("TImage")) {
        auto *image = static_cast<TImage *>(object);
        return new ReadOnlyControl(image, QAccessible::Graphic, [] { return QString(); });
    }
    if (className == QLatin1String("TAPHeadLabel")) {
        auto *label = static_cast<TAPHeadLabel *>(object);
        return new ReadOnlyControl(label, QAccessible::StaticText, [label] {
            return QStringList{label->text(), label->subCaption()}.join(u' ').trimmed();
        });
    }
    if (className == QLatin1String("TPanel"))
        return new PanelControl(static_cast<TPanel *>(object));
    return nullptr;
}
} // namespace

void installAccessibility()
{
    QAccessible::installFactory(zerlixAccessible);
}
