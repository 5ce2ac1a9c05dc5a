// The rows of a grid, without a window.

#include "harness/shop_test.h"
#include "runtime/data/layouts.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// A definition over the card table that the fixture gives its store. Arguments are named in the
// order in which retrieve takes them, not that of the query: retrieve({1000, 0}) sets most to 1000
// and least to 0. A card without an amount is kept whatever the range, which needs the test for
// null, as BETWEEN is not true for a null. The layout adds a row of totals that sums je.
Definition cards() {
    return {
        .select = "SELECT kh, xm, je, kplx FROM card WHERE je IS NULL OR je BETWEEN :least AND :most ORDER BY kh",
        .arguments = {"most", "least"},
        .table = "card",
        .keys = {"kh"},
        .columns = {{"kh", type::text(50)},
                    {"xm", type::text(10)},
                    {"je", type::integer},
                    {"kplx", type::text(10), "次卡"}},
        .layout = list_layout({{.name = "kh", .heading = "卡号"},
                               {.name = "xm", .heading = "姓名"},
                               {.name = "je", .heading = "金额"},
                               {.name = "kplx", .edit = edit::code_table({{"按次", "次卡"}})}},
                              {"合计", "kh", {"je"}}),
    };
}

class DataStoreTest : public ShopTest {
protected:
    // Cards 2 and 4 have the same amount and card 3 has neither name nor amount, for the tests of
    // ties and nulls. Each test starts with these four rows read and unchanged.
    DataStoreTest() {
        sql("INSERT INTO card (kh, xm, je) VALUES ('1', '张三', 100), ('2', '阿五', 9), ('3', NULL, NULL), ('4', "
            "'李四', 9)");
        start();
        store.set_definition(cards());
        store.set_transaction(sqlca());
        store.retrieve({1000, 0});
    }

    // The card numbers in the order of the rows, as one text such as "1234". Rows count from 1,
    // and those hidden by a filter do not appear.
    QString numbers() const {
        QString all;
        for (int row = 1; row <= store.row_count(); ++row) all += store.item(row, "kh").text();
        return all;
    }

    QStringList stored() { return rows("SELECT kh, xm, je FROM card ORDER BY kh"); }

    DataStore store;
};

TEST_F(DataStoreTest, RetrievesByItsArgumentsAndRemembersThem) {
    // most = 50 drops card 1 and its 100; cards 2 and 4 and the null of card 3 remain. The third
    // argument has no place and is ignored.
    EXPECT_EQ(store.retrieve({50, 0, "one too many"}), 3);
    store.delete_row(1);
    // Without arguments the last ones are used again; the deleted row comes back, and its deletion
    // is no longer pending.
    EXPECT_EQ(store.retrieve(), 3);
    EXPECT_FALSE(store.has_changes());

    EXPECT_EQ(store.retrieve_by("SELECT kh FROM nowhere"), -1);
    EXPECT_EQ(store.row_count(), 0);
    EXPECT_FALSE(store.retrieval());
}

TEST_F(DataStoreTest, SortsStablyByPinyinAndBySizeWithNullsFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"xm A", "3241"}, {"je D", "1243"}, {"xm D", "1423"}, {"je A", "3421"}, {"je D, kh A", "1243"}};
    // The rows are not read again between the cases, so each sort starts from the order of the one
    // before. After 1423, je A keeps 4 ahead of 2 among the equal amounts and gives 3421.
    for (const auto& [criteria, order] : cases) {
        SCOPED_TRACE(criteria);
        ASSERT_TRUE(store.set_sort(criteria));
        store.sort();
        EXPECT_EQ(numbers(), order) << criteria;
    }
    EXPECT_FALSE(store.set_sort("nothing A"));
}

TEST_F(DataStoreTest, AFilterHidesRowsFromTheTotalsButNotFromTheSave) {
    store.set_item(1, "xm", "改过");
    store.set_filter([](const Row& row) { return row["je"] == 9; });
    EXPECT_EQ(numbers(), "24");
    EXPECT_EQ(shown_row(store, 0), "18");
    ASSERT_TRUE(store.save());
    store.retrieve();
    EXPECT_EQ(numbers(), "24");
    store.set_filter({});
    EXPECT_EQ(store.find_row([](const Row& row) { return row["xm"] == "改过"; }), 1);
}

