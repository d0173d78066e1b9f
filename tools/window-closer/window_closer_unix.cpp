// SPDX-License-Identifier: GPL-3.0-or-later
// X11: the closer listens for windows mapped on the root window (substructure notify, as a
// window manager does), so it learns of the window the moment it is shown without polling.
// Under a running window manager the mapped window is the manager's frame, so the program's own
// window is looked for beneath it too; it is recognised by _NET_WM_PID, which Qt sets.
#include "tools/window-closer/window_closer.h"

#include <QDeadlineTimer>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
// Each call waits for the server's answer. The second argument of 0 has the server create the atom
// when no client has named it yet, so XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
} // namespace

// The constructor fills this once. When `problem` is set, the root and the atoms are still 0, so
// closeFirstWindowOf must test it before using them.
struct WindowCloser::Platform {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t processAtom = 0;
    xcb_atom_t protocolsAtom = 0;
    xcb_atom_t deleteAtom = 0;
    QString problem;

    // Gives -1 when the window has no usable process property or is already gone, a value no real
    // process id equals.
    qint64 processOf(xcb_window_t window) const {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, window, processAtom, XCB_ATOM_CARDINAL, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        qint64 process = -1;
        // A missing property comes back as a reply with format 0 and no value, so format and
        // length (4 bytes, one 32-bit number) are checked before the value is read.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            process = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return process;
    }

    // The window of `processId` at or below `window` (a frame holds the client a level or two
    // down), or 0.
    xcb_window_t windowOf(xcb_window_t window, qint64 processId, int depth) const {
        if (processOf(window) == processId)
            return window;
        if (depth == 0)
            return 0;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        xcb_window_t found = 0;
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            // With a depth of 2 the search covers the mapped window, its children and their
            // children, and stops at the first match.
            for (int index = 0; !found && index < xcb_query_tree_children_length(tree); ++index)
                found = windowOf(children[index], processId, depth - 1);
        }
        std::free(tree);
        return found;
    }

    void askToClose(xcb_window_t window) const {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocolsAtom;
        message.data.data32[0] = deleteAtom;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the message to the client that created the
        // window.
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        // xcb only buffers requests, and the caller returns right after this, so without the flush
        // the message could stay unsent.
        xcb_flush(connection);
    }
};

WindowCloser::WindowCloser() : m_platform(std::make_unique<Platform>()) {
    Platform& platform = *m_platform;
    int screenNumber = 0;
    platform.connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, which is why the destructor
    // disconnects in either case.
    if (xcb_connection_has_error(platform.connection)) {
        platform.problem = QStringLiteral("cannot connect to the X display \"%1\"")
                               .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(platform.connection));
    // The display name selects the screen: ":0.1" gives 1, so the iterator moves on once.
    for (int index = 0; index < screenNumber; ++index)
        xcb_screen_next(&screens);
    platform.root = screens.data->root;
    platform.processAtom = internAtom(platform.connection, "_NET_WM_PID");
    platform.protocolsAtom = internAtom(platform.connection, "WM_PROTOCOLS");
    platform.deleteAtom = internAtom(platform.connection, "WM_DELETE_WINDOW");
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(platform.connection, platform.root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(platform.connection);
}

WindowCloser::~WindowCloser() {
    xcb_disconnect(m_platform->connection);
}

QString WindowCloser::problem() const {
    return m_platform->problem;
}

bool WindowCloser::closeFirstWindowOf(qint64 processId, int timeoutMilliseconds) {
    Platform& platform = *m_platform;
    if (!platform.problem.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMilliseconds);
    for (;;) {
        // The queue is emptied before poll() because xcb may have read events off the socket while
        // windowOf waited for its replies; poll() would not report those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(platform.connection)) {
            xcb_window_t shown = 0;
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                // Menus and tooltips set override_redirect and are not the program's main window.
                if (!map->override_redirect)
                    shown = platform.windowOf(map->window, processId, 2);
            }
            std::free(event);
            if (shown) {
                platform.askToClose(shown);
                return true;
            }
        }
        // Tested after the queue is emptied, so even a timeout of 0 handles events that already
        // arrived.
        if (xcb_connection_has_error(platform.connection) || deadline.hasExpired())
            return false;
        pollfd descriptor{xcb_get_file_descriptor(platform.connection), POLLIN, 0};
        // With 250 ms left and no events, the waits are about 100, 100 and 50 ms.
        poll(&descriptor, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
    }
}
