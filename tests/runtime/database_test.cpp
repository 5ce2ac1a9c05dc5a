// The transaction object and the SQL functions.

#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DatabaseTest : public ShopTest {
protected:
    DatabaseTest() { start(); }

    static SqlResult add_card(const QString& number) {
        return sqlca().execute("INSERT INTO card (kh) VALUES (?)", {number});
    }
};

TEST_F(DatabaseTest, TellsSuccessFromNoRowAndFailure) {
    EXPECT_EQ(add_card("1").code(), 0);
    EXPECT_EQ(sqlca().execute("UPDATE card SET je = 1 WHERE kh = '2'").code(), 100);
    EXPECT_EQ(sqlca().select_row("SELECT je FROM card WHERE kh = '2'").result.code(), 100);
    EXPECT_EQ(sqlca().select("SELECT 1; DELETE FROM card").result.code(), -1);
    EXPECT_THAT(rows("SELECT kh FROM card"), IsEmpty());
    EXPECT_TRUE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), ElementsAre("1"));
}

TEST_F(DatabaseTest, HalfASaveIsNotStoredEvenWhenNobodyLooksAtTheResults) {
    static_cast<void>(add_card("1"));
    static_cast<void>(add_card("1"));
    static_cast<void>(add_card("2"));
    sql("INSERT INTO card (kh) VALUES ('other')");  // the failed transaction holds no lock
    EXPECT_FALSE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), ElementsAre("other"));

    EXPECT_TRUE(sqlca().atomically([] { return add_card("1"); }));
}

TEST_F(DatabaseTest, ASaveThatThrowsOrCannotCommitIsRolledBack) {
    const auto throwing = []() -> SqlResult {
        static_cast<void>(add_card("1"));
        throw ScriptError("on the way");
    };
    EXPECT_THROW(static_cast<void>(sqlca().atomically(throwing)), ScriptError);
    break_commits();
    EXPECT_FALSE(sqlca().atomically([] { return add_card("2"); }));
    heal();
    EXPECT_TRUE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), IsEmpty());
}

TEST_F(DatabaseTest, ABegunTransactionKeepsWhatItReadsFromOtherWriters) {
    ASSERT_TRUE(sqlca().begin());
    EXPECT_FALSE(database().execute_and_commit("INSERT INTO card (kh) VALUES ('other')"));
    EXPECT_TRUE(sqlca().commit());
    EXPECT_TRUE(database().execute_and_commit("INSERT INTO card (kh) VALUES ('other')"));
}

TEST_F(DatabaseTest, OffersDateAndMoneyFunctions) {
    const std::pair<const char*, const char*> cases[] = {
        {"now()", "2024-03-05 10:00:00"},
        {"cdate('2024-3-5')", "2024-03-05 00:00:00"},
        {"cdate('2024-02-30')", "null"},
        {"CONVERT(DATE,'2024-3-5') || convert( date , '20240306')", "2024-03-05 00:00:002024-03-06 00:00:00"},
        {"/* it's */ 'a''CONVERT(DATE,' || CONVERT(DATE,'2024-3-5')", "a'CONVERT(DATE,2024-03-05 00:00:00"},
        {"dateadd('yyyy', 1, '2024-02-29 08:00:00')", "2025-02-28 08:00:00"},
        {"dateadd('d', 99999999999, now())", "null"},
        {"datediff('yyyy', '2023-12-31', '2024-01-01')", "1"},
        {"datediff('d', now(), '2024-03-01')", "-4"},
        {"iif(NULL, 'yes', 'no')", "no"},
        {"money_sum(je) FROM card", "0"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_THAT(rows(QString("SELECT ") + expression), ElementsAre(value)) << expression;

    const QString many_tenths = "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) ";
    EXPECT_THAT(rows(many_tenths + "SELECT money_sum(0.1) = 10000, sum(0.1) = 10000 FROM n"), ElementsAre("1|0"));
}

}  // namespace
}  // namespace perivane::test
