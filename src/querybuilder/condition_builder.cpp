/*
 * Lets the operator build search conditions row by row and rewrites the SELECT of the searched
 * grid with them. `init` has to come first: it sets `dwdest` and fills the hidden field catalogue
 * that the field drop-down shares. Choosing a field copies its type into the row and refills the
 * value list. `setwhere` then reads the rows as terms, with that type deciding the form of each
 * literal, and hands the new statement to the grid.
 */
#include "querybuilder/condition_builder.h"

#include "querybuilder/definitions.h"
#include "querybuilder/value_picker.h"
#include "querybuilder/where_clause.h"
#include "runtime/core/text.h"
#include "runtime/windows/message_box.h"

namespace perivane::querybuilder {
namespace {

constexpr int border = 2;

/// What the operator knows a column by: its tag, or else its heading, or else its name in the database.
QString label_of(const DataStore& grid, const QString& column) {
    // For a column `kh` it tries `kh.tag` and then `kh_t.text`. A blank, "?" or "!" counts as no
    // answer.
    for (const char* property : {".tag", "_t.text"}) {
        QString label = grid.describe(column + property);
        if (!QStringList{"", "?", "!"}.contains(trim_blanks(label))) return label;
    }
    return grid.describe(column + ".dbname");
}

int complain(const QString& text) {
    message_box("错误提示", text);
    return -1;
}

}  // namespace

u_query::u_query() {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    dw_fildlist.hide();

    dw_term.on_enter = [this] {
        // Enter in the value of the last condition starts the next one, so the list can be filled
        // without the mouse.
        if (dw_term.current_column() == "value" && dw_term.current_row() == dw_term.row_count()) {
            addrow();
        } else {
            dw_term.move_on();
        }
    };
    dw_term.on_itemchanged = [this](int row, const QString& column, const QString& /*data*/) {
        // `take_field` reads the field back from the row, so the typed text has to be stored there
        // first.
        dw_term.accept_text();
        if (column == "fildname") take_field(row);
        return ItemVerdict::accept;
    };
    // One value list serves all rows of the grid, so it has to follow the current condition.
    dw_term.on_rowfocuschanged = [this](int row) { offer_values(row); };
}

int u_query::init(Grid& dawin) {
    const Hourglass hourglass;
    dwdest = &dawin;
    dw_term.set_bounds({border, border, bounds().width - 2 * border, bounds().height - 2 * border});
    list_fields();
    dawin.set_column(1);

    DataStore* drop_down = dw_term.child("fildname");
    if (!drop_down || !dw_fildlist.share_data(*drop_down)) return -1;
    dw_term.insert_row();
    return 0;
}

int u_query::addrow() {
    dw_term.insert_row();
    if (dw_term.set_column("fildname")) dw_term.scroll_to_row(dw_term.current_row() + 1);
    return dw_term.current_row();
}

int u_query::delrow() {
    dw_term.delete_row(dw_term.current_row());
    return 0;
}

int u_query::setwhere(const QString& sqltext) {
    termtext.clear();
    // Takes in a value that is still being typed; the terms are read from the stored items and
    // would miss it.
    if (!dw_term.accept_text()) return -1;
    const std::optional<QStringList> terms = read_terms();
    if (!terms) return complain("输入的数值类型不对！");

    // The statement goes into a quoted property value, so its quotes get a tilde: kh = 'A1'
    // becomes kh = ~'A1~'. Tildes are doubled first, or the ones just added would be doubled too.
    // `replastr` gives null only for a null argument, and there is none here.
    termtext = *replastr(replastr(add_conditions(sqltext, *terms), "~", "~~"), "'", "~'");
    const PropertyChange change = dwdest->modify("DataWindow.Table.Select='" + termtext + "'");
    return change ? 0 : complain("输入的条件不对！\r\n" + change.error());
}

void u_query::list_fields() {
    dw_fildlist.reset();
    for (const Column& column : dwdest->definition().columns) {
        const int row = dw_fildlist.insert_row();
        dw_fildlist.set_item(row, "colnum", row);
        dw_fildlist.set_item(row, "code", column.name);
        dw_fildlist.set_item(row, "name", label_of(*dwdest, column.name));
        // `sql_literal` looks for "char" or "date" in this name and takes any other type for a
        // number.
        dw_fildlist.set_item(row, "type", column.type.name());
        // The database's name goes into the statement, while `code`, the grid's own name, finds
        // the value list.
        dw_fildlist.set_item(row, "fildname", dwdest->describe(column.name + ".dbname"));
    }
}

int u_query::find_field(const QString& fildname) const {
    return dw_fildlist.find_row([&](const Row& field) { return field["fildname"] == fildname; });
}

void u_query::take_field(int row) {
    const int field = find_field(dw_term.item(row, "fildname").text());
    if (field == 0) return;
    dw_term.set_item(row, "type", dw_fildlist.item(field, "type"));
    offer_values(row);
}

void u_query::offer_values(int row) {
    // The handler is in place from the constructor on, when `dwdest` is not yet set.
    if (row < 1 || !dwdest) return;
    const int field = find_field(dw_term.item(row, "fildname").text());
    fill_picker(*dw_term.child("value"), *dwdest, dw_fildlist.item(field, "code").text());
    dw_term.set_item(row, "value", dw_term.item(row, "value"));  // so that the cell shows it by the new field's list
}

std::optional<QStringList> u_query::read_terms() {
    QStringList terms;
    for (int row = 1; row <= dw_term.row_count(); ++row) {
        dw_term.scroll_to_row(row);  // makes it current, which rebuilds its picker
        const auto text = [&](const char* column) { return trim_blanks(dw_term.item(row, column).text()); };
        const std::optional<QString> literal = sql_literal(text("value"), text("type"));
        // A value that does not suit its type ends the whole reading, while an incomplete row is
        // merely left out.
        if (!literal) return std::nullopt;
        // Only what the two lists offer may become a word of the statement.
        if (!literal->isEmpty() && find_field(text("fildname")) > 0 && operators().contains(text("opretor")))
            terms << text("fildname") + "  " + text("opretor") + "  " + *literal;
    }
    // May be empty, and `add_conditions` then returns the statement unchanged.
    return terms;
}

}  // namespace perivane::querybuilder
