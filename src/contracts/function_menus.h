#pragma once

#include "contracts/names.h"

#include <vector>

namespace perivane {

/// An item of a function menu. Its name is also its key in `user_menu`, so it can never change.
struct FunctionItem {
    const char* name;
    const char* text;
    const char* sheet;  ///< what it opens
    const char* picture = "";
    const char* microhelp = "";
    const char* toolbar_text = "";
    bool on_toolbar = false;
    int toolbar_space = 0;
    int window_list = 1;                ///< the menu that gets the list of sheets
    bool fills_frame = false;           ///< otherwise the sheet keeps its design size
    const char* lookup_mode = nullptr;  ///< for the card lookup sheet
};

/// A drop-down of the main menu, with the items that open the shop's sheets.
struct FunctionMenu {
    const char* name;
    const char* text;
    std::vector<FunctionItem> items;
};

/// The five menus that lead to the shop's work. The main menu, the tree of rights and a new shop's first rights are
/// all made from this one table.
inline std::vector<FunctionMenu> function_menus() {
    // clang-format off
    return {
        {"m_vipcardm", "VIP卡管理", {
            {.name = "m_madecard", .text = "发卡", .sheet = names::w_card_fk, .picture = "Custom023!",
             .microhelp = "发卡", .toolbar_text = "发卡", .on_toolbar = true},
            {.name = "m_addmony", .text = "充值", .sheet = names::w_card_op, .picture = "Custom048!",
             .microhelp = "充值", .toolbar_text = "充值", .on_toolbar = true, .lookup_mode = "cz"},
            {.name = "m_cardinfom", .text = "卡片信息维护", .sheet = names::w_card_wh, .picture = "ArrangeIcons!",
             .window_list = 4},
        }},
        {"m_belkor", "收费", {
            {.name = "m_vipcardmony", .text = "VIP卡客户收费", .sheet = names::w_card_op, .picture = "Custom072!",
             .microhelp = "VIP卡客户收费", .toolbar_text = "VIP收费", .on_toolbar = true, .toolbar_space = 1,
             .lookup_mode = "belkor"},
            {.name = "m_ptkhsf", .text = "普通客户收费", .sheet = names::w_belkor_ptsf, .picture = "Custom082!",
             .microhelp = "普通客户收费", .toolbar_text = "普通收费", .on_toolbar = true},
            {.name = "m_sfxxwh", .text = "收费信息维护", .sheet = names::w_ptsf_wh, .picture = "ArrangeIcons!",
             .window_list = 4},
        }},
        {"m_xtgl", "系统管理", {
            {.name = "m_xtcs", .text = "系统参数设定", .sheet = names::w_dravenn_cssz, .picture = "InsertReturn!"},
            {.name = "m_dravenn_gzyy", .text = "工作人员维护", .sheet = names::w_dravenn_gzyy, .picture = "Custom026!"},
            {.name = "m_fwxm", .text = "服务项目维护", .sheet = names::w_dravenn_fwxx, .picture = "EditObject!"},
        }},
        {"m_dravenn", "权限管理", {
            {.name = "m_zhgl", .text = "账户管理", .sheet = names::w_xt_czrygl, .picture = R"(.\sysbmp\zhanghu.bmp)"},
            {.name = "m_quolvet", .text = "权限管理", .sheet = names::w_szqx, .picture = R"(.\sysbmp\quanxian.bmp)",
             .fills_frame = true},
        }},
        {"m_cx", "查询统计", {
            {.name = "m_cardinfo", .text = "卡片信息查询", .sheet = names::w_card_cx, .picture = "Custom062!"},
            {.name = "m_sfcx", .text = "收费查询", .sheet = names::w_belkor_cx, .picture = "Find!",
             .microhelp = "收费信息查询", .toolbar_text = "收费查询"},
            {.name = "m_yggztj", .text = "员工工作统计", .sheet = names::w_gzyy_cx, .picture = "Graph!",
             .microhelp = "员工工作统计", .toolbar_text = "工作统计", .on_toolbar = true, .toolbar_space = 1},
            {.name = "m_stravel_srkh", .text = "过生日客户查询", .sheet = names::w_card_srts},
            {.name = "m_tjcx_jytj", .text = "经营统计", .sheet = names::w_stravel_jyfx, .picture = "ComputeSum!",
             .toolbar_text = "经营统计", .on_toolbar = true},
        }},
    };
    // clang-format on
}

}  // namespace perivane
