#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "contracts/globals.h"
#include "contracts/main_menu.h"
#include "harness/dialogs.h"
#include "harness/failure_texts.h"
#include "harness/input.h"
#include "runtime/core/date_time.h"
#include "runtime/windows/plain_controls.h"

namespace perivane::test {

/// Where the tests stop the clock: 2024-03-05 10:00.
DateTime test_moment();

/// The rows of a query, with "|" between their values and "null" for none. Throws when the query fails.
QStringList stored_rows(Transaction& database, const QString& select);

/// A test in a new shop of its own, which is the current directory. The clock stands at 2024-03-05 10:00.
///
/// The shop is as `perivane-setup` leaves it, with the hairdresser 张师傅 and the assistant 小李 added.
/// The only printer is the PDF destination. The program is not running until `start` or `log_in`.
class ShopTest : public testing::Test, public Dialogs {
protected:
    static constexpr auto sys_password = "Tr0ub4dor";

    ShopTest();
    ~ShopTest() override;

    /// Creates and opens the application object, which leaves the login window waiting.
    void start();
    /// Starts the program if it is not running, and logs in by keyboard.
    void log_in(const QString& account = "sys", const QString& password = sys_password);
    /// Ends the program at once, so that it can be started again.
    void stop();
    Application& application() { return *application_; }

    /// Runs statements and commits, on a connection of the test's own.
    void sql(const QString& statements);
    /// What another program would read.
    QStringList rows(const QString& select) { return stored_rows(database_, select); }
    /// Makes every `action` (INSERT, UPDATE or DELETE) on the table fail, until `heal`.
    void break_writes(const QString& action, const QString& table);
    /// Makes the program's commits fail, until `heal`.
    void break_commits();
    void heal();
    /// The test's own connection.
    Transaction& database() { return database_; }

    /// Chooses the menu item and returns the sheet that is then active.
    static Window& open_sheet(const QString& item_name);

private:
    QString former_directory_;
    QTemporaryDir folder_;
    Transaction database_;
    std::unique_ptr<Application> application_;
};

/// The open window of that class. Throws when it is not open.
Window& window(const QString& class_name);

/// A control of a window, at any depth. Throws when there is none of that name and class.
template <class Class>
Class& control(QWidget& window, const QString& name) {
    auto* found = dynamic_cast<Class*>(window.findChild<QWidget*>(name));
    if (!found) throw ScriptError("the window has no such control: " + name);
    return *found;
}

/// What a grid shows in a row: the texts of its visible fields, with "|" between them. Row 0 is the totals line.
QString shown_row(const DataStore& grid, int row);
QStringList shown_rows(const DataStore& grid);
/// From left to right.
QStringList toolbar_texts();

}  // namespace perivane::test
