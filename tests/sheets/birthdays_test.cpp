// The one rule for near birthdays.

#include "sheets/birthdays.h"

#include "harness/shop_test.h"
#include "runtime/core/clock.h"

namespace perivane::test {
namespace {

using BirthdaysTest = ShopTest;

// An anniversary is near if it falls between today and today plus `days`, both included, across
// the turn of the year too. A negative number of days matches nothing.
TEST_F(BirthdaysTest, TheNextAnniversaryCountsFromTodayToTheLastDay) {
    const QString all = "01-02 02-28 02-29 03-01 03-05 03-08 12-30";
    for (const QString& day : all.split(' ')) {
        // The one argument fills both places: card 02-29 is born on 1988-02-29, a real date
        // because 1988 is a leap year.
        sql(QString("INSERT INTO card (kh, sr) VALUES ('%1', '1988-%1 00:00:00')").arg(day));
    }
    sql("INSERT INTO card (kh) VALUES ('none')");

    const struct {
        QDate today;
        int days;
        QString near;
    } cases[] = {
        {{2024, 3, 5}, 0, "03-05"},
        {{2024, 3, 5}, 2, "03-05"},
        {{2024, 3, 5}, 3, "03-05 03-08"},
        {{2024, 3, 5}, -1, ""},
        {{2023, 12, 30}, 1, "12-30"},
        {{2023, 12, 30}, 2, "12-30"},
        {{2023, 12, 30}, 3, "01-02 12-30"},
        {{2023, 2, 27}, 1, "02-28 02-29"},
        {{2023, 3, 1}, 0, "03-01"},
        {{2024, 2, 27}, 1, "02-28"},
        {{2024, 2, 29}, 0, "02-29"},
        {{2023, 3, 1}, 364, "01-02 02-28 03-01 03-05 03-08 12-30"},
        {{2024, 3, 6}, 363, "01-02 02-28 02-29 03-01 03-08 12-30"},
        {{2024, 3, 6}, 364, all},
        {{2024, 3, 6}, 32'767, all},
    };
    // In 2023 a birthday on 29 February counts as the 28th, so one day from 27 February reaches
    // it; in 2024 it does not. From 2024-03-06, 363 days end on 2025-03-04 and miss 03-05, while
    // 364 days reach it.
    for (const auto& [today, days, near] : cases) {
        set_clock(DateTime(today, {10, 0}));
        const Conditions conditions = Conditions().add(near_birthday_test(), {days});
        QStringList found;
        for (const Values& row :
             database().select("SELECT kh FROM card" + conditions.where() + " ORDER BY kh", conditions.values()).rows) {
            found << row[0].text();
        }
        EXPECT_EQ(found.join(' '), near) << format_date(today).toStdString() << " + " << days;
    }
}

}  // namespace
}  // namespace perivane::test
