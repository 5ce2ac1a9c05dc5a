#include "system/auditor.h"

#include <gtest/gtest.h>

namespace perivane::test {
namespace {

constexpr auto figures = R"(
    SELECT (SELECT sum(seq) FROM sqlite_sequence WHERE name IN ('sfczjl', 'sfsfgl', 'sfptsf')), total(je), total(cs)
    FROM (SELECT je, cs FROM card UNION ALL SELECT -je, -cs FROM sfczjl UNION ALL SELECT je, cs FROM sfsfgl))";

/// A card holds whole yuan, so a charge with a fraction is rounded.
constexpr double rounding = 0.501;

/// The title that each box of a booking comes with.
constexpr std::pair<const char*, const char*> titles[] = {
    {"充值成功", "提示"}, {"收费成功", "提示"}, {"发卡成功", "提示"},
    {"充值失败", "提示"}, {"收费失败", "提示"}, {"发卡失败", "警告"},
};

}  // namespace

void Auditor::look(const QMessageBox* shown) {
    const QString box = shown ? shown->text() : QString();
    for (const auto& [text, title] : titles) {
        if (box.startsWith(text)) {
            EXPECT_EQ(shown->windowTitle(), title) << box.toStdString();
        }
    }

    const Figures now = read();
    const Figures before = std::exchange(last_, now);

    const bool confirms_booking = box == "充值成功" || box == "收费成功";
    const bool confirms_card = box.startsWith("发卡成功");  // a new one, or a correction of it
    // Told in place of the success of any save, after the disk has failed once it was stored.
    const bool stored_in_doubt = box.startsWith("本次操作已经存储");
    EXPECT_GE(now.bookings - before.bookings, confirms_booking ? 1 : 0) << "confirmed, but not stored";
    EXPECT_LE(now.bookings - before.bookings, confirms_booking || confirms_card || stored_in_doubt ? 1 : 0)
        << "stored, but not confirmed";

    // Balances and records can also be corrected by hand, each on its own. Saving that on closing brings no box.
    const bool may_be_corrected =
        box == "成功保存" || stored_in_doubt || (asked_to_save_ && !confirms_booking && !confirms_card);
    asked_to_save_ = box.contains("是否存储");
    if (may_be_corrected) return;
    EXPECT_NEAR(now.money_gap, before.money_gap, box == "收费成功" ? rounding : 0.001);
    EXPECT_EQ(now.uses_gap, before.uses_gap);
}

Auditor::Figures Auditor::read() {
    EXPECT_TRUE(database_.select("BEGIN EXCLUSIVE").result) << "the program holds a lock while it waits";
    const SelectedRow row = database_.select_row(figures);
    database_.rollback();
    return {row[0].integer(), row[1].number(), row[2].number()};
}

}  // namespace perivane::test
