#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <memory>
#include <string_view>

#include "day/child.h"

namespace perivane::test {

/// The input methods that Chinese shops type with. Each hands every key to a daemon and takes it back from there.
enum class InputMethod { none, fcitx5, ibus };

/// A screen of 1366 x 768 on an X server of its own, with a window manager and a keyboard.
class XDesktop {
public:
    /// Nothing of the tester's own desktop reaches its programs. They see `home` as their home, and no printer.
    explicit XDesktop(const QString& home);

    /// What a program needs to run on this desktop.
    const QProcessEnvironment& environment() const { return environment_; }
    /// Starts the input method, on a session bus of its own, for the programs started after this. English is typed
    /// through it as the test types it. False where the machine does not have it.
    bool start(InputMethod method);

    /// The title of the window that has the keyboard.
    QString focused_title() const;
    /// Whether the window with that title has the keyboard, and its program has taken that in: the next key reaches
    /// that window, through the input method too. Waits for the program's answer.
    bool keyboard_is_with(const QString& title);
    /// Waits until the program of the window that has the keyboard has taken in the keys pressed so far.
    void wait_for_keys_taken_in();
    /// What the window manager offers to do with that window, by the names of the actions.
    QStringList focused_window_actions() const;
    /// Presses keys by their X11 names, such as "alt+F4".
    void press(const QStringList& keys) const;
    void type(const QString& text);
    QImage screenshot() const;

private:
    enum class Keep { nothing, blanks };
    QString xdotool(const QStringList& arguments, Keep keep = Keep::nothing) const;
    void give_key_to(QChar character);
    QString title_of(const QString& window) const;
    bool ping(xcb_window_t window);
    xcb_atom_t atom(std::string_view name) const;

    QProcessEnvironment environment_;
    Child server_;
    Child window_manager_;
    Child session_bus_;
    Child input_method_;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_{nullptr, xcb_disconnect};
    QString added_keys_;  // the characters that have been given one
    uint32_t pings_ = 0;
};

}  // namespace perivane::test
