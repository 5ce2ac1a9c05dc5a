/*
 * Builds the column sets and layouts of the charge forms and lists. One column list serves both
 * charge tables; a definition picks its columns from it by name and then gets a layout, either a
 * form with one field per line or a list with totals. The layouts refer to columns by the same
 * names, so a field needs its column among the picked ones.
 */
#include "charging/definitions.h"

#include "contracts/names.h"
#include "sheets/fields.h"
#include "sheets/table_rows.h"

namespace perivane::charging {
namespace {

constexpr int form_field_width = 700;

/// The two tables of charges differ in how long a service item may be, and only one knows cards and uses.
Table charge_table(const QString& name, int service_length) {
    // kh and cs are declared for both tables, although walk-in charges have neither, so a
    // definition on sfptsf has to leave them out of its names, as walk_in_rows does.
    return {name,
            "bh",
            {
                {"bh", type::integer},
                {"kh", type::text(50)},
                {"sfrq", type::date_time},
                {"fwxm", type::text(service_length)},
                {"cs", type::integer},
                {"je", type::decimal},
                {"mfstc", type::decimal},
                {"mfzltc", type::decimal},
                {"mfsmz", type::text(10)},
                {"mfzlmz", type::text(10)},
                {"sfytc", type::text(20)},
            }};
}

// Service texts are limited to 10 here but to 20 in walk_in_rows, so a name of 15 characters fits
// a walk-in charge and not a card charge.
Definition card_charge_rows(const QStringList& names) {
    return charge_table("sfsfgl", 10).rows(names);
}

/// One field under the other: `upper_fields`, then those that both forms end with. All but the card number take input.
Layout charge_form(std::vector<Field> upper_fields, const QString& caption = {}) {
    std::vector<Field> fields = std::move(upper_fields);
    // Each name stands before its commission because ChargeWindow proposes a commission when the
    // focus enters that field, and only if the name is given by then. The zeros for width and tab
    // are overwritten in the loop below.
    fields.insert(fields.end(),
                  {
                      {.name = "mfsmz", .heading = "美发师名字", .edit = edit::drop_down(names::d_pop_mfs, "rrxm")},
                      {.name = "mfstc", .heading = "美发师提成"},
                      {.name = "mfzlmz", .heading = "美发助理名字", .edit = edit::drop_down(names::d_pop_mfzl, "rrxm")},
                      {.name = "mfzltc", .heading = "美发助理提成"},
                      settlement_field(0, 0),
                      masked_date_field("sfrq", "收费日期", 0, 0),
                  });

    std::vector<std::vector<Field>> lines;
    // The tab order follows the field order in steps of 10. On the card form kh gets no step, so
    // fwxm has 10, je 20, cs 30 and mfsmz 40; on the walk-in form mfsmz already has 30.
    for (int tab = 0; Field & field : fields) {
        if (field.name != "kh") field.tab = tab += 10;
        field.width = form_field_width;
        field.align = Align::left;
        // This copies the field, so its tab, width and alignment must be set before.
        lines.push_back({field});
    }
    return form_layout(lines,
                       {.line_height = 144, .caption = caption, .caption_look = {.face = "仿宋_GB2312", .points = 16}});
}

// The text chosen here is also what the commission lookup matches against earlier charges.
Field service_field() {
    return {.name = "fwxm", .heading = "服务项目", .edit = edit::drop_down(names::d_pop_fwxm, "fwxm")};
}

Field amount_field() {
    return {.name = "je", .heading = "收费金额"};
}

}  // namespace

// The walk-in form and the maintenance list both start from these columns, so a change here
// reaches both.
Definition walk_in_rows() {
    return charge_table("sfptsf", 20).rows({"bh", "sfrq", "fwxm", "je", "mfstc", "mfzltc", "mfsmz", "mfzlmz", "sfytc"});
}

Definition d_belkor_vipsf() {
    // charge_card reads kh, je and cs from this form, so these three must stay among the columns.
    // bh is fetched too but has no field.
    Definition form =
        card_charge_rows({"bh", "kh", "sfrq", "fwxm", "cs", "je", "mfstc", "mfzltc", "mfsmz", "mfzlmz", "sfytc"});
    form.layout = charge_form(
        {{.name = "kh", .heading = "卡号"}, service_field(), amount_field(), {.name = "cs", .heading = "收费次数"}});
    return form;
}

Definition d_belkor_ptsf() {
    Definition form = walk_in_rows();
    form.layout = charge_form({service_field(), amount_field()}, "普通收费");
    return form;
}

Definition d_belkor_belkor_lb() {
    // New charges start with today's date in sfrq, so several often share one. bh breaks the tie:
    // of two charges on one day, number 12 comes before number 11.
    Definition list = of_one_card(
        card_charge_rows({"kh", "sfrq", "fwxm", "je", "cs", "mfstc", "mfzltc", "mfsmz", "mfzlmz", "bh", "sfytc"}),
        "sfrq DESC, bh DESC");
    list.unwritten = QStringList{"bh"};
    list.layout = list_layout(
        {
            plain_date_field("sfrq", "收费日期", 380, 10),
            {.name = "fwxm", .heading = "服务项目", .width = 360, .tab = 20},
            {.name = "je", .heading = "收费金额", .width = 350, .tab = 30},
            {.name = "cs", .heading = "收费次数", .width = 350, .tab = 40},
            {.name = "mfsmz", .heading = "美发师", .width = 300, .tab = 50},
            {.name = "mfstc", .heading = "美发师提成", .width = 400, .tab = 60},
            {.name = "mfzlmz", .heading = "助理", .width = 280, .tab = 70},
            {.name = "mfzltc", .heading = "助理提成", .width = 350, .tab = 80},
            settlement_field(470, 90),
        },
        {.label = "合计", .label_under = "sfrq", .sums = {"je", "cs", "mfstc", "mfzltc"}});
    return list;
}

}  // namespace perivane::charging
