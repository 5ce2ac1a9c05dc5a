/*
 * Describes the tables of parameters, staff and service items as data: what to select, which
 * columns identify a row and how the list looks. The sheets use the full lists, while the pick
 * lists show one bare column of the same tables.
 */
#include "maintenance/definitions.h"

#include "contracts/codes.h"
#include "runtime/data/layouts.h"

namespace perivane::maintenance {
namespace {

// `condition` is joined on as it stands, so it must bring its own leading space; an empty one
// selects all staff.
Definition staff_names(const QString& condition) {
    return {
        .select = "SELECT rrxm FROM dravenngzyy" + condition + " ORDER BY rowid",
        .table = "dravenngzyy",
        .columns = {{"rrxm", type::text(50)}},
        .layout = list_layout({{.name = "rrxm", .width = 600}}),
    };
}

// The post must match the stored text exactly.
Definition staff_names_with_post(const char* post) {
    return staff_names(QString(" WHERE gzzl = '%1'").arg(post));
}

}  // namespace

Definition d_dravenn_cssz() {
    return {
        .select = "SELECT csbh, csz, cssm FROM xtcs",
        .table = "xtcs",
        .keys = {"csbh"},
        .unwritten = {"csbh", "cssm"},
        .columns = {{"csbh", type::integer}, {"csz", type::text(50)}, {"cssm", type::text(50)}},
        .layout = list_layout({
            {.name = "csz", .heading = "参数值", .width = 600, .tab = 10},
            {.name = "cssm", .heading = "参数说明", .width = 1510},
        }),
    };
}

Definition d_dravenn_gzyy() {
    return {
        .select = "SELECT rrxm, gzzl FROM dravenngzyy ORDER BY rowid",
        .table = "dravenngzyy",
        .keys = {"rrxm", "gzzl"},
        .columns = {{"rrxm", type::text(50)}, {"gzzl", type::text(50)}},
        .layout = list_layout({
            {.name = "rrxm", .heading = "员工姓名", .width = 480, .tab = 10},
            {.name = "gzzl",
             .heading = "岗位",
             .width = 400,
             .tab = 20,
             .edit = edit::choice({codes::hairdresser, codes::assistant})},
        }),
    };
}

Definition d_dravenn_fwxm() {
    return {
        .select = "SELECT fwxm FROM fwxm ORDER BY rowid",
        .table = "fwxm",
        .keys = {"fwxm"},
        .columns = {{"fwxm", type::text(50)}},
        .layout = list_layout({{.name = "fwxm", .heading = "服务项目", .width = 960, .tab = 10}}),
    };
}

Definition d_pop_gzyy() {
    return staff_names({});
}

Definition d_pop_mfs() {
    return staff_names_with_post(codes::hairdresser);
}

Definition d_pop_mfzl() {
    return staff_names_with_post(codes::assistant);
}

// Starts from a copy of the sheet's definition, so a change to its query or key reaches this list
// too; only the layout is replaced.
Definition d_pop_fwxm() {
    Definition list = d_dravenn_fwxm();
    list.layout = list_layout({{.name = "fwxm", .width = 600}});
    return list;
}

}  // namespace perivane::maintenance
