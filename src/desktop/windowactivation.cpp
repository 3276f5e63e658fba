#include "windowactivation.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#ifdef ZERLIX_HAVE_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace {
#ifdef ZERLIX_HAVE_XCB
// A window manager compliant with the window-manager hints names its check window on the root window.
// Asked each time, because a session may start its window manager after the program.
bool windowManagerRuns()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool named = property && xcb_get_property_value_length(property) == 4;
    std::free(property);
    return named;
}
#endif

// Whether something outside the program hands the keyboard to its windows: a window manager on X11.
// In the browser nothing does.
bool keyboardHandedOn()
{
#ifdef ZERLIX_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return windowManagerRuns();
#endif
    return false;
}

// Remembers which window opened each window of the program, and activates it again when the opened
// window goes while it was the active one.
class ActivationKeeper : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        if (event->type() == QEvent::Show)
            shown(window);
        else
            hidden(window);
        return false;
    }

  private:
    void shown(QWidget *window)
    {
        QWidget *active = QApplication::activeWindow();
        if (active && active != window)
            window->setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(active)));
        if (!active && !keyboardHandedOn())
            window->activateWindow();
    }

    void hidden(QWidget *window)
    {
        // Qt may have let go of the hidden window already.
        const QWidget *active = QApplication::activeWindow();
        if (active && active != window)
            return;
        QWidget *opener = window->parentWidget()
                              ? window->parentWidget()->window()
                              : window->property(kOpener).value<QPointer<QWidget>>().data();
        if (opener && opener->isVisible() && !keyboardHandedOn())
            opener->activateWindow();
    }

    static constexpr char kOpener[] = "_zerlix_opener";
};
} // namespace

void keepWindowsActiveWithoutWindowManager()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform == QLatin1String("wasm"))
        qApp->installEventFilter(new ActivationKeeper(qApp));
}
