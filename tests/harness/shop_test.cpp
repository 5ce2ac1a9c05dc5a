/*
 * Builds a fresh shop in a temporary folder for each test and runs the program inside it. The test
 * keeps a database connection apart from the program's, through which it prepares data, reads what
 * was stored and plants triggers that make writes or commits fail. Lookups of windows and failed
 * statements throw a ScriptError, so a test stops at the first missing piece.
 */
#include "harness/shop_test.h"

#include <QDir>

#include "contracts/libraries.h"
#include "contracts/shop_folder.h"
#include "runtime/core/clock.h"
#include "runtime/output/printers.h"
#include "setup/new_shop.h"

namespace perivane::test {
namespace {

void require(const SqlResult& result) {
    if (!result) throw ScriptError(result.error());
}

}  // namespace

DateTime test_moment() {
    return {{2024, 3, 5}, {10, 0}};
}

ShopTest::ShopTest() : former_directory_(QDir::currentPath()) {
    set_clock(test_moment());
    substitute_printers({pdf_printer()});
    setup::create_shop(folder_.path(), {.name = "青丝坊", .city = "杭州", .initial_password = sys_password});
    // The database path is passed without the folder, so the directory has to change before
    // connecting.
    QDir::setCurrent(folder_.path());
    require(database_.connect(shop_folder::database_file, shop_folder::database_password.read().value_or("")));
    sql("INSERT INTO dravenngzyy VALUES ('张师傅', '美发师'), ('小李', '美发助理')");
}

ShopTest::~ShopTest() {
    // The program ends while the folder and the connection still exist. Leaving the directory
    // comes before the members are destroyed, when QTemporaryDir removes it.
    stop();
    QDir::setCurrent(former_directory_);
    set_clock({});
}

void ShopTest::start() {
    application_ = create_object<Application>(application_name);
    application_->on_open();
    settle();
}

void ShopTest::log_in(const QString& account, const QString& password) {
    if (!application_) start();
    // The selected text is replaced by the typed account. After the first Enter the password goes
    // to whatever has the focus, so the program itself has to move on to that field.
    control<QLineEdit>(window("w_zc"), "sle_1").selectAll();
    control<QLineEdit>(window("w_zc"), "sle_1").setFocus();
    type_text(account + '\n' + password + '\n');
}

void ShopTest::stop() {
    if (application_) Desktop::instance().close_all();
    // Lets the closing of the windows finish before the application object is destroyed. The reset
    // also makes log_in() start the program again.
    settle();
    application_.reset();
}

void ShopTest::sql(const QString& statements) {
    require(database_.atomically([&] { return database_.execute_script(statements); }));
}

void ShopTest::break_writes(const QString& action, const QString& table) {
    // For INSERT on card the trigger is named broken_INSERT_card. The "broken" prefix is what
    // heal() searches for, and the names have to differ between action and table.
    sql(QString("CREATE TRIGGER broken_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'broken'); END")
            .arg(action, table));
}

// Every write leaves a row that breaks a deferred foreign key, which the database notices only when it commits.
void ShopTest::break_commits() {
    QString script = "CREATE TABLE IF NOT EXISTS orphan (parent REFERENCES xtcs (csbh) DEFERRABLE INITIALLY DEFERRED);";
    for (const QString& table :
         rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('orphan', 'sqlite_sequence')")) {
        // The triggers insert a parent of -1, which must not occur as a csbh in xtcs. The orphan
        // table gets no triggers itself, or its own inserts would set them off.
        for (const char* action : {"INSERT", "UPDATE", "DELETE"}) {
            script +=
                QString("CREATE TRIGGER broken_commit_%1_%2 AFTER %1 ON %2 BEGIN INSERT INTO orphan VALUES (-1); END;")
                    .arg(action, table);
        }
    }
    sql(script);
    require((application_ ? sqlca() : database_).select("PRAGMA foreign_keys = ON").result);
}

void ShopTest::heal() {
    QString script;
    // Finds the triggers of break_writes() and break_commits() alike. The orphan table stays,
    // which is why it is created with IF NOT EXISTS.
    for (const QString& trigger : rows("SELECT name FROM sqlite_master WHERE name LIKE 'broken%'"))
        script += "DROP TRIGGER " + trigger + ';';
    sql(script);
}

Window& ShopTest::open_sheet(const QString& item_name) {
    choose_menu(item_name);
    Window* sheet = main_frame()->active_sheet();
    if (!sheet) throw ScriptError(item_name + " opened no sheet");
    return *sheet;
}

QStringList stored_rows(Transaction& database, const QString& select) {
    const Selection selection = database.select(select);
    require(selection.result);
    QStringList lines;
    for (const Values& row : selection.rows) {
        QStringList texts;
        // A stored text "null" looks the same as a missing value.
        for (const Value& value : row) texts << (value.is_null() ? "null" : value.text());
        lines << texts.join('|');
    }
    return lines;
}

Window& window(const QString& class_name) {
    Window* open = find_window(class_name);
    if (!open) throw ScriptError(class_name + " is not open");
    return *open;
}

QString shown_row(const DataStore& grid, int row) {
    QStringList texts;
    for (const LayoutObject& object : grid.definition().layout.objects) {
        const bool is_field = object.kind == LayoutObject::column || object.kind == LayoutObject::compute;
        // Row 0 takes its fields from the summary band, and other rows from the detail band. The
        // texts come in the order of the layout's objects, which need not be their order on
        // screen.
        if (is_field && object.band == (row == 0 ? Band::summary : Band::detail) && grid.is_visible(row, object)) {
            texts << grid.display_text(row, object);
        }
    }
    return texts.join('|');
}

QStringList shown_rows(const DataStore& grid) {
    QStringList lines;
    // Starts at 1, so the totals line is left out.
    for (int row = 1; row <= grid.row_count(); ++row) lines << shown_row(grid, row);
    return lines;
}

QStringList toolbar_texts() {
    QStringList texts;
    for (const QToolButton* button : main_frame()->toolbar().buttons()) texts << button->text();
    return texts;
}

}  // namespace perivane::test
