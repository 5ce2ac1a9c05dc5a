#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "shop.h"

namespace perivane::bench {

/// One round of an action, in its unit: what the program took, and what the same work takes without it.
struct Sample {
    double value = 0;
    std::optional<double> bare;
};

/// The most that an action may take. Both limits hold where both are given.
struct Target {
    /// The first limit is the bare work times `factor`, plus `allowance`.
    double factor = 0;
    std::optional<double> allowance;
    /// The second is this many times what the action takes in the small shop.
    std::optional<double> growth;
};

inline constexpr auto milliseconds = "ms";
/// One frame of the screen: what an operator takes for no time at all.
inline constexpr double frame_ms = 16;
/// For work that must not depend on how much the shop holds.
inline constexpr double little_growth = 1.5;

/// Something that is measured.
struct Action {
    QString name;
    Target target;
    /// Carries the action out once, in a shop that is logged in to. It throws when the outcome is not the expected one.
    std::function<Sample(Shop& shop)> round;
    QString unit = milliseconds;
};

using Actions = std::vector<Action>;

Actions start_up_actions();
Actions front_desk_actions();
Actions list_actions();
Actions query_actions();
Actions output_actions();
Actions painting_actions();

}  // namespace perivane::bench
