#include "runtime/windows/key_repeats.h"

// The header names a field `explicit`, a word that C++ keeps for itself.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <QGuiApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>

namespace perivane {
namespace {

/// The program's connection to the X server, if it has one. The offscreen platform answers for X11 too, without one.
xcb_connection_t* x_connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

/// Asks the X server for the repeats of a held key without the release before each, as it offers to any client that
/// asks. False where there is no X server, and nothing changes.
bool ask_for_repeats_without_releases() {
    xcb_connection_t* x = x_connection();
    if (!x) return false;
    constexpr uint32_t detectable_repeats = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // Qt has made the keyboard extension ready on its connection. The answer is not waited for: it tells only whether
    // the server could, and a server that cannot sends the releases as before, which the times still tell.
    const xcb_xkb_per_client_flags_cookie_t asked =
        xcb_xkb_per_client_flags(x, XCB_XKB_ID_USE_CORE_KBD, detectable_repeats, detectable_repeats, 0, 0, 0);
    xcb_discard_reply(x, asked.sequence);
    xcb_flush(x);
    return true;
}

}  // namespace

KeyRepeats::KeyRepeats() {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    sees_the_keyboard_ = ask_for_repeats_without_releases();
}

KeyRepeats::~KeyRepeats() {
    // It may outlive the application, which takes its filters along.
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool KeyRepeats::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) {
    if (type != "xcb_generic_event_t") return false;
    const int kind = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
    // A key released while the keyboard was with another window, such as the window manager's as it hands the focus
    // from a closed window to the next, was released there: the keys that are down are asked for as it comes back.
    if (kind == XCB_FOCUS_IN && sees_the_keyboard_) take_keys_down_from_the_server();
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    const xcb_keycode_t code = static_cast<const xcb_key_press_event_t*>(message)->detail;  // a release's is the same
    if (kind == XCB_KEY_PRESS && !keys_down_.test(code)) {
        ++fresh_presses_;
        ++fresh_presses_of_[code];
        last_fresh_code_ = code;
    }
    keys_down_.set(code, kind == XCB_KEY_PRESS);
    return false;
}

void KeyRepeats::take_keys_down_from_the_server() {
    xcb_connection_t* x = x_connection();
    if (!x) return;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(x, xcb_query_keymap(x), nullptr), &std::free);
    if (!keymap) return;
    for (std::size_t code = 0; code < keys_down_.size(); ++code)
        keys_down_.set(code, ((keymap->keys[code / 8] >> (code % 8)) & 1) != 0);
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    // A key released while another program had the keyboard was released there.
    if (event->type() == QEvent::ApplicationDeactivate) {
        held_key_ = 0;
        keys_down_.reset();
    }
    const auto* key = watched->isWindowType() ? dynamic_cast<QKeyEvent*>(event) : nullptr;
    // Only a key from the keyboard has a native code, but where the X server's own events are seen, a key may also be
    // handed back by an input method without its codes: Fcitx 5 does so now and then.
    if (!key || key->isAutoRepeat()) return false;
    if (key->nativeScanCode() == 0 && key->nativeVirtualKey() == 0 && !sees_the_keyboard_) return false;

    if (key->type() == QEvent::KeyRelease) {
        if (key->key() == held_key_) held_key_ = 0;
        released_key_ = key->nativeScanCode();
        release_time_ = key->timestamp();
        return false;
    }
    // A key that an input method hands back may come without its time (Fcitx 5's do), and then every press after a
    // release of the same key would look like a repeat: only a time that was given can tell one.
    const bool follows_its_release = key->timestamp() != 0 && key->nativeScanCode() != 0 &&
                                     key->nativeScanCode() == released_key_ && key->timestamp() == release_time_;
    // The `ShortcutOverride` that precedes the press asks the same and changes nothing.
    // An input method may also hand a repeat back after the key's release: every press that the X server sent of a key
    // that was up is taken as a press once, and a press of that key beyond them is a repeat.
    const quint32 code = key->nativeScanCode();
    const bool has_no_fresh_press =
        sees_the_keyboard_ && code != 0 && code < fresh_presses_of_.size() && fresh_presses_of_[code] == 0;
    const bool is_repeat = (key->key() == held_key_ && fresh_presses_ == fresh_presses_at_hold_) ||
                           follows_its_release || has_no_fresh_press;
    if (key->type() == QEvent::KeyPress) {
        held_key_ = key->key();
        if (!is_repeat) fresh_presses_at_hold_ = fresh_presses_;
        // A press handed back without its scan code is that of the last key that the X server sent pressed.
        const quint32 pressed = code != 0 ? code : last_fresh_code_;
        if (!is_repeat && pressed < fresh_presses_of_.size() && fresh_presses_of_[pressed] > 0)
            --fresh_presses_of_[pressed];
    }
    if (!is_repeat) return false;

    // Accepting the `ShortcutOverride` that precedes the press leaves the shortcuts to the marked press too.
    event->accept();
    if (key->type() == QEvent::KeyPress) {
        QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                         key->nativeModifiers(), key->text(), true);
        QCoreApplication::sendEvent(watched, &repeat);
    }
    return true;
}

}  // namespace perivane