TEST_F(DataStoreTest, OnlyRealDifferencesCountAsChanges) {
    const int added = store.insert_row();
    store.set_item(1, "je", 5);
    store.set_item(1, "je", 100);
    store.delete_row(store.insert_row(1));
    EXPECT_FALSE(store.has_changes());
    ASSERT_TRUE(store.save());

    store.set_item(added, "kh", "5");  // still a new row after that save
    ASSERT_TRUE(store.save());
    EXPECT_THAT(rows("SELECT kplx FROM card WHERE kh = '5'"), ElementsAre("次卡"));
}

TEST_F(DataStoreTest, AStaleRowWritesOnlyWhatChangedAndMustStillExist) {
    sql("UPDATE card SET je = 40 WHERE kh = '1'");
    const QString odd = "'%~\n😀\"";
    store.set_item(1, "xm", odd);
    store.set_item(1, "kh", "9");
    // The row is found by the key as read, 1, while its new key 9 is written. The amount was not
    // touched here, so the 40 written meanwhile stays.
    ASSERT_TRUE(store.save());
    EXPECT_EQ(stored().last(), "9|" + odd + "|40");

    sql("DELETE FROM card WHERE kh = '9'");
    store.set_item(1, "xm", "gone");
    EXPECT_EQ(store.save().code(), SqlResult::no_row);
}

TEST_F(DataStoreTest, AGuardedColumnIsWrittenOnlyOverWhatWasRead) {
    Definition guarded = cards();
    guarded.guarded = QStringList{"je"};
    store.set_definition(guarded);
    store.retrieve({1000, 0});
    sql("UPDATE card SET je = je - 3 WHERE kh IN ('1', '3')");  // booked since the rows were read

    store.set_item(1, "xm", "改名");
    ASSERT_TRUE(store.save()) << "what is not guarded is written as before";
    store.set_item(1, "je", 105);
    EXPECT_EQ(store.save().code(), SqlResult::no_row);
    store.set_item(3, "je", 7);  // null as read, and null still
    // Back to the value as read, so je is no longer a change and the 97 in the table is left
    // alone.
    store.set_item(1, "je", 100);
    ASSERT_TRUE(store.save());
    EXPECT_THAT(stored(), ElementsAre("1|改名|97", "2|阿五|9", "3|null|7", "4|李四|9"));
}

TEST_F(DataStoreTest, AfterAnyFailureASecondSaveWritesAllRowsOnce) {
    const QStringList before = stored();
    store.delete_row(4);
    store.set_item(1, "je", 1);
    store.set_item(store.insert_row(), "kh", "5");
    const int duplicate = store.insert_row();
    store.set_item(duplicate, "kh", "2");
    EXPECT_FALSE(store.save());
    EXPECT_EQ(stored(), before);

    store.set_item(duplicate, "kh", "6");
    break_commits();
    EXPECT_FALSE(store.save());
    heal();
    // Here the store's own writing succeeds and the transaction around it fails afterwards, so the
    // store must still hold its changes as unsaved.
    EXPECT_FALSE(
        sqlca().atomically([&] { return store.update_database() ? SqlResult::failed("a later step") : SqlResult(); }));
    EXPECT_EQ(stored(), before);

    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.has_changes());
    EXPECT_THAT(stored(), ElementsAre("1|张三|1", "2|阿五|9", "3|null|null", "5|null|null", "6|null|null"));
}

TEST_F(DataStoreTest, ANewRowLearnsItsAutomaticNumber) {
    store.set_definition(
        {.table = "sfptsf", .keys = {"bh"}, .columns = {{"bh", type::integer}, {"je", type::decimal}}});
    store.set_item(store.insert_row(), "je", 1.1);
    ASSERT_TRUE(store.save());
    // The second save needs the number given by the database as its key; without it the row could
    // not be found again.
    store.set_item(1, "je", 2.2);
    ASSERT_TRUE(store.save());
    EXPECT_THAT(rows("SELECT bh, je FROM sfptsf"), ElementsAre("1|2.2"));
}

