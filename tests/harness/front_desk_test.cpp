/*
 * Puts each test into a filled shop with the operator logged in, and provides the check that a
 * failed save leaves the books as they were. That check breaks one thing at a time, lets the test
 * attempt its save, then undoes the damage and compares the stored rows.
 */
#include "harness/front_desk_test.h"

#include <QApplication>

#include "harness/full_disk.h"
#include "harness/sample_shop.h"

namespace perivane::test {

FrontDeskTest::FrontDeskTest() {
    sql(sample_shop);
    log_in();
}

QString FrontDeskTest::balance(const QString& kh) {
    // A card that does not exist gives an empty string.
    return rows("SELECT je, cs FROM card WHERE kh = '" + kh + "'").join(' ');
}

QStringList FrontDeskTest::books() {
    QStringList all;
    for (const QString table : {"card", "sfczjl", "sfsfgl", "sfptsf"}) all += rows("SELECT * FROM " + table);
    return all;
}

void FrontDeskTest::expect_nothing_stored_by_failures(const QStringList& writes,
                                                      const std::function<void(const QString&)>& attempt) {
    const QStringList before = books();
    std::optional<FullDisk> full_disk;
    const auto try_with = [&](const QString& failing) {
        SCOPED_TRACE(failing.toStdString());
        attempt(failing);
        // The file size limit has to go before anything below writes again, since heal() stores
        // its changes in the database file. The rollback likewise ends the lock taken through the
        // test's own connection.
        full_disk.reset();
        verify();
        database().rollback();
        heal();
        EXPECT_EQ(books(), before);
    };

    for (const QString& write : writes) {
        // "INSERT card" splits into the action "INSERT" and the table "card".
        break_writes(write.section(' ', 0, 0), write.section(' ', 1));
        try_with(write);
    }
    break_commits();
    try_with("COMMIT");
    ASSERT_TRUE(database().execute("UPDATE xtcs SET csz = csz"));  // another program holds the lock
    try_with(writes.first());
    full_disk.emplace(0);
    try_with(writes.first());
}

void FrontDeskTest::hammer(QAbstractButton& button) {
    // click() acts directly, without an event loop turn between presses, so whatever the program
    // posts waits for settle().
    for (int press = 0; press < 3; ++press) button.click();
    settle();
}

Grid& grid_of(const QString& window_name, const QString& name) {
    return control<Grid>(window(window_name), name);
}

CommandButton& button_of(const QString& window_name, const QString& name) {
    return control<CommandButton>(window(window_name), name);
}

void overtype(Grid& grid, const QString& column, const QString& text, int row) {
    click_cell(grid, row, column);
    // An open popup would take the keys that follow, so it is closed first.
    if (QApplication::activePopupWidget()) press(Qt::Key_Escape);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Home);
    type_text(text);
}

}  // namespace perivane::test
