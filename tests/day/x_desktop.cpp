#include "day/x_desktop.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace perivane::test {
namespace {

constexpr QSize screen_size(1366, 768);

/// In milliseconds. Qt takes a press that follows the key's release within 10 for the repeat of a held key.
constexpr auto key_stroke = "30";

// The multimedia keys, none of which is a modifier.
constexpr int first_spare_key = 136;
constexpr int last_spare_key = 202;
constexpr xcb_keysym_t first_unicode_keysym = 0x1000000;

/// Takes over a reply of the X server, which it frees.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, std::free};
}

xcb_window_t root_of(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

QProcessEnvironment secluded_environment(const QString& home) {
    const QProcessEnvironment testers = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const QString& name : testers.keys().filter(QRegularExpression("^PATH$|SAN_OPTIONS$")))
        environment.insert(name, testers.value(name));
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", home);
    environment.insert("LANG", "C.UTF-8");
    // Printers are found through the spooler, and those on the network through the system bus.
    environment.insert("CUPS_SERVER", "/nonexistent");
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    return environment;
}

}  // namespace

XDesktop::XDesktop(const QString& home) : environment_(secluded_environment(home)) {
    // Without repeats (-r), since a busy machine may hold a key for any time.
    const QString screen = QString("%1x%2x24").arg(screen_size.width()).arg(screen_size.height());
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-r"});
    wait_until("Xvfb", [this] { return server_.is_running() && server_.canReadLine(); });
    const QByteArray display = ':' + server_.readLine().trimmed();
    environment_.insert("DISPLAY", display);
    connection_.reset(xcb_connect(display.constData(), nullptr));
    // Qt answers a ping at the screen's root, to whoever watches the root's own changes.
    const uint32_t watched = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root_of(connection_.get()), XCB_CW_EVENT_MASK, &watched);

    window_manager_.setProcessEnvironment(environment_);
    window_manager_.start("openbox", {"--config-file", OPENBOX_SETTINGS});
    wait_until("openbox", [this] { return xdotool({"get_num_desktops"}).toInt() > 0; });
}

bool XDesktop::start(InputMethod method) {
    struct Daemon {
        QString program, qt_module;
        QStringList arguments;
        QString ready;  // a command that succeeds once the daemon serves
        // Makes Qt wait for the daemon's answer to each key before it takes the next. Fcitx 5 is left as its users
        // run it, which hands the keys back later: that is where a held key's repeats must still be told apart.
        QString in_turn;
    };
    const Daemon daemon = method == InputMethod::fcitx5
                              ? Daemon{"fcitx5", "fcitx", {"--keep", "--disable=notificationitem"}, "fcitx5-remote", ""}
                              : Daemon{"ibus-daemon",
                                       "ibus",
                                       {"--xim", "--panel=disable"},
                                       "ibus engine xkb:us::eng",
                                       "IBUS_ENABLE_SYNC_MODE"};
    if (method == InputMethod::none) return true;
    if (QStandardPaths::findExecutable(daemon.program).isEmpty()) return false;

    const QString bus = "unix:path=" + environment_.value("HOME") + "/session-bus";
    session_bus_.start("dbus-daemon",
                       {"--session", "--nofork", "--nopidfile", "--address=" + bus, "--print-address=1"});
    wait_until("the session bus", [this] { return session_bus_.is_running() && session_bus_.canReadLine(); });
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", bus);

    input_method_.setProcessEnvironment(environment_);
    input_method_.setStandardOutputFile(QProcess::nullDevice());
    input_method_.setStandardErrorFile(QProcess::nullDevice());
    input_method_.start(daemon.program, daemon.arguments);
    wait_until(daemon.program, [&] {
        if (!input_method_.is_running()) throw std::runtime_error(daemon.program.toStdString() + " has ended");
        QProcess asking;
        asking.setProcessEnvironment(environment_);
        asking.startCommand(daemon.ready);
        return asking.waitForFinished(-1) && asking.exitStatus() == QProcess::NormalExit && asking.exitCode() == 0;
    });
    environment_.insert("QT_IM_MODULE", daemon.qt_module);
    // Otherwise Qt hands a key to the daemon and takes the next at once, and a key that it gives no input method, as
    // the focus moves on into another field, overtakes those that are still with the daemon.
    if (!daemon.in_turn.isEmpty()) environment_.insert(daemon.in_turn, "1");
    environment_.insert("XMODIFIERS", "@im=" + daemon.qt_module);
    return true;
}

QString XDesktop::focused_title() const {
    return title_of(xdotool({"getwindowfocus"}));
}

