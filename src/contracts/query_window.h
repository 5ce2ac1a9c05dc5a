#pragma once

#include <QDate>
#include <optional>

#include "runtime/grid/grid.h"

namespace perivane {

/// What `w_morvanec_wncx`, the window that narrows a grid by the operator's conditions, is opened with.
/// A flag counts as set unless it is 0.
struct wncx_dw {
    Ref<Grid> dw;                ///< the opener's own grid
    QString sqltext;             ///< its SELECT without the operator's conditions
    std::optional<int> cs1 = 0;  ///< the grid takes `date1` as a retrieval argument
    QDate date1;
    std::optional<int> cs2 = 0;  ///< the grid takes `date1` and `date2`
    QDate date2;
    std::optional<int> cs3 = 0;  ///< the grid takes `cbbh`
    QString cbbh;
};

}  // namespace perivane
