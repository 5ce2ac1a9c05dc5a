#pragma once

#include "contracts/codes.h"
#include "runtime/data/layouts.h"

// The fields that stand alike in the lists and forms of cards and of charges.
namespace perivane {

/// A date that is typed into a "yyyy-mm-dd" mask.
inline Field masked_date_field(const QString& name, const QString& heading, int width, int tab) {
    return {.name = name, .heading = heading, .width = width, .tab = tab, .edit = edit::date_mask()};
}

/// A date that is shown without its time of day and typed as plain text.
inline Field plain_date_field(const QString& name, const QString& heading, int width, int tab) {
    return {.name = name, .heading = heading, .width = width, .tab = tab, .format = "yyyy-mm-dd"};
}

/// `sfytc`: how a commission is settled.
inline Field settlement_field(int width, int tab) {
    return {.name = "sfytc",
            .heading = "提成结清情况",
            .width = width,
            .tab = tab,
            .edit = edit::choice({codes::settled_at_month_end, codes::settled_at_once})};
}

}  // namespace perivane
