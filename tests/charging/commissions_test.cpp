// The commissions that a new charge proposes.

#include "charging/commissions.h"

#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using charging::Customer;

// Writes a proposal as the hairdresser's share, a bar and the assistant's share. The tests depend
// on the difference between an empty side, where nothing is proposed, and 0.00, which is a
// proposal of zero.
QString text_of(const charging::Commissions& commissions) {
    return Value(commissions.hairdresser).text() + '|' + Value(commissions.assistant).text();
}

// The rows are built so that each wrong choice would show. The charge entered last has the older
// date, so order of entry decides and not the date. The rows with 77 come later still but have
// zero or negative uses and amounts, and must be passed over.
class Commissions : public ShopTest {
protected:
    Commissions() {
        sql(R"(
            INSERT INTO sfsfgl (sfrq, fwxm, cs, je, mfstc, mfzltc) VALUES
                ('2024-03-05 00:00:00', '剪发', 1, NULL, 99, 99), ('2024-03-05 00:00:00', '剪发', NULL, 99, 99, 99),
                ('2020-01-01 00:00:00', '剪发', 2, NULL, 15, 5),  ('2020-01-01 00:00:00', '剪发', NULL, 50, 10, 5),
                (NULL, '剪发', 0, 0, 77, 77),    (NULL, '剪发', -1, -50, 77, 77),
                (NULL, '洗发', 1, NULL, 3, NULL), (NULL, '洗发', NULL, 20, 2.01, NULL);
            INSERT INTO sfptsf (fwxm, je, mfstc, mfzltc) VALUES ('剪发', 30, 10, 20), ('烫发', 100, 10, 10);
        )");
    }
};

TEST_F(Commissions, UsesCopyTheLikeChargeThatWasEnteredLast) {
    // The commission is copied, not scaled: 15 and 5 come from a charge of two uses. A commission
    // missing there stays empty, while a service without any like charge gives zeros.
    for (const auto& [service, expected] :
         {std::pair{"剪发", "15.00|5.00"}, {"洗发", "3.00|"}, {"烫发", "0.00|0.00"}, {"' OR ''='", "0.00|0.00"}}) {
        EXPECT_EQ(text_of(charging::commissions_for_uses(database(), service)), expected) << service;
    }
}

TEST_F(Commissions, MoneyScalesTheLikeChargeThatWasEnteredLast) {
    const struct {
        Customer customer;
        const char* service;
        int amount;
        const char* expected;
    } cases[] = {
        {Customer::card_holder, "剪发", 80, "16.00|8.00"},  {Customer::card_holder, "剪发", 0, "|"},
        {Customer::card_holder, "洗发", 10, "1.01|0.00"},  // 1.005, which a binary fraction would round down
        {Customer::card_holder, "洗发", -10, "-1.01|0.00"}, {Customer::card_holder, "烫发", 80, "|"},
        {Customer::walk_in, "剪发", 10, "3.33|6.67"},       {Customer::walk_in, "洗发", 10, "|"},
    };
    for (const auto& [customer, service, amount, expected] : cases) {
        EXPECT_EQ(text_of(charging::commissions_for_money(database(), customer, service, Decimal(amount))), expected)
            << service << ' ' << amount;
    }
}

TEST_F(Commissions, AFailedReadProposesNothing) {
    // With the tables renamed every read fails. For uses this must differ from finding no like
    // charge, which would give zeros.
    sql("ALTER TABLE sfsfgl RENAME TO sfsfgl_elsewhere; ALTER TABLE sfptsf RENAME TO sfptsf_elsewhere");
    EXPECT_EQ(text_of(charging::commissions_for_uses(database(), "剪发")), "|");
    for (const Customer customer : {Customer::card_holder, Customer::walk_in})
        EXPECT_EQ(text_of(charging::commissions_for_money(database(), customer, "剪发", Decimal(80))), "|");
}

}  // namespace
}  // namespace perivane::test
