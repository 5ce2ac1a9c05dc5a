#pragma once

#include "action.h"

namespace perivane::bench {

/// What has been measured of an action. Times are the medians of its rounds.
struct Result {
    Action action;
    Sample sample;
    /// Nothing when `sample` is itself of the small shop.
    std::optional<double> in_small_shop;
    /// Of the benchmark's process, after the action.
    double resident_mb = 0;
};

QString markdown_table(const std::vector<Result>& results);
QString json_list(const std::vector<Result>& results);

}  // namespace perivane::bench
