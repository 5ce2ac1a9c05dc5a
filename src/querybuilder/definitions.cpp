/*
 * Builds the definitions of the grids behind the condition list. `dw_term` uses `dw_fildlist_pop`
 * as the drop-down of its field cell and `dw_temppopdw` as that of its value cell. The first
 * shares the rows of `dw_fildlist`, and the second is refilled for the current condition.
 */
#include "querybuilder/definitions.h"

#include "contracts/names.h"
#include "runtime/data/layouts.h"

namespace perivane::querybuilder {
namespace {

constexpr std::uint32_t silver = 0xC0C0C0;

Layout in_arial(Layout layout) {
    for (LayoutObject& object : layout.objects) object.look.face = "Arial";
    return layout;
}

}  // namespace

QStringList operators() {
    // Both the choices of the relation cell and the words that `read_terms` lets into a statement.
    // A relation has to fit between a field and one literal, as in je  >=  100.
    return {"=", "<", ">", "<=", ">=", "<>"};
}

Definition dw_fildlist() {
    return {
        .columns = {{"colnum", type::number},
                    {"code", type::text(40)},
                    {"name", type::text(60)},
                    {"type", type::text(20)},
                    {"fildname", type::text(60)}},
        .layout = in_arial(list_layout({
            {.name = "colnum", .heading = "列号", .width = 200},
            {.name = "fildname", .heading = "字段名称", .width = 520},
            {.name = "name", .heading = "说明"},
            {.name = "code", .heading = "列名称"},
            {.name = "type", .heading = "字段类型"},
        })),
    };
}

Definition dw_fildlist_pop() {
    // Starts from the catalogue's own definition, so that the columns of the two stay alike for
    // the sharing; only the layout differs.
    Definition list = dw_fildlist();
    list.layout = list_layout({{.name = "fildname", .width = 520}, {.name = "name", .width = 480}});
    return list;
}

// `type` has no place in the layout, since `take_field` fills it in. The field cell shows `name`
// but stores `fildname`, and the value cell also takes text that its list does not offer.
Definition dw_term() {
    Definition terms{
        .columns = {{"fildname", type::text(60)},
                    {"opretor", type::text(10)},
                    {"value", type::text(40)},
                    {"type", type::text(20)}},
        .layout = in_arial(list_layout({
            {.name = "fildname",
             .heading = "字段名称",
             .width = 480,
             .tab = 10,
             .edit = edit::drop_down(names::dw_fildlist_pop, "name", "fildname")},
            {.name = "opretor", .heading = "关系符", .width = 230, .tab = 20, .edit = edit::choice(operators())},
            {.name = "value",
             .heading = "数值",
             .width = 690,
             .tab = 30,
             .edit = edit::drop_down(names::dw_temppopdw, "name", "bh", /*free_typing=*/true)},
        })),
    };
    terms.layout.heading_colour = silver;
    return terms;
}

Definition dw_temppopdw() {
    return {
        .columns = {{"bh", type::text(10)}, {"name", type::text(60)}},
        .layout = list_layout({{.name = "bh", .width = 370}, {.name = "name", .width = 600}}),
    };
}

}  // namespace perivane::querybuilder
