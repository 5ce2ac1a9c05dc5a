#pragma once

#include <gmock/gmock.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "day/terminal.h"
#include "day/x_desktop.h"
#include "harness/failure_texts.h"

namespace perivane::test {

/// A test of the program as a shop gets it: installed, then moved to another folder, and seen only from outside.
///
/// For the program it is about noon, so its day does not end during the test. A test that fails leaves a picture of the
/// screen in build/day/.
class InstalledTest : public testing::Test {
protected:
    InstalledTest();
    void TearDown() override;

    /// The paths of a file in the installed tree, and of one in the operator's home, where the program saves.
    QString installed(const QString& name) const;
    QString at_home(const QString& name) const { return home_.filePath(name); }

    /// Runs `perivane-setup` for the shop folder.
    Terminal start_setup() const;
    /// Runs `perivane` in the shop folder.
    void start_program();
    /// Lets the program started after this type through that input method. False where the machine does not have it.
    bool use_input_method(InputMethod method);
    Child& program() { return program_; }
    /// The files that the program has loaded from a folder of that name, such as "lib/perivane" for its own libraries.
    QStringList loaded_libraries(const QString& folder = "lib/perivane") const;
    /// What another program would read in the shop's database.
    QStringList rows(const QString& select) const;
    QDate today() const { return today_; }

    /// Waits until the window with that title has the keyboard.
    void wait_for(const QString& title);
    /// What the desktop shows of a window without a title, such as the login window.
    static constexpr auto untitled = " ";
    /// What the window manager offers to do with the window that has the keyboard.
    QStringList focused_window_actions() const { return desktop_.focused_window_actions(); }
    void press(const QStringList& keys) { desktop_.press(keys); }
    /// Waits until the program has taken in the keys so far, for a key that needs what they open within the window.
    void wait_for_keys_taken_in() { desktop_.wait_for_keys_taken_in(); }
    void type(const QString& text) { desktop_.type(text); }
    /// Types each text and presses Enter after it. An empty one leaves its field as it is.
    void enter(const QStringList& texts);

private:
    QTemporaryDir home_;
    QDir shop_{at_home("shop")};
    QDate today_;
    XDesktop desktop_{home_.path()};
    Child program_;
};

}  // namespace perivane::test
