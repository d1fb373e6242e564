#pragma once

// The X server as the window benchmarks see it, through the connection Qt opened on the xcb
// platform: round trips that prove earlier requests were carried out, the pixels the server
// holds for a window, and the top-level window of another process.
#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

class XDisplay {
public:
    XDisplay() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 ? x11->connection() : nullptr;
        if (connection) root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }

    // Returns once the server has carried out every request sent before, image puts included.
    void Sync() const { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    // The window's pixels inside `area` (window coordinates) as the server holds them; null on failure.
    QImage Grab(xcb_window_t window, QRect area) const {
        Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr));
        // A depth of 24 or 32 comes as 32-bit pixels, the layout of QImage::Format_RGB32.
        if (!reply || reply->depth < 24 ||
            xcb_get_image_data_length(reply.get()) < area.width() * area.height() * 4)
            return {};
        QImage image(area.size(), QImage::Format_RGB32);
        const uint8_t* data = xcb_get_image_data(reply.get());
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + size_t(y) * area.width() * 4, size_t(area.width()) * 4);
        return image;
    }

    // The viewable top-level window that names `pid` as its owner.
    std::optional<xcb_window_t> TopLevelOf(qint64 pid) const {
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (!tree || pidAtom == XCB_ATOM_NONE) return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            Reply<xcb_get_property_reply_t> owner(xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
                *static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) != pid)
                continue;
            Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return children[i];
        }
        return std::nullopt;
    }

private:
    struct FreeReply {
        void operator()(void* reply) const { std::free(reply); }
    };
    template <class T>
    using Reply = std::unique_ptr<T, FreeReply>;

    xcb_atom_t Atom(const char* name) const {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};
