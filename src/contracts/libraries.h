#pragma once

#include <array>

#include "contracts/names.h"

namespace perivane {

/// The class of the application object.
inline constexpr auto application_name = names::calvessa;

/// The libraries that make up the program, in the order in which they are loaded.
inline constexpr std::array library_list{
    "calvessa", "norbeth", "functions", "morvane", "main",     "dravenn",
    "card",     "belkor",  "stravel",   "quolvet", "tessarin", "ulvastre",
};

}  // namespace perivane
