/*
 * Holds string constants that callers pass on to find windows, to fill grids and drop-downs, and
 * to say what a menu item opens. Each text equals its identifier. The compiler checks only the
 * identifier, so a wrong text between the quotes would still compile and show up only when
 * something is looked up by it. The blocks follow the order of library_list, in which norbeth and
 * functions have no block here.
 */
#pragma once

/// The names under which the libraries register their classes, grid definitions and structures, for opening, creating
/// and naming them across libraries. Each name stands here once, so a misspelt one does not compile. A new one goes
/// into the block of the library that registers it.
namespace perivane::names {

// calvessa
inline constexpr auto calvessa = "calvessa";

// morvane
inline constexpr auto u_datawindow = "u_datawindow";
inline constexpr auto nvo_pbwindow = "nvo_pbwindow";
inline constexpr auto uo_comctl_progressbar = "uo_comctl_progressbar";
inline constexpr auto uo_edit = "uo_edit";
inline constexpr auto uo_toolbarutil = "uo_toolbarutil";
inline constexpr auto uo_bz_edit = "uo_bz_edit";
inline constexpr auto uo_bz_editmask = "uo_bz_editmask";
inline constexpr auto uo_bz_dropdownpicture = "uo_bz_dropdownpicture";
inline constexpr auto uo_prgbar = "uo_prgbar";
inline constexpr auto uo_button_xp = "uo_button_xp";
// Differs from nvo_tooltip in the quolvet block by its last letter only. Both compile, so a mix-up
// of the two is not caught at build time.
inline constexpr auto nvo_tooltips = "nvo_tooltips";
// The class behind the MenuEngine interface in menu_engine.h, through which other libraries call
// it.
inline constexpr auto nvo_supermenu_class = "nvo_supermenu_class";
inline constexpr auto uo_setmenubmp = "uo_setmenubmp";
inline constexpr auto rect = "rect";

// main
inline constexpr auto w_zc = "w_zc";
inline constexpr auto w_gkl = "w_gkl";
// main_frame() finds the frame by this name, and main_menu() reaches the menu through that frame
// rather than by m_main.
inline constexpr auto w_main = "w_main";
inline constexpr auto m_main = "m_main";
inline constexpr auto w_about = "w_about";
inline constexpr auto w_splash = "w_splash";
inline constexpr auto w_mainbmp = "w_mainbmp";
inline constexpr auto s_wsadata = "s_wsadata";

// dravenn
inline constexpr auto w_dravenn_cssz = "w_dravenn_cssz";
inline constexpr auto w_dravenn_gzyy = "w_dravenn_gzyy";
inline constexpr auto w_dravenn_fwxx = "w_dravenn_fwxx";
inline constexpr auto d_dravenn_cssz = "d_dravenn_cssz";
inline constexpr auto d_dravenn_gzyy = "d_dravenn_gzyy";
inline constexpr auto d_dravenn_fwxm = "d_dravenn_fwxm";
inline constexpr auto d_pop_gzyy = "d_pop_gzyy";
// Fills the drop-down for mfsmz on both charge forms, through its column rrxm. d_pop_mfzl does the
// same for mfzlmz, so both definitions need that column.
inline constexpr auto d_pop_mfs = "d_pop_mfs";
inline constexpr auto d_pop_mfzl = "d_pop_mfzl";
inline constexpr auto d_pop_fwxm = "d_pop_fwxm";

// card
inline constexpr auto w_card_fk = "w_card_fk";
// Two menu items open this one sheet: m_addmony with the mode "cz" and m_vipcardmony with
// "belkor". refresh_card_lookup() finds it by this name after a charge.
inline constexpr auto w_card_op = "w_card_op";
inline constexpr auto w_card_cz = "w_card_cz";
inline constexpr auto w_card_srts = "w_card_srts";
inline constexpr auto w_card_wh = "w_card_wh";
inline constexpr auto d_card_fk = "d_card_fk";
inline constexpr auto d_card_fk_find = "d_card_fk_find";
// w_belkor_vipsf keeps a hidden grid with this definition and reads kh and kplx from it, so it
// cannot lose either column.
inline constexpr auto d_card_fk_cz = "d_card_fk_cz";
inline constexpr auto d_card_da = "d_card_da";
inline constexpr auto d_card_srts = "d_card_srts";
inline constexpr auto d_card_czjl = "d_card_czjl";

// belkor
inline constexpr auto w_belkor_vipsf = "w_belkor_vipsf";
inline constexpr auto w_belkor_ptsf = "w_belkor_ptsf";
inline constexpr auto w_ptsf_wh = "w_ptsf_wh";
// A function in perivane::charging has the same name and builds the definition. Inside that
// namespace names::d_belkor_vipsf is the text and the unqualified name is the function; the same
// holds for the other three definitions in this block.
inline constexpr auto d_belkor_vipsf = "d_belkor_vipsf";
inline constexpr auto d_belkor_ptsf = "d_belkor_ptsf";
inline constexpr auto d_belkor_belkor_lb = "d_belkor_belkor_lb";
inline constexpr auto d_belkor_ptsf_wh = "d_belkor_ptsf_wh";

// stravel
inline constexpr auto w_card_cx = "w_card_cx";
// Stands here although its name contains belkor, because the block goes by the registering library
// and not by the words in the name.
inline constexpr auto w_belkor_cx = "w_belkor_cx";
inline constexpr auto w_gzyy_cx = "w_gzyy_cx";
inline constexpr auto w_stravel_jyfx = "w_stravel_jyfx";
inline constexpr auto d_cx_card = "d_cx_card";
inline constexpr auto d_cx_belkor = "d_cx_belkor";
inline constexpr auto d_cx_gzyy = "d_cx_gzyy";
inline constexpr auto d_cx_jyfx = "d_cx_jyfx";

// quolvet
inline constexpr auto w_xt_czrygl = "w_xt_czrygl";
// The menu item that opens this sheet is the only one in function_menus() that sets fills_frame;
// the others keep their design size.
inline constexpr auto w_szqx = "w_szqx";
inline constexpr auto w_qxsz = "w_qxsz";
inline constexpr auto u_tv = "u_tv";
inline constexpr auto m_menu = "m_menu";
inline constexpr auto nvo_tooltip = "nvo_tooltip";
inline constexpr auto dw_xt_zymd = "dw_xt_zymd";
inline constexpr auto dw_zymd = "dw_zymd";
inline constexpr auto dw_zymd_ly = "dw_zymd_ly";
inline constexpr auto dw_output = "dw_output";
inline constexpr auto dw_import = "dw_import";

// tessarin
inline constexpr auto w_morvanec_print = "w_morvanec_print";
inline constexpr auto w_pj_print = "w_pj_print";
inline constexpr auto w_morvanec_preview = "w_morvanec_preview";
inline constexpr auto n_powerprinter = "n_powerprinter";
inline constexpr auto w_morvanec_wncx = "w_morvanec_wncx";
inline constexpr auto u_query = "u_query";
inline constexpr auto s_curdatawindow = "s_curdatawindow";
inline constexpr auto wncx_dw = "wncx_dw";
inline constexpr auto dw_fildlist = "dw_fildlist";
inline constexpr auto dw_fildlist_pop = "dw_fildlist_pop";
inline constexpr auto dw_term = "dw_term";
inline constexpr auto dw_temppopdw = "dw_temppopdw";

// ulvastre
inline constexpr auto uo_savetoexcel = "uo_savetoexcel";
inline constexpr auto dw_savetoexcel = "dw_savetoexcel";
inline constexpr auto dw_savetoexcel_columns = "dw_savetoexcel_columns";

}  // namespace perivane::names