TEST_F(DataStoreTest, SharedRowsShowUnderEachStoresOwnLayout) {
    DataStore secondary;
    secondary.set_definition(cards());
    ASSERT_TRUE(store.share_data(secondary));
    secondary.apply("xm.visible=0 kplx.visible=0");
    store.set_item(1, "je", 7);
    EXPECT_EQ(shown_row(secondary, 1), "1|7");
    EXPECT_EQ(shown_row(store, 1), "1|张三|7|");

    DataStore other("d_pop_fwxm");
    EXPECT_FALSE(store.share_data(other));
}

TEST_F(DataStoreTest, DescribesItsProperties) {
    store.set_item(1, "kplx", "次卡");
    // "!" answers for an object or property that does not exist, "?" for one that has no value.
    // Names are found in any case, and #2 is the second column.
    const std::pair<const char*, const char*> cases[] = {
        {"DataWindow.Objects", "kh_t\tkh\txm_t\txm\tje_t\tje\tkplx\tt_1\tcompute_1"},
        {"datawindow.column.count", "4"},
        {"#2.dbname", "card.xm"},
        {"#2.coltype", "char(10)"},
        {"XM_T.Text", "姓名"},
        {"xm.text", "!"},
        {"xm.tag", "?"},
        {"xm.x", "400"},
        {"xm.visible", "1"},
        {"compute_1.band", "summary"},
        {"kplx.values", "按次\t次卡/"},
        {"Evaluate('LookupDisplay(kplx)',1)", "按次"},
        {"#9.name", "!"},
        {"", "!"},
    };
    for (const auto& [property, text] : cases) EXPECT_EQ(store.describe(property), text) << property;
}

TEST_F(DataStoreTest, ModifyAppliesAllOfATextOrNoneOfIt) {
    // In the quoted text ~' stands for a quote and ~~ for a tilde, so the second column becomes
    // the constant '~'.
    EXPECT_TRUE(store.modify("DataWindow.Table.Select='SELECT kh, ~'~~~', je, kplx FROM card' DataWindow.Zoom = 80"));
    store.retrieve();
    EXPECT_EQ(store.item(1, "xm"), "~");

    for (const QString wrong :
         {"xm.x=", "xm.x=wide", "xm.x=99999999999", "=", "xm_t.text='open", "nobody.x=1", "xm.dbname=a",
          "destroy nobody", "create bitmap(", "create bitmap(name=xm)", "create text(name=t)",
          "DataWindow.Table.Select='SELECT 1'", "DataWindow.Table.Select='DELETE FROM card'",
          "DataWindow.Table.Select='SELECT 1, 2, 3, 4; DELETE FROM card'"}) {
        SCOPED_TRACE(wrong.toStdString());
        // A valid command precedes the wrong one; a zoom of 50 afterwards would show that it had
        // been applied alone.
        EXPECT_FALSE(store.modify("DataWindow.Zoom=50 " + wrong));
        EXPECT_EQ(store.describe("DataWindow.Zoom"), "80");
    }
    // Four rows: the query accepted first is still in use, and none of the DELETE texts has run.
    EXPECT_EQ(store.retrieve(), 4);
}

TEST_F(DataStoreTest, CommandsThatTheProgramWritesFailLoudly) {
    store.apply("xm.x=12 xm.protect=1");
    EXPECT_EQ(store.describe_number("xm.x"), 12);

    EXPECT_THROW(store.apply("xm.x=24 kh.protec=1"), ScriptError);
    EXPECT_EQ(store.describe_number("xm.x"), 12);
    for (const QString missing : {"xm.wdth", "nobody.x", "xm_t.text"})
        EXPECT_THROW(store.describe_number(missing), ScriptError) << missing.toStdString();
}

}  // namespace
}  // namespace perivane::test
