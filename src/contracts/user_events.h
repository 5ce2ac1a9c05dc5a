#pragma once

#include "runtime/core/object.h"

/// The user events that the program triggers and handles by name. An object that lacks one ignores it, so a misspelt
/// name would do nothing without a word: each stands here once, and a new one goes here too.
namespace perivane::events {

// The toolbar's commands, on the grid that is in use. A grid or a sheet that lacks one ignores it.
inline constexpr UserEvent user_tianjia{"user_tianjia"};                  // add
inline constexpr UserEvent user_shanchu{"user_shanchu"};                  // delete
inline constexpr UserEvent user_cunchu{"user_cunchu"};                    // save
inline constexpr UserEvent user_fangqi{"user_fangqi"};                    // abandon and read again
inline constexpr UserEvent user_zhizuobaobiao{"user_zhizuobaobiao"};      // make a report
inline constexpr UserEvent user_daochu{"user_daochu"};                    // export, on the sheet
inline constexpr UserEvent user_quanbujisuan{"user_quanbujisuan"};        // compute
inline constexpr UserEvent user_qian{"user_qian"};                        // previous step
inline constexpr UserEvent user_hou{"user_hou"};                          // next step
inline constexpr UserEvent user_xiugai{"user_xiugai"};                    // modify
inline constexpr UserEvent user_tianjiatiaojian{"user_tianjiatiaojian"};  // add a condition

// The frame's.
inline constexpr UserEvent user_setczy{"user_setczy"};  // names the operator in the status bar
inline constexpr UserEvent ue_stepit{"ue_stepit"};      // steps the progress bar
inline constexpr UserEvent user_resetp{"user_resetp"};  // empties the progress bar

/// Every event above.
inline constexpr UserEvent all[] = {
    user_tianjia, user_shanchu, user_cunchu, user_fangqi,          user_zhizuobaobiao, user_daochu, user_quanbujisuan,
    user_qian,    user_hou,     user_xiugai, user_tianjiatiaojian, user_setczy,        ue_stepit,   user_resetp};

}  // namespace perivane::events
