#pragma once

#include <QString>

namespace perivane::bench {

/// How much a shop has on its books. Each card stands for 3 deposits, 12 charges and 8 walk-in customers.
struct ShopSize {
    int cards;
    int days;  ///< up to today
};

/// Both are equally busy, so a month has as many rows in the one as in the other.
inline constexpr ShopSize large_shop{50'000, 3650};
inline constexpr ShopSize small_shop{500, 37};

/// The statements that fill a new shop's books, the same every time. A card's records lie scattered over all the days,
/// and its balance is not their sum.
QString history_sql(ShopSize size);

/// Of the card with that place in the order of issue, from 0. Those with an even place are discount cards.
QString card_number(int place);

}  // namespace perivane::bench
