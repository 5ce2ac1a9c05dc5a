#pragma once

#include "bare_database.h"
#include "harness/shop_test.h"
#include "history.h"

namespace perivane::bench {

/// Throws unless what an action was to bring about is so. A time is worth nothing when the work was not done.
void require(bool holds, const QString& expected);

/// A temporary shop with full books, which is the current directory, and its operator.
/// The operator confirms every box as soon as it has been painted.
class Shop final : public test::ShopTest {
public:
    explicit Shop(ShopSize size);

    using ShopTest::open_sheet;
    using ShopTest::stop;
    using ShopTest::sys_password;

    int cards() const { return cards_; }
    /// The floors' own connection to this shop's database.
    BareDatabase& bare() { return *bare_; }
    /// Starts the program afresh and logs in, which leaves the lookup sheet open.
    void restart();
    /// The number of a discount card, each time from another part of the books.
    QString next_card();
    /// Throws unless the last box had this text.
    void require_box(const QString& text);

    /// Opens the card query and finds all cards. Returns their list.
    Grid& list_all_cards();

private:
    void TestBody() override {}

    int cards_;
    std::unique_ptr<BareDatabase> bare_;
    int last_card_ = 0;
    QString last_box_;
};

/// The main list of a search sheet.
Grid& list_of(Window& sheet);
/// Presses the find button of the search sheet in use.
void press_find();

}  // namespace perivane::bench
