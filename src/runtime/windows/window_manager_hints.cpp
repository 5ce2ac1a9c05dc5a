#include "runtime/windows/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace perivane {
namespace {

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* x, std::string_view name) {
    if (!std::in_range<uint16_t>(name.size())) return XCB_ATOM_NONE;  // longer than any name that the protocol carries
    const auto length = static_cast<uint16_t>(name.size());
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, length, name.data()), nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The kinds of window that Qt has announced, most wanted first.
std::vector<xcb_atom_t> announced_types(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property) {
    constexpr uint32_t most = 16;
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, XCB_ATOM_ATOM, 0, most), nullptr),
        std::free);
    if (!reply || reply->format != 32) return {};
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {types, types + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

/// The connection to the X server, or null on another platform.
xcb_connection_t* x_connection() {
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

}  // namespace

void forbid_minimizing(QWidget& window) {
    xcb_connection_t* x = x_connection();
    if (!x) return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    // The Motif hints that Qt sets already leave out both functions, but Openbox does not heed them there: it offers
    // minimising to any window but a menu torn off from its program, which keeps its title bar and close box and is
    // never minimised or maximised. The kinds that Qt announced follow, for a window manager that knows no such menus.
    const xcb_atom_t property = atom(x, "_NET_WM_WINDOW_TYPE");
    std::vector<xcb_atom_t> types{atom(x, "_NET_WM_WINDOW_TYPE_MENU")};
    std::vector<xcb_atom_t> announced = announced_types(x, id, property);
    if (announced.empty()) announced.push_back(atom(x, "_NET_WM_WINDOW_TYPE_NORMAL"));
    types.insert(types.end(), announced.begin(), announced.end());
    if (!std::in_range<uint32_t>(types.size())) return;  // more kinds than a property holds, which Qt never announces
    const auto count = static_cast<uint32_t>(types.size());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32, count, types.data());
    xcb_flush(x);
}

void send_to_display() {
    if (xcb_connection_t* x = x_connection()) xcb_flush(x);
}

}  // namespace perivane
