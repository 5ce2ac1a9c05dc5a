#pragma once

#include <QString>

namespace perivane::bench {

/// How much a shop has on its books.
struct ShopSize {
    int cards;
    int days;  ///< up to today
    int deposits;
    int charges;  ///< paid from cards
    int walk_ins;
};

/// Each card stands for 3 deposits, 12 charges and 8 walk-in customers. Both are equally busy, so a month has as many
/// rows in the one as in the other.
inline constexpr ShopSize large_shop{50'000, 3650, 150'000, 600'000, 400'000};
inline constexpr ShopSize small_shop{500, 37, 1'500, 6'000, 4'000};

/// A shop of that many years, which has issued 500 cards and taken about 100 charges and deposits a day: 10 deposits,
/// 49 charges from cards and 41 walk-in customers.
ShopSize shop_of_years(int years);
/// As busy as `shop`, and as old as the small shop.
ShopSize young_shop_like(ShopSize shop);

/// The statements that fill a new shop's books, the same every time. A card's records lie scattered over all the days,
/// and its balance is not their sum.
QString history_sql(ShopSize size);

/// Of the card with that place in the order of issue, from 0. Those with an even place are discount cards.
QString card_number(int place);

}  // namespace perivane::bench
