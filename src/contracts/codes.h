#pragma once

/// The code values that the tables hold, exactly as they are stored.
namespace perivane::codes {

// card.kplx
inline constexpr auto count_card = "次卡";
inline constexpr auto discount_card = "打折卡";

// sfytc of cards and charges: how a commission is settled
inline constexpr auto settled_at_month_end = "月底一次结清";
inline constexpr auto settled_at_once = "已立即结清";

// sfczjl.bz
inline constexpr auto opening_deposit = "发卡";
inline constexpr auto top_up = "充值";

// dravenngzyy.gzzl
inline constexpr auto hairdresser = "美发师";
inline constexpr auto assistant = "美发助理";

/// The service item that every new charge starts with.
inline constexpr auto haircut = "剪发";

// user_menu.useable
inline constexpr auto granted = "yes";
inline constexpr auto denied = "no";

// XT_ZYMD
inline constexpr auto built_in_account = "sys";
inline constexpr int administrator_level = 9;
inline constexpr int password_length = 10;

}  // namespace perivane::codes
