#include "day/x_desktop.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <span>
#include <string_view>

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

    window_manager_.setProcessEnvironment(environment_);
    window_manager_.start("openbox", {"--config-file", OPENBOX_SETTINGS});
    wait_until("openbox", [this] { return xdotool({"get_num_desktops"}).toInt() > 0; });
}

bool XDesktop::start(InputMethod method) {
    struct Daemon {
        QString program, qt_module;
        QStringList arguments;
        QString ready;  // a command that succeeds once the daemon serves
    };
    const Daemon daemon = method == InputMethod::fcitx5
                              ? Daemon{"fcitx5", "fcitx", {"--keep", "--disable=notificationitem"}, "fcitx5-remote"}
                              : Daemon{"ibus-daemon", "ibus", {"--xim", "--panel=disable"}, "ibus engine xkb:us::eng"};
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
    environment_.insert("XMODIFIERS", "@im=" + daemon.qt_module);
    return true;
}

QString XDesktop::focused_title() const {
    QString title = xdotool({"getwindowfocus", "getwindowname"}, Keep::blanks);
    if (title.endsWith('\n')) title.chop(1);
    return title;
}

QStringList XDesktop::focused_window_actions() const {
    xcb_connection_t* x = connection_.get();
    const auto window = static_cast<xcb_window_t>(xdotool({"getwindowfocus"}).toULong());
    constexpr std::string_view allowed = "_NET_WM_ALLOWED_ACTIONS";
    const auto property =
        owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, allowed.size(), allowed.data()), nullptr));
    const auto actions =
        owned(property ? xcb_get_property_reply(x, xcb_get_property(x, 0, window, property->atom, XCB_ATOM_ATOM, 0, 64),
                                                nullptr)
                       : nullptr);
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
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
