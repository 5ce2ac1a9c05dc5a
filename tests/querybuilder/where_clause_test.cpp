// The texts that the query builder composes.

#include "querybuilder/where_clause.h"

#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using namespace querybuilder;

// Checks the functions that turn a base statement, field values and typed text into SQL, without a
// window or a database. The tables compare whole texts, blanks included, so a change in spacing
// fails them as surely as a change in meaning. Conditions must apply to all rows of the outer
// statement, a value must stay within one literal or be refused, and the helpers must keep to
// their way of counting positions.
TEST(WhereClause, ConditionsGoWhereTheyNarrowAllRows) {
    // An OR in the base gets parentheses, as AND binds tighter: in a=1 or a=2 and X, the X would
    // narrow only a=2. Keywords do not count inside a literal, a subquery or a comment, within a
    // longer name such as SOMEWHERE, or after a colon.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT a FROM t", "SELECT a FROM t WHERE X  and  Y "},
        {"SELECT a FROM t ORDER BY a", "SELECT a FROM t  WHERE X  and  Y  ORDER BY a"},
        {"select a from t where a>0 group by a order by a",
         "select a from t where a>0  and  X  and  Y  group by a order by a"},
        {"SELECT a FROM t WHERE a=1 or a=2", "SELECT a FROM t WHERE (a=1 or a=2) and  X  and  Y "},
        {"SELECT '名' FROM t WHERE a='甲' OR a='乙' ORDER BY a",
         "SELECT '名' FROM t WHERE (a='甲' OR a='乙')  and  X  and  Y  ORDER BY a"},
        {"SELECT a FROM t WHERE a=1 OR a=2 -- it's\nORDER BY a",
         "SELECT a FROM t WHERE (a=1 OR a=2) -- it's\n and  X  and  Y  ORDER BY a"},
        {"SELECT SOMEWHERE, GROUPS FROM ORDERS", "SELECT SOMEWHERE, GROUPS FROM ORDERS WHERE X  and  Y "},
        {"SELECT ' where ' FROM t", "SELECT ' where ' FROM t WHERE X  and  Y "},
        {"SELECT a FROM t WHERE color=' or order ' AND b=:order",
         "SELECT a FROM t WHERE color=' or order ' AND b=:order and  X  and  Y "},
        {"SELECT (SELECT b FROM u WHERE c ORDER BY b) FROM t",
         "SELECT (SELECT b FROM u WHERE c ORDER BY b) FROM t WHERE X  and  Y "},
    };
    for (const auto& [base, narrowed] : cases) {
        SCOPED_TRACE(base);
        EXPECT_EQ(add_conditions(base, {"X", "Y"}), narrowed);
        EXPECT_EQ(add_conditions(base, {}), base);
    }
}

TEST(WhereClause, AValueBecomesOneLiteral) {
    // One quote is taken off each end where there is one, the quotes left inside are doubled, and
    // the whole is quoted again. So ''a'b'' becomes 'a'b' and then '''a''b'''. The two ends need
    // not match, and a lone quote gives the empty text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"abc", "char(10)", "'abc'"},
        {"'abc'", "char(10)", "'abc'"},
        {"\"abc'", "char(10)", "'abc'"},
        {"''a'b''", "char(10)", "'''a''b'''"},
        {"'", "char(10)", "''"},
        {"2008-05-01", "datetime", "CONVERT(DATE,'2008-05-01')"},
        {"') OR ('1", "date", "CONVERT(DATE,') OR (''1')"},
        {"-12.5", "decimal(2)", "-12.5"},
    };
    for (const auto& [value, type, literal] : cases) EXPECT_EQ(sql_literal(value, type).value_or("refused"), literal);
    // A number is written without quotes, so its text has to be checked strictly: a sign, digits
    // and one point pass, but neither an exponent nor a line break at the end does.
    for (const char* value : {"12a", "1'2", "1.2.3", "-", ".", "--1", "1 OR 1", "1e5", "1\n"})
        EXPECT_FALSE(sql_literal(value, "long")) << value;
}

TEST(WhereClause, FindsTheEndAndReplacesTexts) {
    // Positions count from 1 and the result is the blank before the next clause: group starts at
    // 17, which gives 16. From 30, inside the last clause, no other follows and the result is 0.
    for (const auto& [start, end] : {std::pair{1, 16}, {16, 16}, {17, 27}, {30, 0}})
        EXPECT_EQ(findend(start, "select * from t group by a order by a"), end) << start;
    // The character 名 counts as two positions, which puts the blank before order at 12 and not at
    // 11.
    EXPECT_EQ(findend(1, "select '名' order by 1"), 12);

    // Case does not matter in the search, and the text put in is not searched again, or replacing
    // x by xx would never end.
    EXPECT_EQ(replastr("aXa", "x", "xx"), "axxa");
    EXPECT_EQ(replastr("aXa", "", "y"), "aXa");
    // A missing replacement makes the whole result missing, not the text unchanged.
    EXPECT_FALSE(replastr("aXa", "x", std::nullopt));
}

}  // namespace
}  // namespace perivane::test
