/*
 * Describes the grids of the queries: where their rows come from, their columns, their layout on
 * screen and how they print. Two definitions borrow the SELECT text of `takings` and `work`, so
 * that the grid and its sheet share one query; the column lists here must follow the order of
 * those SELECTs. `d_cx_card` builds on `card_rows`, and `d_cx_jyfx` has no SELECT because its
 * sheet inserts the rows.
 */
#include "queries/definitions.h"

#include "contracts/codes.h"
#include "queries/report_queries.h"

#include "sheets/fields.h"
#include "sheets/page_margins.h"
#include "sheets/table_rows.h"

namespace perivane::queries {

Definition d_cx_card() {
    Definition list = card_rows({"kh", "xm", "sr", "lxdh", "sfzh", "je", "cs", "kplx", "jkrq", "jkr", "tcje", "sfytc"});
    // The fields with a tab position can be edited unless a sheet locks the grid, as the card
    // query does with `DataWindow.ReadOnly`.
    list.layout = list_layout(
        {
            {.name = "kh", .heading = "卡号", .width = 485},
            {.name = "xm", .heading = "姓名", .width = 352, .tab = 10, .edit = edit::limited(10)},
            plain_date_field("sr", "生日", 430, 20),
            {.name = "lxdh", .heading = "电话", .width = 498, .tab = 30, .edit = edit::limited(20)},
            {.name = "sfzh", .heading = "身份证号", .width = 754, .tab = 40, .edit = edit::limited(30)},
            {.name = "je", .heading = "金额", .width = 384, .tab = 50},
            {.name = "cs", .heading = "次数", .width = 315, .tab = 60},
            {.name = "kplx", .heading = "卡片类型", .width = 338, .tab = 70, .edit = edit::limited(10)},
            {.name = "jkrq", .heading = "发卡日期", .width = 494, .tab = 80},
            {.name = "jkr", .heading = "发卡人", .width = 347, .tab = 90},
            {.name = "tcje", .heading = "提成金额", .width = 384, .tab = 100},
            settlement_field(535, 110),
        },
        {.label = "金额合计：", .label_under = "sfzh", .sums = {"je"}});
    list.print = printed(PrintSettings::landscape, 10, 88);  // at full size the last column would need its own page
    return list;
}

// Both halves of the UNION in `takings` give date, amount and description in this order. A new
// column has to go into both of them and into the list here.
Definition d_cx_belkor() {
    return {
        .select = takings({}).select,  // of all time; the sheet retrieves the period
        .table = "belkor_temp",
        .columns = {{"sfrq", type::date_time}, {"je", type::decimal}, {"bz", type::text(100)}},
        .layout = list_layout(
            {
                plain_date_field("sfrq", "日期", 704, 0),
                {.name = "je", .heading = "金额", .width = 384},
                {.name = "bz", .heading = "说明", .width = 1815},
            },
            {.label = "合计", .label_under = "sfrq", .sums = {"je"}}),
        .print = printed(PrintSettings::portrait, 20),
    };
}

// `work` numbers its tables 1 to 3 as `part`, and `paid_at_once` is 0 for what is due at month
// end. Sorting by both gives (1, 0), (1, 1), (2, 0) and so on: a card charge settled at once comes
// after the card charges due at month end and before any row of `sfptsf`. Each row fills either
// `tcje` or `ytcje`, by its settlement, so the two totals never count the same commission twice.
// Reordering the tables in `records_of` would change the order on show.
Definition d_cx_gzyy() {
    return {
        .select = work({}, codes::hairdresser, {}).select,  // the sheet retrieves it with a name and a period
        .table = "gzyy_temp",
        .columns = {{"sfrq", type::date_time},
                    {"je", type::decimal},
                    {"tcje", type::decimal},
                    {"ytcje", type::decimal},
                    {"fwxm", type::text(20)},
                    {"bz", type::text(100)},
                    {"part", type::integer},  // not shown: with the next, what keeps the lines in order
                    {"paid_at_once", type::integer}},
        .sort = "part A, paid_at_once A",
        .lowest_sort_key = {1, 0},  // the card charges due at month end
        .layout = list_layout(
            {
                plain_date_field("sfrq", "日期", 567, 0),
                {.name = "fwxm", .heading = "服务项目", .width = 434},
                {.name = "je", .heading = "实收现金", .width = 384},
                {.name = "tcje", .heading = "应提成", .width = 384},
                {.name = "ytcje", .heading = "已提成", .width = 421},
                {.name = "bz", .heading = "说明", .width = 1440},
            },
            {.label = "合计", .label_under = "sfrq", .sums = {"je", "tcje", "ytcje"}}),
        .print = printed(PrintSettings::landscape, 40),
    };
}

// The column names are the ones that `add_figure` writes to, so they must change together. There
// is no sort, and no total either: the last line is itself the difference of two others, and a sum
// over all four would mean nothing.
Definition d_cx_jyfx() {
    return {
        .columns = {{"tjxm", type::text(100)}, {"je", type::decimal}, {"bz", type::text(100)}},
        .layout = list_layout({
            {.name = "tjxm", .heading = "科目", .width = 599},
            {.name = "je", .heading = "金额", .width = 480},  // room for the takings of all time
            {.name = "bz", .heading = "说明", .width = 2299},
        }),
        .print = printed(PrintSettings::landscape, 50),
    };
}

}  // namespace perivane::queries
