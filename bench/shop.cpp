/*
 * Builds the shop that the benchmarks run in and drives its windows as an operator would. The
 * constructor fills the database and installs a handler that notes the text of each message box
 * and closes it; `require_box` later checks that text.
 */
#include "shop.h"

#include <QFileInfo>

#include "contracts/shop_folder.h"

namespace perivane::bench {

void require(bool holds, const QString& expected) {
    if (!holds) throw ScriptError("expected " + expected);
}

Shop::Shop(ShopSize size) : cards_(size.cards) {
    // With room for all of the indexes, no page is encrypted twice.
    sql("PRAGMA cache_size = -600000;" + history_sql(size));
    // The program's own connection is closed before the bare one opens the same file.
    database().disconnect();
    bare_ = std::make_unique<BareDatabase>(QFileInfo(shop_folder::database_file).absoluteFilePath(),
                                           shop_folder::database_password.read().value_or(""));

    on_unexpected([this](QWidget& dialog) {
        test::settle();
        // A dialog of another kind is closed too, but leaves the noted text as it was.
        if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) last_box_ = box->text();
        dialog.close();
    });
}

void Shop::restart() {
    stop();
    log_in();
    test::window("w_card_op").appear();
    test::settle();
}

QString Shop::next_card() {
    constexpr int stride = 2 * 7919;
    // Wraps round the books: with 100000 cards the seventh step goes from 95028 to 10866. `cards_`
    // must not be 0.
    last_card_ = (last_card_ + stride) % cards_;
    return card_number(last_card_);
}

void Shop::require_box(const QString& text) {
    // The exchange clears the text, so one box cannot satisfy two checks.
    require(std::exchange(last_box_, {}) == text, "the box " + text);
}

Grid& Shop::list_all_cards() {
    Grid& list = list_of(open_sheet("m_cardinfo"));
    press_find();
    require(list.row_count() == cards_, "all cards");
    return list;
}

Grid& list_of(Window& sheet) {
    return test::control<Grid>(sheet, "dw_1");
}

void press_find() {
    test::press(Qt::Key_C, Qt::AltModifier);
}

}  // namespace perivane::bench
