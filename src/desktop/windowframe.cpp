/*
 * Finds out how wide a frame the window manager puts around a window. On X11 a FrameQuery creates
 * an unmapped window on its own connection, sends the request to the root window and waits for the
 * property that holds the answer. Empty margins come back on other platforms, and when the
 * connection, the request's support or the answer is lacking. The result is kept for the rest of
 * the run.
 */
#include "windowframe.h"

#include <QGuiApplication>

#ifdef ZERLIX_HAVE_XCB
#include <QDeadlineTimer>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
// The window manager answers _NET_REQUEST_FRAME_EXTENTS for a window that is not yet mapped by setting
// its _NET_FRAME_EXTENTS. A window of our own, on a connection of our own, is asked so, because the
// toolkit's connection hands its events to the toolkit alone.
class FrameQuery
{
  public:
    FrameQuery() : m_connection(xcb_connect(nullptr, &m_screenNumber)) {}
    // xcb_connect returns an object even when it fails, so this call is due in that case too.
    ~FrameQuery() { xcb_disconnect(m_connection); }

    QMargins extents()
    {
        if (xcb_connection_has_error(m_connection))
            return {};
        const xcb_screen_t *screen = screenAt(m_screenNumber);
        const xcb_atom_t supported = atom("_NET_SUPPORTED");
        const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
        m_frameExtents = atom("_NET_FRAME_EXTENTS");
        // Without this check a window manager that does not know the request would cost the full
        // waiting time.
        if (!screen || !listsAtom(screen->root, supported, request))
            return {};

        const xcb_window_t window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Property changes are selected at creation, before the request goes out, so the answer
        // cannot slip by.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        // Fixed size, as the program's windows: a window manager leaves off the resize handle.
        const uint32_t sizeHints[18] = {(1u << 4) | (1u << 5), 0, 0, 0, 0, 100, 100, 100, 100};
        // The flags mark minimum and maximum size as given; fields 5 to 8 hold both, each 100 by
        // 100, and equal limits mean a fixed size.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = request;
        // The message goes to the root window with these masks because that is where a window
        // manager listens for requests.
        xcb_send_event(m_connection, false, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        // Requests are only buffered until now; without the flush the wait would be for an answer
        // to something never sent.
        xcb_flush(m_connection);
        const QMargins frame = waitForExtents(window);
        xcb_destroy_window(m_connection, window);
        xcb_flush(m_connection);
        return frame;
    }

  private:
    const xcb_screen_t *screenAt(int number) const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (; it.rem && number > 0; --number)
            xcb_screen_next(&it);
        // Null if the number lies beyond the last screen.
        return it.rem ? it.data : nullptr;
    }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(qstrlen(name)), name), nullptr);
        // A failed reply gives XCB_ATOM_NONE instead of an atom.
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // The 32-bit values of a property, at most `count`.
    QList<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t count) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, name, type, 0, count), nullptr);
        QList<uint32_t> values;
        if (reply && reply->format == 32) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // The length is in bytes, so 16 bytes give 4 values. They are copied because the data
            // lies inside the reply, which is freed next.
            values = QList<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    bool listsAtom(xcb_window_t root, xcb_atom_t list, xcb_atom_t wanted) const
    {
        // Only the first 4096 entries of the list are searched.
        return property(root, list, XCB_ATOM_ATOM, 4096).contains(wanted);
    }

    QMargins waitForExtents(xcb_window_t window)
    {
        // A window manager that lists the request answers at once; the deadline only guards against
        // one that does not.
        const QDeadlineTimer deadline(1000);
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!deadline.hasExpired()) {
            // The queue is emptied before poll, because events that xcb has already read no longer
            // make the descriptor readable.
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                // The mask removes the top bit, which marks events sent by another client.
                const bool answered =
                    (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == m_frameExtents;
                std::free(event);
                if (answered) {
                    const QList<uint32_t> e = property(window, m_frameExtents, XCB_ATOM_CARDINAL, 4);
                    // The property's order is left, right, top, bottom, while QMargins takes left,
                    // top, right, bottom: 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
                    if (e.size() == 4)
                        return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
                }
            }
            // poll gives 0 when the time is up and -1 on an error; both end the wait with empty
            // margins.
            if (xcb_connection_has_error(m_connection) ||
                poll(&descriptor, 1, int(deadline.remainingTime())) <= 0)
                break;
        }
        return {};
    }

    // Must stay declared before m_connection: members are initialised in this order, and the 0
    // would otherwise overwrite the number xcb_connect stores here.
    int m_screenNumber = 0;
    xcb_connection_t *m_connection;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
};
} // namespace
#endif

QMargins windowFrameExtents()
{
    // Runs at the first call only, so a wait happens once at most. That call must come after the
    // application object is made, or the empty margins would be kept.
    static const QMargins extents = [] {
#ifdef ZERLIX_HAVE_XCB
        if (QGuiApplication::platformName() == u"xcb")
            return FrameQuery().extents();
#endif
        return QMargins();
    }();
    return extents;
}
