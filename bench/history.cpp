/*
 * Writes the SQL that fills a shop's books, and works out how large a shop of a given age is; it
 * runs nothing itself. `history_sql` strings together one `insert` for each table, whose values
 * are SQL expressions from `dice` and `one_of` that SQLite evaluates for each row `i`. The same
 * row and salt always give the same value, so only the dates move, with `today()`.
 */
#include "history.h"

#include <QStringList>
#include <algorithm>

#include "contracts/codes.h"
#include "runtime/core/clock.h"

namespace perivane::bench {
namespace {

constexpr int first_card_number = 100'000;

constexpr auto staff_and_services = R"(
    INSERT INTO dravenngzyy VALUES ('王师傅', '美发师'), ('刘师傅', '美发师'), ('陈师傅', '美发师'), ('杨师傅', '美发师'),
        ('小赵', '美发助理'), ('小周', '美发助理'), ('小吴', '美发助理');
    INSERT INTO fwxm VALUES ('洗发'), ('烫发'), ('染发'), ('护发');
)";

/// SQL for a number below `count` that looks random from one row `i` to the next. Another `salt` gives another series.
QString dice(int salt, int count) {
    // Squares the shifted row number, then multiplies and reduces it again; the first remainder
    // stays below 2^31, so the product fits SQLite's 64-bit integers. With salt 1 and count 30,
    // row 0 gives 100003 squared, then 1410665421, then 1819058015, and finally 5.
    return QString("(((i + %1) * (i + %1) % 2147483647 * 48271 % 2147483647) % %2)").arg(salt * 100'003).arg(count);
}

QString one_of(int salt, const QString& characters) {
    // SQL counts characters from 1. A character that is repeated in the string is drawn more
    // often: 剪 in "剪剪剪洗烫染护" about three times in seven.
    return QString("substr('%1', 1 + %2, 1)").arg(characters, dice(salt, static_cast<int>(characters.size())));
}

QString holder_name() {
    const QString given =
        "伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉萍红玲芬燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹香月莺媛";
    return QStringList{one_of(1, "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹"), one_of(2, given),
                       one_of(3, given)}
        .join(" || ");
}

/// Inserts `count` rows. `values` may use `i`, the row's place from 0, and `day`, its date.
QString insert(const QString& into, int count, int days, const QStringList& values) {
    // LIMIT is what ends the recursion. The integer division spreads the rows evenly and in order
    // of date: of 1,500 rows over 37 days, row 0 falls 36 days ago, row 41 is the first of the
    // next day, and row 1499 falls today.
    return QString(
               "WITH RECURSIVE places (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM places LIMIT %1), "
               "dated AS (SELECT i, datetime('%3', (i * %2 / %1 + 1 - %2) || ' days') AS day FROM places) ")
               .arg(count)
               .arg(days)
               .arg(format_date(today())) +
           "INSERT INTO " + into + " SELECT " + values.join(", ") + " FROM dated;";
}

}  // namespace

QString history_sql(ShopSize size) {
    const auto number = [](const QString& place) { return QString::number(first_card_number) + " + " + place; };
    const auto either = [](const QString& test, const char* then, const char* otherwise) {
        return "iif(" + test + ", '" + then + "', '" + otherwise + "')";
    };
    // Below `size.cards`, so that each deposit and charge belongs to a card that is inserted.
    const QString any_card = number(dice(4, size.cards));
    const QString hairdresser = one_of(5, "张王刘陈杨") + " || '师傅'";
    const QString settlement = either(dice(6, 3), codes::settled_at_month_end, codes::settled_at_once);
    // From 20 to 419. The expression is repeated for the shares below, and as it gives the same
    // number within a row, they match the price.
    const QString price = "(20 + " + dice(7, 400) + ")";
    const QString charge_columns = "sfrq, fwxm, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc";
    // In the order of `charge_columns`; the two must change together. Dividing by 5.0 keeps the
    // fraction, so a price of 33 gives 6.6.
    const QStringList charge{
        "day",       one_of(8, "剪剪剪洗烫染护") + " || '发'", price,     price + " / 5.0", price + " / 20.0",
        hairdresser, "'小' || " + one_of(9, "李赵周吴"),       settlement};

    // The card's values have no column list and must follow the order of the table's columns. `i %
    // 2` makes odd places count cards and leaves the even ones a count of 0.
    return staff_and_services +
           insert("card", size.cards, size.days,
                  {number("i"), holder_name(), "datetime('1950-01-01', " + dice(10, 20'000) + " || ' days')",
                   "13000000000 + " + dice(11, 1'000'000'000), "330106195000000000 + " + dice(12, 1'000'000'000),
                   dice(13, 3000), "i % 2 * " + dice(14, 20), either("i % 2", codes::count_card, codes::discount_card),
                   "day", hairdresser, dice(15, 100), settlement}) +
           insert("sfczjl (kh, czrq, je, cs, bz)", size.deposits, size.days,
                  {any_card, "day", "100 + 100 * " + dice(16, 20), "0",
                   either("i % 3", codes::top_up, codes::opening_deposit)}) +
           insert("sfsfgl (kh, " + charge_columns + ')', size.charges, size.days, QStringList{any_card} + charge) +
           insert("sfptsf (" + charge_columns + ')', size.walk_ins, size.days, charge);
}

ShopSize shop_of_years(int years) {
    // One leap day for every four full years: 10 years are 3,652 days.
    const int days = years * 365 + years / 4;
    return {.cards = 500 * years, .days = days, .deposits = 10 * days, .charges = 49 * days, .walk_ins = 41 * days};
}

ShopSize young_shop_like(ShopSize shop) {
    // Its days are those of the small shop, which hold the month that the queries ask for.
    const int days = small_shop.days;
    // Scales by age, multiplying in 64 bits before dividing: 36,520 deposits in 3,652 days become
    // 370 in 37. At least 1 is left of each kind, so `dice` never divides by 0 cards.
    const auto as_busy = [&](int count) { return std::max(static_cast<int>(qint64{count} * days / shop.days), 1); };
    return {as_busy(shop.cards), days, as_busy(shop.deposits), as_busy(shop.charges), as_busy(shop.walk_ins)};
}

QString card_number(int place) {
    return QString::number(first_card_number + place);
}

}  // namespace perivane::bench
