#include "accessibility.h"

#include "announcer.h"
#include "clickable.h"
#include "textcontrols.h"
#include "widgets/tapheadlabel.h"
#include "widgets/timage.h"
#include "widgets/tleddisplay.h"
#include "widgets/tmemo.h"
#include "widgets/tovalbutton.h"
#include "widgets/tpanel.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QMessageBox>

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

// A panel that the pupil picks up and moves (a prime factor tile) is an item; one with a caption (a
// help line) is a paragraph, which screen readers read when asked (in their review), not as a label
// of its panel each time the focus enters it; one without a caption is a pane.
class PanelControl : public ReadOnlyControl
{
  public:
    explicit PanelControl(TPanel *panel)
        : ReadOnlyControl(panel, QAccessible::Pane, [panel] { return panel->text().trimmed(); })
    {
    }

    QAccessible::Role role() const override
    {
        const auto *panel = static_cast<TPanel *>(widget());
        if (panel->isMovable())
            return QAccessible::ListItem;
        return panel->text().isEmpty() ? QAccessible::Pane : QAccessible::Paragraph;
    }
};

// An oval button is a push button named by its caption. It is shown to screen readers, and their press
// acts, only while a click could reach it: hidden or under a panel, it is neither showing nor pressable.
class OvalButtonControl : public QAccessibleWidget
{
  public:
    explicit OvalButtonControl(TOvalButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<TOvalButton *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!canBeClicked(widget())) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.pressed = static_cast<TOvalButton *>(widget())->isDown();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && canBeClicked(widget()))
            static_cast<TOvalButton *>(widget())->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A window of the program is named by its title without the blanks that set it off on the title bar.
class WindowControl : public QAccessibleWidget
{
  public:
    explicit WindowControl(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// A message box is an alert named by its caption, which screen readers read with its message as
// soon as it appears; a plain dialog would be read by its caption only. The message stays the text of
// the box's label alone, so that it is not read twice.
class MessageBoxAlert : public QAccessibleWidget
{
  public:
    explicit MessageBoxAlert(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<QMessageBox *>(widget());
        if (t == QAccessible::Value || (t == QAccessible::Name && box->windowTitle().isEmpty()))
            return box->text();
        return QAccessibleWidget::text(t);
    }
};

const char kDecoration[] = "accessibleDecoration";

// Neither showing nor visible: screen readers pass it by, in their review too.
class DecorationControl : public QAccessibleWidget
{
  public:
    explicit DecorationControl(QWidget *part) : QAccessibleWidget(part, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface *zerlixAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TShape") || object->property(kDecoration).toBool())
        return new DecorationControl(static_cast<QWidget *>(object));
    // The clock reads as a label: the AT-SPI bridge knows no role for a clock and passes it on as
    // unknown.
    if (className == QLatin1String("TLEDDisplay")) {
        auto *clock = static_cast<TLEDDisplay *>(object);
        return new ReadOnlyControl(clock, QAccessible::StaticText, [clock] {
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
    if (className == QLatin1String("TOvalButton"))
        return new OvalButtonControl(static_cast<TOvalButton *>(object));
    if (className == QLatin1String("TEdit"))
        return entryControl(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("TMemo"))
        return textBoxControl(static_cast<TMemo *>(object));
    if (className == QLatin1String("TPanel"))
        return new PanelControl(static_cast<TPanel *>(object));
    // The program's windows are plain widgets; screen readers present them as windows with a title.
    if (className == QLatin1String("QWidget") && static_cast<QWidget *>(object)->isWindow())
        return new WindowControl(static_cast<QWidget *>(object));
    // Orca speaks a notification within a status bar by its name alone, without its role.
    if (className == QLatin1String("Announcer"))
        return new ReadOnlyControl(static_cast<QWidget *>(object), QAccessible::StatusBar,
                                   [] { return QStringLiteral("Meldungen"); });
    if (className == QLatin1String("Announcement"))
        return new QAccessibleWidget(static_cast<Announcement *>(object), QAccessible::Notification);
    if (className == QLatin1String("QMessageBox"))
        return new MessageBoxAlert(static_cast<QMessageBox *>(object));
    return nullptr;
}
} // namespace

void installAccessibility()
{
    QAccessible::installFactory(zerlixAccessible);
}

void hideFromScreenReaders(QWidget *part)
{
    part->setProperty(kDecoration, true);
    // An interface that was made for the part before (when its name was set) is made anew.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(part);
    if (made && !dynamic_cast<DecorationControl *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
