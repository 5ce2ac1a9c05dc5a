// Working in long lists. What it takes to retrieve one is measured with the card query.

#include <QCollator>

#include "action.h"
#include "harness/search_sheets.h"
#include "meters.h"

namespace perivane::bench {
namespace {

using namespace test;

/// `key` is pressed in the first row of the list of all cards.
Sample scroll(Shop& shop, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Grid& list = shop.list_all_cards();
    // The click puts the cursor in row 1, so the key starts from the top; an empty rectangle below
    // then means that row 1 has scrolled away.
    click_cell(list, 1, "kh");
    const double time = milliseconds_of([&] { press(key, modifiers); });
    require(list.object_rect(1, "kh").isEmpty(), "the first row out of view");
    return {time};
}

// Only the second digit is timed; the "1" is typed before the clock starts. A shop of 500 cards
// must then show 500 rows, and one of 100,000 cards 10,000.
Sample filter(Shop& shop) {
    Window& sheet = Shop::open_sheet("m_madecard");
    type_text("1");
    const double time = milliseconds_of([] { press(Qt::Key_0); });
    require(list_of(sheet).row_count() == std::min(shop.cards(), 10'000), "the cards that begin with 10");
    control<Grid>(sheet, "dw_2").reset();  // or the sheet would offer to issue the card
    sheet.close_window();
    return {time};
}

/// Sorts the column's values as the list does, in a plain vector: texts by pinyin, dates as their stored texts, and
/// numbers by size.
double sort_in_memory(const DataStore& list, const QString& column) {
    const DataType type = list.definition().columns[ColumnRef(column).required_in(list.definition())].type;
    const bool by_pinyin = type.kind == DataType::text;
    std::vector<QString> texts;
    std::vector<double> numbers;
    for (int row = 1; row <= list.row_count(); ++row) {
        const Value value = list.item(row, column);
        if (type.is_number()) {
            // A null has no number to compare, so it stands for a value below any real balance and
            // sorts to the front.
            numbers.push_back(value.is_null() ? -1e300 : value.number());
        } else {
            texts.push_back(value.text());
        }
    }
    // The values have been copied out above, so the time covers only the sorting and, for pinyin,
    // the making of the keys.
    return milliseconds_of([&] {
        if (type.is_number()) {
            std::ranges::stable_sort(numbers);
            return;
        }
        if (!by_pinyin) {
            std::ranges::stable_sort(texts);
            return;
        }
        // Each text gets its collation key once, instead of being collated anew at every
        // comparison. The place tells which text a key came from; it is not compared, and equal
        // keys keep their order because the sort is stable.
        const QCollator pinyin(QLocale(QLocale::Chinese, QLocale::China));
        std::vector<std::pair<QCollatorSortKey, int>> keys;
        keys.reserve(texts.size());
        for (int place = 0; const QString& text : texts) keys.emplace_back(pinyin.sortKey(text), place++);
        std::ranges::stable_sort(keys,
                                 [](const auto& one, const auto& other) { return one.first.compare(other.first) < 0; });
    });
}

Sample sort(Shop& shop, const QString& column) {
    Grid& list = shop.list_all_cards();
    const double time = milliseconds_of([&] { click_cell(list, 0, column + "_t"); });
    require(list.definition().sort.startsWith(column), "the list sorted by " + column);
    // Reads its values from the list, so it has to run before the window is closed.
    const double bare = sort_in_memory(list, column);
    list.parent_window()->close_window();
    return {time, bare};
}

Sample bytes_a_row(Shop& /*shop*/) {
    Window& sheet = Shop::open_sheet("m_sfcx");
    enter(sheet, "em_1", "");
    press_find();
    // Counted before the reset empties the list. 5,000,000 bytes freed from 20,000 rows make 250 a
    // row, which is just the limit.
    const int rows = list_of(sheet).row_count();
    return {bytes_freed_by([&] { list_of(sheet).reset(); }) / rows};
}

}  // namespace

Actions list_actions() {
    // With the factor left at 0 the limit is a flat 16 ms, so these rounds return no bare time.
    const Target at_once{.allowance = frame_ms};
    const auto scrolling = [&](const QString& how, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return Action{"list: scroll " + how, at_once, [=](Shop& shop) { return scroll(shop, key, modifiers); }};
    };
    const auto sorting = [](const QString& what, const QString& column) {
        // If the plain sort takes 40 ms, the list may take 2 * 40 + 16 = 96 ms.
        return Action{"list: sort all cards by " + what, {.factor = 2, .allowance = frame_ms}, [column](Shop& shop) {
                          return sort(shop, column);
                      }};
    };
    return {
        scrolling("a page down", Qt::Key_PageDown),
        scrolling("to the last card", Qt::Key_End, Qt::ControlModifier),
        {"list: filter all cards by a keystroke", at_once, filter},
        sorting("number", "kh"),
        sorting("name", "xm"),
        sorting("birthday", "sr"),
        sorting("phone", "lxdh"),
        sorting("balance", "je"),
        {"list: memory of all takings", {.allowance = 250}, bytes_a_row, "bytes a row"},
    };
}

}  // namespace perivane::bench
