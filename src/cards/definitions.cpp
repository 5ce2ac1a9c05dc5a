#include "cards/definitions.h"

#include "contracts/names.h"
#include "runtime/data/data_store.h"
#include "sheets/birthdays.h"
#include "sheets/fields.h"
#include "sheets/table_rows.h"

namespace perivane::cards {
namespace {

using FormLines = std::vector<std::vector<Field>>;

// The three columns of fields on a card form.
constexpr int left_width = 560;
constexpr int middle_width = 440;
constexpr int right_width = 500;
constexpr int left_and_middle_width = 1409;  // with the label between them

/// What every form and list shows of a card.
const QStringList main_columns{"kh", "xm", "sr", "lxdh", "sfzh", "je", "cs", "kplx", "jkrq"};

RowTest is_of_type(const char* card_type) {
    return [card_type](const Row& card) { return card["kplx"].text() == card_type; };
}

/// The lines that say whose card it is.
FormLines holder_lines() {
    return {
        {{.name = "kh", .heading = "卡号", .width = left_width, .tab = 10},
         {.name = "kplx",
          .heading = "卡类型",
          .width = middle_width,
          .tab = 20,
          .edit = edit::choice({codes::count_card, codes::discount_card})}},
        {{.name = "xm", .heading = "姓名", .width = left_width, .tab = 30},
         masked_date_field("sr", "生日", middle_width, 40),
         {.name = "lxdh", .heading = "电话", .width = right_width, .tab = 50}},
        {{.name = "sfzh", .heading = "身份证号", .width = left_and_middle_width, .tab = 60}},
    };
}

Field money_field(int tab, RowTest visible_if = {}) {
    return {.name = "je", .heading = "存入金额", .width = left_width, .tab = tab, .visible_if = std::move(visible_if)};
}

Field uses_field(int tab, RowTest visible_if = {}) {
    return {
        .name = "cs", .heading = "可使用次数", .width = middle_width, .tab = tab, .visible_if = std::move(visible_if)};
}

Layout card_form(FormLines lines, const FormLines& lower_lines) {
    lines.insert(lines.end(), lower_lines.begin(), lower_lines.end());
    return form_layout(lines, {.label_width = 355, .ruled = true});
}

}  // namespace

Definition d_card_fk() {
    const Field issuer{.name = "jkr",
                       .heading = "发卡人",
                       .width = left_width,
                       .tab = 100,
                       .edit = edit::drop_down(names::d_pop_gzyy, "rrxm")};
    const Field commission{.name = "tcje", .heading = "提成金额", .width = middle_width, .tab = 110};

    Definition form = card_rows(main_columns + QStringList{"jkr", "tcje", "sfytc"});
    // On the form these are the opening deposit, on the card its balance. `issue_card` turns the one into the other.
    form.unwritten = QStringList{"je", "cs"};
    form.layout = card_form(holder_lines(),
                            {{money_field(70), uses_field(80), masked_date_field("jkrq", "发卡日期", right_width, 90)},
                             {issuer, commission, settlement_field(right_width, 120)}});
    return form;
}

Definition d_card_fk_find() {
    Definition form = of_one_card(card_rows(main_columns));
    // The balance moves only with a booking, which records why: here it can be read, not typed over.
    form.unwritten = QStringList{"je", "cs"};
    form.layout =
        card_form(holder_lines(),
                  {{money_field(0, is_of_type(codes::discount_card)), uses_field(0, is_of_type(codes::count_card))},
                   {masked_date_field("jkrq", "发卡日期", left_width, 90)}});
    return form;
}

Definition d_card_fk_cz() {
    FormLines holder = holder_lines();
    for (auto& line : holder) {
        for (Field& field : line) field.tab = 0;
    }

    Definition form = of_one_card(card_rows(main_columns));
    // These hold the top-up, not the card's: whatever saves the row, the card keeps its balance and its date.
    form.unwritten = QStringList{"je", "cs", "jkrq"};
    form.layout = card_form(holder, {{money_field(10), uses_field(20, is_of_type(codes::count_card))},
                                     {masked_date_field("jkrq", "充值日期", left_width, 30)}});
    return form;
}

Definition d_card_da() {
    Definition list = card_rows(main_columns);
    list.sort = "kh A";
    list.layout = list_layout({
        {.name = "kh", .heading = "卡号", .width = 360, .tab = 10},
        {.name = "kplx", .heading = "卡类型", .width = 270, .tab = 20},
        {.name = "xm", .heading = "姓名", .width = 260, .tab = 30},
        masked_date_field("sr", "生日", 380, 40),
        {.name = "lxdh", .heading = "电话", .width = 420, .tab = 50},
        {.name = "sfzh", .heading = "身份证号", .width = 640, .tab = 60},
        {.name = "je", .heading = "金额", .width = 240, .tab = 70},
        {.name = "cs", .heading = "次数", .width = 220, .tab = 80},
        masked_date_field("jkrq", "发卡日期", 380, 90),
    });
    return list;
}

Definition d_card_srts() {
    Definition list = card_rows(main_columns);
    list.select += " WHERE " + near_birthday_test();
    list.arguments = QStringList{"p_days"};
    // As on the lookup sheet, which any operator may hold too, the balance is there to be read.
    list.unwritten = QStringList{"je", "cs"};
    list.layout = list_layout({
        {.name = "kh", .heading = "卡号", .width = 560},
        {.name = "xm", .heading = "姓名", .width = 460, .tab = 10},
        plain_date_field("sr", "生日", 460, 20),
        {.name = "lxdh", .heading = "电话", .width = 560, .tab = 30},
        {.name = "sfzh", .heading = "身份证号", .width = 780, .tab = 40},
        {.name = "je", .heading = "金额", .width = 380},
        {.name = "cs", .heading = "次数", .width = 340},
        {.name = "kplx", .heading = "卡片类型", .width = 420, .tab = 70},
        {.name = "jkrq", .heading = "发卡日期", .width = 480, .tab = 80},
    });
    return list;
}

Definition d_card_czjl() {
    const Table deposits{"sfczjl",
                         "bh",
                         {
                             {"bh", type::integer},
                             {"czrq", type::date_time},
                             {"je", type::integer},
                             {"cs", type::integer},
                             {"bz", type::text(50)},
                         }};
    Definition rows = deposits.rows({"czrq", "je", "cs", "bz", "bh"});
    // A card's opening deposit keeps an amount left empty as empty, and a top-up as 0; both count as 0 and are shown
    // so. A cell that is not typed over is not written back, so the stored empty stays.
    rows.select = "SELECT czrq, IFNULL(je, 0) AS je, IFNULL(cs, 0) AS cs, bz, bh FROM sfczjl";
    Definition list = of_one_card(std::move(rows), "czrq DESC, bh DESC");
    list.layout = list_layout(
        {
            plain_date_field("czrq", "充值日期", 420, 10),
            {.name = "je", .heading = "金额", .width = 360, .tab = 20},
            {.name = "cs", .heading = "次数", .width = 300, .tab = 30},
            {.name = "bz", .heading = "备注", .width = 480, .tab = 40},
        },
        {.label = "合计", .label_under = "czrq", .sums = {"je", "cs"}});
    return list;
}

}  // namespace perivane::cards