/// The window manager hands the keyboard over at once, and the program learns of it from an event. Qt takes in the
/// events of the X server in batches: it hands each key of a batch to the input method of the window that was its own
/// before the batch, and makes a window its own only after the batch. Qt answers a ping as it takes the ping in, so
/// once a second ping, sent after the answer to the first, has been answered, the batch with the news has been done.
bool XDesktop::keyboard_is_with(const QString& title) {
    const QString focused = xdotool({"getwindowfocus"});
    if (title_of(focused) != title) return false;
    const auto window = static_cast<xcb_window_t>(focused.toULong());
    return ping(window) && ping(window) && xdotool({"getwindowfocus"}) == focused;
}

/// With the input method run in turn, a key is done with when the batch that brought it is.
void XDesktop::wait_for_keys_taken_in() {
    const auto window = static_cast<xcb_window_t>(xdotool({"getwindowfocus"}).toULong());
    if (window != XCB_WINDOW_NONE && ping(window)) ping(window);
}

QString XDesktop::title_of(const QString& window) const {
    QString title = xdotool({"getwindowname", window}, Keep::blanks);
    if (title.endsWith('\n')) title.chop(1);
    return title;
}

bool XDesktop::ping(xcb_window_t window) {
    xcb_connection_t* x = connection_.get();
    const xcb_atom_t ping_atom = atom("_NET_WM_PING");
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = atom("WM_PROTOCOLS");
    ping.data.data32[0] = ping_atom;
    ping.data.data32[1] = ++pings_;  // the time of the ping, which comes back as it was sent
    ping.data.data32[2] = window;
    // X takes every event as its bytes.
    const auto* bytes = reinterpret_cast<const char*>(&ping);
    if (owned(xcb_request_check(x, xcb_send_event_checked(x, 0, window, XCB_EVENT_MASK_NO_EVENT, bytes))))
        return false;  // the window has gone

    bool answered = false;
    wait_until("the answer of the window to a ping", [&] {
        while (const auto event = owned(xcb_poll_for_event(x))) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            answered = answered || (answer->data.data32[0] == ping_atom && answer->data.data32[1] == pings_);
        }
        if (xcb_connection_has_error(x)) throw std::runtime_error("the X server has gone");
        return answered;
    });
    return true;
}

xcb_atom_t XDesktop::atom(std::string_view name) const {
    xcb_connection_t* x = connection_.get();
    if (!std::in_range<std::uint16_t>(name.size())) throw std::invalid_argument("an atom's name is too long");
    const auto length = static_cast<std::uint16_t>(name.size());
    const auto reply = owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, length, name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QStringList XDesktop::focused_window_actions() const {
    xcb_connection_t* x = connection_.get();
    const auto window = static_cast<xcb_window_t>(xdotool({"getwindowfocus"}).toULong());
    const auto actions = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!actions) return {};

    QStringList names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(actions.get()));
    const int count = xcb_get_property_value_length(actions.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (const xcb_atom_t action : std::span(atoms, count)) {
        const auto name = owned(xcb_get_atom_name_reply(x, xcb_get_atom_name(x, action), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

void XDesktop::press(const QStringList& keys) const {
    xdotool(QStringList{"key", "--delay", key_stroke} + keys);
}

void XDesktop::type(const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() >= 0x80 && !added_keys_.contains(character)) give_key_to(character);
    }
    if (!text.isEmpty()) xdotool({"type", "--delay", key_stroke, "--", text});
}

/// xdotool would lend the character a key for one stroke only, and a slow program would look it up too late.
void XDesktop::give_key_to(QChar character) {
    const qsizetype key = first_spare_key + added_keys_.size();
    const xcb_keysym_t symbol = first_unicode_keysym + character.unicode();
    xcb_connection_t* x = connection_.get();
    // The key's code fits its byte once it is known to be one of the spare keys.
    if (key > last_spare_key ||
        xcb_request_check(x, xcb_change_keyboard_mapping_checked(x, 1, static_cast<xcb_keycode_t>(key), 1, &symbol)))
        throw std::runtime_error("there is no key left for " + QString(character).toStdString());
    added_keys_ += character;
}

QImage XDesktop::screenshot() const {
    xcb_connection_t* x = connection_.get();
    const xcb_window_t root = root_of(x);
    constexpr std::uint16_t width{screen_size.width()};  // braces refuse a size that the protocol cannot carry
    constexpr std::uint16_t height{screen_size.height()};
    xcb_get_image_reply_t* pixels =
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, width, height, ~0U), nullptr);
    return pixels ? QImage(xcb_get_image_data(pixels), width, height, QImage::Format_RGB32, std::free, pixels)
                  : QImage();
}

/// What it prints. It may fail: a window can go away while it is asked for its title.
QString XDesktop::xdotool(const QStringList& arguments, Keep keep) const {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(-1)) throw std::runtime_error("xdotool: " + tool.errorString().toStdString());
    const QString printed = tool.readAllStandardOutput();
    return keep == Keep::blanks ? printed : printed.trimmed();
}

}  // namespace perivane::test
